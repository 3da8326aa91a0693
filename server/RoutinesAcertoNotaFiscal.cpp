// The incoming invoice of a settlement's invoice row (the seller's invoice, its complement or
// the plant's own invoice) and the spreading of the settlement's Funrural over its invoices.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Procedimento(std::string name, std::vector<const char*> params,
                     std::function<void(CallContext&)> body) {
    Routine r;
    r.name = std::move(name);
    r.isFunction = false;
    for (const char* p : params) r.params.push_back(RoutineParam{p, false, false, {}});
    r.body = [body = std::move(body)](CallContext& ctx) {
        body(ctx);
        return core::Variant();
    };
    return r;
}

std::vector<std::vector<core::Variant>> Linhas(CallContext& ctx, const std::string& sql, db::BindList binds) {
    return ctx.session.Execute(sql, binds).rows;
}

core::Variant Primeiro(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

void Executa(CallContext& ctx, const std::string& sql, db::BindList binds) { ctx.session.Execute(sql, binds); }

double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// The row's invoice is written from what the clerk typed; a new one gets its electronic
// invoice record in typing state. Its items follow the row's species lines, or the producer
// invoice's items for the seller's invoice.
void GeraAcertoNotaFiscal(CallContext& ctx) {
    const core::Variant acerto = ctx.args[0];
    const auto r = Linhas(ctx,
                          "SELECT AN.SEQUENCIAL_NOTA_ENTRADA, AN.TIPO_NOTA, AN.NUMERO_NOTA, AN.SERIE, AN.ESPECIE, "
                          "AN.DATA_EMISSAO, AN.DATA_ENTRADA, NVL(AN.VALOR, 0), NVL(AN.BASE_ICMS, 0), "
                          "NVL(AN.ALIQUOTA_ICMS, 0), AN.CHAVE_ACESSO, DECODE(AN.TIPO_NOTA, 'C', "
                          "AN.CATEGORIA_COMPLEMENTO, NVL(AN.CATEGORIA_NOTA_PROPRIA, A.SEQUENCIAL_CATEGORIA_ENTRADA)), "
                          "AN.ID_NOTA_FISCAL_PRODUTOR, O.CODIGO_EMPRESA, A.ID_ORDEM_COMPRA_GADO, A.ID_PROPRIEDADE_RURAL, "
                          "NVL((SELECT MAX(F.CODIGO_FORNECEDOR) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.ENTIDADE E "
                          "WHERE E.CODIGO_ENTIDADE = A.CODIGO_ENTIDADE AND F.ID_ENTIDADE = E.ID_ENTIDADE), "
                          "(SELECT MAX(F.CODIGO_FORNECEDOR) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_PEC.PROPRIEDADE_RURAL P "
                          "WHERE P.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL AND F.ID_ENTIDADE = P.ID_ENTIDADE)) "
                          "FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_PEC.ACERTO A, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                          "WHERE AN.ID_ACERTO = :A AND AN.ID_ACERTO_NOTA_FISCAL = :L AND A.ID_ACERTO = AN.ID_ACERTO "
                          "AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO",
                          {{"A", acerto}, {"L", ctx.args[1]}});
    if (r.empty()) return;
    const auto& l = r[0];
    const core::Variant nota = l[0];
    const std::string tipo = l[1].IsNull() ? "" : l[1].AsString();
    const double icms = N(l[8]) * N(l[9]) / 100;
    db::BindList campos{{"K", nota},   {"NUM", l[2]}, {"SER", l[3]},  {"ESP", l[4]},
                        {"EMI", l[5]}, {"ENT", l[6]}, {"VT", l[7]},   {"BI", l[8]},
                        {"AI", l[9]},  {"VI", core::Variant(icms)},   {"CH", l[10]},
                        {"CAT", l[11]}};
    if (N(Primeiro(ctx, "SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                   {{"K", nota}})) > 0) {
        Executa(ctx, "UPDATE ORVEX_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = :NUM, SERIE = :SER, ESPECIE = :ESP, "
                 "DATA_EMISSAO = :EMI, DATA_ENTRADA = :ENT, VALOR_TOTAL = :VT, BASE_ICMS = :BI, "
                 "ALIQUOTA_ICMS = :AI, VALOR_ICMS = :VI, CHAVE_ACESSO_NFE = :CH, "
                 "SEQUENCIAL_CATEGORIA_ENTRADA = :CAT WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                            campos);
    } else {
        campos.push_back({"F", l[16]});
        campos.push_back({"E", l[13]});
        campos.push_back({"O", l[14]});
        campos.push_back({"P", l[15]});
        const core::Variant nfe = Primeiro(ctx, "SELECT ORVEX_NFE.SQ_NOTA_FISCAL_ACERTO.NEXTVAL FROM DUAL", {});
        campos.push_back({"NF", nfe});
        Executa(ctx, "INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (:NF, 'D')",
                 {{"NF", nfe}});
        Executa(ctx,
            "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, "
            "NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, "
            "TOTAL_PRODUTOS, SENHA, NOTA_SAIDA, ORIGEM, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, FRETE, "
            "SITUACAO, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_LIVRO, ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO, "
            "ID_NOTA_FISCAL, CHAVE_ACESSO_NFE) VALUES (:K, :F, :E, :NUM, :SER, :ESP, :EMI, :ENT, 0, :VT, 0, :VT, "
            "ORVEX_MAT.SQ_SENHA_NOTA.NEXTVAL, 0, 'F', 'N', :BI, :AI, :VI, 0, 'F', :CAT, :EMI, :P, :O, :NF, :CH)",
            campos);
    }
    Executa(ctx, "DELETE FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :K "
             "AND NVL(INCENTIVO_PRECOCE, 0) = 0",
             {{"K", nota}});
    const std::string itens =
        tipo == "J" ? "SELECT I.ID_ESPECIE_GADO, I.QUANTIDADE, DECODE(NVL(I.QUANTIDADE, 0), 0, I.VALOR, "
                      "I.VALOR / I.QUANTIDADE), I.VALOR FROM ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I "
                      "WHERE I.ID_NOTA_FISCAL_PRODUTOR = :X ORDER BY I.ID_ITEM_NOTA_FISCAL_PRODUTOR"
                    : "SELECT E.ID_ESPECIE_GADO, E.QUANTIDADE, E.VALOR_UNITARIO, E.VALOR_TOTAL FROM "
                      "ORVEX_PEC.ACERTO_ESPECIE_COMPLEMENTO E WHERE E.ID_ACERTO_NOTA_FISCAL = :X "
                      "ORDER BY E.ID_ACERTO_ESPECIE_COMPLEMENTO";
    for (const auto& i : Linhas(ctx, itens, {{"X", tipo == "J" ? l[12] : ctx.args[1]}}))
        Executa(ctx, "INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                 "ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, QUANTIDADE_CABECAS) VALUES "
                 "(ORVEX_PEC.SQ_ITEM_ESPECIE_NOTA.NEXTVAL, :K, :E, :Q, :U, :T, :Q)",
                 {{"K", nota}, {"E", i[0]}, {"Q", i[1]}, {"U", i[2]}, {"T", i[3]}});
    Executa(ctx, "BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:K, :E); END;",
             {{"K", nota}, {"E", l[13]}});
    // the settlement points at its first seller's invoice and its first complement
    if (tipo == "J" || tipo == "C")
        Executa(ctx, std::string("UPDATE ORVEX_PEC.ACERTO SET ") +
                     (tipo == "J" ? "SEQUENCIAL_NOTA_ENTRADA" : "SEQUENCIAL_NOTA_COMPLEMENTO") +
                     " = :K WHERE ID_ACERTO = :A AND " +
                     (tipo == "J" ? "SEQUENCIAL_NOTA_ENTRADA" : "SEQUENCIAL_NOTA_COMPLEMENTO") +
                     " IS NULL",
                 {{"K", nota}, {"A", acerto}});
}

// The settlement's Funrural becomes the Funrural tax (type 7) of its live invoices, shared by
// their values; the first invoice takes the cents the shares leave.
void RateioFunruralTributacao(CallContext& ctx) {
    const core::Variant acerto = ctx.args[0];
    const double funrural =
        N(Primeiro(ctx, "SELECT NVL(VALOR_FUNRURAL, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", acerto}}));
    const auto notas = Linhas(ctx,
                              "SELECT N.SEQUENCIAL_NOTA_ENTRADA, NVL(N.VALOR_TOTAL, 0) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL "
                              "AN, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF WHERE AN.ID_ACERTO = :A AND "
                              "N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND NF.ID_NOTA_FISCAL = "
                              "N.ID_NOTA_FISCAL AND NVL(NF.SITUACAO, ' ') NOT IN ('C', 'G') ORDER BY 1",
                              {{"A", acerto}});
    double total = 0;
    for (const auto& n : notas) total += N(n[1]);
    std::vector<double> partes;
    double soma = 0;
    for (const auto& n : notas) {
        const double p = total > 0 ? std::round(funrural * N(n[1]) / total * 100) / 100 : 0;
        partes.push_back(p);
        soma += p;
    }
    if (!partes.empty()) partes[0] = std::round((partes[0] + funrural - soma) * 100) / 100;
    for (size_t i = 0; i < notas.size(); ++i) {
        Executa(ctx, "DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                 "AND CODIGO_TIPO_IMPOSTO = 7 AND IMPOSTO_CALCULADO = 1",
                 {{"N", notas[i][0]}});
        if (partes[i] <= 0) continue;
        Executa(ctx, "INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
                 "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
                 "IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM) VALUES "
                 "(ORVEX_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL, :N, 7, 1, :B, 0, :V, 1, 'A')",
                 {{"N", notas[i][0]}, {"B", notas[i][1]}, {"V", core::Variant(partes[i])}});
    }
}

}  // namespace

void RegisterRoutinesAcertoNotaFiscal(db::engine::Catalog& catalog) {
    catalog.Register(Procedimento("ORVEX_PEC.PKG_ACERTO.GERA_ACERTO_NOTA_FISCAL",
                                  {"P_ID_ACERTO", "P_ID_ACERTO_NOTA_FISCAL"}, GeraAcertoNotaFiscal));
    catalog.Register(
        Procedimento("ORVEX_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO", {"P_ID_ACERTO"}, RateioFunruralTributacao));
}

}  // namespace server
