#pragma once
// The word-search lookup dialog over a statement whose values are bound parameters, so nothing
// typed into a row becomes statement text.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

using ParametrosPesquisa = std::vector<std::pair<std::string, core::Variant>>;

// The chosen row's column `resultado` (1-based); Null when the clerk cancels.
core::Variant PesquisaComParametros(const std::string& sql, const ParametrosPesquisa& params, int resultado = 1,
                                    bool palavra = true);
