#pragma once
// Single questions and statements on the module's database, with bound values, and the
// refusal that shows its message and ends the action silently.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ui/Types.h"

namespace notas {

using Valores = std::vector<std::pair<std::string, core::Variant>>;

// The first column of the first row; Null without a row.
core::Variant Consulta(const std::string& sql, const Valores& params = {});
void Executa(const std::string& sql, const Valores& params = {});
double Numero(const core::Variant& v);
[[noreturn]] void Recusa(const std::string& texto, ui::MsgDlgType tipo = ui::MsgDlgType::mtError);

}  // namespace notas
