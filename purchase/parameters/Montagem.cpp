#include "purchase/parameters/Montagem.h"

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace montagem {

namespace {

template <class C>
bool LigaSe(ui::Component* c, db::DataSource* fonte) {
    auto* d = dynamic_cast<C*>(c);
    if (!d) return false;
    if (!d->DataSource() && !d->DataField().empty()) d->SetDataSource(fonte);
    return true;
}

}  // namespace

void LigaLinha(ui::Component& janela, db::DataSource* fonte) {
    if (!fonte) return;
    for (ui::Component* c : janela.OwnedComponents())
        LigaSe<ui::DBEdit>(c, fonte) || LigaSe<ui::DBText>(c, fonte) || LigaSe<ui::DBMemo>(c, fonte) ||
            LigaSe<ui::DBCheckBox>(c, fonte) || LigaSe<ui::DBRadioGroup>(c, fonte) ||
            LigaSe<ui::DBComboBox>(c, fonte) || LigaSe<ui::DBLookupComboBox>(c, fonte);
}

ui::SpeedButton* BotaoAoLado(ui::Component* campo) {
    auto* c = dynamic_cast<ui::Control*>(campo);
    if (!c || !c->Parent()) return nullptr;
    const auto& irmaos = c->Parent()->ChildControls();
    for (size_t i = 0; i + 1 < irmaos.size(); ++i)
        if (irmaos[i] == c) return dynamic_cast<ui::SpeedButton*>(irmaos[i + 1]);
    return nullptr;
}

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

core::Variant PesquisaSegundaColuna(const std::string& sql) {
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().Clear();
    F_PesquisaGlobal->Query->SQL().Add(sql);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    return F_PesquisaGlobal->Open();
}

}  // namespace montagem
