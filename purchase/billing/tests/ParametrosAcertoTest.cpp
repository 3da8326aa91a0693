// The settlement parameters: the seller's advances that may still be deducted, picking and
// dropping them, and the settlement figured again with expenses and advances.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Component.h"
#include "purchase/billing/FaturamentoDetalheDesconto.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/ParametrosAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace parametros_acerto_test {

using namespace faturamento;

// ---- the OK's figures ----

struct CasoParametros {
    const char* nome;
    EntradaParametros entrada;
    double bruto = 0;  // what the lots give
    double icmsDoCalculo = 0, frete = 0, adiantamento = 0, liquido = 0;
    const char* recusa = nullptr;
};

class Parametros : public ::testing::TestWithParam<CasoParametros> {};

EntradaParametros Entrada(char modo, double compra, double icms = 0, double despesa = 0) {
    EntradaParametros e;
    e.modo = modo;
    e.compra = compra;
    e.icms = icms;
    e.despesa = despesa;
    return e;
}

TEST_P(Parametros, GrossValueAdvancesAndNetValue) {
    const CasoParametros& c = GetParam();
    double icmsPassado = -1;
    const ResultadoParametros r = CalculaParametros(c.entrada, [&](double icms) {
        icmsPassado = icms;
        SubTotal s;
        s.subtotalNota = c.bruto;
        s.funrural = 15;
        return s;
    });
    ASSERT_TRUE(r.altera);
    if (c.recusa) {
        ASSERT_TRUE(r.recusa.has_value());
        EXPECT_EQ(*r.recusa, c.recusa);
        return;
    }
    EXPECT_FALSE(r.recusa.has_value()) << *r.recusa;
    EXPECT_DOUBLE_EQ(icmsPassado, c.icmsDoCalculo);
    EXPECT_DOUBLE_EQ(r.icmsOrigemFrete, c.frete);
    EXPECT_DOUBLE_EQ(r.adiantamento, c.adiantamento);
    EXPECT_NEAR(r.liquido, c.liquido, 1e-9);
    EXPECT_DOUBLE_EQ(r.funrural, 15);
}

EntradaParametros ComIcms(double icms, double origem, bool imprime) {
    EntradaParametros e = Entrada('C', 0, icms);
    e.icmsOrigem = origem;
    e.imprimeDespesas = imprime;
    return e;
}

EntradaParametros ComLigados(double ligados) {
    EntradaParametros e = Entrada('C', 0);
    e.adiantamentoAcerto = ligados;
    return e;
}

EntradaParametros PessoaJuridica(double compra, double valorNota, double liquido) {
    EntradaParametros e = Entrada('C', compra);
    e.pessoaJuridica = true;
    e.valorNota = valorNota;
    e.liquidoAcerto = liquido;
    return e;
}

EntradaParametros RealSemIcms(double origem) {
    EntradaParametros e = Entrada('R', 100);
    e.icmsOrigem = origem;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Parametros,
    ::testing::Values(
        CasoParametros{"AdvancesEqualToTheGrossValuePass", Entrada('C', 10000), 10000, 0, 0, 10000, 0},
        CasoParametros{"ACentAboveTheGrossValueIsRefused", Entrada('C', 10000.01), 10000, 0, 0, 0, 0,
                       "Operação não permitida! O Valor do Adiantamento (10.000,01) é maior que o Valor Bruto do "
                       "Acerto (10.000,00)! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada"},
        CasoParametros{"ExpensesAreNamedInTheRefusal", Entrada('C', 9950, 0, 100), 9900, 0, 0, 0, 0,
                       "Operação não permitida! O Valor do Adiantamento (9.950,00) mais o Valor das Despesas (100,00) "
                       "é maior que o Valor Bruto do Acerto (9.900,00)! Ajuste a coluna \"Valor\" em Adiantamentos - "
                       "Nota Fiscal de Entrada"},
        // the ICMS advance above the ICMS of origin is the freight difference
        CasoParametros{"IcmsAdvanceOverTheOriginKeepsTheFreightDifference", ComIcms(300, 250, false), 1000, 300, 50,
                       300, 1000},
        CasoParametros{"IcmsOriginAboveTheAdvanceLeavesNoFreightDifference", ComIcms(300, 400, false), 1000, 400, 0,
                       300, 1000},
        CasoParametros{"PrintedAccessoryExpensesTakeTheIcmsAdvanceOffTheNetValue", ComIcms(300, 250, true), 1000, 300,
                       50, 300, 700},
        // advances the invoice already holds are counted once
        CasoParametros{"LinkedAdvancesAreStoredOnce", ComLigados(1000), 5000, 0, 0, 1000, 5000},
        CasoParametros{"LegalEntityAdvancesAboveTheInvoiceAreRefused", PessoaJuridica(600, 500, 900), 1000, 0, 0, 0, 0,
                       "Operação não permitida! O Valor do Adiantamento (600,00) é maior que o Valor da Nota Fiscal "
                       "Pessoa Jurídica (500,00)! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada"},
        CasoParametros{"LegalEntityAdvancesAboveTheNetValueAreRefused", PessoaJuridica(600, 1000, 500), 1000, 0, 0, 0,
                       0,
                       "Operação não permitida! O Valor do Adiantamento (600,00) é maior que o Valor da Nota Fiscal "
                       "Pessoa Jurídica (1.000,00) e/ou maior que o valor liquido do Acerto (500,00)! Ajuste a coluna "
                       "\"Valor\" em Adiantamentos - Nota Fiscal de Entrada"},
        // a real settlement without ICMS advance keeps its ICMS of origin in the gross value
        CasoParametros{"RealSettlementWithoutIcmsAdvanceAddsTheIcmsOfOrigin", RealSemIcms(40), 1000, 0, 0, 100, 940}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Parametros, NothingAskedChangesNothing) {
    bool calculou = false;
    const auto r = CalculaParametros(Entrada('C', 0), [&](double) {
        calculou = true;
        return SubTotal{};
    });
    EXPECT_FALSE(r.altera);
    EXPECT_FALSE(calculou);
}

struct CasoValor {
    const char* nome;
    double valor, maximo;
    bool recusado;
};
class ValorEscolhido : public ::testing::TestWithParam<CasoValor> {};
TEST_P(ValorEscolhido, NotAboveWhatTheAdvanceStillHas) {
    const auto r = RecusaValorEscolhido(GetParam().valor, GetParam().maximo);
    EXPECT_EQ(r.has_value(), GetParam().recusado);
}
INSTANTIATE_TEST_SUITE_P(Casos, ValorEscolhido,
                         ::testing::Values(CasoValor{"TheWholeBalance", 1000, 1000, false},
                                           CasoValor{"ACentMore", 1000.01, 1000, true},
                                           CasoValor{"Less", 999.99, 1000, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(ValorEscolhido, TheWarningNamesBothValues) {
    EXPECT_EQ(RecusaValorEscolhido(1000.01, 1000).value_or(""),
              "Operação não permitida! O Valor informado 1.000,01 é maior que o valor máximo 1.000,00 (Valor - "
              "Ressarcimento em Aberto).");
}

// ---- the advances of demo order 2520 ----

class AdiantamentosOrdem : public AmbienteAcerto {
protected:
    // The available list as the window opens it: key -> value.
    std::vector<std::string> Disponiveis() {
        std::vector<std::string> r;
        for (const auto& l : Le(SqlAdiantamentosDisponiveis(),
                                {{"O", core::Variant(2520.0)}, {"P", core::Variant(2201.0)}, {"E", core::Variant(1.0)}}))
            r.push_back(l[0].AsString() + "=" + core::text::FormatFloat("0.00", l[3].AsFloat()) + " " + l[6].AsString());
        return r;
    }
    AdiantamentoDisponivel Compra() {
        AdiantamentoDisponivel a;
        a.chave = core::Variant(2520.0);
        a.valor = 5000;
        a.tipo = "COMPRA";
        a.tituloPagar = 1;
        return a;
    }
    AdiantamentoDisponivel Icms() {
        AdiantamentoDisponivel a = Compra();
        a.chave = core::Variant(2521.0);
        a.valor = 300;
        a.tipo = "ICMS COMPRA";
        return a;
    }
    core::DateTime Hoje() { return Valor("SELECT TRUNC(SYSDATE) FROM DUAL").AsDateTime(); }
    // Statements separated by ';'.
    void Varios(const std::string& sql) {
        std::string::size_type i = 0;
        while (i < sql.size()) {
            const auto j = std::min(sql.find(';', i), sql.size());
            if (j > i) Sql(sql.substr(i, j - i));
            i = j + 1;
        }
    }
    double Escolhido(const std::string& coluna, double chave) {
        return Valor("SELECT NVL(SUM(" + coluna + "), -1) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE "
                     "ID_ADIANTAMENTO_COMPRA_GADO = " + std::to_string(static_cast<int>(chave)))
            .AsFloat();
    }
};

TEST_F(AdiantamentosOrdem, TheOrdersAdvancesAreListedWithWhatIsLeftOfThem) {
    EXPECT_EQ(Disponiveis(), (std::vector<std::string>{"2520=5000,00 ORDEM COMPRA - COMPRA",
                                                       "2521=300,00 ORDEM COMPRA - ICMS COMPRA"}));
    // another settlement's invoice deducts 2,000.00 of the purchase advance
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_ACERTO) "
        "VALUES (2590, 2510, 2590, 'C')");
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR, "
        "SEQUENCIAL_TITULO_PAGAR) VALUES (2590, 2590, 2000, 2520)");
    EXPECT_EQ(Disponiveis().front(), "2520=3000,00 ORDEM COMPRA - COMPRA");
    // and a real settlement of the order 500.00 more, linked to the settlement itself
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SITUACAO_ACERTO) VALUES (2591, 2520, 'R')");
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, ID_ACERTO, VALOR, "
        "SEQUENCIAL_TITULO_PAGAR) VALUES (2591, 2591, 500, 2520)");
    EXPECT_EQ(Disponiveis().front(), "2520=2500,00 ORDEM COMPRA - COMPRA");
}

TEST_F(AdiantamentosOrdem, AdvancesOfTheSellersHeadOfficeOnSettledOrdersAreListed) {
    // order 2250 of another owner, settled, with an advance paid through a title
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, DATA_BAIXA) "
        "VALUES (2529, 1, 1500, TRUNC(SYSDATE))");
    Sql("UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_TITULO_PAGAR = 2529 WHERE "
        "ID_ADIANTAMENTO_COMPRA_GADO = 2250");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SITUACAO_ACERTO) VALUES (2592, 2250, 'C')");
    const std::string outraOrdem = "2529=1500,00 ORDEM COMPRA - 2250";
    auto lista = Disponiveis();
    EXPECT_EQ(std::count(lista.begin(), lista.end(), outraOrdem), 0);
    // the seller's supplier belongs to the head office that owner's supplier is
    Sql("UPDATE ORVEX_MAT.FORNECEDOR SET CGC_MATRIZ = '11.222.333/0001-81' WHERE CODIGO_FORNECEDOR = 2401");
    Sql("INSERT INTO ORVEX_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE) "
        "VALUES (2529, 'Agropecuária Rio Negro Ltda', 'J', '11.222.333/0001-81', 2202)");
    lista = Disponiveis();
    EXPECT_EQ(std::count(lista.begin(), lista.end(), outraOrdem), 1);
    // an unsettled order's advances stay out
    Sql("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2592");
    lista = Disponiveis();
    EXPECT_EQ(std::count(lista.begin(), lista.end(), outraOrdem), 0);
}

// A financial advance of the seller: a supplier advance paid through a payable title.
class AdiantamentoFinanceiro : public AdiantamentosOrdem {
protected:
    void SetUp() override {
        AdiantamentosOrdem::SetUp();
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
            "DATA_EMISSAO, DATA_BAIXA, ORIGEM) VALUES (2530, 1, 2401, 1000, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) - 5, 'A')");
        Sql("INSERT INTO ORVEX_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_FORNECEDOR, VALOR_ADIANTAMENTO) VALUES (2530, 2530, 2401, 1000)");
    }
    // The financial advance as the list gives it, empty when it is not there.
    std::string Financeiro() {
        for (const auto& l : Disponiveis())
            if (l.rfind("2530=", 0) == 0) return l;
        return "";
    }
};

TEST_F(AdiantamentoFinanceiro, WhatTheAdvancePaidOfOtherTitlesIsNoLongerAvailable) {
    EXPECT_EQ(Financeiro(), "2530=1000,00 FINANCEIRO");
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO (ID_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_PAGO, DATA) VALUES (2530, 2520, 2530, 200, TRUNC(SYSDATE))");
    EXPECT_EQ(Financeiro(), "2530=800,00 FINANCEIRO");
}

struct CasoVencimentosNota {
    const char* nome;
    const char* sql;  // what happened to the advance
    bool listado;
};
class VencimentosAdiantamento : public AdiantamentoFinanceiro,
                                public ::testing::WithParamInterface<CasoVencimentosNota> {};
TEST_P(VencimentosAdiantamento, AnAdvanceTheDueDatesOfInvoicesUsedUpIsNotListed) {
    Varios(GetParam().sql);
    EXPECT_EQ(!Financeiro().empty(), GetParam().listado) << Financeiro();
}
INSTANTIATE_TEST_SUITE_P(
    Casos, VencimentosAdiantamento,
    ::testing::Values(
        CasoVencimentosNota{"Untouched", "", true},
        CasoVencimentosNota{"NamedByAnInvoiceOnly",
                            "UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 2590 WHERE "
                            "SEQUENCIAL_TITULO_PAGAR = 2530",
                            true},
        CasoVencimentosNota{"PartlyPaidDueDates",
                            "INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, "
                            "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (2530, 2590, 2530, 600)",
                            true},
        CasoVencimentosNota{"WhollyPaidDueDates",
                            "INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, "
                            "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (2530, 2590, 2530, 1000)",
                            false},
        CasoVencimentosNota{"LinkedWhole",
                            "INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
                            "SEQUENCIAL_NOTA_ENTRADA, VALOR, SEQUENCIAL_TITULO_PAGAR) VALUES (2530, 2590, 1000, 2530)",
                            false}),
    [](const auto& i) { return std::string(i.param.nome); });

// What came back on the reimbursements of a supplier advance paid through the order advance's
// title counts only when that advance is a payables advance.
struct CasoRessarcimento {
    const char* nome;
    const char* sql;
    const char* compra;  // the purchase advance as listed
};
class RessarcimentoOrdem : public AdiantamentosOrdem, public ::testing::WithParamInterface<CasoRessarcimento> {
protected:
    void SetUp() override {
        AdiantamentosOrdem::SetUp();
        Sql("INSERT INTO ORVEX_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, "
            "CODIGO_FORNECEDOR, VALOR_ADIANTAMENTO) VALUES (2531, 2520, 2401, 5000)");
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR, "
            "VALOR_RECEBIDO) VALUES (2531, 'RES-2531', 1, 800, 500)");
        Sql("INSERT INTO ORVEX_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) "
            "VALUES (2531, 2531)");
    }
};
TEST_P(RessarcimentoOrdem, ReceivedBackOnlyOnAPayablesAdvance) {
    Varios(GetParam().sql);
    EXPECT_EQ(Disponiveis().front(), GetParam().compra);
}
#define ADIANTAMENTO_PAGAR                                                                                         \
    "UPDATE ORVEX_FIN.TITULO_PAGAR SET ORIGEM = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 2520;"                         \
    "INSERT INTO ORVEX_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (2531, 'Adiantamentos a pecuaristas');"     \
    "INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (2520, 2531, " \
    "5000)"
INSTANTIATE_TEST_SUITE_P(
    Casos, RessarcimentoOrdem,
    ::testing::Values(
        CasoRessarcimento{"AnOrderTitle", "", "2520=5000,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"APayablesAdvance", ADIANTAMENTO_PAGAR, "2520=4500,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"ARebateIsNotReceivedBack",
                          ADIANTAMENTO_PAGAR ";UPDATE ORVEX_FIN.TITULO_RECEBER SET ABATIMENTO = 100 WHERE "
                                             "SEQUENCIAL_TITULO_RECEBER = 2531",
                          "2520=4500,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"InterestPaidOverTheValueIsNotReceivedBack",
                          ADIANTAMENTO_PAGAR ";UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 900 WHERE "
                                             "SEQUENCIAL_TITULO_RECEBER = 2531",
                          "2520=4200,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"Rejected",
                          ADIANTAMENTO_PAGAR ";UPDATE ORVEX_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE "
                                             "SEQUENCIAL_TITULO_PAGAR = 2520",
                          "2520=5000,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"CostWithoutACommitment",
                          "UPDATE ORVEX_FIN.TITULO_PAGAR SET ORIGEM = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 2520;"
                          "INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (2520, 5000)",
                          "2520=5000,00 ORDEM COMPRA - COMPRA"},
        CasoRessarcimento{"ATravelAdvance",
                          ADIANTAMENTO_PAGAR ";INSERT INTO ORVEX_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, "
                                             "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (2531, 2520, 5000)",
                          "2520=5000,00 ORDEM COMPRA - COMPRA"}),
    [](const auto& i) { return std::string(i.param.nome); });
#undef ADIANTAMENTO_PAGAR

TEST_F(AdiantamentosOrdem, AnAdvanceOfTheOrderWithoutItsBankIsNotListed) {
    Sql("UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET CODIGO_BANCO = NULL WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2520");
    EXPECT_EQ(Disponiveis(), (std::vector<std::string>{"2521=300,00 ORDEM COMPRA - ICMS COMPRA"}));
}

TEST_F(AdiantamentosOrdem, APaidAdvanceIsPickedWhole) {
    EXPECT_FALSE(AdicionaAdiantamento(2520, 0, Compra(), Hoje()).has_value());
    EXPECT_EQ(Escolhido("VALOR", 2520), 5000);
    EXPECT_EQ(Escolhido("VALOR_MAXIMO", 2520), 5000);
    // what this session picked is no longer available
    EXPECT_EQ(Disponiveis(), (std::vector<std::string>{"2521=300,00 ORDEM COMPRA - ICMS COMPRA"}));
    const auto segunda = AdicionaAdiantamento(2520, 0, Compra(), Hoje());
    ASSERT_TRUE(segunda.has_value());
    EXPECT_FALSE(segunda->erro);
    EXPECT_EQ(segunda->mensagem, "Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um "
                                 "único lançamento com o valor total.");
    EXPECT_EQ(TotaisAdiantamentosEscolhidos(2520).compra, 5000);
    RemoveAdiantamento(2520, 0, Compra());
    EXPECT_EQ(Escolhido("VALOR", 2520), -1);
}

// The picked list of the parameters window for order 2520: key -> title, title flag, total.
std::vector<std::string> ListaEscolhidos(std::vector<AdiantamentoDisponivel>* linhas = nullptr) {
    ui::Owned<TF_FaturamentoDetalheDesconto> janela(ui::Create<TF_FaturamentoDetalheDesconto>(&ModuleApplication()));
    db::Query& t = *janela->Q_TempAdiantamentoNotaEntrada;
    t.ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(core::Variant(2520.0));
    t.Open();
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) {
        const auto texto = [&](const char* c) { return t.FieldByName(c).IsNull() ? "-" : t.FieldByName(c).AsString(); };
        r.push_back(texto("ID_ADIANTAMENTO_COMPRA_GADO") + "=" + texto("SEQUENCIAL_TITULO_PAGAR") + " " +
                    texto("TITULO_PAGAR") + " " + texto("VALOR_TOTAL"));
        if (linhas) {
            AdiantamentoDisponivel a;
            a.chave = t.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value();
            a.valor = t.FieldByName("VALOR").AsFloat();
            a.tipo = t.FieldByName("TIPO").AsString();
            a.tituloPagar = t.FieldByName("TITULO_PAGAR").AsInteger();
            a.titulo = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
            linhas->push_back(a);
        }
    }
    return r;
}

TEST_F(AdiantamentosOrdem, ThePickedListNamesTheTitleAndTakesTheTitleFlagFromTheType) {
    ASSERT_FALSE(AdicionaAdiantamento(2520, 0, Compra(), Hoje()).has_value());
    ASSERT_FALSE(AdicionaAdiantamento(2520, 0, Icms(), Hoje()).has_value());
    // a financial pick has no order advance behind it
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, VALOR, "
        "VALOR_MAXIMO, TIPO, TITULO_PAGAR) VALUES (2520, 2599, 700, 700, 'FINANCEIRO', 0)");
    // the purchase pick was stored with a title, yet a purchase advance counts as none
    EXPECT_EQ(Escolhido("TITULO_PAGAR", 2520), 1);
    EXPECT_EQ(ListaEscolhidos(), (std::vector<std::string>{"2520=2520 0 6000", "2521=2521 1 6000", "2599=- 1 6000"}));
}

TEST_F(AdiantamentosOrdem, DroppingAnIcmsPickTakesTheDueDatesOfTheEditorsInvoice) {
    // the ICMS advance's title paid due dates of the editor's invoice 2590 and of invoice 2591
    for (const char* v : {"(2590, 2590, 2521, 100)", "(2591, 2591, 2521, 50)", "(2592, 2590, 2520, 70)"})
        Sql(std::string("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, "
                        "SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES ") + v);
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 2590 WHERE SEQUENCIAL_TITULO_PAGAR IN (2520, 2521)");
    ASSERT_FALSE(AdicionaAdiantamento(2520, 0, Compra(), Hoje()).has_value());
    ASSERT_FALSE(AdicionaAdiantamento(2520, 0, Icms(), Hoje()).has_value());
    std::vector<AdiantamentoDisponivel> linhas;
    ListaEscolhidos(&linhas);
    ASSERT_EQ(linhas.size(), 2u);
    for (const auto& a : linhas) RemoveAdiantamento(2520, 2590, a);
    EXPECT_EQ(Escolhido("VALOR", 2520), -1);
    EXPECT_EQ(Escolhido("VALOR", 2521), -1);
    // the ICMS one let its title go; the purchase one, no title pick, left its own
    EXPECT_EQ(Valor("SELECT LISTAGG(SEQUENCIAL_VENCIMENTO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_VENCIMENTO) FROM "
                    "ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_VENCIMENTO IN (2590, 2591, 2592)")
                  .AsString(),
              "2591,2592");
    EXPECT_TRUE(Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2521")
                    .IsNull());
    EXPECT_EQ(Valor("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2520")
                  .AsFloat(),
              2590);
}

TEST_F(AdiantamentosOrdem, AnUnpaidPurchaseAdvanceIsRefused) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 2520");
    const auto r = AdicionaAdiantamento(2520, 0, Compra(), Hoje());
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->erro);
    EXPECT_EQ(r->mensagem,
              "O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!");
    EXPECT_EQ(Escolhido("VALOR", 2520), -1);
}

struct CasoVencimento {
    const char* nome;
    int dias;  // from today
    bool aceito;
};
class VencimentoIcms : public AdiantamentosOrdem, public ::testing::WithParamInterface<CasoVencimento> {};
TEST_P(VencimentoIcms, AnUnpaidIcmsAdvanceMayNotBeOverdue) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TRUNC(SYSDATE) + " + std::to_string(GetParam().dias) +
        " WHERE SEQUENCIAL_TITULO_PAGAR = 2521");
    const auto r = AdicionaAdiantamento(2520, 0, Icms(), Hoje());
    EXPECT_EQ(!r.has_value(), GetParam().aceito);
    if (r) {
        EXPECT_EQ(r->mensagem, "O adiantamento está vencido! Efetue a liquidação do título 2521 para poder inclui-lo "
                               "no acerto!");
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, VencimentoIcms,
                         ::testing::Values(CasoVencimento{"DueToday", 0, true}, CasoVencimento{"DueYesterday", -1, false},
                                           CasoVencimento{"DueInTenDays", 10, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AdiantamentosOrdem, FinancialPicksFollowThePurchaseCategory) {
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO, VALOR, "
        "TIPO, TITULO_PAGAR) VALUES (2520, 2599, 700, 'FINANCEIRO', 1)");
    const auto t = TotaisAdiantamentosEscolhidos(2520);
    EXPECT_EQ(t.icms, 0);
    EXPECT_EQ(t.compra, 700);
    // no ICMS pick: the financial one stays, as it counts with the purchases
    LimpaCategoriasVazias(2520, t);
    EXPECT_EQ(Escolhido("VALOR", 2599), 700);
    LimpaCategoriasVazias(2520, TotaisEscolhidos{300, 0});
    EXPECT_EQ(Escolhido("VALOR", 2599), -1);
}

}  // namespace
