// The barcode reader's settings from the peripheral row, and where a scanned code goes.
#include <gtest/gtest.h>

#include "finance/payables/LeitorCodBarras.h"

namespace leitor_cod_barras_test {

using pagar::BitsParada;
using pagar::ConfiguracaoLeitor;
using pagar::ParametroLeitor;

ParametroLeitor Linha(const char* porta, double taxa, double dados, double parada, const char* paridade,
                      const char* fluxo) {
    return ParametroLeitor{core::Variant(std::string(porta)), core::Variant(taxa), core::Variant(dados),
                           core::Variant(parada), core::Variant(std::string(paridade)), core::Variant(std::string(fluxo))};
}

TEST(ParametroLeitor, UnderstoodValuesAreTaken) {
    const ConfiguracaoLeitor c = pagar::AplicaParametroLeitor({}, Linha("COM4", 14400, 7, 1.5, "Ímpar", "Software"));
    EXPECT_EQ(c.porta, "COM4");
    EXPECT_EQ(c.bitsPorSegundo, 14400);
    EXPECT_EQ(c.bitsDados, 7);
    EXPECT_EQ(c.bitsParada, BitsParada::UmEMeio);
    EXPECT_EQ(c.paridade, os::Parity::Odd);
    EXPECT_EQ(c.controleFluxo, os::FlowControl::Software);
}

TEST(ParametroLeitor, OthersKeepWhatWasSetButStopBitsAndParity) {
    ConfiguracaoLeitor antes;
    antes.bitsPorSegundo = 4800;
    antes.bitsDados = 6;
    antes.controleFluxo = os::FlowControl::None;
    const ConfiguracaoLeitor c = pagar::AplicaParametroLeitor(antes, Linha("COM2", 115200, 9, 0, "par", "Xon"));
    EXPECT_EQ(c.bitsPorSegundo, 4800);
    EXPECT_EQ(c.bitsDados, 6);
    EXPECT_EQ(c.bitsParada, BitsParada::Dois);
    EXPECT_EQ(c.paridade, os::Parity::Space);
    EXPECT_EQ(c.controleFluxo, os::FlowControl::None);
    EXPECT_EQ(pagar::AplicaParametroLeitor({}, Linha("COM2", 9600, 8, 2, "Par", "Nenhum")).bitsParada, BitsParada::Dois);
    EXPECT_EQ(pagar::AplicaParametroLeitor({}, Linha("COM2", 9600, 8, 1, "Par", "Nenhum")).paridade, os::Parity::Even);
}

struct CasoEntrada {
    const char* nome;
    int banco;
    const char* modalidade;
    const char* leiaute;
    const char* entrada;  // nullptr: the reader has nowhere to write
};

class EntradaLeitor : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradaLeitor, ByBankMethodAndLayout) {
    const CasoEntrada& c = GetParam();
    const auto e = pagar::EntradaDoLeitor(c.banco, c.modalidade, c.leiaute);
    if (!c.entrada) {
        EXPECT_FALSE(e.has_value()) << *e;
    } else {
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(*e, c.entrada);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaLeitor,
    ::testing::Values(CasoEntrada{"SantanderBill", 33, "11", "CNAB 240", "edtCodBarraSantanderCtaTriComCodigoBarra"},
                      CasoEntrada{"SantanderSlip", 33, "01", "CNAB 240", "edtCodBarSantander"},
                      CasoEntrada{"BradescoCnab240Bill", 237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
                      CasoEntrada{"BradescoCnab240Slip", 237, "31", "CNAB 240", "edtCodBarBradesco"},
                      CasoEntrada{"BradescoOtherLayoutEvenForBills", 237, "11", "CNAB 500", "ed_Codigo_Barra"},
                      CasoEntrada{"ItauBillGoesToTheSlipEntry", 341, "11", "CNAB 240", "edtCodBarItau"},
                      CasoEntrada{"SicoobBill", 756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
                      CasoEntrada{"NoBank", 0, "01", "", nullptr},
                      CasoEntrada{"UnknownBank", 104, "31", "", nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
