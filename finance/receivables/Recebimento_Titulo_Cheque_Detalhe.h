#pragma once
// The editor of one received cheque: bank, agency, account, number, species, due dates,
// bearer and value; the client and commitment come from the current settlement line.
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBDateEdit;
class Label;
}  // namespace ui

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
};

extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;
