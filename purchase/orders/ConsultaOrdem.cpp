#include "purchase/orders/ConsultaOrdem.h"

#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace {

void Prepara(db::Query& q, const ParametrosSql& params) {
    q.SetDatabaseName("Data_Base");
    for (const auto& [n, v] : params) q.ParamByName(n).SetValue(v);
}

}  // namespace

core::Variant PrimeiroValor(const std::string& sql, const ParametrosSql& params) {
    db::Query q;
    q.SQL().SetText(sql);
    Prepara(q, params);
    q.Open();
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

std::unique_ptr<db::Query> AbreConsulta(const std::string& sql, const ParametrosSql& params) {
    auto q = std::make_unique<db::Query>();
    q->SQL().SetText(sql);
    Prepara(*q, params);
    q->Open();
    return q;
}

void ExecutaSql(const std::vector<std::string>& linhas, const ParametrosSql& params) {
    db::Query q;
    for (const auto& l : linhas) q.SQL().Add(l);
    Prepara(q, params);
    q.ExecSQL();
}

std::string Numero(const core::Variant& v) { return v.IsNull() ? "0" : core::text::FormatFloat("0", v.AsFloat()); }

void NaTransacao(db::Database& base, const std::function<void()>& passo) {
    if (base.InTransaction()) {
        passo();
        return;
    }
    base.StartTransaction();
    try {
        passo();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
}
