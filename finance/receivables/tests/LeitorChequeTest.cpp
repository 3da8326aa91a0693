// The cheque reader's line split and port settings.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/LeitorCheque.h"

namespace leitor_cheque_test {

using receber::AjustesPorta;
using receber::BitsParada;
using receber::CamposCmc7;
using receber::ControleFluxo;
using receber::Paridade;

struct CasoLinha {
    const char* nome;
    const char* linha;
    CamposCmc7 campos;
};

class LinhaCmc7 : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(LinhaCmc7, FieldsAtTheirPlaces) {
    const CamposCmc7 c = receber::DivideCmc7(GetParam().linha);
    const CamposCmc7& e = GetParam().campos;
    EXPECT_EQ(c.banco, e.banco);
    EXPECT_EQ(c.agencia, e.agencia);
    EXPECT_EQ(c.cheque, e.cheque);
    EXPECT_EQ(c.conta, e.conta);
    EXPECT_EQ(c.codigoBarra, e.codigoBarra);
}

// The three check digits of each full line follow the modulo-10 rule (bank and agency at
// place 19, clearing, number and type at place 8, account at place 30), confirmed with an
// independent Luhn implementation.
INSTANTIATE_TEST_SUITE_P(
    LeitorCheque, LinhaCmc7,
    ::testing::Values(
        CasoLinha{"ItauWithSymbols", "<34104311<0180001235>500000771204:",
                  {"341", "0431", "000123", "077120", "341043110180001235500000771204"}},
        CasoLinha{"BancoDoBrasilWithSymbols", "<00132760<0188500315>100000450213:",
                  {"001", "3276", "850031", "045021", "001327600188500315100000450213"}},
        CasoLinha{"BradescoTypedWithoutSymbols", "237199960180045675000123456782",
                  {"237", "1999", "004567", "345678", "237199960180045675000123456782"}},
        CasoLinha{"ReaderFramingRemoved", "!<34104311?<0180001235>500000771204:",
                  {"341", "0431", "000123", "077120", "341043110180001235500000771204"}},
        CasoLinha{"StrayBlankShiftsTheFields", "<3410 4311<0180001235>500000771204:",
                  {"341", "0 43", "800012", "007712", "3410 4311018000123550000077120" "4"}},
        CasoLinha{"ShortLineGivesShortFields", "<34104311<01800",
                  {"341", "0431", "00", "", "3410431101800"}},
        CasoLinha{"Empty", "", {"", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoPorta {
    const char* nome;
    double velocidade, dados, parada;
    const char* paridade;
    const char* fluxo;
    AjustesPorta esperado;
};

AjustesPorta Porta(int velocidade, int dados, BitsParada parada, Paridade paridade, ControleFluxo fluxo) {
    AjustesPorta a;
    a.porta = "COM1";
    a.velocidade = velocidade;
    a.bitsDados = dados;
    a.bitsParada = parada;
    a.paridade = paridade;
    a.fluxo = fluxo;
    return a;
}

class ParametrosPorta : public ::testing::TestWithParam<CasoPorta> {};

TEST_P(ParametrosPorta, WorkstationSettingsOverTheCurrentOnes) {
    const CasoPorta& c = GetParam();
    AjustesPorta atual;  // 2400 baud, 7 bits, one stop bit, no parity, no flow control
    atual.fluxo = ControleFluxo::Software;
    const AjustesPorta r = receber::AplicaParametrosPorta(atual, "COM1", c.velocidade, c.dados, c.parada, c.paridade, c.fluxo);
    EXPECT_EQ(r.porta, "COM1");
    EXPECT_EQ(r.velocidade, c.esperado.velocidade);
    EXPECT_EQ(r.bitsDados, c.esperado.bitsDados);
    EXPECT_EQ(r.bitsParada, c.esperado.bitsParada);
    EXPECT_EQ(r.paridade, c.esperado.paridade);
    EXPECT_EQ(r.fluxo, c.esperado.fluxo);
}

INSTANTIATE_TEST_SUITE_P(
    LeitorCheque, ParametrosPorta,
    ::testing::Values(
        CasoPorta{"AllKnown", 9600, 8, 1, "Par", "Hardware",
                  Porta(9600, 8, BitsParada::Um, Paridade::Par, ControleFluxo::Hardware)},
        CasoPorta{"OneAndAHalfStopOddNoFlow", 38400, 5, 1.5, "Ímpar", "Nenhum",
                  Porta(38400, 5, BitsParada::UmEMeio, Paridade::Impar, ControleFluxo::Nenhum)},
        CasoPorta{"UnknownRateSizeAndFlowKeepTheCurrent", 115200, 9, 2, "Marca", "RTS",
                  Porta(2400, 7, BitsParada::Dois, Paridade::Marca, ControleFluxo::Software)},
        CasoPorta{"OtherStopBitsAreTwoOtherParityIsSpace", 4800, 6, 0, "Qualquer", "Software",
                  Porta(4800, 6, BitsParada::Dois, Paridade::Espaco, ControleFluxo::Software)},
        CasoPorta{"NoParity", 14400, 7, 1, "Nenhum", "Nenhum",
                  Porta(14400, 7, BitsParada::Um, Paridade::Nenhuma, ControleFluxo::Nenhum)}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoTextos {
    const char* nome;
    AjustesPorta ajustes;
    const char* velocidade;
    const char* dados;
    const char* parada;
    const char* paridade;
    const char* fluxo;
};

class TextosDialogoPorta : public ::testing::TestWithParam<CasoTextos> {};

TEST_P(TextosDialogoPorta, ShownAndReadBackUnchanged) {
    const CasoTextos& c = GetParam();
    const receber::TextosPorta t = receber::TextosDaPorta(c.ajustes);
    EXPECT_EQ(t.porta, "COM1");
    EXPECT_EQ(t.velocidade, c.velocidade);
    EXPECT_EQ(t.bitsDados, c.dados);
    EXPECT_EQ(t.bitsParada, c.parada);
    EXPECT_EQ(t.paridade, c.paridade);
    EXPECT_EQ(t.fluxo, c.fluxo);
    AjustesPorta outra;  // every setting different from the cases'
    outra.porta = "/dev/ttyUSB0";
    outra.velocidade = 2400;
    const AjustesPorta lido = receber::AjustesDosTextos(outra, t);
    EXPECT_EQ(lido.porta, "COM1");
    EXPECT_EQ(lido.velocidade, c.ajustes.velocidade);
    EXPECT_EQ(lido.bitsDados, c.ajustes.bitsDados);
    EXPECT_EQ(lido.bitsParada, c.ajustes.bitsParada);
    EXPECT_EQ(lido.paridade, c.ajustes.paridade);
    EXPECT_EQ(lido.fluxo, c.ajustes.fluxo);
}

INSTANTIATE_TEST_SUITE_P(
    LeitorCheque, TextosDialogoPorta,
    ::testing::Values(CasoTextos{"EvenHardware", Porta(9600, 8, BitsParada::Um, Paridade::Par, ControleFluxo::Hardware), "9600",
                                 "8", "1", "Par", "Hardware"},
                      CasoTextos{"OneAndAHalfOddSoftware",
                                 Porta(38400, 5, BitsParada::UmEMeio, Paridade::Impar, ControleFluxo::Software), "38400", "5",
                                 "1,5", "Ímpar", "Software"},
                      CasoTextos{"TwoStopMarkNoFlow", Porta(4800, 6, BitsParada::Dois, Paridade::Marca, ControleFluxo::Nenhum),
                                 "4800", "6", "2", "Marca", "Nenhum"},
                      CasoTextos{"SpaceParity", Porta(14400, 7, BitsParada::Um, Paridade::Espaco, ControleFluxo::Nenhum),
                                 "14400", "7", "1", "Espaço", "Nenhum"},
                      CasoTextos{"NoParity", Porta(19200, 8, BitsParada::Dois, Paridade::Nenhuma, ControleFluxo::Hardware),
                                 "19200", "8", "2", "Nenhum", "Hardware"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
