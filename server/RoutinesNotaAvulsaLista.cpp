// What the manual outgoing invoice list asks of the server: the name of a document's emission
// mode and whether an invoice is one the clerk cancels on paper.
#include <map>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace nota_avulsa_lista_rotinas {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

core::Variant DescricaoFormaEmissao(CallContext& ctx) {
    static const std::map<int, std::string> formas = {{1, "Normal"}, {2, "FS"},     {3, "SCAN"},  {4, "EPEC"},
                                                      {5, "FS-DA"},  {6, "SVC-AN"}, {7, "SVC-RS"}, {9, "Off-line"}};
    if (ctx.args[0].IsNull()) return {};
    auto it = formas.find(static_cast<int>(ctx.args[0].AsFloat()));
    return it == formas.end() ? core::Variant(ctx.args[0].AsString()) : core::Variant(it->second);
}

// 1 when the invoice is cancelled on paper: numbered by hand, or without an authorised fiscal
// document of the issuer; 0 when the issuer holds it and cancels it.
core::Variant ImprimeNotaAvulsaPapel(CallContext& ctx) {
    db::BindList binds{{"N", ctx.args[0]}};
    auto rs = ctx.session.Execute(
        "SELECT NVL(NS.NOTA_MANUAL, 0), NF.SITUACAO FROM ORVEX_MAT.NOTA_SAIDA NS, ORVEX_NFE.NOTA_FISCAL NF"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :N AND NF.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL",
        binds);
    if (rs.rows.empty()) return core::Variant(int64_t{1});
    const bool manual = rs.rows[0][0].AsFloat() == 1;
    const bool noEmissor = !rs.rows[0][1].IsNull() && rs.rows[0][1].AsString() == "A";
    return core::Variant(int64_t{manual || !noEmissor ? 1 : 0});
}

}  // namespace nota_avulsa_lista_rotinas

void RegisterRoutinesNotaAvulsaLista(db::engine::Catalog& catalog) {
    using namespace nota_avulsa_lista_rotinas;
    {
        // The grid's "Modo" column: the name of an NF-e emission mode; an unknown code as itself.
        Routine r;
        r.name = "ORVEX_NFE.DESCRICAO_FORMA_EMISSAO";
        r.isFunction = true;
        r.effect = Routine::Effect::ReadsOnly;
        r.params = {RoutineParam{"P_FORMA_EMISSAO", false, false, {}}};
        r.body = DescricaoFormaEmissao;
        catalog.Register(std::move(r));
    }
    {
        // The list's cancel operation sends the clerk to the issuer when this answers 0.
        Routine r;
        r.name = "ORVEX_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL";
        r.isFunction = true;
        r.effect = Routine::Effect::ReadsOnly;
        r.params = {RoutineParam{"P_SEQUENCIAL_NOTA_SAIDA", false, false, {}}};
        r.body = ImprimeNotaAvulsaPapel;
        catalog.Register(std::move(r));
    }
}

}  // namespace server
