// The rules of receivable titles that need no window.
#include <gtest/gtest.h>

#include "finance/receivables/RegrasTituloReceber.h"
#include "platform/core/Errors.h"
#include "platform/core/FormatSettings.h"

namespace regras_titulo_receber_test {

using namespace receber;

struct CasoSituacao {
    const char* nome;
    bool abertos, liquidados, vencidos;
    std::vector<std::string> pecas;
};

class Situacao : public ::testing::TestWithParam<CasoSituacao> {};

TEST_P(Situacao, SwitchesThePiecesOfTheBoxes) {
    const auto& c = GetParam();
    EXPECT_EQ(PecasSituacao(c.abertos, c.liquidados, c.vencidos), c.pecas);
}

INSTANTIATE_TEST_SUITE_P(
    OitoCombinacoes, Situacao,
    ::testing::Values(CasoSituacao{"AbertosOnly_OpenNotDue", true, false, false, {"A", "B"}},
                      CasoSituacao{"AbertosLiquidados_DueOrSettled", true, true, false, {"F"}},
                      CasoSituacao{"AbertosVencidos_EveryOpen", true, false, true, {"A"}},
                      CasoSituacao{"LiquidadosOnly_Settled", false, true, false, {"D"}},
                      CasoSituacao{"LiquidadosVencidos_SettledOrOpenOverdue", false, true, true, {"G"}},
                      CasoSituacao{"VencidosOnly_OpenOverdue", false, false, true, {"A", "C"}},
                      CasoSituacao{"AllThree_Everything", true, true, true, {}},
                      CasoSituacao{"NoneChecked_Everything", false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Pesquisa, NumberAndDateFieldsOfferOnlyComparisons) {
    const std::vector<std::string> comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    for (int campo : {1, 6, 7, 8, 9, 10, 11, 14, 17}) EXPECT_EQ(OperadoresCampo(campo), comparacoes) << campo;
    for (int campo : {0, 2, 3, 4, 5, 12, 13, 15, 16}) {
        const auto ops = OperadoresCampo(campo);
        ASSERT_EQ(ops.size(), 9u) << campo;
        EXPECT_EQ(ops[0], "Contendo");
        EXPECT_EQ(ops[2], "Finalizado");
        EXPECT_EQ(ops[3], "=");
    }
    EXPECT_EQ(CamposPesquisa().size(), 18u);
    EXPECT_EQ(CamposPesquisa()[14], "Borderô");
}

TEST(Pesquisa, LikeOperatorsBecomeLikeAndOthersStayAsOffered) {
    EXPECT_EQ(OperadorSQL(4, "Contendo"), "LIKE");
    EXPECT_EQ(OperadorSQL(0, "Iniciado"), "LIKE");
    EXPECT_EQ(OperadorSQL(0, "Finalizado"), "LIKE");
    EXPECT_EQ(OperadorSQL(11, ">="), ">=");
    EXPECT_EQ(OperadorSQL(0, "<>"), "<>");
}

TEST(Pesquisa, OperatorOrFieldOutsideTheListsIsRefused) {
    EXPECT_THROW(OperadorSQL(11, "Contendo"), core::Exception);        // not offered for a number
    EXPECT_THROW(OperadorSQL(0, "= 1 OR 1 ="), core::Exception);      // typed text never reaches the SQL
    EXPECT_THROW(OperadorSQL(18, "="), core::Exception);
    EXPECT_THROW(OperadorSQL(-1, "="), core::Exception);
}

struct CasoValor {
    const char* nome;
    const char* texto;
    const char* operador;
    Caixa caixa;
    const char* valor;
};
class ValorDaPesquisa : public ::testing::TestWithParam<CasoValor> {};
TEST_P(ValorDaPesquisa, IsTrimmedCasedAndWrapped) {
    const auto& c = GetParam();
    EXPECT_EQ(ValorPesquisa(c.texto, c.operador, c.caixa), c.valor);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorDaPesquisa,
    ::testing::Values(CasoValor{"ContendoUpper", " ab ", "Contendo", Caixa::Maiuscula, "%AB%"},
                      CasoValor{"IniciadoLower", "Pantanal", "Iniciado", Caixa::Minuscula, "pantanal%"},
                      CasoValor{"FinalizadoAsTyped", "Ltda ", "Finalizado", Caixa::Identico, "%Ltda"},
                      CasoValor{"EqualsUpperAccents", "açougue", "=", Caixa::Maiuscula, "AÇOUGUE"},
                      CasoValor{"NumberUntouched", " 12,5", ">", Caixa::Identico, "12,5"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Exportacao, TextWithCommaOrQuoteIsQuoted) {
    EXPECT_EQ(CampoCsv("Bom Corte"), "Bom Corte");
    EXPECT_EQ(CampoCsv("Pantanal, filial 2"), "\"Pantanal, filial 2\"");
    EXPECT_EQ(CampoCsv("Carnes \"Boi Gordo\""), "\"Carnes \"\"Boi Gordo\"\"\"");
    EXPECT_EQ(CampoCsv(""), "");
}

TEST(Exportacao, HeaderNamesEachValueInItsPlace) {
    const std::string h = CabecalhoExportacao();
    // The amount received comes right after the value, the settlement date after it.
    EXPECT_LT(h.find("Valor ,Valor Baixa ,Data Baixa ,"), h.size());
    EXPECT_EQ(h.substr(0, 16), "Empresa ,Chave ,");
    const std::string fim = "Tipo Baixa, Espécie Cobrança ";
    ASSERT_GE(h.size(), fim.size());
    EXPECT_EQ(h.substr(h.size() - fim.size()), fim);
}

TEST(Exportacao, LineEndsWithTheChargeSpeciesAndUsesPointDecimals) {
    LinhaExportacao l;
    l.empresa = "1";
    l.chave = "3302";
    l.especie = "DP";
    l.titulo = "4388-2";
    l.descricao = "Açougue Bom Corte, ME";
    l.cliente = "3302";
    l.empenho = "3301";
    l.emissao = "02/11/2026";
    l.vencimento = "02/12/2026";
    l.vencimentoOriginal = "02/12/2026";
    l.valor = 12.5;
    l.valorBaixa = 1000;
    l.dataBaixa = "";
    l.tipoBaixa = "";
    l.especieCobranca = "Cobrança simples Itaú";
    EXPECT_EQ(FormataLinhaExportacao(l),
              "1,3302,DP,4388-2,\"Açougue Bom Corte, ME\",3302,3301,02/11/2026,02/12/2026,02/12/2026,12.50,1000.00,"
              ",, Cobrança simples Itaú");
}

TEST(DataEmissao, ThreeDaysBackAllowedFourAndFutureRefused) {
    const core::DateTime hoje = core::DateTime::FromDate(2026, 12, 17);
    EXPECT_TRUE(DataEmissaoPermitida(core::DateTime::FromDate(2026, 12, 14), hoje, 3));
    EXPECT_TRUE(DataEmissaoPermitida(hoje, hoje, 3));
    EXPECT_FALSE(DataEmissaoPermitida(core::DateTime::FromDate(2026, 12, 13), hoje, 3));
    EXPECT_FALSE(DataEmissaoPermitida(core::DateTime::FromDate(2026, 12, 18), hoje, 3));
}

struct CasoParcela {
    const char* nome;
    const char* origem;
    const char* primeira;
    const char* segunda;
};
class Parcelas : public ::testing::TestWithParam<CasoParcela> {};
TEST_P(Parcelas, NumbersFollowTheSource) {
    const auto& c = GetParam();
    const NumeroTitulo n = DivideNumeroTitulo(c.origem);
    const int64_t p = PrimeiraParcela(n);
    EXPECT_EQ(NumeroParcela(n, p), c.primeira);
    EXPECT_EQ(NumeroParcela(n, p + 1), c.segunda);
}
INSTANTIATE_TEST_SUITE_P(Numeros, Parcelas,
                         ::testing::Values(CasoParcela{"PrefixAndInstalment", "1234-1", "1234-2", "1234-3"},
                                           CasoParcela{"WithTotal", "1234-1/3", "1234-2/3", "1234-3/3"},
                                           CasoParcela{"InstalmentNotANumber", "AB-X", "AB-1", "AB-2"},
                                           CasoParcela{"NoSeparatorHasNoLeadingDash", "1234", "1235", "1236"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Parcelas, ProjectedDueDatesStepFromThePreviousOne) {
    const auto datas = VencimentosParcelas(core::DateTime::FromDate(2023, 1, 10), 2, 30, true);
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[0], core::DateTime::FromDate(2023, 2, 9));
    EXPECT_EQ(datas[1], core::DateTime::FromDate(2023, 3, 11));
    const auto fixas = VencimentosParcelas(core::DateTime::FromDate(2023, 1, 10), 3, 30, false);
    EXPECT_EQ(fixas, std::vector<core::DateTime>(3, core::DateTime::FromDate(2023, 1, 10)));
    EXPECT_TRUE(VencimentosParcelas(core::DateTime::FromDate(2023, 1, 10), 0, 30, true).empty());
}

struct CasoTamanho {
    const char* nome;
    int64_t bytes;
    const char* texto;
};
class Tamanho : public ::testing::TestWithParam<CasoTamanho> {};
TEST_P(Tamanho, ShowsTheLargestUnitBelowTheSize) {
    EXPECT_EQ(FormataTamanhoArquivo(GetParam().bytes, core::FormatSettings::PtBR()), GetParam().texto);
}
INSTANTIATE_TEST_SUITE_P(Tamanhos, Tamanho,
                         ::testing::Values(CasoTamanho{"ExactlyOneKilobyteStaysBytes", 1024, "1024 bytes"},
                                           CasoTamanho{"JustOverAKilobyte", 1025, "1 Kb"},
                                           CasoTamanho{"OneMegabyteInKilobytes", 1048576, "1024 Kb"},
                                           CasoTamanho{"OneAndAHalfMegabyteWithComma", 1572864, "1,5 Mb"},
                                           CasoTamanho{"ThreeGigabytesBeyond32Bits", 3221225472LL, "3 Gb"},
                                           CasoTamanho{"MissingFile", -1, "-1 bytes"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Tamanho, UsesTheSessionSeparator) {
    core::FormatSettings ponto = core::FormatSettings::PtBR();
    ponto.DecimalSeparator = '.';
    EXPECT_EQ(FormataTamanhoArquivo(1572864, ponto), "1.5 Mb");
    EXPECT_EQ(FormataTamanhoArquivo(1100, ponto), "1.07 Kb");
}

struct CasoEmail {
    const char* nome;
    const char* email;
    bool valido;
};
class Email : public ::testing::TestWithParam<CasoEmail> {};
TEST_P(Email, IsAcceptedOrRefused) { EXPECT_EQ(EmailValido(GetParam().email), GetParam().valido); }
INSTANTIATE_TEST_SUITE_P(Enderecos, Email,
                         ::testing::Values(CasoEmail{"Plain", "contas@bomcorte.com.br", true},
                                           CasoEmail{"ShortButValid", "a@b.co", true},
                                           CasoEmail{"BlankInside", "contas @bomcorte.com.br", false},
                                           CasoEmail{"NoAt", "contas.bomcorte.com.br", false},
                                           CasoEmail{"TwoAts", "a@b@c.com", false},
                                           CasoEmail{"NoDot", "contas@bomcorte", false},
                                           CasoEmail{"DotAfterAt", "contas@.bomcorte.com", false},
                                           CasoEmail{"DotBeforeAt", "contas.@bomcorte.com", false},
                                           CasoEmail{"EndsWithDot", "contas@bomcorte.com.", false},
                                           CasoEmail{"Accented", "joão@bomcorte.com.br", false},
                                           CasoEmail{"Semicolon", "a@b.com;", false},
                                           CasoEmail{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Tags, ReplacedIgnoringCaseAndChained) {
    const std::vector<std::pair<std::string, std::string>> tags = {{"<LISTA_ANEXO>", "a.pdf; b.pdf"},
                                                                   {"<NOME>", "Bom Corte"}};
    EXPECT_EQ(SubstituiTags(tags, "Prezado <nome>, seguem: <Lista_Anexo>."), "Prezado Bom Corte, seguem: a.pdf; b.pdf.");
    EXPECT_EQ(SubstituiTags({{"<A>", "<B>"}, {"<B>", "x"}}, "<a>"), "x");
    EXPECT_EQ(SubstituiTags({{"<B>", "x"}, {"<A>", "<B>"}}, "<a>"), "<B>");
    EXPECT_EQ(SubstituiTags({{"<LISTA_ANEXO>", ""}}, "Anexos: <LISTA_ANEXO>"), "Anexos: ");
    EXPECT_EQ(SubstituiTags({}, "sem <TAG>"), "sem <TAG>");
}

}  // namespace
