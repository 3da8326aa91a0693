#pragma once
// "Frete CTRC - Notas Fiscais Transportadas": one invoice a road freight bill carries, a row of
// the bill editor's invoice query: an NF-e (the company's own, by its outgoing invoice, or
// another issuer's, by its key) or a model-1A paper invoice.
#include "framework/DetailGrid2.h"
#include "transport/FreteCTRCNota.members.h"

class TF_Fretes_CTRC_Detalhe;
namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Frete_CTRC_Nota : public TF_DetailGrid2, public forms::FreteCTRCNotaMembers {
public:
    TF_Frete_CTRC_Nota(ui::Component* owner, TF_Fretes_CTRC_Detalhe& editor);
    ~TF_Frete_CTRC_Nota() override;
    ORVEX_CLASS("TF_Frete_CTRC_Nota", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // Empties the invoice's date, CFOP, number, key, series, ICMS values and totals.
    void LimparCampos();

    void FormShow(ui::Component* Sender);
    void rgEspecieClick(ui::Component* Sender);
    void cbNotaPropriaClick(ui::Component* Sender);
    void b_nota_saidaClick(ui::Component* Sender);
    void edNotaSaidaExit(ui::Component* Sender);
    void edNotaSaidaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

private:
    void MostraPaineis();
    TF_Fretes_CTRC_Detalhe& editor_;
};

extern TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota;
