// Server routines of the billed invoices of a romaneio: undoing the billing of an order and the
// position of a text. None commits: the caller's transaction holds the whole undo.
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {
namespace routines_romaneio_faturado {

using db::engine::CallContext;

[[noreturn]] void RomaneioFaturadoRecusa(const std::string& texto) {
    throw core::DatabaseError(20001, "ORA-20001: " + texto);
}

// The generated invoices of the order in the romaneio go, with their items, titles and links;
// the batches given to their items are free again, their typed e-documents go, the order's romaneio rows forget them and
// the order is approved ("A") again. An order with a printed invoice there is refused.
core::Variant DesfazerFaturamento(CallContext& ctx) {
    db::BindList chaves{{"R", ctx.args[0]}, {"P", ctx.args[1]}};
    const char* const notas =
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R"
        "   AND SEQUENCIAL_PEDIDO = :P AND SITUACAO = 'G'";
    if (!ctx.session
             .Execute("SELECT 1 FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R AND SEQUENCIAL_PEDIDO = :P"
                      "   AND SITUACAO = 'I'",
                      chaves)
             .rows.empty())
        RomaneioFaturadoRecusa("O pedido " + ctx.args[1].AsString() + " possui nota impressa no romaneio " +
                           ctx.args[0].AsString() + ".");
    const std::string em = std::string(" IN (") + notas + ")";
    ctx.session.Execute(
        "UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
        " WHERE ID_ITEM_SAIDA_PRODUTO IN (SELECT SEQUENCIAL_ITEM_SAIDA_PRODUTO FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO"
        "   WHERE SEQUENCIAL_NOTA_SAIDA" + em + ")",
        chaves);
    ctx.session.Execute("DELETE FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA" + em, chaves);
    ctx.session.Execute(
        "DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
        "   FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA" + em + ")",
        chaves);
    ctx.session.Execute("DELETE FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA" + em, chaves);
    ctx.session.Execute(
        "UPDATE ORVEX_VEN.ITEM_ROMANEIO SET SEQUENCIAL_NOTA_SAIDA = NULL WHERE SEQUENCIAL_ROMANEIO = :R"
        "   AND SEQUENCIAL_NOTA_SAIDA" + em,
        chaves);
    // the e-documents still typed of those invoices go with them; a sent one stays for its own cancellation
    const std::string digitadas = " IN (SELECT NF.ID_NOTA_FISCAL FROM ORVEX_NFE.NOTA_FISCAL NF, ORVEX_MAT.NOTA_SAIDA S"
                                  "  WHERE S.SEQUENCIAL_NOTA_SAIDA" + em + " AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
                                  "    AND NF.SITUACAO = 'D')";
    for (const char* filha : {"ORVEX_NFE.ITEM_NOTA", "ORVEX_NFE.NOTA_FISCAL_DUPLICATA", "ORVEX_NFE.NOTA_FISCAL_PAGAMENTO",
                              "ORVEX_NFE.NOTA_FISCAL_AUTORIZA_XML", "ORVEX_NFE.NOTA_FISCAL"})
        ctx.session.Execute(std::string("DELETE FROM ") + filha + " WHERE ID_NOTA_FISCAL" + digitadas, chaves);
    ctx.session.Execute("DELETE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA" + em, chaves);
    ctx.session.Execute("UPDATE ORVEX_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :P", chaves);
    return core::Variant();
}

// The 1-based position of the first occurrence of a text in another, 0 when absent (Null for
// Null): the number part of a title is what comes before its first "-".
core::Variant Pos(CallContext& ctx) {
    if (ctx.args[0].IsNull() || ctx.args[1].IsNull()) return core::Variant();
    const std::string agulha = ctx.args[0].AsString(), palheiro = ctx.args[1].AsString();
    const size_t p = palheiro.find(agulha);
    if (p == std::string::npos) return core::Variant(static_cast<long long>(0));
    return core::Variant(static_cast<long long>(core::text::Length(palheiro.substr(0, p)) + 1));
}

}  // namespace routines_romaneio_faturado

void RegisterRoutinesRomaneioFaturado(db::engine::Catalog& catalog) {
    using namespace routines_romaneio_faturado;
    catalog.Register(RotinaServidor("ORVEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO", false,
                                        {"SEQ_ROMANEIO", "SEQUENCIAL_PEDIDO"}, DesfazerFaturamento));
    catalog.Register(RotinaServidor("ORVEX.POS", true, {"P_PROCURA", "P_TEXTO"}, Pos));
}

}  // namespace server
