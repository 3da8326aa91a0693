// The settlement packages: purchase unit, accessory expenses, producer-invoice numbers of a
// lot, the funds, TFSA and precocious incentive of a settlement, the taxation of its invoice
// and the situation texts of the document grids.
#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Server.h"
#include "server/Routines.h"
#include "server/RoutinesComuns.h"

namespace server {

namespace {

using db::engine::CallContext;
using db::engine::Routine;
using db::engine::RoutineParam;

Routine Rotina(std::string name, std::vector<const char*> params, bool funcao,
               std::function<core::Variant(CallContext&)> body) {
    Routine r;
    r.name = std::move(name);
    r.isFunction = funcao;
    for (const char* p : params) r.params.push_back(RoutineParam{p, false, false, {}});
    r.body = std::move(body);
    return r;
}

core::Variant Primeiro(CallContext& ctx, const std::string& sql, db::BindList binds) {
    auto rs = ctx.session.Execute(sql, binds);
    return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
}

void Executa(CallContext& ctx, const std::string& sql, db::BindList binds) { ctx.session.Execute(sql, binds); }

// A fund of the settlement: rate from the company parameters, value = gross value x rate / 100.
void CalculaFundo(CallContext& ctx, const char* aliquota, const char* valor) {
    Executa(ctx,
            std::string("UPDATE ORVEX_PEC.ACERTO A SET ") + aliquota +
                " = (SELECT NVL(P." + aliquota + ", 0) FROM ORVEX_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E), " +
                valor + " = ROUND(NVL(A.VALOR_BRUTO, 0) * (SELECT NVL(P." + aliquota +
                ", 0) FROM ORVEX_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E) / 100, 2) WHERE A.ID_ACERTO = :A",
            {{"A", ctx.args[0]}, {"E", ctx.args[1]}});
}

void Desfaz(CallContext& ctx, const char* valor) {
    Executa(ctx, std::string("UPDATE ORVEX_PEC.ACERTO SET ") + valor + " = 0 WHERE ID_ACERTO = :A", {{"A", ctx.args[0]}});
}

// Settled heads of the settlement's lots.
const char* const kCabecasAcerto =
    "SELECT NVL(SUM(P.QUANTIDADE_ACERTO), 0) FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.ACERTO_LOTE L "
    "WHERE L.ID_ACERTO = :A AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE";

void RegistraPkgAcerto(db::engine::Catalog& c) {
    const std::string pkg = "ORVEX_PEC.PKG_ACERTO.";
    // Stand-in of the trigger that keeps the payable titles of settlement invoices with their
    // payment lines: a line of an invoice without a title gets one (numbered after the invoice),
    // a line's new value or due date goes to its unpaid title, and the unpaid title of a line
    // that is gone goes too. Hooked to every write of the lines. A new title carries the index,
    // local company and creator the payables list joins and filters on, as the invoice's own
    // titles do: the invoice's index (else its company's, else the national currency), the
    // invoice's company as the local one, the session user now.
    c.Register(Rotina(pkg + "TITULOS_FORMA_PAGAMENTO", {}, false, [](CallContext& ctx) {
        Executa(ctx,
                "DELETE FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.ID_ACERTO_FORMA_PAGAMENTO IS NOT NULL "
                "AND T.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F "
                "WHERE F.ID_ACERTO_FORMA_PAGAMENTO = T.ID_ACERTO_FORMA_PAGAMENTO)",
                {});
        Executa(ctx,
                "UPDATE ORVEX_FIN.TITULO_PAGAR T SET VALOR = (SELECT ROUND(F.VALOR, 2) FROM "
                "ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.ID_ACERTO_FORMA_PAGAMENTO = T.ID_ACERTO_FORMA_PAGAMENTO), "
                "DATA_VENCIMENTO = (SELECT F.DATA FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F "
                "WHERE F.ID_ACERTO_FORMA_PAGAMENTO = T.ID_ACERTO_FORMA_PAGAMENTO) "
                "WHERE T.ID_ACERTO_FORMA_PAGAMENTO IS NOT NULL AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM "
                "ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.ID_ACERTO_FORMA_PAGAMENTO = T.ID_ACERTO_FORMA_PAGAMENTO "
                "AND (ROUND(F.VALOR, 2) <> NVL(T.VALOR, -1) OR F.DATA <> NVL(T.DATA_VENCIMENTO, F.DATA - 1)))",
                {});
        db::BindList nenhum;
        auto linhas = ctx.session.Execute(
            "SELECT F.ID_ACERTO_FORMA_PAGAMENTO FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_MAT.NOTA_ENTRADA N "
            "WHERE F.SITUACAO_PAGAMENTO = 'C' AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA "
            "AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.ID_ACERTO_FORMA_PAGAMENTO = "
            "F.ID_ACERTO_FORMA_PAGAMENTO OR T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR) "
            "ORDER BY F.SEQUENCIAL_NOTA_ENTRADA, F.DATA, F.ID_ACERTO_FORMA_PAGAMENTO",
            nenhum);
        for (const auto& l : linhas.rows) {
            const core::Variant titulo = Primeiro(ctx, "SELECT ORVEX_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL", {});
            Executa(ctx,
                    "INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                    "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, "
                    "SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO, SEQUENCIAL_NOTA_ENTRADA, ID_ACERTO_FORMA_PAGAMENTO, "
                    "CODIGO_INDICE, CODIGO_EMPRESA_LOCAL, USUARIO_CRIACAO, DATA_CRIACAO) "
                    "SELECT :T, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.NOTA_ENTRADA || '/' || "
                    "(SELECT COUNT(*) + 1 FROM ORVEX_FIN.TITULO_PAGAR X WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), "
                    "N.DATA_EMISSAO, F.DATA, F.DATA, ROUND(F.VALOR, 2), F.SEQUENCIAL_ESPECIE_TITULO, F.CODIGO_EMPENHO, "
                    "N.SEQUENCIAL_NOTA_ENTRADA, F.ID_ACERTO_FORMA_PAGAMENTO, "
                    "NVL(N.CODIGO_INDICE, NVL((SELECT E.CODIGO_INDICE FROM ORVEX_FIS.EMPRESA E "
                    "WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA), (SELECT MAX(C.MOEDA_NACIONAL) FROM ORVEX.CONFIG_ORVEX C))), "
                    "N.CODIGO_EMPRESA, USER, SYSDATE FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                    "ORVEX_MAT.NOTA_ENTRADA N WHERE F.ID_ACERTO_FORMA_PAGAMENTO = :F "
                    "AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA",
                    {{"T", titulo}, {"F", l[0]}});
            Executa(ctx,
                    "UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET SEQUENCIAL_TITULO_PAGAR = :T "
                    "WHERE ID_ACERTO_FORMA_PAGAMENTO = :F",
                    {{"T", titulo}, {"F", l[0]}});
        }
        return core::Variant();
    }));
    c.RegisterRowHook("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO", pkg + "TITULOS_FORMA_PAGAMENTO");
    // 0 when the order leaves the accessory expenses (ICMS of origin) out, else 1.
    c.Register(Rotina(pkg + "IMPRIME_DESPESAS_ACESSORIAS", {"P_ID_ORDEM_COMPRA_GADO"}, true, [](CallContext& ctx) {
        auto v = Primeiro(ctx,
                          "SELECT NVL(DESCONSIDERA_DESPESA_ACESSORIA, 0) FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                          "WHERE ID_ORDEM_COMPRA_GADO = :O",
                          {{"O", ctx.args[0]}});
        return core::Variant(int64_t{!v.IsNull() && v.AsFloat() == 1 ? 0 : 1});
    }));
    c.Register(Rotina(pkg + "TFSA_UTILIZA", {"P_ID_ORDEM_COMPRA_GADO"}, true, [](CallContext& ctx) {
        auto v = Primeiro(ctx,
                          "SELECT NVL(P.TFSA_UTILIZA, 0) FROM ORVEX_PEC.PARAMETROS P, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                          "WHERE O.ID_ORDEM_COMPRA_GADO = :O AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
                          {{"O", ctx.args[0]}});
        return v.IsNull() ? core::Variant(int64_t{0}) : v;
    }));
    c.Register(Rotina(pkg + "VALOR_DEVOLUCAO_ACERTO", {"P_ID_ACERTO"}, true, [](CallContext& ctx) {
        return Primeiro(ctx, "SELECT SUM(VALOR_TOTAL) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :A",
                        {{"A", ctx.args[0]}});
    }));
    c.Register(Rotina(pkg + "CONCATENA_NOTA_ENTRADA_ACERTO", {"P_ID_ACERTO"}, true, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                     "SELECT DISTINCT N.NOTA_ENTRADA FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ACERTO A "
                     "WHERE A.ID_ACERTO = :A AND N.SEQUENCIAL_NOTA_ENTRADA IN (A.SEQUENCIAL_NOTA_ENTRADA, "
                     "A.SEQUENCIAL_NOTA_COMPLEMENTO) ORDER BY N.NOTA_ENTRADA",
                     {{"A", ctx.args[0]}});
    }));
    const std::vector<const char*> acertoEmpresa = {"P_ID_ACERTO", "P_CODIGO_EMPRESA"};
    c.Register(Rotina(pkg + "CALCULAR_FUNDEPEC", acertoEmpresa, false, [](CallContext& ctx) {
        CalculaFundo(ctx, "ALIQUOTA_FUNDEPEC", "VALOR_FUNDEPEC");
        return core::Variant();
    }));
    c.Register(Rotina(pkg + "CALCULAR_FUNDEINFRA", acertoEmpresa, false, [](CallContext& ctx) {
        CalculaFundo(ctx, "ALIQUOTA_FUNDEINFRA", "VALOR_FUNDEINFRA");
        return core::Variant();
    }));
    // Fundesa: the settled heads times the company's smallest index.
    c.Register(Rotina(pkg + "CALCULAR_FUNDESA", acertoEmpresa, false, [](CallContext& ctx) {
        const double cabecas = Primeiro(ctx, kCabecasAcerto, {{"A", ctx.args[0]}}).AsFloat();
        auto indice = Primeiro(ctx, "SELECT MIN(VALOR_INDICE) FROM ORVEX_PEC.PARAMETROS_FUNDESA WHERE CODIGO_EMPRESA = :E",
                               {{"E", ctx.args[1]}});
        const double valor = std::round(cabecas * (indice.IsNull() ? 0 : indice.AsFloat()) * 100) / 100;
        Executa(ctx, "UPDATE ORVEX_PEC.ACERTO SET VALOR_FUNDESA = :V WHERE ID_ACERTO = :A",
                {{"V", core::Variant(valor)}, {"A", ctx.args[0]}});
        return core::Variant();
    }));
    for (const auto& [nome, valor] : std::vector<std::pair<const char*, const char*>>{
             {"DESFAZER_FUNDEPEC", "VALOR_FUNDEPEC"},
             {"DESFAZER_FUNDEINFRA", "VALOR_FUNDEINFRA"},
             {"DESFAZER_FUNDESA", "VALOR_FUNDESA"}}) {
        const std::string coluna = valor;
        c.Register(Rotina(pkg + nome, acertoEmpresa, false, [coluna](CallContext& ctx) {
            Desfaz(ctx, coluna.c_str());
            return core::Variant();
        }));
    }
    // TFSA: the invoice's species items, per head at rate TIPO 'A' or on their value at rate
    // TIPO 'V' (percent), of the company's row for the species.
    const std::vector<const char*> notaEmpresa = {"P_SEQUENCIAL_NOTA_ENTRADA", "P_CODIGO_EMPRESA"};
    c.Register(Rotina(pkg + "CALCULAR_TFSA", notaEmpresa, false, [](CallContext& ctx) {
        auto v = Primeiro(ctx,
                          "SELECT ROUND(NVL(SUM(DECODE(T.TIPO, 'V', I.VALOR_TOTAL * T.ALIQUOTA / 100, "
                          "I.QUANTIDADE * T.ALIQUOTA)), 0), 2) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I, "
                          "ORVEX_PEC.PARAMETROS_TFSA T WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N "
                          "AND T.CODIGO_EMPRESA = :E AND T.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO",
                          {{"N", ctx.args[0]}, {"E", ctx.args[1]}});
        Executa(ctx, "UPDATE ORVEX_MAT.NOTA_ENTRADA SET DESCONTO_TFSA = :V WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                {{"V", v}, {"N", ctx.args[0]}});
        return core::Variant();
    }));
    c.Register(Rotina(pkg + "DESFAZER_TFSA", notaEmpresa, false, [](CallContext& ctx) {
        Executa(ctx, "UPDATE ORVEX_MAT.NOTA_ENTRADA SET DESCONTO_TFSA = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                {{"N", ctx.args[0]}});
        return core::Variant();
    }));
    // The lot's incentive is used once its settlement's items are generated.
    c.Register(Rotina(pkg + "GERA_ITEM_PRECOCE",
                      {"P_CODIGO_EMPRESA", "P_ID_ACERTO", "P_SEQUENCIAL_NOTA_ENTRADA", "P_ID_LOTE_ABATE"}, false,
                      [](CallContext& ctx) {
                          Executa(ctx,
                                  "UPDATE ORVEX_PEC.LOTE_ABATE SET INCENTIVO_UTILIZADO = 1 WHERE ID_LOTE_ABATE = :L "
                                  "AND NVL(EH_NOVILHO_PRECOCE, 0) = 1 AND NVL(VALOR_INCENTIVO, 0) > 0",
                                  {{"L", ctx.args[3]}});
                          return core::Variant();
                      }));
}

void RegistraOutros(db::engine::Catalog& c) {
    // "@" for prices per arroba (the parameter 'A' or '@', also without a row), "KG" otherwise.
    c.Register(Rotina("ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA", {"P_CODIGO_EMPRESA"}, true,
                      [](CallContext& ctx) {
                          auto v = Primeiro(ctx,
                                            "SELECT UNIDADE_COMPRA FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                                            "WHERE CODIGO_EMPRESA = :E",
                                            {{"E", ctx.args[0]}});
                          const std::string u = v.IsNull() ? "A" : v.AsString();
                          return core::Variant(std::string(u == "A" || u == "@" ? "@" : "KG"));
                      }));
    c.Register(Rotina("ORVEX_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS", {"P_ID_LOTE_ABATE"}, true, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                     "SELECT DISTINCT N.NUMERO_NOTA FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR N, ORVEX_PEC.LOTE_ABATE L "
                     "WHERE L.ID_LOTE_ABATE = :L AND N.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
                     "ORDER BY N.NUMERO_NOTA",
                     {{"L", ctx.args[0]}});
    }));
    c.Register(Rotina("ORVEX_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS_ACERTO", {"P_ID_ACERTO"}, true, [](CallContext& ctx) {
        return ValoresJuntos(ctx,
                     "SELECT DISTINCT NUMERO_NOTA FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = :A "
                     "ORDER BY NUMERO_NOTA",
                     {{"A", ctx.args[0]}});
    }));
    // IRRF (5) and CSLL (11) withheld on the invoice go away.
    c.Register(Rotina("ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL", {"P_SEQUENCIAL_NOTA_ENTRADA"}, false,
                      [](CallContext& ctx) {
                          Executa(ctx,
                                  "DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                                  "AND CODIGO_TIPO_IMPOSTO IN (5, 11)",
                                  {{"N", ctx.args[0]}});
                          return core::Variant();
                      }));
    // A document situation letter in, its legend text and the colour of its label out.
    Routine s;
    s.name = "ORVEX_NFE.DESCRICAO_SITUACAO_TELAS";
    s.isFunction = false;
    // only translates its arguments, so every login may call it
    s.effect = Routine::Effect::ReadsOnly;
    s.params = {RoutineParam{"SITUACAO", true, false, {}}, RoutineParam{"COR_LABEL", true, false, {}}};
    s.body = [](CallContext& ctx) {
        static const std::vector<std::tuple<const char*, const char*, const char*>> tabela = {
            {"D", "* Não Emitidas", "clBlack"},
            {"I", "* Divergentes", "clMaroon"},
            {"E", "* Em Emissão", "clBlue"},
            {"A", "* Emitidas", "clGreen"},
            {"C", "* Canceladas", "clRed"},
            {"R", "* Denegadas", "clPurple"}};
        const std::string letra = ctx.args[0].IsNull() ? "" : ctx.args[0].AsString();
        ctx.args[1] = core::Variant(std::string("clBlack"));
        for (const auto& [l, texto, cor] : tabela)
            if (letra == l) {
                ctx.args[0] = core::Variant(std::string(texto));
                ctx.args[1] = core::Variant(std::string(cor));
            }
        return core::Variant();
    };
    c.Register(std::move(s));
}

}  // namespace

void RegisterRoutinesAcerto(db::engine::Catalog& catalog) {
    RegistraPkgAcerto(catalog);
    RegistraOutros(catalog);
}

}  // namespace server
