// Recalculation of a settlement over the list price: the list-price values and their cuts,
// the Funrural by company and purchase state, the calculated values that spread part of the
// romaneio difference over the heads, and the write-back as one transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchase/billing/CalculoFaturamentoEntrada.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

LinhaPauta Linha(int especie, double valor, double icms, double quantidade, double acrescimo = 0) {
    LinhaPauta l;
    l.especie = especie;
    l.valor = valor;
    l.aliquotaIcms = icms;
    l.quantidade = quantidade;
    l.acrescimo = acrescimo;
    return l;
}

enum Estado { ForaSP, SPRegiaoDE, SPOutraRegiao };

RegraFunrural Regra(double r, bool destaca, Estado e, double adiantamento, double romaneio, bool livre = false) {
    RegraFunrural g;
    g.aliquota = r;
    g.destaca = destaca;
    g.empresaSP = e != ForaSP;
    g.regiaoDE = e == SPRegiaoDE;
    g.adiantamento = adiantamento;
    g.romaneio = romaneio;
    g.funruralLivre = livre;
    return g;
}

struct Par {
    double unitario, total;
};

struct CasoPauta {
    const char* nome;
    std::vector<LinhaPauta> linhas;
    RegraFunrural regra;
    std::vector<Par> esperado;
    double icms, subtotal, funrural, liquido, romaneio, diferenca;
};

class ValoresDaPauta : public ::testing::TestWithParam<CasoPauta> {};

TEST_P(ValoresDaPauta, LinesAndTotals) {
    const CasoPauta& c = GetParam();
    const ValoresPauta v = CalculaValoresPauta(c.linhas, c.regra);
    ASSERT_EQ(v.linhas.size(), c.esperado.size());
    for (std::size_t i = 0; i < c.esperado.size(); ++i) {
        EXPECT_NEAR(v.linhas[i].valorUnitario, c.esperado[i].unitario, 1e-9) << "line " << i;
        EXPECT_NEAR(v.linhas[i].valorTotal, c.esperado[i].total, 1e-9) << "line " << i;
    }
    EXPECT_NEAR(v.valorIcms, c.icms, 1e-9);
    EXPECT_NEAR(v.subtotal, c.subtotal, 1e-9);
    EXPECT_NEAR(v.valorFunrural, c.funrural, 1e-9);
    EXPECT_NEAR(v.totalLiquido, c.liquido, 1e-9);
    EXPECT_NEAR(v.totalRomaneio, c.romaneio, 1e-9);
    EXPECT_NEAR(v.diferenca, c.diferenca, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValoresDaPauta,
    ::testing::Values(
        CasoPauta{"UnitCutBeforeMultiplying", {Linha(1, 10.00, 12, 3)}, Regra(0, false, ForaSP, 0, 100),
                  {{8.80, 26.40}}, 3.60, 30.00, 0, 30.00, 100, 70.00},
        CasoPauta{"ACentMoreIsCutAway", {Linha(1, 10.01, 12, 3)}, Regra(0, false, ForaSP, 0, 100),
                  {{8.80, 26.40}}, 3.60, 30.00, 0, 30.00, 100, 70.00},
        CasoPauta{"OutsideSaoPauloTakesTheWholeIcms", {Linha(1, 100, 12, 10)}, Regra(1.5, false, ForaSP, 50, 1200),
                  {{86.50, 865.00}}, 120.00, 985.00, 15.00, 935.00, 1185.00, 250.00},
        CasoPauta{"FunruralOnTheTotalLeavesThePrices", {Linha(1, 100, 12, 10)}, Regra(1.5, true, ForaSP, 50, 1200),
                  {{88.00, 880.00}}, 120.00, 1000.00, 15.00, 935.00, 1185.00, 250.00},
        CasoPauta{"SaoPauloRegionDETakesAShareOfTheIcms",
                  {Linha(1, 100, 12, 10), Linha(2, 50, 12, 4)}, Regra(1.5, false, SPRegiaoDE, 0, 1300),
                  {{86.57, 865.72}, {43.07, 172.28}}, 144.00, 1182.00, 18.00, 1182.00, 1282.00, 100.00},
        CasoPauta{"SaoPauloElsewhereStillWithholdsInTheDifference",
                  {Linha(1, 100, 12, 10), Linha(2, 50, 12, 4)}, Regra(1.5, false, SPOutraRegiao, 0, 1300),
                  {{88.00, 880.00}, {44.00, 176.00}}, 144.00, 1200.00, 18.00, 1200.00, 1282.00, 100.00},
        CasoPauta{"FreeOfFunruralKeepsTheRomaneio", {Linha(1, 100, 12, 10)},
                  Regra(1.5, false, ForaSP, 50, 1100, true), {{86.50, 865.00}}, 120.00, 985.00, 15.00, 935.00,
                  1100.00, 150.00},
        CasoPauta{"TheDaysAdditionRaisesTheNetPriceNotTheIcms", {Linha(1, 10.00, 12, 3, 0.555)},
                  Regra(0, false, ForaSP, 0, 100), {{9.35, 28.05}}, 3.60, 31.65, 0, 31.65, 100, 68.35}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoCalculo {
    const char* nome;
    std::vector<LinhaPauta> linhas;
    RegraFunrural regra;
    double embutir, diferenca, cabecas;
    double linha, unitario, total, produtos, subtotal, funrural, liquido, np;
};

class ValoresCalculadosCasos : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(ValoresCalculadosCasos, OneLineAndTotals) {
    const CasoCalculo& c = GetParam();
    const ValoresCalculados v = CalculaValoresCalculados(c.linhas, c.regra, c.embutir, c.diferenca, c.cabecas);
    ASSERT_EQ(v.linhas.size(), 1u);
    EXPECT_NEAR(v.linhas[0].valorLinha, c.linha, 1e-9);
    EXPECT_NEAR(v.linhas[0].valorUnitario, c.unitario, 1e-9);
    EXPECT_NEAR(v.linhas[0].valorTotal, c.total, 1e-9);
    EXPECT_NEAR(v.valorProdutosNF, c.produtos, 1e-9);
    EXPECT_NEAR(v.subtotal, c.subtotal, 1e-9);
    EXPECT_NEAR(v.valorFunrural, c.funrural, 1e-9);
    EXPECT_NEAR(v.totalLiquido, c.liquido, 1e-9);
    EXPECT_NEAR(v.np, c.np, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValoresCalculadosCasos,
    ::testing::Values(
        CasoCalculo{"TheLineIsCutNotTheUnit", {Linha(1, 10.01, 12, 3)}, Regra(0, true, ForaSP, 0, 100), 0, 0, 3,
                    26.42, 8.80, 26.40, 26.42, 30.00, 0, 30.00, 70.00},
        CasoCalculo{"EmbeddedShareWithFunruralInThePrices", {Linha(1, 100, 12, 10)},
                    Regra(1.5, false, ForaSP, 50, 1200), 50, 200, 10, 865.00, 96.35, 963.50, 980.00, 1083.50, 16.50,
                    1033.50, 150.00},
        CasoCalculo{"EmbeddedShareWithFunruralOnTheTotal", {Linha(1, 100, 12, 10)},
                    Regra(1.5, true, ForaSP, 50, 1200), 50, 200, 10, 880.00, 98.00, 980.00, 980.00, 1100.00, 16.50,
                    1033.50, 150.00},
        CasoCalculo{"FreeOfFunruralPaysTheWholeRomaneio", {Linha(1, 100, 12, 10)},
                    Regra(1.5, false, ForaSP, 50, 1200, true), 50, 200, 10, 865.00, 96.35, 963.50, 980.00, 1083.50,
                    16.50, 1033.50, 166.50},
        CasoCalculo{"ShareCutPerHeadButNotInTheProducts", {Linha(1, 10.00, 12, 3)}, Regra(0, false, ForaSP, 0, 100),
                    100, 10, 3, 26.40, 12.13, 36.39, 36.40, 39.99, 0, 39.99, 60.01}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ValoresCalculadosSemCabecas, NoSettledHeadRefusesTheCalculation) {
    EXPECT_THROW(CalculaValoresCalculados({Linha(1, 10, 12, 3)}, Regra(0, false, ForaSP, 0, 100), 50, 10, 0),
                 std::exception);
}

// Settlement 2460 with its invoice 2460: two species items, a Funrural advance of commitment
// 77, two payment lines of the invoice (60 % and 40 %) and one of another invoice, an IRRF
// withholding, and lot 2460 with one price line.
class AtualizacaoAcerto : public AmbienteAcerto {
protected:
    void SetUp() override {
        AmbienteAcerto::SetUp();
        Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SITUACAO_ACERTO, VALOR_BRUTO, ICMS_ORIGEM, "
            "ALIQUOTA_FUNRURAL, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO, VALOR_DESPESAS) "
            "VALUES (2460, 2201, 'C', 1, 1, 1, 1, 1, 1, 10)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL, VALOR_ICMS, "
            "ALIQUOTA_ICMS, TOTAL_PRODUTOS) VALUES (2460, 1, 1, 1, 1, 1)");
        for (const char* e : {"1", "2"})
            Sql(std::string("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, "
                            "ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_ICMS) VALUES (246") +
                e + ", 2460, " + e + ", 1, 1, 1, 1)");
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_EMPENHO, VALOR) VALUES (2460, 2460, '77', 5)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, PERCENTAGEM, VALOR, "
            "SEQUENCIAL_NOTA_ENTRADA) VALUES (2460, 2460, 60, 1, 2460)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, PERCENTAGEM, VALOR, "
            "SEQUENCIAL_NOTA_ENTRADA) VALUES (2461, 2460, 40, 1, 2460)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, PERCENTAGEM, VALOR, "
            "SEQUENCIAL_NOTA_ENTRADA) VALUES (2462, 2460, 100, 1, 2461)");
        Sql("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_TIPO_IMPOSTO, IMPOSTO_CALCULADO) VALUES (2460, 2460, 5, 9)");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, INTEGRAL) VALUES (2460, 2201, 0)");
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE, QUANTIDADE_ACERTO) "
            "VALUES (2460, 2460, 10, 10)");
        Sql("COMMIT");
    }

    static FonteAcerto Fonte(bool pauta, double funrural) {
        FonteAcerto f;
        f.pauta = pauta;
        LinhaValor a, b;
        a.especie = 1, a.quantidade = 10, a.valorUnitario = 86.5, a.valorTotal = 865, a.aliquotaIcms = 12;
        b.especie = 2, b.quantidade = 4, b.valorUnitario = 43.07, b.valorTotal = 172.28, b.aliquotaIcms = 7;
        f.linhas = {a, b};
        f.subtotal = 1157.28, f.valorIcms = 120, f.aliquotaFunrural = 1.5, f.valorFunrural = funrural;
        f.adiantamento = 50, f.totalLiquido = 1107.28, f.aliquotaIcms = 12;
        return f;
    }
    static AlvoAcerto Alvo() {
        AlvoAcerto a;
        a.idAcerto = 2460, a.notaEntrada = 2460, a.empresa = 1, a.lote = 2460;
        a.valorDespesas = 7.28, a.empenhoFunrural = 77, a.situacaoAtual = 1;
        return a;
    }
    double Num(const std::string& sql) { return Valor(sql).AsFloat(); }
    // Every column the write-back touches, in one text, to compare before and after.
    std::string Retrato() {
        std::string r;
        for (const char* q :
             {"SELECT VALOR_BRUTO || '/' || ICMS_ORIGEM || '/' || ALIQUOTA_FUNRURAL || '/' || VALOR_FUNRURAL || '/' || "
              "VALOR_ADIANTAMENTO || '/' || VALOR_LIQUIDO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460",
              "SELECT VALOR_TOTAL || '/' || VALOR_ICMS || '/' || ALIQUOTA_ICMS || '/' || TOTAL_PRODUTOS "
              "FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460",
              "SELECT SUM(VALOR_TOTAL) || '/' || SUM(QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA "
              "WHERE SEQUENCIAL_NOTA_ENTRADA = 2460",
              "SELECT VALOR FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = 2460",
              "SELECT SUM(VALOR) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2460",
              "SELECT COUNT(*) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460",
              "SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2460"})
            r += Valor(q).AsString() + ";";
        return r;
    }
};

TEST_F(AtualizacaoAcerto, WritesSettlementInvoiceItemsPaymentsAndLot) {
    EXPECT_EQ(AtualizaAcerto(Fonte(true, 15), Alvo(), 0), 1);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_BRUTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 1157.28);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_LIQUIDO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 1107.28);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_FUNRURAL FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 15);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_ADIANTAMENTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 50);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_TOTAL FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460"),
                     1157.28);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_ICMS FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460"), 120);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_UNITARIO FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = 2462"),
                     43.07);
    EXPECT_DOUBLE_EQ(Num("SELECT ALIQUOTA_ICMS FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = 2462"), 7);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = 2460"),
                     15);
    // (1,107.28 - 7.28 of expenses) shared 60/40; the other invoice's line is left alone.
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = 2460"), 660);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = 2461"), 440);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = 2462"), 1);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460 "
                  "AND CODIGO_TIPO_IMPOSTO = 5"),
              0);
    EXPECT_EQ(Num("SELECT INTEGRAL FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2460"), 1);
    Sql("ROLLBACK");
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR_BRUTO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2460"), 1157.28) << "not committed";
}

TEST_F(AtualizacaoAcerto, IndividualSellerTakesTheCompanysRateOthersNone) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET FUNRURAL_PESSOA_FISICA = 1.37, FUNRURAL_PESSOA_JURIDICA = 0.9 "
        "WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET FUNRURAL_PESSOA_FISICA = 2.1 WHERE CODIGO_EMPRESA <> 1");
    EXPECT_DOUBLE_EQ(AliquotaFunrural(1, 'F'), 1.37);
    EXPECT_DOUBLE_EQ(AliquotaFunrural(1, 'F'), 1.37) << "the same on every opening";
    EXPECT_DOUBLE_EQ(AliquotaFunrural(1, 'J'), 0);
}

struct CasoAdiantamentoFunrural {
    const char* nome;
    bool pauta;
    double funrural, esperado;
};

class AdiantamentoFunrural : public AtualizacaoAcerto,
                             public ::testing::WithParamInterface<CasoAdiantamentoFunrural> {};

TEST_P(AdiantamentoFunrural, WrittenByTheSource) {
    AtualizaAcerto(Fonte(GetParam().pauta, GetParam().funrural), Alvo(), 0);
    EXPECT_DOUBLE_EQ(Num("SELECT VALOR FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ADIANTAMENTO_NOTA_ENTRADA = 2460"),
                     GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, AdiantamentoFunrural,
                         ::testing::Values(CasoAdiantamentoFunrural{"ListPriceWithoutFunruralKeepsIt", true, 0, 5},
                                           CasoAdiantamentoFunrural{"CalculatedWritesEvenZero", false, 0, 0},
                                           CasoAdiantamentoFunrural{"CalculatedWritesItsValue", false, 16.5, 16.5}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoSituacao {
    const char* nome;
    double quantidade, acertada;
    bool temLinha;
    int anterior, esperado;
};

class SituacaoDoLote : public AtualizacaoAcerto, public ::testing::WithParamInterface<CasoSituacao> {};

TEST_P(SituacaoDoLote, FromTheFirstPriceLine) {
    const CasoSituacao& c = GetParam();
    if (c.temLinha)
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET QUANTIDADE = " + std::to_string(c.quantidade) +
            ", QUANTIDADE_ACERTO = " + std::to_string(c.acertada) + " WHERE ID_LOTE_ABATE_PRECO = 2460");
    else
        Sql("DELETE FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2460");
    EXPECT_EQ(AtualizaAcerto(Fonte(true, 15), Alvo(), c.anterior), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, SituacaoDoLote,
                         ::testing::Values(CasoSituacao{"AllSettledIsWhole", 10, 10, true, 0, 1},
                                           CasoSituacao{"PartlySettledIsPartial", 10, 4, true, 1, 0},
                                           CasoSituacao{"OverSettledKeepsThePrevious", 4, 10, true, 1, 1},
                                           CasoSituacao{"NoPriceLineKeepsThePrevious", 0, 0, false, 0, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AtualizacaoAcerto, FailureAfterTheTaxationLeavesNothing) {
    const std::string antes = Retrato();
    Dono("DROP TABLE ORVEX_PEC.LOTE_ABATE_PRECO");
    EXPECT_THROW(AtualizaAcerto(Fonte(false, 16.5), Alvo(), 0), std::exception);
    EXPECT_EQ(Retrato(), antes);
    EXPECT_EQ(Num("SELECT COUNT(*) FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 2460 "
                  "AND CODIGO_TIPO_IMPOSTO = 5"),
              1);
}

}  // namespace
