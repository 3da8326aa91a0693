#pragma once
// The editor of one received cheque: bank, agency, account, number, species, due dates,
// bearer and value; the client and commitment come from the current settlement line.
#include <string>

#include "finance/receivables/LeitorCheque.h"
#include "finance/receivables/Recebimento_Titulo_Cheque_Detalhe.members.h"
#include "framework/DetailGrid2.h"
#include "platform/os/DataPacket.h"
#include "platform/os/SerialPort.h"

namespace ui {
class HandlerTable;
class DBDateEdit;
}  // namespace ui

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2, public forms::Recebimento_Titulo_Cheque_DetalheMembers {
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(ui::Component* owner);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Cheque_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // The first cheque is proposed with the lines' whole net total.
    bool mostra_valor = false;

    // The reader of the cheques' magnetic line: 1 when the installation uses one, and the
    // workstation's kind ("S" serial, "L" typing into the barcode field).
    int utiliza_leitor_cheque = 0;
    std::string Tipo_Leitor;
    os::SerialPort ComPort;
    os::DataPacket ComDataPacket1;
    void ConfiguraLeitor();
    void ComDataPacket1Packet(ui::Component* Sender, const std::string& Str);
    void ComPortAfterOpen();
    void ComPortAfterClose();
    void DBEdit4Exit(ui::Component* Sender);
    void B_CodigoBarraClick(ui::Component* Sender);
    void B_PortaClick(ui::Component* Sender);
    void TimerLeitorTimer(ui::Component* Sender);

    void FormShow(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_bancoClick(ui::Component* Sender);
    void DBEdit12Exit(ui::Component* Sender);
    void DBEdit12KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void B_EspecieClick(ui::Component* Sender);
    void DBDateEdit1Exit(ui::Component* Sender);
    void DBDateEdit2Exit(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);

private:
    bool VencimentoPassado(const ui::DBDateEdit& data);
    void PreparaLeitor();
    void AbrePorta();
    receber::AjustesPorta AjustesAtuais() const;
    void AplicaAjustes(const receber::AjustesPorta& ajustes);
    void FechaPorta();
};

extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;
