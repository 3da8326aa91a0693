// Whether the payable titles of a settlement reach its net value: what counts towards it, and
// what the settlement editor asks on leaving a settlement that falls short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dispatch.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/SaidaAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

// Settlement 2450 of order 2401 with its lot: net value 88,650.00.
const double kLiquido = 88650.00;

std::string Linha(int id, const char* valor, const char* situacao) {
    return "INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, VALOR, "
           "SITUACAO_PAGAMENTO) VALUES (" + std::to_string(id) + ", 2450, " + valor + ", '" + situacao + "')";
}
std::string Ocorrencia(int id, int codigo, const char* valor) {
    return "INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, CODIGO_OCORRENCIA, VALOR, "
           "ORIGEM) VALUES (" + std::to_string(id) + ", 2450, " + std::to_string(codigo) + ", " + valor + ", 'M')";
}
const std::string kDevolucao400 =
    "INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, VALOR_TOTAL) VALUES (2450, 2450, 400)";

struct CasoTitulos {
    const char* nome;
    std::vector<std::string> preparo;
    const char* situacao;
    bool cobrem;
};

class TitulosPagar : public AmbienteListaFaturamento, public ::testing::WithParamInterface<CasoTitulos> {};

TEST_P(TitulosPagar, LinesDebitsAndReturnsMustReachTheNetValue) {
    const auto& c = GetParam();
    AcertoComLote(2450, false);
    ASSERT_DOUBLE_EQ(Coluna(2450, "VALOR_LIQUIDO"), kLiquido);
    for (const auto& p : c.preparo) Sql(p);
    EXPECT_EQ(faturamento::TitulosCobremLiquido(2450, 1, 14, c.situacao, kLiquido), c.cobrem);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TitulosPagar,
    ::testing::Values(
        CasoTitulos{"LinesOfTheWholeNetValue", {Linha(2450, "26595", "C"), Linha(2451, "62055", "C")}, "", true},
        CasoTitulos{"OneCentShort", {Linha(2450, "26595", "C"), Linha(2451, "62054.99", "C")}, "", false},
        CasoTitulos{"NoLine", {}, "", false},
        CasoTitulos{"LineOfAnotherSituationDoesNotCount", {Linha(2450, "88650", "A")}, "", false},
        CasoTitulos{"DebitOccurrenceCounts", {Linha(2450, "88250", "C"), Ocorrencia(2450, 2, "400")}, "", true},
        CasoTitulos{"CreditOccurrenceDoesNotCount", {Linha(2450, "88250", "C"), Ocorrencia(2450, 3, "400")}, "",
                    false},
        CasoTitulos{"ReturnsCount", {Linha(2450, "88250", "C"), kDevolucao400}, "", true},
        CasoTitulos{"SettlementInSituationC", {}, "C", true},
        CasoTitulos{"SettlementWithoutLots", {"DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"}, "", true},
        CasoTitulos{"OperationWithoutFinance",
                    {"INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 1, 14, 0)"},
                    "", true},
        CasoTitulos{"OperationWithFinance",
                    {"INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 1, 14, 1)"},
                    "", false},
        CasoTitulos{"AnotherCompanysOperationDoesNotApply",
                    {"INSERT INTO ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO (ID_PARAMETROS_NAT_OPERACAO, CODIGO_EMPRESA, "
                     "SEQUENCIAL_CATEGORIA_ENTRADA, GERA_FINANCEIRO) VALUES (2450, 2, 14, 0)"},
                    "", false}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoSaida {
    const char* nome;
    const char* valorLinha;  // the settlement's one cash line
    ui::ModalResult resposta;  // mrNone: no question
    bool fecha;
};

class SaidaTitulosPagar : public AmbienteListaFaturamento, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaTitulosPagar, LeavingASettlementShortOfTitlesAsksWhetherToGoOn) {
    const auto& c = GetParam();
    SemAdiantamento2401();
    AcertoComLote(2450, false);
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    Sql(Linha(2450, c.valorLinha, "C"));
    bool fechou = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        if (c.resposta != ui::mrNone)
            pessoa.ExpectMessage(kTitulosMenores, c.resposta);
        fechou = e.CloseQuery();
        pessoa.Verify();
        Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = 88650 WHERE ID_ACERTO = 2450");
        e.Close();
    });
    EXPECT_EQ(fechou, c.fecha);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaidaTitulosPagar,
                         ::testing::Values(CasoSaida{"TitlesCompleteLeaveWithoutAsking", "88650", ui::mrNone, true},
                                           CasoSaida{"ShortAnsweredYesLeaves", "88000", ui::mrYes, true},
                                           CasoSaida{"ShortAnsweredNoStays", "88000", ui::mrNo, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The documents' check asks nothing: a settlement short of titles is refused with the warning.
TEST_F(AmbienteListaFaturamento, TitlesShortOfTheNetValueAreRefusedWithoutAlert) {
    SemAdiantamento2401();
    AcertoComLote(2450, false);
    Sql(Linha(2450, "88000", "C"));
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    bool valida = true, completa = false;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        d.edtCategoriaEntrada->SetText("14");
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        ASSERT_TRUE(d.Q_Acerto->Locate("ID_ACERTO", core::Variant(2450.0)));
        pessoa.ExpectMessage("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!");
        valida = d.ValidaValorTitulosPagar(2450, false);
        Sql("UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR = 88650 WHERE ID_ACERTO = 2450");
        completa = d.ValidaValorTitulosPagar(2450, false);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_FALSE(valida);
    EXPECT_TRUE(completa);
}

}  // namespace
