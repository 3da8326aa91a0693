#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Extenso.h"

namespace {

struct Caso {
    double valor;
    const char* texto;
};

TEST(Extenso, ReaisAndCentavos) {
    const Caso casos[] = {
        {0, "zero reais"},
        {1, "um real"},
        {2, "dois reais"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {1.05, "um real e cinco centavos"},
        {15.1, "quinze reais e dez centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {999, "novecentos e noventa e nove reais"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1250.75, "mil, duzentos e cinquenta reais e setenta e cinco centavos"},
        {21000, "vinte e um mil reais"},
        {1000000, "um milhão de reais"},
        {1000000.01, "um milhão de reais e um centavo"},
        {1001000, "um milhão e mil reais"},
        {2500000, "dois milhões e quinhentos mil reais"},
        {3000000000, "três bilhões de reais"},
        {1234567.89,
         "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {999999999999.99,
         "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e nove mil, "
         "novecentos e noventa e nove reais e noventa e nove centavos"},
        {-3.5, "três reais e cinquenta centavos"},
        {17.999, "dezoito reais"},
    };
    core::Extenso extenso;
    for (const auto& c : casos) {
        extenso.SetValor(c.valor);
        EXPECT_EQ(extenso.Texto(), c.texto) << c.valor;
    }
}

TEST(Extenso, BlankCurrencyNamesSpellPlainNumbers) {
    core::Extenso extenso;
    extenso.Moeda = extenso.MoedaPlural = extenso.Centavo = extenso.CentavoPlural = "";
    const Caso casos[] = {{0, "zero"}, {21, "vinte e um"}, {1000, "mil"}, {16, "dezesseis"}, {2.5, "dois e cinquenta"}};
    for (const auto& c : casos) {
        extenso.SetValor(c.valor);
        EXPECT_EQ(extenso.Texto(), c.texto) << c.valor;
    }
}

TEST(Extenso, OtherCurrencyNamesAndTheLimit) {
    core::Extenso extenso;
    extenso.Moeda = "dólar";
    extenso.MoedaPlural = "dólares";
    extenso.SetValor(2000000.01);
    EXPECT_EQ(extenso.Texto(), "dois milhões de dólares e um centavo");
    extenso.SetValor(1e15);
    EXPECT_THROW(extenso.Texto(), core::Exception);
}

}  // namespace
