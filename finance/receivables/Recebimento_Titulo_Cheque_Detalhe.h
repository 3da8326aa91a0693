#pragma once
// The editor of one received cheque: bank, agency, account, number, species, due dates,
// bearer and value; the client and commitment come from the current settlement line.
#include <string>

#include "finance/receivables/LeitorCheque.h"
#include "framework/DetailGrid2.h"
#include "platform/os/DataPacket.h"
#include "platform/os/SerialPort.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBDateEdit;
class Label;
class Panel;
class Timer;
}  // namespace ui
namespace db {
class Query;
}

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(ui::Component* owner);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Cheque_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr,
               *DBEdit7 = nullptr, *DBEdit9 = nullptr, *DBEdit12 = nullptr;
    ui::DBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;
    ui::SpeedButton *b_banco = nullptr, *B_Especie = nullptr;
    ui::Label *Label6 = nullptr, *Label11 = nullptr;

    // The first cheque is proposed with the lines' whole net total.
    bool mostra_valor = false;

    // The reader of the cheques' magnetic line: 1 when the installation uses one, and the
    // workstation's kind ("S" serial, "L" typing into the barcode field).
    int utiliza_leitor_cheque = 0;
    std::string Tipo_Leitor;
    os::SerialPort ComPort;
    os::DataPacket ComDataPacket1;
    ui::Panel* ComLed1 = nullptr;
    ui::SpeedButton *B_Porta = nullptr, *B_CodigoBarra = nullptr;
    ui::Timer* TimerLeitor = nullptr;
    db::Query* Q_ParametroPerifericos = nullptr;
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
