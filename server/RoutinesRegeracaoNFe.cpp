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

// The return items of each return origin with the invoice the return came or goes on (NOTA),
// as each makes its NF-e item: product code, quantity, unit value, total, and its weight.
struct ItensDevolucao {
    const char* origem;
    const char* itens;
};
const ItensDevolucao kItensDevolucao[] = {
    {"DS",
     "SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM ITEM, N.SEQUENCIAL_NOTA_ENTRADA NOTA, P.CODIGO_PRODUTO CODIGO, I.QUANTIDADE,"
     " I.VALOR_UNITARIO, I.VALOR_TOTAL TOTAL, I.PESO"
     " FROM ORVEX_VEN.DEVOLUCAO_CLIENTE_ITEM I, ORVEX_VEN.DEVOLUCAO_CLIENTE_NOTA N, ORVEX_VEN.PRODUTO P"
     " WHERE N.ID_DEVOLUCAO_CLIENTE = I.ID_DEVOLUCAO_CLIENTE AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO"},
    {"DE",
     "SELECT I.ID_ITEM_NOTA_DEVOLUCAO ITEM, N.SEQUENCIAL_NOTA_SAIDA NOTA, 'E' || I.ID_ESPECIE_GADO CODIGO, I.QUANTIDADE,"
     " I.VALOR_UNITARIO, I.VALOR_TOTAL TOTAL, I.PESO"
     " FROM ORVEX_PEC.ITEM_NOTA_DEVOLUCAO I, ORVEX_MAT.ENTRADA_NOTA_DEVOLUCAO E, ORVEX_MAT.NOTA_DEVOLUCAO N"
     " WHERE E.ID_ENTRADA_NOTA_DEVOLUCAO = I.ID_ENTRADA_NOTA_DEVOLUCAO AND N.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO"},
};
const ItensDevolucao* Devolucao(const std::string& origem) {
    for (const ItensDevolucao& d : kItensDevolucao)
        if (origem == d.origem) return &d;
    return nullptr;
}

// Callers rely on: the NF-e of the source document (by SEQUENCIAL_NOTA and ORIGEM) takes the
// outgoing invoice's value and weights again (origin "F"), a return's (origins "DS", "DE") its
// items' total and weight and loses its items until each return item makes its own again; its
// TX2 text is cleared so the next send builds it anew; a source without an NF-e is refused
// naming it.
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
    if (const ItensDevolucao* d = Devolucao(ctx.args[1].AsString())) {
        const std::string soma = std::string(") X WHERE X.NOTA = :S), 0)");
        ctx.session.Execute(std::string("UPDATE ORVEX_NFE.NOTA_FISCAL SET VALOR_TOTAL = NVL((SELECT SUM(X.TOTAL) FROM (") +
                                d->itens + soma + ", TOTAL_PRODUTOS = NVL((SELECT SUM(X.TOTAL) FROM (" + d->itens + soma +
                                ", PESO_BRUTO = NVL((SELECT SUM(X.PESO) FROM (" + d->itens + soma +
                                " WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
                            chaves);
        ctx.session.Execute("DELETE FROM ORVEX_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM"
                            " ORVEX_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O)",
                            chaves);
    }
    ctx.session.Execute("UPDATE ORVEX_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = NULL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O",
                        chaves);
    return core::Variant();
}

// A return item makes its NF-e item on the NF-e of its own return's invoice.
void GerarItemDevolucao(CallContext& ctx, const ItensDevolucao& d) {
    db::BindList item{{"I", ctx.args[0]}, {"O", core::Variant(std::string(d.origem))}};
    const auto linha = ctx.session.Execute(
        std::string("SELECT X.CODIGO, X.QUANTIDADE, X.VALOR_UNITARIO, X.TOTAL, NF.ID_NOTA_FISCAL FROM (") + d.itens +
            ") X, ORVEX_NFE.NOTA_FISCAL NF WHERE X.ITEM = :I AND NF.SEQUENCIAL_NOTA = X.NOTA AND NF.ORIGEM = :O",
        item);
    if (linha.rows.empty())
        RegeracaoRecusa("Item de devolução " + ctx.args[0].AsString() + " (" + d.origem + ") sem nota fiscal eletrônica.");
    const auto& r = linha.rows.front();
    db::BindList valores{{"N", r[4]}, {"C", r[0]}, {"Q", r[1]}, {"V", r[2]}, {"T", r[3]}};
    ctx.session.Execute(
        "INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM)"
        " VALUES (ORVEX_NFE.SQ_ITEM_NOTA.NEXTVAL, :N, :C, :Q, :V, :T)",
        valores);
}

// Callers rely on: an item of a known origin is accepted, a return item (origins "DS", "DE")
// makes its NF-e item and is refused when its return has no NF-e; an unknown origin is refused.
core::Variant GerarItemNFe(CallContext& ctx) {
    static const char* const origens[] = {"F", "A", "ES", "FEA", "FEM", "FE", "DS", "DE"};
    const std::string origem = ctx.args[1].AsString();
    if (const ItensDevolucao* d = Devolucao(origem)) {
        GerarItemDevolucao(ctx, *d);
        return core::Variant();
    }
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
