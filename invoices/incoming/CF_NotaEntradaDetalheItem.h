#pragma once
// The look the two item dialogs of an incoming invoice share: the panel of the item's own
// fields and the group "Tributação" with the ICMS, IPI and PIS/COFINS tabs, their codes,
// lookups, descriptions, rates and values.
#include <functional>
#include <string>
#include <vector>

#include "framework/DetailGrid5.h"
#include "invoices/incoming/Consultas.h"
#include "platform/ui/Types.h"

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
    ui::SpeedButton* b_situacaoIpi = nullptr;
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

    void E_BaseCreditoExit(ui::Component* Sender);
    void E_TipoCreditoExit(ui::Component* Sender);
    // The lookup of the code field beside the button; F3 in the field clicks it.
    void PesquisaClick(ui::Component* Sender);
    void CampoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);

protected:
    // A code field's lookup: the columns a picked code is written to, and the field's exit
    // handler, run afterwards as if the person had left the field.
    struct PesquisaCodigo {
        ui::SpeedButton* botao;
        ui::DBEdit* campo;
        std::vector<std::string> colunas;
        std::string sql;
        bool porPalavra;
        std::function<void(ui::Component*)> saida;
    };
    std::vector<PesquisaCodigo> Pesquisas;
    notas::JanelaPesquisa Janela = notas::JanelaPesquisa::Global5;

    // The lookups of the ICMS situation, the PIS/COFINS credit base and credit type and the
    // PIS/COFINS situation of entries, in word search.
    void PesquisasTributacao(std::function<void(ui::Component*)> saidaIcms,
                             std::function<void(ui::Component*)> saidaPis);
};
