#include "purchase/billing/SaidaAcerto.h"

#include <algorithm>
#include <cmath>

#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CalculoAcerto.h"

namespace faturamento {

namespace saida_acerto {

core::Variant V(double d) { return core::Variant(d); }

// Invoice rows of the settlement whose incoming invoice's electronic invoice stands.
const char* const kNotasValidas =
    " FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF"
    " WHERE AN.ID_ACERTO = :A AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA"
    " AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NVL(NF.SITUACAO, ' ') NOT IN ('C', 'G')";

// Thousands separators, 2 decimals.
std::string Numero8(double v) { return core::text::FormatFloat("#,##0.00", v); }

}  // namespace

double TotalNotasPessoaJuridica(double idAcerto) {
    const double t = Numero(std::string("SELECT NVL(SUM(AN.VALOR), 0)") + saida_acerto::kNotasValidas, {{"A", saida_acerto::V(idAcerto)}});
    return t > 0 ? t : 0;
}

double ValorDevolucaoAcerto(double idAcerto) {
    return Numero("SELECT ORVEX_PEC.PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO(:A) FROM DUAL", {{"A", saida_acerto::V(idAcerto)}});
}

double ValorFunruralDestacado(double idAcerto, double empresa) {
    if (Numero("SELECT NVL(DESTACA_FUNRURAL_NOTA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", saida_acerto::V(empresa)}}) != 2)
        return 0;
    if (Numero(std::string("SELECT COUNT(*)") + saida_acerto::kNotasValidas, {{"A", saida_acerto::V(idAcerto)}}) == 0) return 0;
    return Numero("SELECT NVL(VALOR_FUNRURAL, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", saida_acerto::V(idAcerto)}});
}

std::optional<std::string> RecusaDevolucaoDivergente(double totalNotas, double valorBruto, double funrural,
                                                     double devolucao) {
    if (!(valorBruto < totalNotas && valorBruto > 0)) return std::nullopt;
    if (Redonda(valorBruto + funrural) == Redonda(totalNotas - devolucao)) return std::nullopt;
    return "Atenção!\rValor da Devolução Divergente!\r\rValor NF Pessoa Jurídica(+): " + saida_acerto::Numero8(totalNotas) +
           "\rValor Bruto do Acerto(-):" + saida_acerto::Numero8(valorBruto + funrural) + "\rValor Devolvido(-): " +
           saida_acerto::Numero8(devolucao) + "\rValor Divergente:" + saida_acerto::Numero8(totalNotas - devolucao - valorBruto - funrural) +
           "\r\rPor favor ajuste o valor da Devolução.";
}

int AdiantamentosPendentes(double ordem, double fornecedor, double empresa, const core::DateTime& dataEntrada) {
    // An advance is deducted by the advance links of the invoices of any settlement, whether
    // the invoice is named by an invoice row or by the settlement itself; a link of an advance
    // with a payable title names the title.
    const std::string deduzido =
        "(SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE "
        "(AN.ID_ADIANTAMENTO_COMPRA_GADO = AC.ID_ADIANTAMENTO_COMPRA_GADO OR AN.ID_ADIANTAMENTO_COMPRA_GADO = "
        "AC.SEQUENCIAL_TITULO_PAGAR OR (AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND AN.SEQUENCIAL_TITULO_PAGAR = "
        "AC.SEQUENCIAL_TITULO_PAGAR)) AND (AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NF.SEQUENCIAL_NOTA_ENTRADA FROM "
        "ORVEX_PEC.ACERTO_NOTA_FISCAL NF) OR AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT A.SEQUENCIAL_NOTA_ENTRADA FROM "
        "ORVEX_PEC.ACERTO A)))";
    const double ordens = Numero(
        "SELECT COUNT(*) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO AC, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
        "ORVEX_FIN.TITULO_PAGAR T WHERE O.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO AND O.CODIGO_EMPRESA = :E "
        "AND T.SEQUENCIAL_TITULO_PAGAR (+) = AC.SEQUENCIAL_TITULO_PAGAR "
        "AND (AC.ID_ORDEM_COMPRA_GADO = :O OR (O.ID_ENTIDADE_PROPRIETARIO = (SELECT ID_ENTIDADE_PROPRIETARIO FROM "
        "ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O) AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO S "
        "WHERE S.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO))) "
        "AND NVL(T.DATA_EMISSAO, :D) <= :D AND NVL(AC.VALOR, 0) - " + deduzido + " > 0",
        {{"O", saida_acerto::V(ordem)}, {"E", saida_acerto::V(empresa)}, {"D", core::Variant(dataEntrada)}});
    const double financeiros = Numero(
        "SELECT COUNT(*) FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR F, ORVEX_FIN.TITULO_PAGAR T "
        "WHERE F.CODIGO_FORNECEDOR = :F AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
        "AND T.CODIGO_EMPRESA = :E AND T.DATA_BAIXA IS NOT NULL AND T.DATA_EMISSAO <= :D "
        "AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO AC WHERE AC.SEQUENCIAL_TITULO_PAGAR = "
        "F.SEQUENCIAL_TITULO_PAGAR) AND NVL(F.VALOR_ADIANTAMENTO, 0) - (SELECT NVL(SUM(AN.VALOR), 0) FROM "
        "ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE AN.ID_ADIANTAMENTO_COMPRA_GADO = F.SEQUENCIAL_TITULO_PAGAR) > 0",
        {{"F", saida_acerto::V(fornecedor)}, {"E", saida_acerto::V(empresa)}, {"D", core::Variant(dataEntrada)}});
    return static_cast<int>(ordens + financeiros);
}

bool AdiantamentoNaoDeduzido(double ordem, double valorBruto, bool obrigatorio) {
    if (Numero("SELECT NVL(SUM(VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :O",
               {{"O", saida_acerto::V(ordem)}}) <= 0)
        return false;
    if (valorBruto <= 0) return false;
    if (Numero("SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE "
               "AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NF.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO_NOTA_FISCAL NF, "
               "ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = NF.ID_ACERTO AND A.ID_ORDEM_COMPRA_GADO = :O)",
               {{"O", saida_acerto::V(ordem)}}) > 0)
        return false;
    return obrigatorio;
}

double ValorSugeridoNFComplemento(double idAcerto) {
    const auto r = Le(std::string("SELECT COUNT(*), NVL(SUM(AN.VALOR), 0), MAX(N.CODIGO_EMPRESA)") + saida_acerto::kNotasValidas,
                      {{"A", saida_acerto::V(idAcerto)}});
    if (r.empty() || r[0][0].AsFloat() == 0) return 0;
    const double bruto = Numero("SELECT NVL(VALOR_BRUTO, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                                {{"A", saida_acerto::V(idAcerto)}});
    const double funrural = r[0][2].IsNull() ? 0 : ValorFunruralDestacado(idAcerto, r[0][2].AsFloat());
    return std::fabs(r[0][1].AsFloat() - bruto - ValorDevolucaoAcerto(idAcerto) - funrural);
}

std::vector<double> AcertosPessoaJuridicaDivergentes(double ordem) {
    std::vector<double> r;
    for (const auto& l : Le("SELECT ID_ACERTO FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = :O "
                            "AND NVL(ACERTO_PESSOA_JURIDICA, 0) = 1 ORDER BY ID_ACERTO",
                            {{"O", saida_acerto::V(ordem)}}))
        if (ValorSugeridoNFComplemento(l[0].AsFloat()) != 0) r.push_back(l[0].AsFloat());
    return r;
}

bool FormaPagamentoDivergente(const std::vector<std::string>& tiposOrdem, const std::vector<std::string>& tiposLinhas) {
    for (const char* tipo : {"PR", "VI"}) {
        const auto conta = [&](const std::vector<std::string>& v) { return std::count(v.begin(), v.end(), tipo); };
        if (conta(tiposOrdem) - conta(tiposLinhas) > 0) return true;
    }
    return false;
}

bool TitulosCobremLiquido(double idAcerto, double empresa, double categoria, const std::string& situacao,
                          double valorLiquido) {
    const auto a = [&](const std::string& sql) { return Numero(sql, {{"A", saida_acerto::V(idAcerto)}}); };
    if (situacao == "C" || a("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A") == 0) return true;
    const auto g = Le("SELECT NVL(GERA_FINANCEIRO, 0) FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE "
                      "CODIGO_EMPRESA = :E AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                      {{"E", saida_acerto::V(empresa)}, {"C", saida_acerto::V(categoria)}});
    if (!g.empty() && g[0][0].AsFloat() != 1) return true;
    const double p = Redonda(a("SELECT NVL(SUM(VALOR), 0) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :A "
                               "AND SITUACAO_PAGAMENTO = 'C'"));
    const double o = Redonda(a("SELECT NVL(SUM(OA.VALOR), 0) FROM ORVEX_PEC.OCORRENCIA_ACERTO OA, "
                               "ORVEX_PEC.OCORRENCIA O WHERE OA.ID_ACERTO = :A AND O.CODIGO_OCORRENCIA = "
                               "OA.CODIGO_OCORRENCIA AND O.TIPO = 'D'"));
    const double r = Redonda(a("SELECT NVL(SUM(VALOR_TOTAL), 0) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :A"));
    return Redonda(o + r + p) >= Redonda(valorLiquido);
}

bool GravaJustificativa(double idAcerto, const std::string& texto) {
    size_t letras = 0;  // characters, not bytes: "ção" is three
    for (unsigned char c : texto) letras += (c & 0xC0) != 0x80;
    if (letras < 3) return false;
    try {
        EmTransacao([&] {
            Executa("BEGIN /*PRG# 8831*/ INSERT INTO ORVEX_PEC.LOG_ADIANTAMENTO (ID_LOG_ADIANTAMENTO, ID_ACERTO, "
                    "JUSTIFICATIVA) VALUES (ORVEX_PEC.SQ_LOG_ADIANTAMENTO.NEXTVAL, :A, :J); END;",
                    {{"A", saida_acerto::V(idAcerto)}, {"J", core::Variant(texto)}});
        });
    } catch (const core::Exception& e) {
        throw core::Exception(std::string("Erro ao gravar justificativa no banco de dados: \r") + e.what());
    }
    return true;
}

}  // namespace faturamento
