#pragma once
// What the parameters windows share to build their controls and read their rows.
#include <string>

#include "platform/ui/Component.h"

namespace core {
class Variant;
}
namespace db {
class DataSet;
class DataSource;
}  // namespace db
namespace ui {
class PageControl;
class SpeedButton;
class TabSheet;
class WinControl;
}  // namespace ui

namespace montagem {

// A control owned by owner, named and placed in parent; the caption only when given.
template <class T>
T* Novo(ui::Component* owner, ui::WinControl* parent, const std::string& nome, const std::string& caption = "") {
    auto* c = ui::Create<T>(owner);
    c->SetName(nome);
    c->SetParent(parent);
    if (!caption.empty()) c->SetCaption(caption);
    return c;
}

// A page of pc.
ui::TabSheet* NovaPagina(ui::Component* owner, ui::PageControl* pc, const std::string& nome,
                         const std::string& caption);

// Binds every data-aware control of the window that names a field but no data source to
// fonte: the editors' descriptions cannot name the list's source, which lives in another window.
void LigaLinha(ui::Component& janela, db::DataSource* fonte);

// The search button right after a lookup field in its container (nullptr when none).
ui::SpeedButton* BotaoAoLado(ui::Component* campo);

// Inserting or editing.
bool EmEdicao(const db::DataSet& d);

// Asks the oldest lookup dialog for the second column of the rows of sql (no word search).
core::Variant PesquisaSegundaColuna(const std::string& sql);

}  // namespace montagem
