#pragma once
// The look the two item dialogs of an incoming invoice share: the panel of the item's own
// fields and the group "Tributação" with the ICMS, IPI and PIS/COFINS tabs, their codes,
// lookups, descriptions, rates and values.
#include "framework/DetailGrid5.h"

namespace ui {
class DBEdit;
class PageControl;
class TabSheet;
}  // namespace ui

class TCF_NotaEntradaDetalheItem : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalheItem(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalheItem", TF_DetailGrid5)

    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TS_Icms = nullptr;
    ui::DBEdit* E_SituacaoIcms = nullptr;
    ui::SpeedButton* b_situacaoIcms = nullptr;
    ui::DBEdit* E_AliquotaIcms = nullptr;
    ui::DBEdit* E_ReducaoIcms = nullptr;
    ui::DBEdit* E_SituacaoIpi = nullptr;
    ui::DBEdit* E_AliquotaIpi = nullptr;
    ui::DBEdit* E_BaseCredito = nullptr;
    ui::SpeedButton* b_baseCredito = nullptr;
    ui::DBEdit* E_TipoCredito = nullptr;
    ui::SpeedButton* b_tipoCredito = nullptr;
    ui::DBEdit* E_SituacaoPis = nullptr;
    ui::SpeedButton* b_situacaoPis = nullptr;
    ui::DBEdit* E_AliquotaPis = nullptr;
    ui::DBEdit* E_AliquotaCofins = nullptr;
    ui::DBEdit* E_ValorPis = nullptr;
    ui::DBEdit* E_ValorCofins = nullptr;
};
