#pragma once
// One-off statements of the payables windows on the session's database, values bound by name.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pagar {

using Parametros = std::vector<std::pair<std::string, core::Variant>>;

// The first column of the first row; Null when there is none.
core::Variant ValorConsulta(const std::string& sql, const Parametros& parametros);
bool ExisteConsulta(const std::string& sql, const Parametros& parametros);
void ExecutaComando(const std::string& sql, const Parametros& parametros);

}  // namespace pagar
