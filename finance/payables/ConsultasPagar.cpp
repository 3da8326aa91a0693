#include "finance/payables/ConsultasPagar.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace pagar {

namespace {

void Prepara(db::Query& q, const std::string& sql, const Parametros& parametros) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
}

}  // namespace

core::Variant ValorConsulta(const std::string& sql, const Parametros& parametros) {
    db::Query q;
    Prepara(q, sql, parametros);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

bool ExisteConsulta(const std::string& sql, const Parametros& parametros) {
    db::Query q;
    Prepara(q, sql, parametros);
    q.Open();
    return !q.IsEmpty();
}

void ExecutaComando(const std::string& sql, const Parametros& parametros) {
    db::Query q;
    Prepara(q, sql, parametros);
    q.ExecSQL();
}

}  // namespace pagar
