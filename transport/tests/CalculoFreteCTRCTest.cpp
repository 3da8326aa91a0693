// The bill's freight arithmetic and observation texts.
#include <gtest/gtest.h>

#include <string>

#include "transport/CalculoFreteCTRC.h"

namespace calculo_frete_ctrc_test {

TEST(CalculoFreteCTRC, ValorDoFretePeloPesoArredondaUmaVez) {
    struct Caso {
        double peso, tonelada, valor;
    };
    const Caso casos[] = {
        {1005.1, 1.00, 1.01},    // 1.0051: rounding to 3 places first would lose the cent
        {12500, 150.00, 1875.00},
        {1000, 0.125, 0.12},     // an exact half goes to the even cent
        {1000, 0.135, 0.14},
        {0.4, 10.00, 0.00},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(frete_ctrc::ValorFretePorPeso(c.peso, c.tonelada), c.valor) << c.peso << " a " << c.tonelada;
}

TEST(CalculoFreteCTRC, TotalSomaOIcmsSoQuandoOTomadorOPaga) {
    const frete_ctrc::ComposicaoFrete c{1875.00, 10.00, 5.50, 85.40, 4.10, 235.25};
    const frete_ctrc::TotaisFrete sem = frete_ctrc::CalculaTotaisFrete(c, false);
    EXPECT_DOUBLE_EQ(sem.base, 1980.00);
    EXPECT_DOUBLE_EQ(sem.total, 1980.00);
    const frete_ctrc::TotaisFrete com = frete_ctrc::CalculaTotaisFrete(c, true);
    EXPECT_DOUBLE_EQ(com.base, 1980.00);
    EXPECT_DOUBLE_EQ(com.total, 2215.25);
}

TEST(CalculoFreteCTRC, IcmsSoComBaseEAliquotaInformadas) {
    struct Caso {
        const char* base;
        const char* aliquota;
        bool calcula;
        double icms;
    };
    const Caso casos[] = {
        {"1.960,40", "12,00", true, 235.248},  // not rounded here
        {"1.960,40", "0,00", false, 0},
        {"0,00", "12,00", false, 0},
        {"", "12,00", false, 0},
        {"1.960,40", "", false, 0},
    };
    for (const Caso& c : casos) {
        const auto icms = frete_ctrc::IcmsDoFrete(c.base, c.aliquota);
        ASSERT_EQ(icms.has_value(), c.calcula) << c.base << " / " << c.aliquota;
        if (c.calcula) {
            EXPECT_NEAR(*icms, c.icms, 1e-9);
        }
    }
}

TEST(CalculoFreteCTRC, ObservacaoPadraoCabeEm92Caracteres) {
    EXPECT_TRUE(frete_ctrc::CabeObservacaoPadrao(std::string(92, 'A')));
    EXPECT_FALSE(frete_ctrc::CabeObservacaoPadrao(std::string(93, 'A')));
    // characters, not bytes
    std::string acentos;
    for (int i = 0; i < 92; ++i) acentos += "Ç";
    EXPECT_TRUE(frete_ctrc::CabeObservacaoPadrao(acentos));
}

TEST(CalculoFreteCTRC, CondicaoEspecialSoParaNotaPropria) {
    EXPECT_EQ(frete_ctrc::CondicaoEspecialTransporte("CONGELADO", 1), "MANTER CONGELADO DE -25C A -15C ");
    EXPECT_EQ(frete_ctrc::CondicaoEspecialTransporte("RESFRIADO", 1), "MANTER RESFRIADO DE 0C A 5C ");
    EXPECT_EQ(frete_ctrc::CondicaoEspecialTransporte("CONGELADO", 0), "");
    EXPECT_EQ(frete_ctrc::CondicaoEspecialTransporte("", 1), "");
}

TEST(CalculoFreteCTRC, ObservacaoDeSubcontratacaoSemEspacoAntes) {
    EXPECT_EQ(frete_ctrc::ObservacaoTransporteSubcontratado("CARGA RESFRIADA.", "TRANSPORTES PANTANAL LTDA", "SCANIA",
                                                            "QRT7730", "MS"),
              "CARGA RESFRIADA.TRANSPORTE SUBCONTRATADO COM TRANSPORTES PANTANAL LTDA, PROPRIETARIA DO VEICULO MARCA "
              "SCANIA, PLACA QRT7730, UF MS");
}

}  // namespace calculo_frete_ctrc_test
