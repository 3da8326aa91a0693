#pragma once
// What the two item dialogs of an incoming invoice share: their fields bound to the editor's item
// row, fields opened and closed by a tax situation, and the PIS/COFINS values from their rates.
#include "platform/ui/Colors.h"

namespace db {
class DataSet;
class DataSource;
}  // namespace db
namespace ui {
class Component;
class DBEdit;
}  // namespace ui

namespace notas {

// The system's inactive-border colour.
constexpr ui::Color kBordaInativa = static_cast<ui::Color>(0xFF00000B);

// Every data control the dialog owns shows the editor's item row.
void LigaAoItem(ui::Component& dialogo, db::DataSource* itens);
void Habilita(ui::DBEdit* campo, bool habilita, ui::Color desabilitado = ui::clMenu);
// VALOR_PIS_NFE and VALOR_COFINS_NFE: the item's total (column `total`) times each rate.
void ValoresPisCofins(db::DataSet& item, const char* total);

}  // namespace notas
