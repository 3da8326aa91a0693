// Server functions of the purchase-order list and detail window: the situation text, the
// farm's road distances, the forecast state of a slaughter day, the monitoring state of an
// order, the CNPJ mask, the approval of a modification, the lot-price package flag, the
// order's state moves, a lot's release for billing, the rebuild of a lot's live-weight
// prices from its negotiated yield, the species of a lot, the closing of a lot's weighing
// (with the lot's first price rows) and its carcass prices after a reclassification.
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace routines_ordem_compra {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Rotina(const char* name, bool funcao, std::vector<RoutineParam> params,
               std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = name;
    r.isFunction = funcao;
    r.params = std::move(params);
    r.body = std::move(body);
    return r;
}

RoutineParam Entrada(const char* name) { return RoutineParam{name, false, false, {}}; }

core::Variant Primeiro(CallContext& ctx, const char* sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

// The price rows of a lot from its weighings: one carcass row per class, typification,
// species and quality, and for a live-weight order one live row per species and
// typification as well, weighed at full yield. Each row starts at the negotiated price of
// the order's first item of its species, with no discount made; the buyer adjusts them.
void GeraPrecosDasPesagens(CallContext& ctx, const core::Variant& lote) {
    const bool vivo = Primeiro(ctx,
                               "SELECT NVL(O.PESO_MORTO, 0) FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                               "WHERE L.ID_LOTE_ABATE = :L AND O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO",
                               {{"L", lote}})
                          .AsInteger() == 0;
    static const char* const kPreco =
        "(SELECT I.VALOR_ARROBA FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I WHERE I.ID_ITEM_ORDEM_COMPRA_GADO = "
        "(SELECT MIN(I2.ID_ITEM_ORDEM_COMPRA_GADO) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I2, ORVEX_PEC.LOTE_ABATE L2 "
        "WHERE L2.ID_LOTE_ABATE = :L AND I2.ID_ORDEM_COMPRA_GADO = L2.ID_ORDEM_COMPRA_GADO "
        "AND I2.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO))";
    struct Tipo {
        const char* tipo;
        const char* classe;   // the class of the row, or of the group's weighings
        const char* grupo;    // what the rows are grouped by
        const char* desconto; // discount made
    };
    const Tipo tipos[] = {
        {"M", "C.ID_CLASSIFICACAO_PESAGEM", "C.ID_CLASSIFICACAO_PESAGEM, C.ID_TIPIFICACAO_GADO, C.ID_ESPECIE_GADO, "
                                            "C.ID_QUALIDADE_CARCACA",
         "NVL(MAX(T.DESCONTO), 0)"},
        {"V", "MIN(C.ID_CLASSIFICACAO_PESAGEM)", "C.ID_TIPIFICACAO_GADO, C.ID_ESPECIE_GADO", "0"}};
    for (const Tipo& t : tipos) {
        if (std::string(t.tipo) == "V" && !vivo) continue;
        const bool carcaca = std::string(t.tipo) == "M";
        db::BindList doLote{{"L", lote}};
        auto rs = ctx.session.Execute(
            std::string("SELECT ") + t.classe + ", C.ID_TIPIFICACAO_GADO, C.ID_ESPECIE_GADO, " +
                (carcaca ? "C.ID_QUALIDADE_CARCACA" : "NULL") + ", COUNT(*), SUM(NVL(C.PESO1, 0) + NVL(C.PESO2, 0)), " +
                t.desconto + ", " + kPreco +
                " FROM ORVEX_PEC.CARCACA_PESAGEM C, ORVEX_PEC.TIPIFICACAO_GADO T WHERE C.ID_LOTE_ABATE = :L "
                "AND T.ID_TIPIFICACAO_GADO (+) = C.ID_TIPIFICACAO_GADO GROUP BY " + t.grupo + " ORDER BY 3, 2, 1",
            doLote);
        for (const auto& g : rs.rows) {
            const double peso = g[5].AsFloat();
            const double desconto = g[6].IsNull() ? 0 : g[6].AsFloat();
            const double liquido = std::round((peso - peso * desconto / 100) * 1000) / 1000;
            db::BindList linha{{"L", lote},
                               {"CL", g[0]},
                               {"TI", g[1]},
                               {"ES", g[2]},
                               {"QU", g[3]},
                               {"TP", core::Variant(std::string(t.tipo))},
                               {"Q", g[4]},
                               {"P", core::Variant(peso)},
                               {"D", core::Variant(desconto)},
                               {"PL", core::Variant(liquido)},
                               {"V", g[7]}};
            ctx.session.Execute(
                "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_CLASSIFICACAO_PESAGEM, "
                "ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, "
                "PESO, DESCONTO_PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, VALOR_UNITARIO_ORIGINAL, "
                "VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, RASTREADO) VALUES "
                "(ORVEX_PEC.SQ_LOTE_ABATE_PRECO.NEXTVAL, :L, :CL, :TI, :ES, :QU, :TP, :Q, :Q, :P, 0, :D, 100, :PL, :V, :V, "
                ":ES, :ES, 0)",
                linha);
        }
    }
}

}  // namespace

void RegisterRoutinesOrdemCompra(db::engine::Catalog& catalog) {
    // 1 while an order detail window of the session is open; the lot-price triggers of a
    // real server read it. Kept per session like every package variable.
    catalog.RegisterVariable(kVarGerarRegistros, core::Variant(int64_t{0}));

    // The list's text of an order situation; unknown codes come back as they are.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO", true, {routines_ordem_compra::Entrada("P_SITUACAO")},
                            [](routines_ordem_compra::CallContext& ctx) {
                                static const std::pair<const char*, const char*> k[] = {
                                    {"PE", "Pendente"}, {"FE", "Fechada"},   {"RE", "Recebida"},
                                    {"AP", "Aprovada"}, {"AC", "Calculada"}, {"CA", "Cancelada"}};
                                const std::string s = ctx.args[0].AsString();
                                for (const auto& [c, t] : k)
                                    if (s == c) return core::Variant(std::string(t));
                                return ctx.args[0];
                            }));

    // Km of dirt ('T') or asphalt ('A') road from the farm to the plant; 0 when unknown.
    // The company is accepted for callers that pass it: every plant reads the same farm row.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL", true,
                            {routines_ordem_compra::Entrada("P_PROPRIEDADE"), routines_ordem_compra::Entrada("P_EMPRESA"), routines_ordem_compra::Entrada("P_TIPO")}, [](routines_ordem_compra::CallContext& ctx) {
                                if (ctx.args[0].IsNull()) return core::Variant(int64_t{0});
                                const bool terra = ctx.args[2].AsString() == "T";
                                auto v = routines_ordem_compra::Primeiro(ctx,
                                                  terra ? "SELECT NVL(DISTANCIA_TERRA, 0) FROM ORVEX_PEC.PROPRIEDADE_RURAL "
                                                          "WHERE ID_PROPRIEDADE_RURAL = :P"
                                                        : "SELECT NVL(DISTANCIA_ASFALTO, 0) FROM ORVEX_PEC.PROPRIEDADE_RURAL "
                                                          "WHERE ID_PROPRIEDADE_RURAL = :P",
                                                  {{"P", ctx.args[0]}});
                                return v.IsNull() ? core::Variant(int64_t{0}) : v;
                            }));

    // 'F' when the line's forecast of that slaughter day was closed or a lot of its orders
    // has its schedule closed, else 'P' (the forecast of the day is still open).
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA", true,
                            {routines_ordem_compra::Entrada("P_LINHA"), routines_ordem_compra::Entrada("P_DATA")}, [](routines_ordem_compra::CallContext& ctx) {
                                auto n = routines_ordem_compra::Primeiro(ctx,
                                                  "SELECT (SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE L, "
                                                  "ORVEX_PEC.ORDEM_COMPRA_GADO O "
                                                  "WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO "
                                                  "AND O.ID_LINHA_PRODUCAO = :L AND O.DATA_ABATE = :D "
                                                  "AND L.DATA_FECHAMENTO IS NOT NULL) + "
                                                  "(SELECT COUNT(*) FROM ORVEX_PEC.PREVISAO_ESCALA_ABATE P "
                                                  "WHERE P.ID_LINHA_PRODUCAO = :L AND P.DATA_ABATE = TRUNC(:D)) FROM DUAL",
                                                  {{"L", ctx.args[0]}, {"D", ctx.args[1]}});
                                return core::Variant(std::string(n.AsInteger() > 0 ? "F" : "P"));
                            }));
    // Closes the line's forecast of the day (again: nothing changes); reopening removes it.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.FECHAR_PREVISAO_ESCALA", false,
                            {routines_ordem_compra::Entrada("P_ID_LINHA_PRODUCAO"), routines_ordem_compra::Entrada("P_DATA_ABATE")}, [](routines_ordem_compra::CallContext& ctx) {
                                db::BindList dia{{"L", ctx.args[0]}, {"D", ctx.args[1]}};
                                ctx.session.Execute(
                                    "INSERT INTO ORVEX_PEC.PREVISAO_ESCALA_ABATE (ID_LINHA_PRODUCAO, DATA_ABATE, "
                                    "DATA_FECHAMENTO, USUARIO) SELECT :L, TRUNC(:D), SYSDATE, USER FROM DUAL "
                                    "WHERE NOT EXISTS (SELECT 1 FROM ORVEX_PEC.PREVISAO_ESCALA_ABATE "
                                    "WHERE ID_LINHA_PRODUCAO = :L AND DATA_ABATE = TRUNC(:D))",
                                    dia);
                                return core::Variant();
                            }));
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.REABRIR_PREVISAO_ESCALA", false,
                            {routines_ordem_compra::Entrada("P_ID_LINHA_PRODUCAO"), routines_ordem_compra::Entrada("P_DATA_ABATE")}, [](routines_ordem_compra::CallContext& ctx) {
                                db::BindList dia{{"L", ctx.args[0]}, {"D", ctx.args[1]}};
                                ctx.session.Execute("DELETE FROM ORVEX_PEC.PREVISAO_ESCALA_ABATE "
                                                    "WHERE ID_LINHA_PRODUCAO = :L AND DATA_ABATE = TRUNC(:D)",
                                                    dia);
                                return core::Variant();
                            }));

    // A CNPJ's 14 digits as 99.999.999/9999-99 (left-padded with zeros); other lengths
    // come back as their digits.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX.FORMATA_CNPJ", true, {routines_ordem_compra::Entrada("P_CNPJ")}, [](routines_ordem_compra::CallContext& ctx) {
        if (ctx.args[0].IsNull()) return core::Variant();
        std::string d;
        for (char c : ctx.args[0].AsString())
            if (std::isdigit(static_cast<unsigned char>(c))) d += c;
        if (d.size() > 14) return core::Variant(d);
        d.insert(0, 14 - d.size(), '0');
        return core::Variant(d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
                             d.substr(12, 2));
    }));

    // A modification of an approved order waits for approval: the order's history gets
    // an 'MO' row (the approval workflow reads it). The caller commits.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC", false,
                            {routines_ordem_compra::Entrada("P_ORDEM")}, [](routines_ordem_compra::CallContext& ctx) {
                                db::BindList b{{"O", ctx.args[0]}, {"U", ctx.state.user}};
                                ctx.session.Execute(
                                    "INSERT INTO ORVEX_PEC.HISTORICO_APROVACAO_COMPRA (ID_HISTORICO_APROVACAO_COMPRA, "
                                    "ID_ORDEM_COMPRA_GADO, TIPO, DATA, USUARIO) VALUES "
                                    "(ORVEX_PEC.SQ_HISTORICO_APROVACAO_COMPRA.NEXTVAL, :O, 'MO', SYSDATE, :U)",
                                    b);
                                return core::Variant();
                            }));
    // The state moves of an order and their undos. Each one checks the order's situation
    // and refuses a move that state forbids, so a client never moves an order twice.
    struct Movimento {
        const char* nome;
        const char* de;    // situations the move starts from, by ','
        const char* para;
        const char* datas; // extra assignments of the update
    };
    static const Movimento movimentos[] = {
        {"CALCULAR", "RE", "AC", ""},
        {"DESFAZER_CALCULAR", "AC", "RE", ""},
        {"FECHAR", "PE", "FE", ", DATA_FECHAMENTO = TRUNC(SYSDATE), USUARIO_FECHAMENTO = USER"},
        {"DESFAZER_FECHAR", "FE", "PE", ", DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL"},
        {"APROVAR", "FE", "AP", ", DATA_APROVACAO = SYSDATE, USUARIO_APROVACAO = USER"},
        {"DESFAZER_APROVAR", "AP", "FE",
         ", DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL, DATA_FECHAMENTO = TRUNC(SYSDATE), USUARIO_FECHAMENTO = USER"},
        {"CANCELAR", "PE,FE,AP", "CA", ""},
        {"DESFAZER_CANCELAR", "CA", "PE", ", DATA_FECHAMENTO = NULL, USUARIO_FECHAMENTO = NULL"},
    };
    for (const Movimento& m : movimentos) {
        std::vector<routines_ordem_compra::RoutineParam> params{routines_ordem_compra::Entrada("P_ORDEM")};
        if (std::string(m.nome) == "CALCULAR") params.push_back(routines_ordem_compra::Entrada("P_EMPRESA"));
        catalog.Register(routines_ordem_compra::Rotina(
            (std::string("ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.") + m.nome).c_str(), false, std::move(params),
            [m](routines_ordem_compra::CallContext& ctx) {
                const std::string atual = routines_ordem_compra::Primeiro(ctx,
                                                   "SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                                   "WHERE ID_ORDEM_COMPRA_GADO = :O",
                                                   {{"O", ctx.args[0]}})
                                              .AsString();
                const std::string de = std::string(",") + m.de + ",";
                if (atual.empty() || de.find("," + atual + ",") == std::string::npos)
                    throw core::DatabaseError(20001, "ORA-20001: A situação da ordem de compra (" + atual +
                                                         ") não permite esta operação!");
                db::BindList b{{"S", core::Variant(std::string(m.para))}, {"O", ctx.args[0]}};
                ctx.session.Execute(std::string("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = :S") + m.datas +
                                        " WHERE ID_ORDEM_COMPRA_GADO = :O",
                                    b);
                return core::Variant();
            }));
    }

    // Rebuilds the live-weight price rows of a lot from the lot's negotiated yield: each row's
    // yield becomes the lot's and its net weight follows by the table's rule, the one the order
    // window checks its rows against. A lot without a yield is left alone.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.GERAR_LOTE_ABATE_PRECO_LOTE", false,
                            {routines_ordem_compra::Entrada("P_ID_LOTE_ABATE")}, [](routines_ordem_compra::CallContext& ctx) {
                                db::BindList b{{"L", ctx.args[0]}};
                                ctx.session.Execute(
                                    "UPDATE ORVEX_PEC.LOTE_ABATE_PRECO P SET "
                                    "PERCENTUAL_APROVEITAMENTO = (SELECT L.RENDIMENTO_NEGOCIADO FROM ORVEX_PEC.LOTE_ABATE L "
                                    "WHERE L.ID_LOTE_ABATE = P.ID_LOTE_ABATE), "
                                    "PESO_LIQUIDO = (P.PESO - P.DESCONTO_PESO - P.PESO * NVL(P.DESCONTO, 0) / 100) * "
                                    "(SELECT L.RENDIMENTO_NEGOCIADO FROM ORVEX_PEC.LOTE_ABATE L "
                                    "WHERE L.ID_LOTE_ABATE = P.ID_LOTE_ABATE) / 100 "
                                    "WHERE P.ID_LOTE_ABATE = :L AND P.TIPO_PESO = 'V' AND EXISTS (SELECT 1 FROM "
                                    "ORVEX_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = P.ID_LOTE_ABATE "
                                    "AND L.RENDIMENTO_NEGOCIADO IS NOT NULL)",
                                    b);
                                return core::Variant();
                            }));

    // The species of a lot's price rows (or, without a lot, of the order's items), their
    // descriptions joined by ", " in alphabetical order; NULL when there are none.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO", true,
                            {routines_ordem_compra::Entrada("P_ORDEM"), routines_ordem_compra::Entrada("P_ITEM"), routines_ordem_compra::Entrada("P_LOTE")}, [](routines_ordem_compra::CallContext& ctx) {
                                const bool lote = !ctx.args[2].IsNull();
                                db::BindList b{{"C", lote ? ctx.args[2] : ctx.args[0]}};
                                auto rs = ctx.session.Execute(
                                    lote ? "SELECT DISTINCT E.DESCRICAO FROM ORVEX_PEC.LOTE_ABATE_PRECO P, "
                                           "ORVEX_PEC.ESPECIE_GADO E WHERE P.ID_LOTE_ABATE = :C "
                                           "AND E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO ORDER BY E.DESCRICAO"
                                         : "SELECT DISTINCT E.DESCRICAO FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I, "
                                           "ORVEX_PEC.ESPECIE_GADO E WHERE I.ID_ORDEM_COMPRA_GADO = :C "
                                           "AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO ORDER BY E.DESCRICAO",
                                    b);
                                std::string r;
                                for (const auto& linha : rs.rows) r += (r.empty() ? "" : ", ") + linha[0].AsString();
                                return r.empty() ? core::Variant() : core::Variant(r);
                            }));

    // A lot released for billing carries the day and time of its release; the undo clears
    // it, also a release the price workflow made. The billing reads the lots of received
    // orders by DATA_LIBERACAO_FAT.
    struct Liberacao {
        const char* nome;
        const char* atribuicao;
    };
    static const Liberacao liberacoes[] = {
        {"LIBERAR_FATURAMENTO", "DATA_LIBERACAO_FAT = SYSDATE"},
        {"DESFAZER_LIBERACAO_FATURAMENTO", "DATA_LIBERACAO_FAT = NULL, DATA_LIBERACAO_FAT_WF = NULL"}};
    // The amount a weighing class discounts from the carcass price in a currency index; 0
    // when the class has no amount in it.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_CLASSIFICACAO_PESAGEM.VALOR_DESCONTO_POR_INDICE", true,
                            {routines_ordem_compra::Entrada("P_ID_CLASSIFICACAO_PESAGEM"), routines_ordem_compra::Entrada("P_CODIGO_INDICE")}, [](routines_ordem_compra::CallContext& ctx) {
                                const core::Variant v = routines_ordem_compra::Primeiro(
                                    ctx,
                                    "SELECT VALOR_DESCONTO FROM ORVEX_PEC.CLASSIFICACAO_PESAGEM_INDICE "
                                    "WHERE ID_CLASSIFICACAO_PESAGEM = :C AND CODIGO_INDICE = :I",
                                    {{"C", ctx.args[0]}, {"I", ctx.args[1]}});
                                return v.IsNull() ? core::Variant(0.0) : v;
                            }));
    // The currency sign of an index ("R$"); NULL for an index that is no currency.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_FIN.PKG_INDICE.CIFRA_MOEDA", true, {routines_ordem_compra::Entrada("P_CODIGO_INDICE")},
                            [](routines_ordem_compra::CallContext& ctx) {
                                return routines_ordem_compra::Primeiro(ctx, "SELECT CIFRA FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :I",
                                                {{"I", ctx.args[0]}});
                            }));

    // Closes the weighing of a lot: its day and the user; a lot without weighings, or one
    // already closed, is refused and stays as it was. A lot closed without price rows gets
    // them from its weighings, for the buyer to price and release.
    catalog.Register(routines_ordem_compra::Rotina("ORVEX_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM", false,
                            {routines_ordem_compra::Entrada("P_ID_LOTE_ABATE"), routines_ordem_compra::Entrada("P_CODIGO_EMPRESA")}, [](routines_ordem_compra::CallContext& ctx) {
                                db::BindList b{{"L", ctx.args[0]}};
                                if (routines_ordem_compra::Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = :L",
                                             b)
                                        .AsInteger() == 0)
                                    throw core::DatabaseError(20002, "ORA-20002: Lote sem pesagens de carcaça.");
                                if (!routines_ordem_compra::Primeiro(ctx, "SELECT DATA_ENCERRAMENTO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L",
                                              b)
                                         .IsNull())
                                    throw core::DatabaseError(20003, "ORA-20003: Lote já encerrado.");
                                // closed for the fiscal settlement, unless marked for the real one
                                ctx.session.Execute("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = SYSDATE, "
                                                    "USUARIO_ENCERRAMENTO = USER, SITUACAO_LOTE = NVL(SITUACAO_LOTE, 'C') "
                                                    "WHERE ID_LOTE_ABATE = :L",
                                                    b);
                                if (routines_ordem_compra::Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :L", b)
                                        .AsInteger() == 0)
                                    routines_ordem_compra::GeraPrecosDasPesagens(ctx, ctx.args[0]);
                                return core::Variant();
                            }));

    // The lot's carcass price rows follow its weighings as last classified: each row of a
    // class, typification, species and quality takes the head and weight weighed in it.
    // Rows of a class no weighing is in keep what they had.
    catalog.Register(routines_ordem_compra::Rotina(
        "ORVEX_PEC.PKG_CARCACA_PESAGEM.ATUALIZA_BONUS_TIPIFICACAO", false,
        {routines_ordem_compra::Entrada("P_ID_LOTE_ABATE"), routines_ordem_compra::Entrada("P_CODIGO_EMPRESA")}, [](routines_ordem_compra::CallContext& ctx) {
            db::BindList b{{"L", ctx.args[0]}};
            static const char* const kMesmaClasse =
                "FROM ORVEX_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = P.ID_LOTE_ABATE "
                "AND NVL(C.ID_CLASSIFICACAO_PESAGEM, 0) = NVL(P.ID_CLASSIFICACAO_PESAGEM, 0) "
                "AND NVL(C.ID_TIPIFICACAO_GADO, 0) = NVL(P.ID_TIPIFICACAO_GADO, 0) "
                "AND NVL(C.ID_ESPECIE_GADO, 0) = NVL(P.ID_ESPECIE_GADO, 0) "
                "AND NVL(C.ID_QUALIDADE_CARCACA, 0) = NVL(P.ID_QUALIDADE_CARCACA, 0)";
            ctx.session.Execute(std::string("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO P SET QUANTIDADE = (SELECT COUNT(*) ") +
                                    kMesmaClasse + "), PESO = (SELECT SUM(NVL(C.PESO1, 0) + NVL(C.PESO2, 0)) " +
                                    kMesmaClasse + ") WHERE P.ID_LOTE_ABATE = :L AND P.TIPO_PESO = 'M' AND EXISTS "
                                    "(SELECT 1 " + kMesmaClasse + ")",
                                b);
            return core::Variant();
        }));

    // The order is released while one of its lots is: the billing list reads the order's
    // day, the settlement the lot's.
    for (const Liberacao& l : liberacoes)
        catalog.Register(routines_ordem_compra::Rotina((std::string("ORVEX_PEC.PKG_LOTE_ABATE.") + l.nome).c_str(), false,
                                {routines_ordem_compra::Entrada("P_ID_LOTE_ABATE")}, [l](routines_ordem_compra::CallContext& ctx) {
                                    db::BindList b{{"L", ctx.args[0]}};
                                    ctx.session.Execute(std::string("UPDATE ORVEX_PEC.LOTE_ABATE SET ") + l.atribuicao +
                                                            " WHERE ID_LOTE_ABATE = :L",
                                                        b);
                                    ctx.session.Execute(
                                        "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO O SET DATA_LIBERACAO_FAT = "
                                        "(SELECT MAX(NVL(L.DATA_LIBERACAO_FAT, L.DATA_LIBERACAO_FAT_WF)) "
                                        "FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) "
                                        "WHERE O.ID_ORDEM_COMPRA_GADO = (SELECT ID_ORDEM_COMPRA_GADO "
                                        "FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L)",
                                        b);
                                    return core::Variant();
                                }));
}

}  // namespace server
