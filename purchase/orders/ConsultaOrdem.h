#pragma once
// One-off statements of the order windows over "Data_Base", parameters by name.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace db {
class Database;
class Query;
}

using ParametrosSql = std::vector<std::pair<std::string, core::Variant>>;

// First column of the first row; Null when there is none.
core::Variant PrimeiroValor(const std::string& sql, const ParametrosSql& params);
// The rows of a query, opened; the caller reads them by field name.
std::unique_ptr<db::Query> AbreConsulta(const std::string& sql, const ParametrosSql& params);
// A statement or block given as its lines.
void ExecutaSql(const std::vector<std::string>& linhas, const ParametrosSql& params);
// Posts a row being edited and applies the query's pending updates.
void GravaPendentes(db::Query& q);
// A key as the text of a whole number for a lookup's statement ("0" when Null).
std::string Numero(const core::Variant& v);
// Runs passo inside the caller's open transaction, or inside one of its own that it
// commits, or rolls back when passo fails.
void NaTransacao(db::Database& base, const std::function<void()>& passo);
