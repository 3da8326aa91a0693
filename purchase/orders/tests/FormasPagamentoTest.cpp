// The payment lines of an order: the share rules and minimum days on their own, then lines
// added through the detail window of order 1001 and what reaches the server.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/RegrasFormaPagamento.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

struct CasoSoma {
    const char* nome;
    double gravado, percentual;
    bool nova;
    double anterior;
    bool passa;
};

class SomaPercentual : public ::testing::TestWithParam<CasoSoma> {};

TEST_P(SomaPercentual, TheLinesMayTakeTheOrderUpToExactlyOneHundred) {
    const CasoSoma& c = GetParam();
    EXPECT_EQ(pagamento::UltrapassaCem(c.gravado, c.percentual, c.nova, c.anterior), !c.passa);
}

INSTANTIATE_TEST_SUITE_P(
    Pagamento, SomaPercentual,
    ::testing::Values(CasoSoma{"SecondHalf", 50, 50, true, 0, true}, CasoSoma{"ThirdLineAfterTwoHalves", 100, 0.01, true, 0, false},
                      CasoSoma{"SixtyToSeventyBesideForty", 100, 70, false, 60, false},
                      CasoSoma{"SixtyKeptBesideForty", 100, 60, false, 60, true},
                      CasoSoma{"ThirdsAddUp", 66.6667, 33.3333, true, 0, true},
                      CasoSoma{"OneCentOver", 60, 40.01, true, 0, false}),
    [](const ::testing::TestParamInfo<CasoSoma>& i) { return std::string(i.param.nome); });

TEST(VencimentoPagamento, ThirtyDaysAfterTheTenthOfMayIsTheNinthOfJune) {
    const core::DateTime v = pagamento::Vencimento(core::DateTime::FromDate(2026, 5, 10), 30);
    EXPECT_EQ(v, core::DateTime::FromDate(2026, 6, 9));
}

TEST(TermoPagamento, OnlyTheTwoDescriptionsNameATerm) {
    EXPECT_EQ(pagamento::TermoDaDescricao("A Vista").value_or("-"), "VI");
    EXPECT_EQ(pagamento::TermoDaDescricao("A Prazo").value_or("-"), "PR");
    EXPECT_FALSE(pagamento::TermoDaDescricao("a vista").has_value());
    EXPECT_EQ(pagamento::DescricaoDoTermo("PR").value_or("-"), "A Prazo");
    EXPECT_FALSE(pagamento::DescricaoDoTermo("XX").has_value());
}

struct CasoDias {
    const char* nome;
    core::Variant padrao, conta;
    double dias;
    const char* recusa;  // start of the refusal; nullptr: the line passes
};

class DiasMinimos : public ::testing::TestWithParam<CasoDias> {};

TEST_P(DiasMinimos, TheCommitmentsOwnMinimumOverridesTheCompanys) {
    const CasoDias& c = GetParam();
    const std::string r = pagamento::RecusaDiasMinimos(c.padrao, c.conta, c.dias, "2402");
    if (!c.recusa) {
        EXPECT_EQ(r, "");
    } else {
        EXPECT_EQ(r.substr(0, std::string(c.recusa).size()), c.recusa);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pagamento, DiasMinimos,
    ::testing::Values(
        CasoDias{"CompanyFifteenRefusesTen", core::Variant(15.0), core::Variant(), 10,
                 "A forma de pagamento nao será gravada!\rA data informada deverá ser maior que 15 dias! Por favor, "
                 "verifique a configuração nos Parametros Financeiros, Guia Vencimentos! "},
        CasoDias{"AccountFiveLetsTenPass", core::Variant(15.0), core::Variant(5.0), 10, nullptr},
        CasoDias{"AccountTwentyRefusesTen", core::Variant(15.0), core::Variant(20.0), 10,
                 "A forma de pagamento nao será gravada!\rPara a conta contabil 2402 a data informada deverá ser maior "
                 "que 20 dias!"},
        CasoDias{"EqualToTheMinimumPasses", core::Variant(15.0), core::Variant(), 15, nullptr},
        CasoDias{"NoMinimumAtAll", core::Variant(), core::Variant(), 0, nullptr}),
    [](const ::testing::TestParamInfo<CasoDias>& i) { return std::string(i.param.nome); });

// Order 1001 slaughtered on a known day, without payment lines.
class PagamentosNaJanela : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        Sql("DELETE FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TO_DATE('2026-05-10', 'YYYY-MM-DD') "
            "WHERE ID_ORDEM_COMPRA_GADO = 1001");
        Sql("COMMIT");
    }
    // A line typed as the clerk does: the form's code, then the species, then the share,
    // each column left for the next.
    static void Linha(TF_OrdemCompraDetalhe& d, int forma, const char* especie, double percentual) {
        ui::Dispatch::Click(*d.SpeedButton15);
        db::Query& p = *d.Q_Forma_Pagamento;
        ui::Dispatch::Run(&d, [&] {
            p.FieldByName("Código").SetAsFloat(forma);
            d.DBGrid14->SetSelectedIndex(3);
            p.FieldByName("ESPECIE_TITULO").SetAsString(especie);
            d.DBGrid14->SetSelectedIndex(5);
            p.FieldByName("Percentual").SetAsFloat(percentual);
            d.DBGrid14->SetSelectedIndex(0);
        });
    }
    static void Sai(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] {
            if (d.Q_Forma_Pagamento->State() != db::DataSetState::Browse) d.Q_Forma_Pagamento->Cancel();
        });
    }
    double Soma() { return Numero("SELECT SUM(PORCENTAGEM) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA "
                                  "WHERE ID_ORDEM_COMPRA_GADO = 1001"); }
    core::ScopedClock relogio{core::DateTime(std::floor(core::Clock::Now().Value()) + 0.375)};
};

TEST_F(PagamentosNaJanela, TwoHalvesAreWrittenAndAThirdLineIsRefused) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage("Soma do Percentual não deve ultrapassar 100%");
        Linha(d, 2401, "DP", 50);
        Linha(d, 2402, "DP", 50);
        Linha(d, 2402, "DP", 1);
        Sai(d);
    });
    EXPECT_EQ(Soma(), 100);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001"), 2);
    // The cash line took its term from the form; the term line falls due 30 days after slaughter.
    EXPECT_EQ(Valor("SELECT FORMA_PAGAMENTO FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001 "
                    "AND CODIGO_FORMA_PAGAMENTO = 2401").AsString(), "VI");
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA, 'DD/MM/YYYY') FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA "
                    "WHERE ID_ORDEM_COMPRA_GADO = 1001 AND CODIGO_FORMA_PAGAMENTO = 2402").AsString(),
              "09/06/2026");
}

TEST_F(PagamentosNaJanela, RaisingAStoredLineBesideAnotherIsMeasuredWithoutItsOldShare) {
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PORCENTAGEM, FORMA_PAGAMENTO) VALUES "
        "(2281, 1001, 2401, 1, TO_DATE('2026-05-10', 'YYYY-MM-DD'), 60, 'VI')");
    Sql("INSERT INTO ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMENTO_ORDEM_COMPRA, ID_ORDEM_COMPRA_GADO, "
        "CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PORCENTAGEM, FORMA_PAGAMENTO) VALUES "
        "(2282, 1001, 2402, 1, TO_DATE('2026-06-09', 'YYYY-MM-DD'), 40, 'PR')");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage("Soma do Percentual não deve ultrapassar 100%");
        db::Query& p = *d.Q_Forma_Pagamento;
        ASSERT_TRUE(p.Locate("ID_FORMA_PAGAMENTO_ORDEM_COMPRA", core::Variant(2281.0)));
        auto muda = [&](double valor) {
            ui::Dispatch::Run(&d, [&] {
                d.DBGrid14->SetSelectedIndex(4);
                d.DBGrid14->SetSelectedIndex(5);
                p.FieldByName("Percentual").SetAsFloat(valor);
                d.DBGrid14->SetSelectedIndex(0);
            });
        };
        muda(70);
        Sai(d);
        ASSERT_TRUE(p.Locate("ID_FORMA_PAGAMENTO_ORDEM_COMPRA", core::Variant(2281.0)));
        muda(60);
        Sai(d);
    });
    EXPECT_EQ(Numero("SELECT PORCENTAGEM FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_FORMA_PAGAMENTO_ORDEM_COMPRA = 2281"),
              60);
}

TEST_F(PagamentosNaJanela, ALinePostedEmptyIsDroppedWithoutAWord) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Click(*d.SpeedButton15);
        ui::Dispatch::Run(&d, [&] { d.Q_Forma_Pagamento->Post(); });
        EXPECT_EQ(d.Q_Forma_Pagamento->State(), db::DataSetState::Browse);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001"), 0);
}

TEST_F(PagamentosNaJanela, TheCompanyMinimumRefusesAShortTermUnlessTheCommitmentHasItsOwn) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 45 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessageContaining("A data informada deverá ser maior que 45 dias!");
        Linha(d, 2402, "DP", 100);
        Sai(d);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001"), 0);

    const double parametro = Numero("SELECT ID_PARAMETRO FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    Sql("INSERT INTO ORVEX_FIN.PARAMETROS_EMPENHO (ID_PARAMETRO, CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (" +
        std::to_string(static_cast<long long>(parametro)) + ", 2402, 5)");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        Linha(d, 2402, "DP", 100);
        Sai(d);
    });
    EXPECT_EQ(Soma(), 100);
}

TEST_F(PagamentosNaJanela, ALineWithoutSpeciesIsRefusedAtTheSpeciesColumn) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.ExpectMessage("Atenção, Espécie é um campo necessário");
        Linha(d, 2401, "ZZ", 100);
        EXPECT_EQ(d.DBGrid14->SelectedIndex(), 3);
        Sai(d);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1001"), 0);
}

}  // namespace
