#pragma once
// Small helpers the settlement windows share: a query on the module's database, a column's
// sum over a dataset, and the shared lookup dialog.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace db {
class Query;
}
namespace ui {
class WinControl;
}

namespace receber {

std::unique_ptr<db::Query> Consulta(const std::string& sql);
// The sum of a column over every row, read from the first with the controls still, left on
// the first row.
double Soma(db::Query& q, const char* coluna);
// Focuses the edit and opens the shared lookup over the statement; Null when cancelled.
core::Variant Pesquisa(ui::WinControl* campo, const std::string& sql, int coluna, bool palavra);

}  // namespace receber
