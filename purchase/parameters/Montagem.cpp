#include "purchase/parameters/Montagem.h"

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace montagem {

ui::TabSheet* NovaPagina(ui::Component* owner, ui::PageControl* pc, const std::string& nome,
                         const std::string& caption) {
    auto* t = Novo<ui::TabSheet>(owner, pc, nome, caption);
    t->SetPageControl(pc);
    return t;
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
