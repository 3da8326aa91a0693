#pragma once
// A retained or other tax of an incoming invoice (IRRF, INSS, Funrural, CSLL...): its base,
// rate and value; the taxes an NF-e company generates by parameters are not typed by hand.
#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.h"
#include "invoices/incoming/NotaEntradaDetalheOutraTributacao.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheOutraTributacao : public TCF_NotaEntradaDetalheOutraTributacao, public forms::NotaEntradaDetalheOutraTributacaoMembers {
public:
    explicit TF_NotaEntradaDetalheOutraTributacao(ui::Component* owner);
    ~TF_NotaEntradaDetalheOutraTributacao() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheOutraTributacao", TCF_NotaEntradaDetalheOutraTributacao)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void E_ImpostoExit(ui::Component* Sender);
    void E_ImpostoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    // The tax types the invoice company's country admits on entries, without those an NF-e
    // company generates by parameters.
    void b_impostoClick(ui::Component* Sender);
    void ValorExit(ui::Component* Sender);
};

extern TF_NotaEntradaDetalheOutraTributacao* F_NotaEntradaDetalheOutraTributacao;
