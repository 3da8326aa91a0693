#include "purchase/billing/BancoAcerto.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace faturamento {

namespace {

void Prepara(db::Query& q, const std::string& sql, const Binds& binds) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : binds) q.ParamByName(nome).SetValue(valor);
}

}  // namespace

db::Database& Base() {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    return q.GetDatabase();
}

std::vector<Linha> Le(const std::string& sql, const Binds& binds) {
    db::Query q;
    Prepara(q, sql, binds);
    q.Open();
    std::vector<Linha> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        Linha l;
        for (const db::Field* f : q.FieldList()) l.push_back(f->Value());
        linhas.push_back(std::move(l));
    }
    return linhas;
}

core::Variant Valor(const std::string& sql, const Binds& binds) {
    auto linhas = Le(sql, binds);
    return linhas.empty() || linhas[0].empty() ? core::Variant() : linhas[0][0];
}

double Numero(const std::string& sql, const Binds& binds) {
    auto v = Valor(sql, binds);
    return v.IsNull() ? 0 : v.AsFloat();
}

void Executa(const std::string& sql, const Binds& binds) {
    db::Query q;
    Prepara(q, sql, binds);
    q.ExecSQL();
}

void IniciaTransacao() {
    db::Database& b = Base();
    if (!b.InTransaction()) b.StartTransaction();
}

void Confirma() {
    db::Database& b = Base();
    if (b.InTransaction()) b.Commit();
}

void Desfaz() {
    db::Database& b = Base();
    if (b.InTransaction()) b.Rollback();
}

}  // namespace faturamento
