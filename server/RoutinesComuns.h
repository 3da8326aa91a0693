#pragma once
// Small pieces several server routine files share.
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/engine/Catalog.h"

namespace server {

// A function of the catalog, and its parameters: one the caller must give, one it may leave out.
db::engine::Routine FuncaoServidor(const std::string& nome, std::vector<db::engine::RoutineParam> params,
                                   std::function<core::Variant(db::engine::CallContext&)> corpo);
db::engine::RoutineParam ParametroEntrada(const char* nome);
db::engine::RoutineParam ParametroOpcional(const char* nome);
// A function (funcao) or procedure of the catalog whose parameters the caller must all give.
db::engine::Routine RotinaServidor(const char* nome, bool funcao, std::vector<const char*> params,
                                   std::function<core::Variant(db::engine::CallContext&)> corpo);
// A procedure of the catalog whose parameters the caller must all give.
db::engine::Routine ProcedimentoServidor(const char* nome, std::vector<const char*> params,
                                         std::function<void(db::engine::CallContext&)> corpo);

// The first column of the query's first row; Null without rows.
core::Variant EscalarServidor(db::engine::CallContext& ctx, const std::string& sql, db::BindList binds);
double NumeroOuZeroServidor(const core::Variant& v);
// A business refusal as the packages raise it: ORA-20001 with the clerk's text.
[[noreturn]] void RecusaServidor(const std::string& texto);

// The values of the query's first column joined by ", " down the rows; Null without any.
core::Variant ValoresJuntos(db::engine::CallContext& ctx, const std::string& sql, db::BindList binds);

}  // namespace server
