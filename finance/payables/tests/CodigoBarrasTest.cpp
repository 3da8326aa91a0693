// Slip entries, the slip-field distribution and bill barcodes, with check digits verified
// outside this code.
#include <gtest/gtest.h>

#include "finance/payables/CodigoBarras.h"
#include "platform/core/DateTime.h"

namespace {

using pagar::CampoBoleto;

constexpr const char* kBoleto = "34196790600001000002220000005566385101214000";
constexpr const char* kLinha = "34192220090000556638551012140003679060000100000";

struct CasoEntrada {
    const char* nome;
    const char* entrada;
    bool linha;
    const char* erro;  // nullptr: accepted
};

class EntradaBoleto : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradaBoleto, AcceptsOnlyCompleteEntriesWithTheirCheckDigits) {
    const CasoEntrada& c = GetParam();
    const auto erro = pagar::ConfereEntradaBoleto(c.entrada, c.linha);
    if (!c.erro) {
        EXPECT_FALSE(erro.has_value()) << *erro;
    } else {
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, c.erro);
    }
}

constexpr const char* kQtdBarra = "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
constexpr const char* kQtdLinha = "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
constexpr const char* kDvBarra = "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
constexpr const char* kDvLinha = "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaBoleto,
    ::testing::Values(
        CasoEntrada{"ValidBarcode", kBoleto, false, nullptr},
        CasoEntrada{"ValidLine", kLinha, true, nullptr},
        CasoEntrada{"LineWithOnlyTheGeneralDigitWrong", "34192220090000556638551012140003179060000100000", true, kDvLinha},
        CasoEntrada{"LineWithAFieldDigitWrong", "34192220080000556638551012140003679060000100000", true, kDvLinha},
        CasoEntrada{"BarcodeWithWrongGeneralDigit", "34195790600001000002220000005566385101214000", false, kDvBarra},
        CasoEntrada{"BarcodeOf45Digits", "341967906000010000022200000055663851012140000", false, kQtdBarra},
        CasoEntrada{"BarcodeOf43Digits", "3419679060000100000222000000556638510121400", false, kQtdBarra},
        CasoEntrada{"BarcodeWithALetter", "3419679060000100000222000000556638510121400A", false, kQtdBarra},
        CasoEntrada{"LineOf46Digits", "3419222009000055663855101214000367906000010000", true, kQtdLinha},
        CasoEntrada{"LineWithALetter", "3419222009000055663855101214000367906000010000X", true, kQtdLinha}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(LinhaDigitavel, RebuildsTheBarcodeWithoutTheFieldDigits) {
    EXPECT_EQ(pagar::LinhaDigitavelParaCodBarra(kLinha), kBoleto);
    EXPECT_EQ(pagar::LinhaDigitavelParaCodBarra("123"), "");
}

bool SoValor(const std::string& coluna) { return coluna == "VALOR_DOCUMENTO"; }

TEST(DistribuiCodBarra, ValueReadAsCentsAndPiecesOfOneColumnJoinedInOrder) {
    // Rows given out of order: ORDEM decides.
    const std::vector<CampoBoleto> config{{2, "CAMPO_LIVRE", "Livre 2", 30, 5},
                                          {3, "VALOR_DOCUMENTO", "Valor", 10, 10},
                                          {1, "CAMPO_LIVRE", "Livre 1", 20, 3},
                                          {4, "CODIGO_BANCO_BOLETO", "Banco", 1, 3}};
    const std::string entrada = std::string("341") + "900000" + "0000150050" + "XAB" + "CDEFGHI" + "JKLMN" + "OP";
    const auto r = pagar::DistribuiCodBarra(entrada, config, SoValor);
    ASSERT_TRUE(r.erro.empty()) << r.erro;
    ASSERT_EQ(r.colunas.size(), 3u);
    EXPECT_EQ(r.colunas[0].first, "CAMPO_LIVRE");
    EXPECT_EQ(r.colunas[0].second.AsString(), "XABJKLMN");
    EXPECT_EQ(r.colunas[1].first, "VALOR_DOCUMENTO");
    EXPECT_DOUBLE_EQ(r.colunas[1].second.AsFloat(), 1500.50);
    EXPECT_EQ(r.colunas[2].second.AsString(), "341");
}

TEST(DistribuiCodBarra, SecondPieceOfADecimalColumnFollowsItsValue) {
    const std::vector<CampoBoleto> config{{1, "VALOR_DOCUMENTO", "", 1, 3}, {2, "VALOR_DOCUMENTO", "", 4, 2}};
    const auto r = pagar::DistribuiCodBarra("15007", config, SoValor);
    ASSERT_TRUE(r.erro.empty()) << r.erro;
    ASSERT_EQ(r.colunas.size(), 1u);
    EXPECT_EQ(r.colunas[0].second.AsString(), "1,507");
}

TEST(DistribuiCodBarra, ShortEntryNamesTheExtentAndWritesNothing) {
    const std::vector<CampoBoleto> config{{1, "CAMPO_LIVRE", "", 1, 10}, {2, "NOSSO_NUMERO", "", 40, 8}};
    const auto r = pagar::DistribuiCodBarra(kBoleto, config, SoValor);
    EXPECT_TRUE(r.colunas.empty());
    EXPECT_EQ(r.erro,
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
              "Existem campos parametrizados que vão até a posição 47 e o código de barras informado possui apenas 44 "
              "posições.");
}

TEST(DistribuiCodBarra, ValuePieceThatIsNoNumberRefusesBeforeAnyColumnIsCleared) {
    const std::vector<CampoBoleto> config{{1, "CAMPO_LIVRE", "", 1, 4}, {2, "VALOR_DOCUMENTO", "", 5, 4}};
    const auto r = pagar::DistribuiCodBarra("3419AB12", config, SoValor);
    EXPECT_TRUE(r.colunas.empty());
    EXPECT_NE(r.erro.find("AB12"), std::string::npos) << r.erro;
}

TEST(DistribuiCodBarra, NoConfigurationDistributesNothing) {
    const auto r = pagar::DistribuiCodBarra(kBoleto, {}, SoValor);
    EXPECT_TRUE(r.colunas.empty());
    EXPECT_TRUE(r.erro.empty());
}

double Dia(int a, int m, int d) { return core::DateTime::FromDate(a, m, d).Value(); }

TEST(CodBarFEBRABAN, Modulo10BillGivesValueDueDateAndBlocks) {
    const auto r = pagar::DecompoeCodBarFEBRABAN("82620000001234500012025063012345678901234567", Dia(2025, 6, 1));
    ASSERT_TRUE(r.codigo.has_value()) << r.erro;
    EXPECT_DOUBLE_EQ(r.codigo->Valor, 123.45);
    EXPECT_DOUBLE_EQ(r.codigo->DataVencimento, Dia(2025, 6, 30));
    EXPECT_EQ(r.codigo->blocos,
              (std::array<std::string, 4>{"826200000014", "234500012021", "506301234569", "789012345672"}));
}

TEST(CodBarFEBRABAN, Modulo11BillPasses) {
    const auto r = pagar::DecompoeCodBarFEBRABAN("82830000001234500012025063012345678901234567", Dia(2025, 6, 1));
    ASSERT_TRUE(r.codigo.has_value()) << r.erro;
    EXPECT_EQ(r.codigo->blocos[0], "828300000015");
}

TEST(CodBarFEBRABAN, DateBeforeTheIssueIsNoDueDate) {
    const char* conta = "82620000001234500012025063012345678901234567";
    EXPECT_TRUE(pagar::PossuiVencimentoCodBarra(conta, Dia(2025, 6, 30)));
    EXPECT_FALSE(pagar::PossuiVencimentoCodBarra(conta, Dia(2025, 7, 1)));
    const auto r = pagar::DecompoeCodBarFEBRABAN(conta, Dia(2025, 7, 1));
    ASSERT_TRUE(r.codigo.has_value());
    EXPECT_EQ(r.codigo->DataVencimento, 0);
}

struct CasoConta {
    const char* nome;
    const char* codigo;
    const char* erro;
};

class ContaRecusada : public ::testing::TestWithParam<CasoConta> {};

TEST_P(ContaRecusada, WithItsMessage) {
    const auto r = pagar::DecompoeCodBarFEBRABAN(GetParam().codigo, Dia(2025, 1, 1));
    EXPECT_FALSE(r.codigo.has_value());
    EXPECT_EQ(r.erro, GetParam().erro);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContaRecusada,
    ::testing::Values(
        CasoConta{"UnknownValueIdentifier", "81510000001234500012025063012345678901234567",
                  "Atenção! Código de Barra Incorreto!"},
        CasoConta{"FortyThreeDigits", "8263000000123450001202506301234567890123456", "Atenção! Código de Barra Incorreto!"},
        CasoConta{"LetterInside", "826100000012345000120250630123456789012345A7", "Atenção! Código de Barra Incorreto!"},
        CasoConta{"NotACollectionProduct", "32620000001234500012025063012345678901234567",
                  "Atenção! Código de Barra Incorreto!"},
        CasoConta{"FortyFiveDigits", "826200000012345000120250630123456789012345670",
                  "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        CasoConta{"WrongGeneralDigit", "82630000001234500012025063012345678901234567",
                  "Atenção! Dígito Verificador não confere!"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoBloco {
    const char* nome;
    const char* bloco1;
    const char* bloco;
    int numero;
    const char* erro;
};

class BlocoLinha : public ::testing::TestWithParam<CasoBloco> {};

TEST_P(BlocoLinha, ChecksEachBlockAsItIsLeft) {
    const CasoBloco& c = GetParam();
    const auto erro = pagar::ConfereBlocoLinha(c.bloco1, c.bloco, c.numero);
    if (!c.erro) {
        EXPECT_FALSE(erro.has_value()) << *erro;
    } else {
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, c.erro);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BlocoLinha,
    ::testing::Values(
        CasoBloco{"FirstBlock", "826200000014", "826200000014", 1, nullptr},
        CasoBloco{"LastBlockModulo10", "826200000014", "789012345672", 4, nullptr},
        CasoBloco{"SecondBlockModulo11", "828300000015", "234500012021", 2, nullptr},
        CasoBloco{"EmptyBlockIsLeftAlone", "", "", 2, nullptr},
        CasoBloco{"WrongBlockDigit", "826200000014", "789012345673", 4, "Atenção! Dígito Verificardo não confere!"},
        CasoBloco{"ShortBlock", "826200000014", "78901234567", 4,
                  "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
        CasoBloco{"SecondBeforeFirst", "", "234500012021", 2,
                  "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."},
        CasoBloco{"LetterInABlock", "826200000014", "78901234567A", 4, "Atenção! Código de Barra Incorreto!"}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
