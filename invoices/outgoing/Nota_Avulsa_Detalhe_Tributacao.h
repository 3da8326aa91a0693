#pragma once
// A tax line of a manual outgoing invoice typed by hand: its nature by the invoice's states, a
// tax the server does not generate, and the fields the taxation type admits.
#include "framework/DetailGrid2.h"
#include "invoices/outgoing/Nota_Avulsa_Detalhe_Tributacao.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2, public forms::Nota_Avulsa_Detalhe_TributacaoMembers {
public:
    explicit TF_Nota_Avulsa_Detalhe_Tributacao(ui::Component* owner);
    ~TF_Nota_Avulsa_Detalhe_Tributacao() override;
    ORVEX_CLASS("TF_Nota_Avulsa_Detalhe_Tributacao", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void b_nopClick(ui::Component* Sender);
    void DBEdit1Exit(ui::Component* Sender);
    void DBEdit1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void b_impostoClick(ui::Component* Sender);
    void DBEdit3Exit(ui::Component* Sender);
    void DBEdit3KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void AdrockDBRadioGroup2Click(ui::Component* Sender);
    void AdrockDBRadioGroup2Exit(ui::Component* Sender);
    void DBEdit5Exit(ui::Component* Sender);
    void HabilitaDesabilita();
};

extern TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao;
