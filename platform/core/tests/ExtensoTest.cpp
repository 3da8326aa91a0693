#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/core/Extenso.h"

namespace {

struct Caso {
    double valor;
    const char* texto;
};

template <class E, size_t N>
void Confere(E& extenso, const Caso (&casos)[N]) {
    for (const auto& c : casos) {
        extenso.SetValor(c.valor);
        EXPECT_EQ(extenso.Texto(), c.texto) << c.valor;
    }
}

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
    Confere(extenso, casos);
}

TEST(Extenso, BlankCurrencyNamesSpellPlainNumbers) {
    core::Extenso extenso;
    extenso.Moeda = extenso.MoedaPlural = extenso.Centavo = extenso.CentavoPlural = "";
    const Caso casos[] = {{0, "zero"}, {21, "vinte e um"}, {1000, "mil"}, {16, "dezesseis"}, {2.5, "dois e cinquenta"}};
    Confere(extenso, casos);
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

TEST(ExtensoEspanhol, GuaraniesAndCentimos) {
    const Caso casos[] = {
        {0, "cero guaraníes"},
        {1, "un guaraní"},
        {2, "dos guaraníes"},
        {0.01, "un céntimo"},
        {0.21, "veintiún céntimos"},
        {1.05, "un guaraní con cinco céntimos"},
        {15, "quince guaraníes"},
        {16, "dieciséis guaraníes"},
        {21, "veintiún guaraníes"},
        {22, "veintidós guaraníes"},
        {31, "treinta y un guaraníes"},
        {45.5, "cuarenta y cinco guaraníes con cincuenta céntimos"},
        {100, "cien guaraníes"},
        {101, "ciento un guaraníes"},
        {115, "ciento quince guaraníes"},
        {500, "quinientos guaraníes"},
        {777, "setecientos setenta y siete guaraníes"},
        {999, "novecientos noventa y nueve guaraníes"},
        {1000, "mil guaraníes"},
        {1001, "mil un guaraníes"},
        {1500, "mil quinientos guaraníes"},
        {2000, "dos mil guaraníes"},
        {21000, "veintiún mil guaraníes"},
        {100000, "cien mil guaraníes"},
        {101000, "ciento un mil guaraníes"},
        {1000000, "un millón de guaraníes"},
        {1000001, "un millón un guaraníes"},
        {2500000, "dos millones quinientos mil guaraníes"},
        {21000000, "veintiún millones de guaraníes"},
        {1000000000, "mil millones de guaraníes"},
        {1234567.89,
         "un millón doscientos treinta y cuatro mil quinientos sesenta y siete guaraníes con ochenta y nueve céntimos"},
        {2000000000000, "dos billones de guaraníes"},
        {999999999999.99, "novecientos noventa y nueve mil novecientos noventa y nueve millones novecientos noventa y "
                          "nueve mil novecientos noventa y nueve guaraníes con noventa y nueve céntimos"},
        {3001000000000, "tres billones mil millones de guaraníes"},
        {-3.5, "tres guaraníes con cincuenta céntimos"},
        {17.999, "dieciocho guaraníes"},
    };
    core::ExtensoEspanhol extenso;
    Confere(extenso, casos);
}

TEST(ExtensoEspanhol, PlainNumbersKeepTheirFullOneAndTheLimitHolds) {
    core::ExtensoEspanhol extenso;
    extenso.Moeda = extenso.MoedaPlural = extenso.Centavo = extenso.CentavoPlural = "";
    const Caso casos[] = {{0, "cero"}, {1, "uno"}, {21, "veintiuno"}, {41, "cuarenta y uno"}, {21000, "veintiún mil"},
                          {2.5, "dos con cincuenta"}};
    Confere(extenso, casos);
    extenso.SetValor(1e15);
    EXPECT_THROW(extenso.Texto(), core::Exception);
    EXPECT_THROW(core::NumeroPorExtensoEspanhol(-1), core::Exception);
}

}  // namespace
