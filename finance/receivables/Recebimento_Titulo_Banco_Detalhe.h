#pragma once
// The editor of one settlement line: gross or net typed, two additions and two deductions each
// with its ledger account, and an observation; the net always follows the parts.
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBMemo;
class DBDateEdit;
class RadioButton;
class Label;
}  // namespace ui

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(ui::Component* owner);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;
    ORVEX_CLASS("TF_Recebimento_Titulo_Banco_Detalhe", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    ui::RadioButton *Radio_Bruto = nullptr, *Radio_Liquido = nullptr;
    ui::DBEdit *DBEdit1 = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr,
               *DBEdit10 = nullptr, *DBEdit11 = nullptr, *DBEdit12 = nullptr, *DBEdit13 = nullptr, *DBEdit14 = nullptr;
    ui::SpeedButton *b_ca1 = nullptr, *b_ca2 = nullptr, *b_cd1 = nullptr, *b_cd2 = nullptr;
    ui::Label *Label22 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ui::DBMemo* DBMemo1 = nullptr;

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void Verifica_Opcao(ui::Component* Sender);
    void Atualiza_Valor(ui::Component* Sender);
    void ContaExit(ui::Component* Sender);
    void ContaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void ContaClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);

    struct Conta;

private:
    const Conta* ContaDe(const ui::Component* c) const;
    bool Devolucao() const;
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;
