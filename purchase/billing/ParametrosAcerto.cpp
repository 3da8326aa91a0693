#include "purchase/billing/ParametrosAcerto.h"

#include <functional>

#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/LotesAcerto.h"

namespace faturamento {

namespace parametros_acerto {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
std::string Dinheiro(double v) { return core::text::FormatFloat("#,###,##0.00", v); }

// The commitment column equal to :E, both kept as text (null as "0").
std::string MesmoEmpenho(const std::string& coluna) { return "NVL(" + coluna + ", '0') = NVL(:E, '0')"; }

core::Variant TextoEmpenho(const core::Variant& e) {
    if (e.IsNull()) return e;
    const std::string t = core::text::Trim(e.AsString());
    return t.empty() ? core::Variant() : core::Variant(t);
}

constexpr const char kAjuste[] = "! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada";

// What links, through a settlement's incoming invoice or straight to a real settlement,
// already deduct of the order advance AC (by its id, or by its title when the link has none).
const char kLigadoAoAdiantamento[] =
    "(SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE NVL(AN.CODIGO_EMPENHO, '0') = "
    "NVL(AC.CODIGO_EMPENHO, '0') AND (AN.ID_ADIANTAMENTO_COMPRA_GADO = AC.ID_ADIANTAMENTO_COMPRA_GADO OR "
    "(AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND AN.SEQUENCIAL_TITULO_PAGAR = AC.SEQUENCIAL_TITULO_PAGAR)) AND "
    "(AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT S.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO S) OR "
    "AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NF.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO_NOTA_FISCAL NF) OR "
    "AN.ID_ACERTO IN (SELECT S.ID_ACERTO FROM ORVEX_PEC.ACERTO S WHERE S.SITUACAO_ACERTO = 'R')))";

// The supplier advance paid through the title AF names counts only as a payables advance:
// origin "A", not rejected, its cost allocated to a commitment, and no travel advance.
constexpr const char kAdiantamentoFornecedor[] =
    " AND EXISTS (SELECT 1 FROM ORVEX_FIN.TITULO_PAGAR TA WHERE TA.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR "
    "AND TA.ORIGEM = 'A' AND NVL(TA.SITUACAO_APROVACAO, 'N') <> 'R' AND EXISTS (SELECT 1 FROM "
    "ORVEX_FIN.CUSTO_TITULO_PAGAR CU, ORVEX_GER.EMPENHO EC WHERE CU.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR "
    "AND EC.CODIGO_EMPENHO = CU.CODIGO_EMPENHO) AND NOT EXISTS (SELECT 1 FROM ORVEX_VEN.ADIANTAMENTO_VIAGEM AV WHERE "
    "AV.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR))";

// Received (RECEBIDO) or still open (ABERTO) on the reimbursement receivables of the supplier
// advances paid through the title column given (only payables advances with soAdiantamento).
std::string Ressarcimento(const std::string& titulo, bool aberto, bool soAdiantamento) {
    const std::string valor = std::string("ORVEX_FIN.PKG_TITULO_RECEBER.") +
                              (aberto ? "VALOR_ABERTO" : "VALOR_RECEBIDO_NOMINAL") + "(TR.SEQUENCIAL_TITULO_RECEBER)";
    return "(SELECT NVL(SUM(" + valor + "), 0) FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR AF, "
           "ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO AR, ORVEX_FIN.TITULO_RECEBER TR WHERE AF.SEQUENCIAL_TITULO_PAGAR = " +
           titulo + " AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR AND "
           "TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER" +
           (soAdiantamento ? kAdiantamentoFornecedor : "") + ")";
}

// This session's picks of the key (of the order only with daOrdem).
std::string Escolhido(const std::string& chave, const char* empenho, bool daOrdem) {
    return "(SELECT NVL(SUM(TMP.VALOR), 0) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA TMP WHERE "
           "TMP.ID_ADIANTAMENTO_COMPRA_GADO = " + chave + " AND NVL(TMP.CODIGO_EMPENHO, '0') = NVL(" + empenho +
           ", '0')" + (daOrdem ? " AND TMP.ID_ORDEM_COMPRA_GADO = :O" : "") + ")";
}

// The column names the seller (alvo: ID_ENTIDADE or CODIGO_FORNECEDOR) or a supplier of his
// head office: one sharing his head office's registration, or the head office itself.
std::string DoVendedor(const std::string& coluna, const std::string& alvo) {
    const std::string matriz = "SELECT F1.CGC_MATRIZ FROM ORVEX_MAT.FORNECEDOR F1, ORVEX_VEN.ENTIDADE V1 WHERE "
                               "V1.CODIGO_ENTIDADE = :P AND F1.ID_ENTIDADE = V1.ID_ENTIDADE AND F1.CGC_MATRIZ IS NOT NULL";
    const std::string proprio =
        alvo == "ID_ENTIDADE" ? "SELECT VV.ID_ENTIDADE FROM ORVEX_VEN.ENTIDADE VV WHERE VV.CODIGO_ENTIDADE = :P"
                              : "SELECT FV.CODIGO_FORNECEDOR FROM ORVEX_MAT.FORNECEDOR FV, ORVEX_VEN.ENTIDADE VV WHERE "
                                "VV.CODIGO_ENTIDADE = :P AND FV.ID_ENTIDADE = VV.ID_ENTIDADE";
    return "(" + coluna + " IN (" + proprio + ") OR " + coluna + " IN (SELECT FM." + alvo +
           " FROM ORVEX_MAT.FORNECEDOR FM WHERE FM.CGC_MATRIZ IN (" + matriz + ") OR FM.CGC IN (" + matriz + ")))";
}

// An order advance with what is left of it.
std::string AdiantamentoDeOrdem(bool daOrdem) {
    const std::string chave = daOrdem ? "NVL(AC.SEQUENCIAL_TITULO_PAGAR, AC.ID_ADIANTAMENTO_COMPRA_GADO)"
                                      : "AC.SEQUENCIAL_TITULO_PAGAR";
    return "SELECT " + chave + " CHAVE, AC.CODIGO_EMPENHO, DECODE(AC.CODIGO_EMPENHO, NULL, NULL, "
           "LPAD(AC.CODIGO_EMPENHO, 8, '0') || ' ' || EM.DESCRICAO) DESCRICAO_EMPENHO, NVL(AC.VALOR, 0) - " +
           Escolhido(chave, "AC.CODIGO_EMPENHO", daOrdem) + " - " + kLigadoAoAdiantamento + " - " +
           Ressarcimento("AC.SEQUENCIAL_TITULO_PAGAR", false, true) + " VALOR, 0 RESSARCIMENTO_ABERTO, AC.TIPO, " +
           (daOrdem ? "'ORDEM COMPRA - ' || AC.TIPO" : "'ORDEM COMPRA - ' || TO_CHAR(AC.ID_ORDEM_COMPRA_GADO)") +
           " DESC_TIPO, DECODE(AC.SEQUENCIAL_TITULO_PAGAR, NULL, 0, 1) TITULO_PAGAR, AC.SEQUENCIAL_TITULO_PAGAR "
           "FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO AC, ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_GER.EMPENHO EM" +
           (daOrdem ? ", ORVEX_FIN.BANCO B" : "") +
           " WHERE O.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO AND EM.CODIGO_EMPENHO (+) = "
           "TO_NUMBER(AC.CODIGO_EMPENHO) AND " +
           (daOrdem ? std::string("B.CODIGO_BANCO = AC.CODIGO_BANCO AND AC.ID_ORDEM_COMPRA_GADO = :O")
                    : std::string("AC.ID_ORDEM_COMPRA_GADO <> :O AND O.CODIGO_EMPRESA = :E AND "
                                  "AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL AND NVL(AC.TIPO, ' ') <> 'ICMS COMPRA' AND " +
                                  DoVendedor("O.ID_ENTIDADE_PROPRIETARIO", "ID_ENTIDADE") +
                                  " AND EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO S WHERE "
                                  "S.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO)"));
}

}  // namespace

std::string SqlAdiantamentosDisponiveis() {
    const std::string escolhido = parametros_acerto::Escolhido("T.SEQUENCIAL_TITULO_PAGAR", "NULL", false);
    const std::string ligado = "(SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE "
                               "AN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)";
    const std::string recebido = parametros_acerto::Ressarcimento("T.SEQUENCIAL_TITULO_PAGAR", false, false);
    const std::string vencimentos = "FROM ORVEX_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_TITULO_PAGAR = "
                                    "T.SEQUENCIAL_TITULO_PAGAR";
    const std::string financeiro =
        "SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, NULL CODIGO_EMPENHO, NULL DESCRICAO_EMPENHO, NVL(T.VALOR, 0) - "
        "NVL(ORVEX_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0) - " +
        escolhido + " - " + ligado + " - " + recebido + " VALOR, " +
        parametros_acerto::Ressarcimento("T.SEQUENCIAL_TITULO_PAGAR", true, false) +
        " RESSARCIMENTO_ABERTO, 'FINANCEIRO' TIPO, 'FINANCEIRO' DESC_TIPO, 1 TITULO_PAGAR, T.SEQUENCIAL_TITULO_PAGAR "
        "FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.ORIGEM = 'A' AND T.CODIGO_EMPRESA = :E AND "
        "EXISTS (SELECT 1 FROM ORVEX_FIN.ADIANTAMENTO_FORNECEDOR F WHERE F.SEQUENCIAL_TITULO_PAGAR = "
        "T.SEQUENCIAL_TITULO_PAGAR) AND " +
        parametros_acerto::DoVendedor("T.CODIGO_FORNECEDOR", "CODIGO_FORNECEDOR") +
        " AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO X WHERE "
        "X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
        // untouched by any invoice, or not yet used up by the due dates it paid and what came back
        " AND ((NOT EXISTS (SELECT 1 " + vencimentos + ") AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL) OR NVL(T.VALOR, 0) > "
        "(SELECT NVL(SUM(VN.VALOR_PAGO), 0) " + vencimentos + ") + " + recebido + ") AND NVL(T.VALOR, 0) > " + ligado +
        " AND NVL(T.VALOR, 0) > " + escolhido;
    return "SELECT D.CHAVE, D.CODIGO_EMPENHO, D.DESCRICAO_EMPENHO, D.VALOR, D.RESSARCIMENTO_ABERTO, D.TIPO, "
           "D.DESC_TIPO, D.TITULO_PAGAR, D.SEQUENCIAL_TITULO_PAGAR FROM (" +
           parametros_acerto::AdiantamentoDeOrdem(true) + " UNION ALL " + parametros_acerto::AdiantamentoDeOrdem(false) + " UNION ALL " + financeiro +
           ") D WHERE D.VALOR - D.RESSARCIMENTO_ABERTO > 0 ORDER BY D.CHAVE";
}

std::optional<RecusaAdiantamento> AdicionaAdiantamento(double ordem, double notaEditor, const AdiantamentoDisponivel& a,
                                                        const core::DateTime& hoje) {
    const Binds chave{{"K", a.chave}, {"N", parametros_acerto::V(notaEditor)}};
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
               "AND SEQUENCIAL_TITULO_PAGAR = :K",
               chave) +
            Numero("SELECT COUNT(*) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_COMPRA_GADO = :K",
                   {{"K", a.chave}}) >
        0)
        return RecusaAdiantamento{"Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um "
                                  "único lançamento com o valor total.",
                                  false};
    // the commitment's links to this order's settlements, through their invoices or, for real
    // settlements, straight to the settlement
    const auto ligacoes = Le(
        "SELECT AN.VALOR FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE " + parametros_acerto::MesmoEmpenho("AN.CODIGO_EMPENHO") +
            " AND (AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT A.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO A "
            "WHERE A.ID_ORDEM_COMPRA_GADO = :O) OR AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NF.SEQUENCIAL_NOTA_ENTRADA "
            "FROM ORVEX_PEC.ACERTO_NOTA_FISCAL NF, ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = NF.ID_ACERTO AND "
            "A.ID_ORDEM_COMPRA_GADO = :O) OR AN.ID_ACERTO IN (SELECT A.ID_ACERTO FROM ORVEX_PEC.ACERTO A WHERE "
            "A.ID_ORDEM_COMPRA_GADO = :O AND A.SITUACAO_ACERTO = 'R')) ORDER BY AN.ID_ADIANTAMENTO_NOTA_ENTRADA",
        {{"E", parametros_acerto::TextoEmpenho(a.empenho)}, {"O", parametros_acerto::V(ordem)}});
    const bool escolhidos =
        Numero("SELECT COUNT(*) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O",
               {{"O", parametros_acerto::V(ordem)}}) > 0;
    // an advance without a payable title reads as unpaid with no due date
    const auto titulo = a.tituloPagar == 1 ? Le("SELECT DATA_BAIXA, DATA_VENCIMENTO FROM ORVEX_FIN.TITULO_PAGAR "
                                                "WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                                {{"K", a.chave}})
                                           : std::vector<Linha>{};
    const bool pago = !titulo.empty() && !titulo[0][0].IsNull();
    const RecusaAdiantamento naoLiquidado{
        "O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!", true};
    if (ligacoes.empty() || !escolhidos) {
        const bool icms = a.tipo.find("ICMS") != std::string::npos;
        if (!icms && !pago) return naoLiquidado;
        if (icms && !pago && (titulo.empty() || titulo[0][1].IsNull() || titulo[0][1].AsDateTime().DateOf() < hoje.DateOf()))
            return RecusaAdiantamento{"O adiantamento está vencido! Efetue a liquidação do título " +
                                          (a.chave.IsNull() ? std::string() : a.chave.AsString()) +
                                          " para poder inclui-lo no acerto!",
                                      true};
        const double valor = a.valor - a.ressarcimentoAberto;
        EmTransacao([&] {
            Executa("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, "
                    "ID_ADIANTAMENTO_COMPRA_GADO, CODIGO_EMPENHO, VALOR, VALOR_MAXIMO, TIPO, TITULO_PAGAR) "
                    "VALUES (:O, :K, :E, :V, :V, :T, :TP)",
                    {{"O", parametros_acerto::V(ordem)},
                     {"K", a.chave},
                     {"E", parametros_acerto::TextoEmpenho(a.empenho)},
                     {"V", parametros_acerto::V(valor)},
                     {"T", core::Variant(a.tipo)},
                     {"TP", parametros_acerto::V(a.tituloPagar)}});
        });
        return std::nullopt;
    }
    if (!pago) return naoLiquidado;
    EmTransacao([&] {
        Executa("UPDATE ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA SET VALOR = :V WHERE ID_ORDEM_COMPRA_GADO = :O AND " +
                    parametros_acerto::MesmoEmpenho("CODIGO_EMPENHO"),
                {{"V", parametros_acerto::V(parametros_acerto::N(ligacoes[0][0]) + a.valor)}, {"O", parametros_acerto::V(ordem)}, {"E", parametros_acerto::TextoEmpenho(a.empenho)}});
    });
    return std::nullopt;
}

void RemoveAdiantamento(double ordem, double notaEditor, const AdiantamentoDisponivel& a) {
    EmTransacao([&] {
        Executa("DELETE FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O AND "
                "ID_ADIANTAMENTO_COMPRA_GADO = :K AND VALOR = :V AND NVL(TIPO, ' ') = NVL(:T, ' ') AND "
                "(:E IS NULL OR " + parametros_acerto::MesmoEmpenho("CODIGO_EMPENHO") + ")",
                {{"O", parametros_acerto::V(ordem)},
                 {"K", a.chave},
                 {"V", parametros_acerto::V(a.valor)},
                 {"T", core::Variant(a.tipo)},
                 {"E", parametros_acerto::TextoEmpenho(a.empenho)}});
        // a financial advance's key is its title; an order advance without one touches none
        const core::Variant titulo = a.tipo == "FINANCEIRO" ? a.chave : a.titulo;
        if (a.tituloPagar != 1 || titulo.IsNull() || notaEditor <= 0) return;
        const Binds b{{"K", titulo}, {"N", parametros_acerto::V(notaEditor)}};
        Executa("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :K AND "
                "SEQUENCIAL_NOTA_ENTRADA = :N",
                b);
        // only a title the editor's invoice still holds is let go
        Executa("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :K "
                "AND SEQUENCIAL_NOTA_ENTRADA = :N",
                b);
    });
}

std::optional<std::string> RecusaValorEscolhido(double valor, double maximo) {
    if (Redonda(valor) <= Redonda(maximo)) return std::nullopt;
    return "Operação não permitida! O Valor informado " + parametros_acerto::Dinheiro(valor) + " é maior que o valor máximo " +
           parametros_acerto::Dinheiro(maximo) + " (Valor - Ressarcimento em Aberto).";
}

TotaisEscolhidos TotaisAdiantamentosEscolhidos(double ordem) {
    const auto t = Le("SELECT NVL(SUM(DECODE(TIPO, 'COMPRA', 0, 'FINANCEIRO', 0, VALOR)), 0), "
                      "NVL(SUM(DECODE(TIPO, 'COMPRA', VALOR, 'FINANCEIRO', VALOR, 0)), 0) "
                      "FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O",
                      {{"O", parametros_acerto::V(ordem)}});
    return t.empty() ? TotaisEscolhidos{} : TotaisEscolhidos{parametros_acerto::N(t[0][0]), parametros_acerto::N(t[0][1])};
}

void LimpaCategoriasVazias(double ordem, const TotaisEscolhidos& t) {
    if (t.icms != 0 && t.compra != 0) return;
    EmTransacao([&] {
        // "FINANCEIRO" counts with the purchases, here as in the totals
        if (t.icms == 0)
            Executa("DELETE FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O AND "
                    "NVL(TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO')",
                    {{"O", parametros_acerto::V(ordem)}});
        if (t.compra == 0)
            Executa("DELETE FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :O AND "
                    "TIPO IN ('COMPRA', 'FINANCEIRO')",
                    {{"O", parametros_acerto::V(ordem)}});
    });
}

ResultadoParametros CalculaParametros(const EntradaParametros& e,
                                      const std::function<SubTotal(double adiantamentoIcms)>& bruto) {
    ResultadoParametros r;
    const bool real = e.modo == 'R';
    const double d = e.despesasAcerto + e.despesa;
    const double i = e.icms + (e.adiantamentoAcerto - e.adiantamentoCompraAcerto);
    const double p = e.compra + e.adiantamentoCompraAcerto;
    const double h = e.adiantamentoNota + e.compra;
    if (d + p + i <= 0) return r;
    r.altera = true;
    double f = !real && i > 0 && e.icmsOrigem > 0 ? i - e.icmsOrigem : 0;
    if (f < 0) f = 0;
    r.adiantamentoIcmsCalculo = real ? i : e.icmsOrigem + f;
    const SubTotal s = bruto(r.adiantamentoIcmsCalculo);
    double b = s.subtotalNota;
    if (real && i == 0) b += e.icmsOrigem;
    const double n = e.imprimeDespesas && (real || i > 0) ? b - p - i : b - p;
    if (e.pessoaJuridica && e.valorNota < h) {
        r.recusa = "Operação não permitida! O Valor do Adiantamento (" + parametros_acerto::Dinheiro(h) +
                   ") é maior que o Valor da Nota Fiscal Pessoa Jurídica (" + parametros_acerto::Dinheiro(e.valorNota) + ")" + parametros_acerto::kAjuste;
    } else if (e.pessoaJuridica && !real && e.liquidoAcerto < h) {
        r.recusa = "Operação não permitida! O Valor do Adiantamento (" + parametros_acerto::Dinheiro(h) +
                   ") é maior que o Valor da Nota Fiscal Pessoa Jurídica (" + parametros_acerto::Dinheiro(e.valorNota) +
                   ") e/ou maior que o valor liquido do Acerto (" + parametros_acerto::Dinheiro(e.liquidoAcerto) + ")" + parametros_acerto::kAjuste;
    } else if (!e.pessoaJuridica &&
               (real ? b + d < d + p + i : Redonda(b + d) < Redonda(p + i + d))) {
        r.recusa = "Operação não permitida! O Valor do Adiantamento (" + parametros_acerto::Dinheiro(p + i) + ")" +
                   (d != 0 ? " mais o Valor das Despesas (" + parametros_acerto::Dinheiro(d) + ")" : std::string()) +
                   " é maior que o Valor Bruto do Acerto (" + parametros_acerto::Dinheiro(b) + ")" + parametros_acerto::kAjuste;
    }
    r.bruto = b;
    // the advances once: the purchase ones and the ICMS ones (the refreshed links are in i)
    r.adiantamento = p + (real || i > 0 ? i : 0);
    r.icmsOrigemFrete = f;
    r.liquido = n;
    r.despesas = d;
    r.funrural = s.funrural;
    r.adiantamentoCompra = p;
    return r;
}

double AdiantamentosDoAcerto(double idAcerto) {
    return Numero("SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN WHERE "
                  "AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT A.SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO A WHERE "
                  "A.ID_ACERTO = :A) OR AN.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NF.SEQUENCIAL_NOTA_ENTRADA FROM "
                  "ORVEX_PEC.ACERTO_NOTA_FISCAL NF WHERE NF.ID_ACERTO = :A) OR (AN.ID_ACERTO = :A AND EXISTS (SELECT 1 "
                  "FROM ORVEX_PEC.ACERTO R WHERE R.ID_ACERTO = :A AND R.SITUACAO_ACERTO = 'R'))",
                  {{"A", parametros_acerto::V(idAcerto)}});
}

void GravaParametros(LinhaAcerto& linha, const EntradaParametros& e, const ResultadoParametros& r,
                     const std::optional<double>& aliquotaFunrural) {
    EscreveColunas(linha, {{"VALOR_BRUTO", r.bruto},
                           {"VALOR_ADIANTAMENTO", r.adiantamento},
                           {"VALOR_LIQUIDO", r.liquido},
                           {"VALOR_DESPESAS", r.despesas},
                           {"VALOR_FUNRURAL", r.funrural},
                           {"ADIANTAMENTO_COMPRA", r.adiantamentoCompra}});
    if (e.modo == 'R') return;
    linha.Escreve("ICMS_ORIGEM_FRETE", parametros_acerto::V(r.icmsOrigemFrete));
    if (aliquotaFunrural) linha.Escreve("ALIQUOTA_FUNRURAL", parametros_acerto::V(*aliquotaFunrural));
}

double AdiantamentosLancados(double ordem, double notaEntrada) {
    return Numero("SELECT NVL(SUM(AN.VALOR), 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA AN, "
                  "ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO AC WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :N AND "
                  "AC.ID_ORDEM_COMPRA_GADO = :O AND NVL(AN.CODIGO_EMPENHO, '0') = NVL(AC.CODIGO_EMPENHO, '0') AND "
                  "(AN.ID_ADIANTAMENTO_COMPRA_GADO = "
                  "AC.ID_ADIANTAMENTO_COMPRA_GADO OR AN.SEQUENCIAL_TITULO_PAGAR = AC.SEQUENCIAL_TITULO_PAGAR)",
                  {{"N", parametros_acerto::V(notaEntrada)}, {"O", parametros_acerto::V(ordem)}});
}

SemAdiantamentos FigurasSemAdiantamentos(const ContextoAcerto& c, double lote) {
    const DadosCalculo d = CarregaDados(c, lote);
    const auto a = Le("SELECT NVL(ALIQUOTA_FUNRURAL, 0), NVL(VALOR_INCENTIVO, 0), NVL(VALOR_BONUS_FIDELIDADE, 0), "
                      "NVL(VALOR_BONUS_QUALIDADE, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                      {{"A", parametros_acerto::V(c.idAcerto)}});
    if (a.empty()) return {};
    const auto par = Le("SELECT NVL(AGRUPAR_ITENS_VALOR_UNITARIO, 0), NVL(GERA_ICMS_NFP, 0) FROM ORVEX_PEC.PARAMETROS "
                        "WHERE CODIGO_EMPRESA = :E",
                        {{"E", parametros_acerto::V(c.empresa)}});
    ParametrosSubTotal p;
    p.situacao = 1;
    p.aliquotaFunrural = parametros_acerto::N(a[0][0]);
    p.quantidadeItem = QuantidadeItens(d);
    p.valorIncentivo = parametros_acerto::N(a[0][1]);
    p.ratearValorUnitario = !par.empty() && parametros_acerto::N(par[0][0]) == 1;
    const SubTotal st = CalculaSubTotal(d, p);
    const bool fora = UfPropriedade(c) != Valor("SELECT UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                                {{"E", parametros_acerto::V(c.empresa)}})
                                              .AsString();
    EntradaFinal e;
    e.lote = lote;
    e.aliquotaFunrural = AliquotaFunrural(c);
    e.subtotalNota = st.subtotalNota;
    e.funrural = st.funrural;
    e.adiantamento = c.adiantamento + c.adiantamentoCompra;
    e.bonusFidelidade = parametros_acerto::N(a[0][2]);
    e.bonusQualidade = parametros_acerto::N(a[0][3]);
    e.foraEstado = fora;
    e.idAcerto = fora && !par.empty() && parametros_acerto::N(par[0][1]) == 1 && !d.pessoaJuridica ? c.idAcerto : 0;
    const auto f = fora ? FigurasForaEstado(d, e) : FigurasDentroEstado(d, e);
    return {f ? f->valorBruto : 0, st.funrural};
}

double GravaSemAdiantamentos(LinhaAcerto& linha, double nota, double adiantamento, const SemAdiantamentos& f) {
    for (const auto& l : Le("SELECT ID_ADIANTAMENTO_NOTA_ENTRADA, NVL(VALOR, 0) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA "
                            "WHERE SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY ID_ADIANTAMENTO_NOTA_ENTRADA",
                            {{"N", parametros_acerto::V(nota)}})) {
        Executa("DELETE FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = :I", {{"I", l[0]}});
        adiantamento -= parametros_acerto::N(l[1]);
    }
    const double icms = linha.Numero("ICMS_ORIGEM");
    EscreveColunas(linha, {{"ICMS_ORIGEM_FRETE", 0},
                           {"VALOR_BRUTO", icms + f.bruto},
                           {"VALOR_ADIANTAMENTO", adiantamento},
                           {"VALOR_LIQUIDO", icms + f.bruto - adiantamento},
                           {"VALOR_DESPESAS", 0},
                           {"VALOR_FUNRURAL", f.funrural},
                           {"ADIANTAMENTO_COMPRA", 0}});
    return adiantamento;
}

}  // namespace faturamento
