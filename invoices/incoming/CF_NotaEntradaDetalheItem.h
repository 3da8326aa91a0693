#pragma once
// The look the two item dialogs of an incoming invoice share: the panel of the item's own
// fields and the group "Tributação" with the ICMS, IPI and PIS/COFINS tabs, their codes,
// lookups, descriptions, rates and values.
#include <functional>
#include <string>
#include <vector>

#include "framework/DetailGrid5.h"
#include "invoices/incoming/CF_NotaEntradaDetalheItem.members.h"
#include "framework/Consultas.h"
#include "platform/ui/Types.h"

namespace ui {
class DBEdit;
}  // namespace ui

class TCF_NotaEntradaDetalheItem : public TF_DetailGrid5, public forms::CF_NotaEntradaDetalheItemMembers {
public:
    explicit TCF_NotaEntradaDetalheItem(ui::Component* owner);
    ORVEX_CLASS("TCF_NotaEntradaDetalheItem", TF_DetailGrid5)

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
