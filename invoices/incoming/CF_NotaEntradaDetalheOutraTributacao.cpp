#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.h"

#include "invoices/incoming/CF_NotaEntradaDetalheOutraTributacao.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalheOutraTributacao::TCF_NotaEntradaDetalheOutraTributacao(ui::Component* owner)
    : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::CF_NotaEntradaDetalheOutraTributacao, nullptr);
    ui::Member(*this, E_Imposto, "E_Imposto");
    ui::Member(*this, E_Base, "E_Base");
    ui::Member(*this, E_Aliquota, "E_Aliquota");
    ui::Member(*this, E_Valor, "E_Valor");
    ui::Member(*this, b_imposto, "b_imposto");
}
