#include "invoices/incoming/CF_NotaEntradaDetalheItem.h"

#include "invoices/incoming/CF_NotaEntradaDetalheItem.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalheItem::TCF_NotaEntradaDetalheItem(ui::Component* owner) : TF_DetailGrid5(owner) {
    ui::LoadForm(*this, forms::CF_NotaEntradaDetalheItem, nullptr);
    ui::Member(*this, PageControl1, "PageControl1");
    ui::Member(*this, TS_Icms, "TS_Icms");
    ui::Member(*this, E_SituacaoIcms, "E_SituacaoIcms");
    ui::Member(*this, b_situacaoIcms, "b_situacaoIcms");
    ui::Member(*this, E_AliquotaIcms, "E_AliquotaIcms");
    ui::Member(*this, E_ReducaoIcms, "E_ReducaoIcms");
    ui::Member(*this, E_SituacaoIpi, "E_SituacaoIpi");
    ui::Member(*this, E_AliquotaIpi, "E_AliquotaIpi");
    ui::Member(*this, E_BaseCredito, "E_BaseCredito");
    ui::Member(*this, b_baseCredito, "b_baseCredito");
    ui::Member(*this, E_TipoCredito, "E_TipoCredito");
    ui::Member(*this, b_tipoCredito, "b_tipoCredito");
    ui::Member(*this, E_SituacaoPis, "E_SituacaoPis");
    ui::Member(*this, b_situacaoPis, "b_situacaoPis");
    ui::Member(*this, E_AliquotaPis, "E_AliquotaPis");
    ui::Member(*this, E_AliquotaCofins, "E_AliquotaCofins");
    ui::Member(*this, E_ValorPis, "E_ValorPis");
    ui::Member(*this, E_ValorCofins, "E_ValorCofins");
}
