#pragma once
// What the parameters windows share to bind their controls and read their rows.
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
class SpeedButton;
}  // namespace ui

namespace montagem {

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
