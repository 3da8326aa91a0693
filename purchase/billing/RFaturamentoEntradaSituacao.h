#pragma once
// The promissory notes of a real settlement: one page per payment line, the note twice, the
// seller as payee and the emitter chosen here as the one who signs.
#include <string>

#include "purchase/billing/CF_RFaturamentoEntrada.h"
#include "purchase/billing/RFaturamentoEntradaSituacao.members.h"

class TF_RFaturamentoEntradaSituacao : public TCF_RFaturamentoEntrada, public forms::RFaturamentoEntradaSituacaoMembers {
public:
    explicit TF_RFaturamentoEntradaSituacao(ui::Component* owner);
    ~TF_RFaturamentoEntradaSituacao() override;
    ORVEX_CLASS("TF_RFaturamentoEntradaSituacao", TCF_RFaturamentoEntrada)
    static const ui::HandlerTable& Handlers();

    // The emitter row while "Nota Promissória" is chosen, with the configured emitter.
    void HabilitaBotao();

    void FormShow(ui::Component* Sender);
    void RadioButton1Click(ui::Component* Sender);

protected:
    void AbreDados() override;
    std::string Local() const override { return "Tavernela, "; }
};

extern TF_RFaturamentoEntradaSituacao* F_RFaturamentoEntradaSituacao;
