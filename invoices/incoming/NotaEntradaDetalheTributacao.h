#pragma once
// An ICMS or IPI row of an incoming invoice's taxation; the fields a tax and a taxation type
// admit are open, the others closed and zeroed.
#include "framework/DetailGrid2.h"
#include "invoices/incoming/NotaEntradaDetalheTributacao.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_NotaEntradaDetalheTributacao : public TF_DetailGrid2, public forms::NotaEntradaDetalheTributacaoMembers {
public:
    explicit TF_NotaEntradaDetalheTributacao(ui::Component* owner);
    ~TF_NotaEntradaDetalheTributacao() override;
    ORVEX_CLASS("TF_NotaEntradaDetalheTributacao", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void cxClick(ui::Component* Sender);
    void E_AliquotaExit(ui::Component* Sender);
    void AbilitaDesabilita();
};

extern TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao;
