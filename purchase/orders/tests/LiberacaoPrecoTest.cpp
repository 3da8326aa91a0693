// The price caps of a lot's rows before its release: quotas by payment form, released
// prices, and the state the order's items get.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "purchase/orders/LiberacaoPreco.h"

namespace {

struct CasoLiberacao {
    const char* nome;
    ChavesLiberacaoPreco chaves;
    std::vector<LinhaPrecoLote> linhas;
    std::optional<CotaPreco> cota;
    std::map<std::string, double> liberado;  // by payment form
    std::string aviso;
    std::string marca;
    size_t linha;
};

class TetoPreco : public ::testing::TestWithParam<CasoLiberacao> {};

TEST_P(TetoPreco, CapsThePricesAndMarksTheItems) {
    const CasoLiberacao& c = GetParam();
    const ResultadoLiberacaoPreco r = AvaliaLiberacaoPreco(
        c.chaves, c.linhas, [&](const LinhaPrecoLote&) { return c.cota; },
        [&](const LinhaPrecoLote&, const std::string& forma) -> std::optional<double> {
            auto i = c.liberado.find(forma);
            if (i == c.liberado.end()) return std::nullopt;
            return i->second;
        });
    EXPECT_TRUE(r.verifica);
    EXPECT_EQ(r.aviso, c.aviso);
    EXPECT_EQ(r.marca, c.marca);
    if (!c.aviso.empty()) {
        EXPECT_EQ(r.linha, c.linha);
    }
}

// Switches: price release in use; quota checked by the "F" method.
ChavesLiberacaoPreco ComLiberacao(int avista, int aprazo) { return {0, 1, "", avista, aprazo}; }
ChavesLiberacaoPreco ComCota(int avista, int aprazo) { return {1, 0, "F", avista, aprazo}; }
// Negotiated 300, calculated 300, adjusted as given.
LinhaPrecoLote Linha(double ajustado, double negociado = 300) { return {1, 1, negociado, 300, ajustado}; }

INSTANTIATE_TEST_SUITE_P(
    Tabela, TetoPreco,
    ::testing::Values(
        CasoLiberacao{"NoPaymentFormNoMark", ComLiberacao(0, 0), {Linha(310)}, std::nullopt, {},
                      "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!", "", 0},
        CasoLiberacao{"AdjustedNotAboveCalculatedPasses", ComLiberacao(1, 0), {Linha(300)}, std::nullopt, {}, "", "L", 0},
        CasoLiberacao{"AboveCalculatedWithoutReleaseNeedsOne", ComLiberacao(1, 0), {Linha(300), Linha(300.01)},
                      std::nullopt, {}, "É Necessário Fazer a Liberação de Preço para este Lote!", "A", 1},
        CasoLiberacao{"CashReleaseCovers", ComLiberacao(1, 0), {Linha(310)}, std::nullopt, {{"VI", 310}}, "", "L", 0},
        CasoLiberacao{"CashReleaseExceeded", ComLiberacao(1, 0), {Linha(1310)}, std::nullopt, {{"VI", 1305.5}},
                      "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 1.305,50", "A", 0},
        CasoLiberacao{"TermReleaseExceeded", ComLiberacao(0, 1), {Linha(310)}, std::nullopt, {{"VI", 400}, {"PR", 305}},
                      "Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é 305,00", "A", 0},
        CasoLiberacao{"BothFormsAreCheckedAsCash", ComLiberacao(1, 1), {Linha(310)}, std::nullopt,
                      {{"VI", 320}, {"PR", 305}}, "", "L", 0},
        CasoLiberacao{"NoQuotaForTheDay", ComCota(1, 0), {Linha(300)}, std::nullopt, {},
                      "Não Existe Cota Cadastrada para esta Data!", "A", 0},
        CasoLiberacao{"NegotiatedAboveCashQuota", ComCota(1, 0), {Linha(300, 1300.5)}, CotaPreco{1300, 1400}, {},
                      "O Valor Negociado Ultrapassa o valor da cota 1.300,00 !", "A", 0},
        CasoLiberacao{"TermOrderAgainstTermQuota", ComCota(0, 1), {Linha(300, 305)}, CotaPreco{320, 300}, {},
                      "O Valor Negociado Ultrapassa o valor da cota 300,00 !", "A", 0},
        CasoLiberacao{"BetweenCalculatedAndQuotaPasses", ComCota(1, 0), {Linha(310)}, CotaPreco{320, 0}, {}, "", "L", 0},
        CasoLiberacao{"AboveQuotaWithoutReleaseNeedsOne", ComCota(1, 0), {Linha(325)}, CotaPreco{320, 0}, {},
                      "É Necessário Fazer a Liberação de Preço para este Lote!", "A", 0}),
    [](const ::testing::TestParamInfo<CasoLiberacao>& i) { return std::string(i.param.nome); });

TEST(LiberacaoPreco, SwitchesOffLeaveTheLotUnchecked) {
    int lidas = 0;
    const ResultadoLiberacaoPreco r = AvaliaLiberacaoPreco(
        {1, 0, "P", 1, 0}, {Linha(900)}, [&](const LinhaPrecoLote&) -> std::optional<CotaPreco> { ++lidas; return {}; },
        [&](const LinhaPrecoLote&, const std::string&) -> std::optional<double> { ++lidas; return {}; });
    EXPECT_FALSE(r.verifica);
    EXPECT_EQ(r.marca, "");
    EXPECT_EQ(lidas, 0);
}

}  // namespace
