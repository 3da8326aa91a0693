// The NF-e number counter of a company: one series per kind of document, advanced in the
// caller's transaction so that a save that rolls back gives its number back.
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace {

using db::engine::CallContext;

core::Variant Escalar(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

// A category with a series of its own counts apart, per series and species; its first number
// follows the company's outgoing invoices of that series and species.
core::Variant GerarNumeroNfeSerie(CallContext& ctx, const core::Variant& empresa, const core::Variant& tipo) {
    const core::Variant serie = ctx.args[2];
    const core::Variant especie = ctx.args[3].IsNull() ? core::Variant(std::string("NFe")) : ctx.args[3];
    db::BindList avanca{{"E", empresa}, {"T", tipo}, {"S", serie}, {"P", especie}};
    ctx.session.Execute(
        "UPDATE ORVEX_MAT.NUMERO_NFE_SERIE SET ULTIMO_NUMERO = ULTIMO_NUMERO + 1"
        " WHERE CODIGO_EMPRESA = :E AND TIPO = UPPER(:T) AND SERIE = :S AND ESPECIE = :P",
        avanca);
    core::Variant numero = Escalar(ctx,
                                   "SELECT ULTIMO_NUMERO FROM ORVEX_MAT.NUMERO_NFE_SERIE"
                                   " WHERE CODIGO_EMPRESA = :E AND TIPO = UPPER(:T) AND SERIE = :S AND ESPECIE = :P",
                                   {{"E", empresa}, {"T", tipo}, {"S", serie}, {"P", especie}});
    if (!numero.IsNull()) return numero;
    const core::Variant maior = Escalar(ctx,
                                        "SELECT MAX(NOTA_SAIDA) FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                                        " AND SERIE = :S AND UPPER(ESPECIE) = UPPER(:P)",
                                        {{"E", empresa}, {"S", serie}, {"P", especie}});
    numero = core::Variant((maior.IsNull() ? 0.0 : maior.AsFloat()) + 1);
    db::BindList cria{{"E", empresa}, {"T", tipo}, {"S", serie}, {"P", especie}, {"N", numero}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_MAT.NUMERO_NFE_SERIE (CODIGO_EMPRESA, TIPO, SERIE, ESPECIE, ULTIMO_NUMERO)"
        " VALUES (:E, UPPER(:T), :S, :P, :N)",
        cria);
    return numero;
}

core::Variant GerarNumeroNfe(CallContext& ctx) {
    const core::Variant empresa = ctx.args[0];
    const core::Variant tipo = ctx.args[1].IsNull() ? core::Variant("NE") : ctx.args[1];
    if (!ctx.args[2].IsNull()) return GerarNumeroNfeSerie(ctx, empresa, tipo);
    // The update comes first: it takes the write lock, so a second session waits here and then
    // reads the number the first one left.
    db::BindList avanca{{"E", empresa}, {"T", tipo}};
    ctx.session.Execute(
        "UPDATE ORVEX_MAT.NUMERO_NFE SET ULTIMO_NUMERO = ULTIMO_NUMERO + 1 "
        " WHERE CODIGO_EMPRESA = :E AND TIPO = UPPER(:T)",
        avanca);
    core::Variant numero = Escalar(ctx,
                                   "SELECT ULTIMO_NUMERO FROM ORVEX_MAT.NUMERO_NFE "
                                   " WHERE CODIGO_EMPRESA = :E AND TIPO = UPPER(:T)",
                                   {{"E", empresa}, {"T", tipo}});
    if (!numero.IsNull()) return numero;
    // A new series must not reuse a number the company's notes already carry.
    const core::Variant maior = Escalar(ctx,
                                        "SELECT MAX(N) FROM (SELECT MAX(NOTA_ENTRADA) N FROM ORVEX_MAT.NOTA_ENTRADA"
                                        " WHERE CODIGO_EMPRESA = :E UNION ALL SELECT MAX(NOTA_SAIDA)"
                                        " FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E)",
                                        {{"E", empresa}});
    numero = core::Variant((maior.IsNull() ? 0.0 : maior.AsFloat()) + 1);
    db::BindList cria{{"E", empresa}, {"T", tipo}, {"N", numero}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_MAT.NUMERO_NFE (CODIGO_EMPRESA, TIPO, ULTIMO_NUMERO) VALUES (:E, UPPER(:T), :N)", cria);
    return numero;
}

}  // namespace

void RegisterRoutinesNumeroNfe(db::engine::Catalog& catalog) {
    db::engine::Routine r;
    r.name = "ORVEX_MAT.GERAR_NUMERO_NFE";
    r.isFunction = true;
    r.effect = db::engine::Routine::Effect::Writes;  // the counter moves on
    r.params = {db::engine::RoutineParam{"P_EMPRESA", false, false, {}},
                db::engine::RoutineParam{"P_TIPO", false, false, {}},
                // a category's own series and species: numbered apart (NUMERO_NFE_SERIE)
                db::engine::RoutineParam{"P_SERIE", false, true, {}},
                db::engine::RoutineParam{"P_ESPECIE", false, true, {}}};
    r.body = GerarNumeroNfe;
    catalog.Register(std::move(r));
}

}  // namespace server
