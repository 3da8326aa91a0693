// The rules of payable titles that need no window.
#include <gtest/gtest.h>

#include "finance/payables/RegrasTituloPagar.h"
#include "platform/core/DateTime.h"

namespace {

double Dia(int d, int m, int a) { return core::DateTime::FromDate(a, m, d).Value(); }

struct CasoDevido {
    const char* nome;
    TValoresTitulo titulo;
    double hoje;
    double esperado;
};

TValoresTitulo Titulo(double valor) {
    TValoresTitulo t;
    t.valor = valor;
    return t;
}

// 14/11/2026 is a Saturday; 16/11 the Monday after, 17/11 the Tuesday.
std::vector<CasoDevido> CasosDevido() {
    std::vector<CasoDevido> v;
    TValoresTitulo sabado = Titulo(1000);
    sabado.multa = 20;
    sabado.moraDiaria = 1.5;
    sabado.vencimentoOriginal = Dia(14, 11, 2026);
    v.push_back({"DueSaturdaySeenMondayOwesNothingMore", sabado, Dia(16, 11, 2026), 1000});
    v.push_back({"DueSaturdaySeenTuesdayOwesFineAndThreeDaysOfMora", sabado, Dia(17, 11, 2026), 1000 + 20 + 3 * 1.5});
    TValoresTitulo domingo = sabado;
    domingo.vencimentoOriginal = Dia(15, 11, 2026);
    v.push_back({"DueSundaySeenMondayOwesNothingMore", domingo, Dia(16, 11, 2026), 1000});
    TValoresTitulo abatimento = Titulo(1000);
    abatimento.abatimento = 100;
    abatimento.desconto = 30;
    abatimento.descontoDiario = 2;
    abatimento.dataDesconto = Dia(20, 11, 2026);
    abatimento.vencimentoOriginal = Dia(25, 11, 2026);
    v.push_back({"RebateWithBothDiscountsSubtractsOnlyTheDiscount", abatimento, Dia(10, 11, 2026), 1000 - 100 - 30});
    TValoresTitulo semAbatimento = abatimento;
    semAbatimento.abatimento = 0;
    v.push_back({"WithoutRebateBothDiscountsAreSubtracted", semAbatimento, Dia(10, 11, 2026), 1000 - 30 - 2 * 15});
    TValoresTitulo percentual = Titulo(1000);
    percentual.desconto = 10;
    percentual.descontoPercentual = true;
    percentual.dataDesconto = Dia(20, 11, 2026);
    percentual.vencimentoOriginal = Dia(25, 11, 2026);
    v.push_back({"TenPercentOfAThousandBeforeTheDiscountDate", percentual, Dia(20, 11, 2026), 900});
    v.push_back({"DiscountGoneAfterItsDate", percentual, Dia(21, 11, 2026), 1000});
    TValoresTitulo liquidado = sabado;
    liquidado.liquidado = true;
    liquidado.taxaBoleto = 3.5;
    v.push_back({"SettledTitleOwesNothingNotEvenTheSlipFee", liquidado, Dia(30, 11, 2026), 0});
    TValoresTitulo taxa = Titulo(500);
    taxa.taxaBoleto = 3.5;
    taxa.valorJuros = 7;
    taxa.vencimentoOriginal = Dia(30, 11, 2026);
    v.push_back({"SlipFeeAndFixedInterestAddedBeforeTheDueDate", taxa, Dia(10, 11, 2026), 510.5});
    TValoresTitulo semVencimento = Titulo(200);
    semVencimento.multa = 5;
    v.push_back({"WithoutOriginalDueDateTheTitleIsOverdue", semVencimento, Dia(10, 11, 2026), 205});
    return v;
}

class ValorDevido : public ::testing::TestWithParam<CasoDevido> {};

TEST_P(ValorDevido, AmountDueToday) {
    const CasoDevido& c = GetParam();
    EXPECT_NEAR(ValorDevidoHoje(c.titulo, c.hoje), c.esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorDevido, ::testing::ValuesIn(CasosDevido()),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoSituacao {
    const char* nome;
    const char* aberto;
    const char* liquidado;
    const char* vencido;
    std::vector<std::string> trechos;
};

class Situacao : public ::testing::TestWithParam<CasoSituacao> {};

TEST_P(Situacao, PiecesSwitchedOn) {
    const CasoSituacao& c = GetParam();
    EXPECT_EQ(TrechosSituacao(c.aberto, c.liquidado, c.vencido), c.trechos);
}

INSTANTIATE_TEST_SUITE_P(
    TabelaVerdade, Situacao,
    ::testing::Values(CasoSituacao{"OpenOnly", "S", "N", "N", {"CRITERIO-A", "CRITERIO-B"}},
                      CasoSituacao{"OpenAndSettled", "S", "S", "N", {"CRITERIO-F"}},
                      CasoSituacao{"OpenAndOverdue", "S", "N", "S", {"CRITERIO-A"}},
                      CasoSituacao{"SettledOnly", "N", "S", "N", {"CRITERIO-D"}},
                      CasoSituacao{"SettledAndOverdue", "N", "S", "S", {"CRITERIO-C"}},
                      CasoSituacao{"OverdueOnly", "N", "N", "S", {"CRITERIO-A", "CRITERIO-C"}},
                      CasoSituacao{"AllThree", "S", "S", "S", {}}, CasoSituacao{"None", "N", "N", "N", {}},
                      CasoSituacao{"NotSet", "", "", "", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(PesquisaPorPalavra, TextOperatorsBecomeLikeOthersReplaceTheEqualSign) {
    const std::string linha = "  /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/";
    for (const char* op : {"Contendo", "Iniciado", "Finalizado"})
        EXPECT_EQ(AjustaOperadorCriterio(linha, op),
                  "  /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO LIKE :NUMERO_TITULO /*CRITERIO-00(F)*/")
            << op;
    EXPECT_EQ(AjustaOperadorCriterio(linha, ">="),
              "  /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO >= :NUMERO_TITULO /*CRITERIO-00(F)*/");
}

TEST(PesquisaPorPalavra, TextIsCasedTrimmedAndFramed) {
    EXPECT_EQ(TextoPesquisa("  nf-ab ", TCaixaPesquisa::Maiusculas, "Contendo"), "%NF-AB%");
    EXPECT_EQ(TextoPesquisa(" NF-Ab", TCaixaPesquisa::Minusculas, "Iniciado"), "nf-ab%");
    EXPECT_EQ(TextoPesquisa("Nf-Ab ", TCaixaPesquisa::Identico, "Finalizado"), "%Nf-Ab");
    EXPECT_EQ(TextoPesquisa(" ação ", TCaixaPesquisa::Maiusculas, "="), "AÇÃO");
}

TEST(PesquisaPorPalavra, NumberAndDateColumnsOfferOnlyComparisons) {
    for (int coluna : {1, 6, 7, 8, 9}) EXPECT_EQ(OperadoresPesquisa(coluna), "=,<,<=,>,>=,<>") << coluna;
    for (int coluna : {0, 2, 3, 4, 5, 10})
        EXPECT_EQ(OperadoresPesquisa(coluna), "Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>") << coluna;
}

TEST(NumeroTitulo, AccentedVowelsLosePlainSymbolsBecomeDotsCedillaStays) {
    EXPECT_EQ(NormalizaNumeroTitulo("Ação"), "Açao");
    EXPECT_EQ(NormalizaNumeroTitulo("NF$12@3^4`5~6ª7´8º9"), "NF.12.3.4.5.6.7.8.9");
    EXPECT_EQ(NormalizaNumeroTitulo("ÀÉÎÕÜàéîõüÇ-10/2"), "AEIOUaeiouÇ-10/2");
}

struct CasoOrigem {
    const char* codigo;
    int comAcademico;
    int semAcademico;
};

TEST(Origens, RadioIndicesWithAndWithoutTheAcademicOrigin) {
    const CasoOrigem casos[] = {{"M", 0, 0}, {"T", 1, 1}, {"A", 2, 2}, {"D", 3, 3},
                                {"P", 4, 4}, {"C", 5, -1}, {"O", 6, 5}, {"L", 7, 6}};
    for (const CasoOrigem& c : casos) {
        EXPECT_EQ(IndiceOrigem(c.codigo, true), c.comAcademico) << c.codigo;
        EXPECT_EQ(IndiceOrigem(c.codigo, false), c.semAcademico) << c.codigo;
    }
    EXPECT_EQ(OrigensTitulo(true)[5].legenda, "Acadêmico");
    EXPECT_EQ(OrigensTitulo(false)[5].legenda, "Conversão");
    EXPECT_EQ(OrigensTitulo(false)[6].legenda, "Folha Pagamento");
}

}  // namespace
