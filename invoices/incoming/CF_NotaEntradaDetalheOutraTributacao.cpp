#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.h"

#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalheOutraTributacao::TCF_NotaEntradaDetalheOutraTributacao(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    forms::LoadCF_NotaEntradaDetalheOutraTributacao(*this, nullptr);
}
