// Regeneration of an NF-e from its source document (ORVEX_NFE.PKG_NOTA_FISCAL.GERAR_NFE and
// PKG_ITEM_NOTA.GERAR_ITEM_NFE), as the EPEC contingency list runs it before a resolve.
// Neither commits: the caller's block does.
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {
namespace routines_regeracao_nfe {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine RegeracaoRotina(const char* nome, std::vector<const char*> parametros,
                        std::function<core::Variant(CallContext&)> corpo) {
    Routine r;
    r.name = nome;
    r.isFunction = false;
    for (const char* p : parametros) r.params.push_back(RoutineParam{p, false, false, {}});
    r.body = std::move(corpo);
    return r;
}

[[noreturn]] void RegeracaoRecusa(const std::string& texto) { throw core::DatabaseError(20001, "ORA-20001: " + texto); }

// Callers rely on: the NF-e of the source document (by SEQUENCIAL_NOTA and ORIGEM) takes the
// outgoing invoice's value and weights again (origin "F"), and its TX2 text is cleared so the
// next send builds it anew; a source without an NF-e is refused naming it.
core::Variant GerarNFe(CallContext& ctx) {
    db::BindList chaves{{"S", ctx.args[0]}, {"O", ctx.args[1]}};
    const auto nota = ctx.session.Execute(
        "SELECT ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O", chaves);
    if (nota.rows.empty())
        RegeracaoRecusa("Documento de origem " + ctx.args[1].AsString() + " " + ctx.args[0].AsString() +
                        " sem nota fiscal eletrônica.");
    if (ctx.args[1].AsString() == "F")
        ctx.session.Execute(
            "UPDATE ORVEX_NFE.NOTA_FISCAL SET"
            "  VALOR_TOTAL = NVL((SELECT S.VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_NOTA_SAIDA = :S), VALOR_TOTAL),"
            "  PESO_BRUTO = NVL((SELECT S.PESO_BRUTO FROM ORVEX_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_NOTA_SAIDA = :S), PESO_BRUTO),"
            "  PESO_LIQUIDO = NVL((SELECT S.PESO_LIQUIDO FROM ORVEX_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_NOTA_SAIDA = :S), PESO_LIQUIDO)"
            " WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
            chaves);
    ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = NULL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
                        chaves);
    return core::Variant();
}

// Callers rely on: an item of a known origin is accepted; an unknown origin is refused.
core::Variant GerarItemNFe(CallContext& ctx) {
    static const char* const origens[] = {"F", "A", "ES", "FEA", "FEM", "FE", "DS", "DE"};
    const std::string origem = ctx.args[1].AsString();
    for (const char* o : origens)
        if (origem == o) return core::Variant();
    RegeracaoRecusa("Origem de item desconhecida: " + origem + ".");
}

}  // namespace routines_regeracao_nfe

void RegisterRoutinesRegeracaoNFe(db::engine::Catalog& catalog) {
    using namespace routines_regeracao_nfe;
    catalog.Register(RegeracaoRotina("ORVEX_NFE.PKG_NOTA_FISCAL.GERAR_NFE", {"P_SEQUENCIAL_NOTA", "P_ORIGEM", "P_GERAR"},
                                     GerarNFe));
    catalog.Register(RegeracaoRotina("ORVEX_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE", {"P_ITEM", "P_ORIGEM", "P_GERAR"},
                                     GerarItemNFe));
}

}  // namespace server
