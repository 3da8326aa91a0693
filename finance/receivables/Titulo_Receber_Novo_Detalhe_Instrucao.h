#pragma once
// The editor of one collection instruction of a title: a new instruction takes its code and
// complement here, an existing one only its observation.
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
class DBEdit;
class DBText;
class DBMemo;
class DBDateEdit;
}  // namespace ui

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
public:
    // owner is the title's detail window, whose instruction query it edits.
    explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::Component* owner);
    ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;
    ORVEX_CLASS("TF_Titulo_Receber_Novo_Detalhe_Instrucao", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    ui::DBDateEdit* AdrockDBDateTimeEdit1 = nullptr;
    ui::DBEdit* DBEdit1 = nullptr;
    ui::DBEdit* DBEdit2 = nullptr;
    ui::DBText* DBText3 = nullptr;
    ui::DBMemo* DBMemo1 = nullptr;
    ui::SpeedButton* b_instrucao = nullptr;

    void FormShow(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_instrucaoClick(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);

private:
    db::Query& Instrucao() const;
    void HabilitaComplemento(bool habilita);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;
