#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "finance/slips/gbBancos.h"
#include "finance/slips/gbCobranca.h"
#include "platform/core/Errors.h"

namespace {

core::DateTime D(int y, int m, int d) { return core::DateTime::FromDate(y, m, d); }

// A title of the given bank filled from "name=value" pairs ('_' stands for a blank).
void Preenche(TgbTitulo& t, const std::string& banco, const std::string& campos) {
    std::map<std::string, std::string> v;
    std::istringstream in(campos);
    for (std::string par; in >> par;) {
        auto eq = par.find('=');
        std::string valor = par.substr(eq + 1);
        for (char& c : valor)
            if (c == '_') c = ' ';
        v[par.substr(0, eq)] = valor;
    }
    TgbContaBancaria& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = v["ag"];
    c.DigitoAgencia = v["digAg"];
    c.PostoAgencia = v["posto"];
    c.NumeroConta = v["conta"];
    c.DigitoConta = v["digConta"];
    c.BancoCorrespondente = v["corr"];
    c.CodigoAgenciaCorrespondente = v["agCorr"];
    c.TipoContrato = v["tipoCtr"];
    c.NumeroContrato = v["numCtr"];
    c.DigitoContrato = v["digCtr"];
    t.Carteira = v["cart"];
    t.NossoNumero = v["nn"];
    t.Cedente.CodigoCedente = v["ced"];
    t.Cedente.DigitoCodigoCedente = v["digCed"];
    t.Cedente.CodigoConvenio = v["conv"];
    t.Cedente.CodigoEmpresaBanco = v["empresa"];
    t.Cedente.Cedente7posicoes = v["ced7"] == "1";
    t.CobrancaRegistrada = v["reg"] == "0" ? 0 : 1;
    t.DataJuliana = v["juliana"];
    t.Parcela = v["parcela"];
    t.DataVencimento = D(2024, 3, 15);
    t.ValorDocumento = 1234.56;
}

struct CasoBanco {
    const char* banco;
    const char* campos;
    const char* digito;
    const char* campoLivre;
    const char* codigoBarra;
    const char* linhaDigitavel;
};

// One slip per rule set (two where a switch changes the rule), due 15/03/2024, 1.234,56.
const CasoBanco kCasos[] = {
    {"001", "ag=3064 digAg=2 conta=12345 digConta=6 cart=18 nn=12345 ced=1234567 digCed=8 conv=1234567", "5",
     "0000000000000000001234518", "00198965600001234560000000000000000001234518",
     "00190.00009 00000.000000 00012.345187 8 96560000123456"},
    {"001", "ag=3064 digAg=2 conta=12345 digConta=6 cart=18 nn=12345 ced=12345678 digCed=8 conv=123456", "5",
     "0000001234530641234567818", "00191965600001234560000001234530641234567818",
     "00190.00009 01234.530648 12345.678184 1 96560000123456"},
    {"004", "ag=0261 digAg=5 conta=0012345 digConta=4 cart=21 nn=1234567 ced=1234567 digCed=0", "9",
     "0261001234541234567921000", "00499965600001234560261001234541234567921000",
     "00490.26107 01234.541231 45679.210000 9 96560000123456"},
    {"021", "ag=0123 digAg=4 conta=12345678901 digConta=2 cart=11 nn=12345678 ced=00001234567 digCed=5", "90",
     "1234567823456789012402178", "02193965600001234561234567823456789012402178",
     "02191.23452 67823.456784 90124.021784 3 96560000123456"},
    {"033", "ag=1234 digAg=0 conta=0123456 digConta=7 cart=101 nn=12345678 ced=1234567 digCed=0", "9",
     "9123456700001234567890101", "03391965600001234569123456700001234567890101",
     "03399.12347 56700.001235 45678.901013 1 96560000123456"},
    {"033", "ag=1234 digAg=0 conta=0123456 digConta=7 cart=102 nn=1234567 ced=1234567 digCed=0", "9",
     "9123456700000123456790102", "03391965600001234569123456700000123456790102",
     "03399.12347 56700.000120 34567.901029 1 96560000123456"},
    {"104", "ag=0123 digAg=4 conta=12345678 digConta=9 cart=RG nn=14000000000000123 ced=654321 digCed=7 ced7=0", "1",
     "6543217000100040000001230", "10496965600001234566543217000100040000001230",
     "10496.54328 17000.100044 00000.012302 6 96560000123456"},
    {"104", "ag=0123 digAg=4 conta=12345678 digConta=9 cart=RG nn=14000000000000123 ced=1234567 digCed=7 ced7=1", "1",
     "1234567000100040000001231", "10491965600001234561234567000100040000001231",
     "10491.23456 67000.100049 00000.012310 1 96560000123456"},
    {"212", "ag=01234 digAg=5 conta=12345 digConta=6 cart=110 nn=1234567890 ced=12345678 digCed=9 conv=7654321", "6",
     "1234110765432112345678906", "21296965600001234561234110765432112345678906",
     "21291.23416 10765.432116 23456.789066 6 96560000123456"},
    {"224", "ag=1234 digAg=5 conta=12345 digConta=6 cart=121 nn=1234567890 ced=123456789 digCed=9 conv=7654321", "3",
     "1234121765432112345678903", "22497965600001234561234121765432112345678903",
     "22491.23411 21765.432113 23456.789033 7 96560000123456"},
    {"237", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=09 nn=12345678901 ced=1234567 digCed=0", "0",
     "1234091234567890100123450", "23795965600001234561234091234567890100123450",
     "23791.23405 91234.567898 01001.234507 5 96560000123456"},
    {"237", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=09 nn=123456789 ced=1234567 digCed=0 corr=320 agCorr=12",
     "0", "1234090012345678900123450", "23792965600001234561234090012345678900123450",
     "23791.23405 90012.345675 89001.234502 2 96560000123456"},
    {"237", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=09 nn=12345678 ced=1234567 digCed=0 corr=422", "6",
     "1234092412345678900123450", "23794965600001234561234092412345678900123450",
     "23791.23405 92412.345677 89001.234502 4 96560000123456"},
    {"237", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=09 nn=12345678901 ced=7654321 digCed=0 corr=229", "0",
     "1234091234567890176543210", "23796965600001234561234091234567890176543210",
     "23791.23405 91234.567898 01765.432107 6 96560000123456"},
    {"246", "ag=01234 digAg=5 conta=12345 digConta=6 cart=110 nn=1234567890 ced=12345678 digCed=9 conv=7654321", "6",
     "1234110765432112345678906", "24691965600001234561234110765432112345678906",
     "24691.23414 10765.432116 23456.789066 1 96560000123456"},
    {"275", "ag=1234 digAg=5 conta=1234567 digConta=8 cart=1 nn=1234567890123 ced=1234567 digCed=0", "5",
     "1234123456781234567890123", "27592965600001234561234123456781234567890123",
     "27591.23413 23456.781238 45678.901237 2 96560000123456"},
    {"329", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=01 nn=12345678901 ced=1234567 digCed=0", "1",
     "1234011234567890100123450", "32997965600001234561234011234567890100123450",
     "32991.23400 11234.567896 01001.234507 7 96560000123456"},
    {"341", "ag=0057 digAg=5 conta=12345 digConta=7 cart=110 nn=12345678 ced=12345 digCed=7", "8",
     "1101234567880057123457000", "34198965600001234561101234567880057123457000",
     "34191.10121 34567.880058 71234.570001 8 96560000123456"},
    {"347", "ag=1234 digAg=5 conta=1234567 digConta=8 cart=02 nn=1234567890123 ced=7654321 digCed=0", "1",
     "1234765432151234567890123", "34794965600001234561234765432151234567890123",
     "34791.23477 65432.151234 45678.901237 4 96560000123456"},
    {"356", "ag=1234 digAg=5 conta=1234567 digConta=8 cart=20 nn=1234567890123 ced=1234567 digCed=0", "5",
     "1234123456751234567890123", "35691965600001234561234123456751234567890123",
     "35691.23411 23456.751231 45678.901237 1 96560000123456"},
    {"399", "ag=1234 digAg=5 conta=12345 digConta=6 cart=CSB nn=1234567890 ced=1234567 digCed=0", "3",
     "1234567890312341234506001", "39996965600001234561234567890312341234506001",
     "39991.23452 67890.312340 12345.060011 6 96560000123456"},
    {"399", "ag=1234 digAg=5 conta=12345 digConta=6 cart=CNR nn=1234567890123 ced=7654321 digCed=0 reg=0 juliana=0451",
     "0", "7654321000123456789004512", "39991965600001234567654321000123456789004512",
     "39997.65435 21000.123451 67890.045122 1 96560000123456"},
    {"409", "ag=1234 digAg=5 conta=12345 digConta=6 cart=1 nn=1234567890 ced=123456 digCed=7", "0",
     "0424031512345123456789007", "40999965600001234560424031512345123456789007",
     "40990.42402 31512.345120 34567.890073 9 96560000123456"},
    {"422", "ag=12345 digAg=5 conta=12345678 digConta=6 cart=02 nn=12345678 ced=12345678 digCed=9", "9",
     "7123451234567891234567892", "42294965600001234567123451234567891234567892",
     "42297.12346 51234.567892 12345.678929 4 96560000123456"},
    {"453",
     "ag=123 digAg=5 conta=1234567 digConta=8 cart=CV nn=1234567 ced=1234567 digCed=0 tipoCtr=23 numCtr=1234567 "
     "digCtr=8",
     "5", "0123231234567812345675000", "45391965600001234560123231234567812345675000",
     "45390.12320 31234.567811 23456.750001 1 96560000123456"},
    {"457", "ag=1234 digAg=5 conta=0012345 digConta=6 cart=01 nn=12345678901 ced=1234567 digCed=0", "1",
     "1234011234567890100123450", "45799965600001234561234011234567890100123450",
     "45791.23409 11234.567896 01001.234507 9 96560000123456"},
    {"479", "ag=1234 digAg=5 conta=12345 digConta=6 cart=CSB nn=12345678901234 ced=123456789 digCed=0", "0",
     "1234567891234567890123408", "47991965600001234561234567891234567890123408",
     "47991.23452 67891.234568 78901.234084 1 96560000123456"},
    {"604", "ag=1234 digAg=5 conta=12345 digConta=6 cart=121 nn=1234567890 ced=12345678 digCed=9 conv=7654321", "3",
     "1234121765432112345678903", "60498965600001234561234121765432112345678903",
     "60491.23414 21765.432113 23456.789033 8 96560000123456"},
    {"643", "ag=1234 digAg=5 conta=12345 digConta=6 cart=121 nn=1234567890 ced=1234567 digCed=9 conv=7654321", "3",
     "1234121765432112345678903", "64399965600001234561234121765432112345678903",
     "64391.23412 21765.432113 23456.789033 9 96560000123456"},
    {"653", "ag=1234 digAg=5 conta=12345 digConta=6 cart=121 nn=12345678 ced=123456789 digCed=0 empresa=87654321", "2",
     "3000012345678876543210000", "65393965600001234563000012345678876543210000",
     "65393.00001 12345.678879 65432.100009 3 96560000123456"},
    {"707", "ag=1234 digAg=5 conta=12345 digConta=6 cart=121 nn=1234567890 ced=1234567 digCed=9 conv=7654321", "3",
     "1234121765432112345678903", "70799965600001234561234121765432112345678903",
     "70791.23415 21765.432113 23456.789033 9 96560000123456"},
    {"745", "ag=1234 digAg=5 conta=12345 digConta=6 cart=100 nn=12345678901 ced=1234567 digCed=0 conv=_123456789_", "0",
     "3100123456789123456789010", "74591965600001234563100123456789123456789010",
     "74593.10012 23456.789124 34567.890107 1 96560000123456"},
    {"748", "ag=0730 digAg=5 posto=02 conta=12345 digConta=6 cart=1 nn=24200004 ced=12345 digCed=0", "2",
     "1124200004207300212345105", "74896965600001234561124200004207300212345105",
     "74891.12420 00004.207304 02123.451052 6 96560000123456"},
    {"748", "ag=0730 digAg=5 posto=02 conta=54321 digConta=6 cart=1 nn=24200004 ced=00000 digCed=0", "4",
     "1124200004407300254321104", "74895965600001234561124200004407300254321104",
     "74891.12420 00004.407300 02543.211045 5 96560000123456"},
    {"756", "ag=3069 digAg=5 conta=12345 digConta=6 cart=1 nn=1234567 ced=0012345 digCed=6 parcela=001", "1",
     "1306901012345612345671001", "75696965600001234561306901012345612345671001",
     "75691.30698 01012.345615 23456.710013 6 96560000123456"},
};

class SlipPorBanco : public testing::TestWithParam<CasoBanco> {
protected:
    core::ScopedClock relogio{D(2024, 3, 1)};
};

TEST_P(SlipPorBanco, DigitoCampoLivreCodigoBarraELinhaDigitavel) {
    const CasoBanco& caso = GetParam();
    TgbTitulo t;
    Preenche(t, caso.banco, caso.campos);
    EXPECT_EQ(t.DigitoNossoNumero(), caso.digito);
    auto regras = CriarRegrasBanco(std::string("TgbBanco") + caso.banco);
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(regras->GetCampoLivreCodigoBarra(t), caso.campoLivre);
    auto cb = t.CodigoBarra();
    EXPECT_EQ(cb->Codigo, caso.codigoBarra);
    EXPECT_EQ(cb->LinhaDigitavel(), caso.linhaDigitavel);
    EXPECT_EQ(t.ChaveASBACE, std::string(caso.banco) == "021" ? caso.campoLivre : "");
}

INSTANTIATE_TEST_SUITE_P(Bancos, SlipPorBanco, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoBanco>& info) {
                             return std::string("B") + info.param.banco + "_" + std::to_string(info.index);
                         });

struct CasoDigito {
    const char* banco;
    const char* campos;
    const char* digito;
};

void PrintTo(const CasoDigito& c, std::ostream* os) { *os << c.banco << " " << c.campos; }

class DigitoLimite : public testing::TestWithParam<CasoDigito> {};

TEST_P(DigitoLimite, RemaindersAtTheEdges) {
    TgbTitulo t;
    Preenche(t, GetParam().banco, GetParam().campos);
    EXPECT_EQ(t.DigitoNossoNumero(), GetParam().digito);
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, DigitoLimite,
    testing::Values(CasoDigito{"237", "cart=09 nn=7", "0"},  // remainder 0
                    CasoDigito{"237", "cart=09 nn=2", "P"},  // remainder 1
                    CasoDigito{"237", "cart=09 nn=9", "7"},  // remainder 4
                    CasoDigito{"329", "cart=09 nn=2", "P"}, CasoDigito{"457", "cart=09 nn=7", "0"},
                    CasoDigito{"422", "nn=14", "1"},                                           // remainder 0
                    CasoDigito{"422", "nn=6", "0"},                                            // remainder 1
                    CasoDigito{"453", "ag=123 tipoCtr=23 numCtr=1234567 digCtr=8 nn=3", "0"},  // sum ends in 0
                    CasoDigito{"453", "ag=123 tipoCtr=23 numCtr=1234567 digCtr=8 nn=4", "7"},  // sum ends in 3
                    CasoDigito{"399", "reg=0 nn=12", "4"}));                                   // as stored: 3 + 4 = 7

TEST(CampoLivre, Bank021RaisesTheFirstAsbaceDigitWhenTheSecondLeavesOne) {
    TgbTitulo t;
    Preenche(t, "021", "conta=12345678901 digConta=2 nn=77");
    // Key 00000077234567890124021: d1 = 9 leaves remainder 1, so d1 becomes 0.
    EXPECT_EQ(TgbBanco021::CalcularDigitosASBACE("00000077234567890124021"), "06");
    TgbBanco021 regras;
    EXPECT_EQ(regras.GetCampoLivreCodigoBarra(t), "0000007723456789012402106");
}

TEST(CampoLivre, Bank756PadsTheInstalmentOnTheRight) {
    TgbTitulo t;
    Preenche(t, "756", "ag=3069 cart=1 nn=1234567 ced=0012345 digCed=6 parcela=1");
    TgbBanco756 regras;
    std::string campo = regras.GetCampoLivreCodigoBarra(t);
    EXPECT_EQ(campo.substr(7, 6), "012345");
    EXPECT_EQ(campo.substr(22), "100");
}

TEST(CampoLivre, Bank748UsesTheAccountForAnAllZeroBeneficiaryCode) {
    TgbTitulo com, sem;
    Preenche(com, "748", "ag=0730 posto=02 conta=54321 cart=1 nn=24200004 ced=12345");
    Preenche(sem, "748", "ag=0730 posto=02 conta=54321 cart=1 nn=24200004 ced=00000");
    TgbBanco748 regras;
    EXPECT_EQ(regras.GetCampoLivreCodigoBarra(com).substr(17, 5), "12345");
    EXPECT_EQ(regras.GetCampoLivreCodigoBarra(sem).substr(17, 5), "54321");
}

TEST(DataJuliano, DayOfYearAndLastDigitOfTheYear) {
    TgbBanco399 regras;
    EXPECT_EQ(regras.DataJuliano(D(2021, 2, 14)), 451);
    EXPECT_EQ(regras.DataJuliano(D(2024, 12, 31)), 3664);
}

struct CasoImpressao {
    const char* nome;
    const char* banco;
    const char* campos;
    int imprimirDigito;
    int regraPadrao;
    TEspecieDocumento especie;
    const char* usoBanco;
    const char* agenciaCodigo;
    const char* nossoNumero;
    const char* carteira;
    const char* especieTexto;
    const char* uso;
};

void PrintTo(const CasoImpressao& c, std::ostream* os) { *os << c.nome; }

class Impressao : public testing::TestWithParam<CasoImpressao> {
protected:
    core::ScopedClock relogio{D(2024, 3, 1)};
};

TEST_P(Impressao, FormatarBoletoRewritesThePrintedTexts) {
    const CasoImpressao& c = GetParam();
    TgbTitulo t;
    Preenche(t, c.banco, c.campos);
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = c.imprimirDigito;
    t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = c.regraPadrao;
    t.Cedente.ContaBancaria.UsoBanco = c.usoBanco;
    t.EspecieDocumento = c.especie;
    std::string ag = "AG", nn = "NN", cart = "CART", esp = "ESP", uso = "USO";
    CriarRegrasBanco(std::string("TgbBanco") + c.banco)->FormatarBoleto(t, ag, nn, cart, esp, uso);
    EXPECT_EQ(ag, c.agenciaCodigo);
    EXPECT_EQ(nn, c.nossoNumero);
    EXPECT_EQ(cart, c.carteira);
    EXPECT_EQ(esp, c.especieTexto);
    EXPECT_EQ(uso, c.uso);
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, Impressao,
    testing::Values(
        CasoImpressao{"b001", "001", "ag=3064 digAg=2 cart=18 nn=12345 ced=1234567 digCed=8 conv=1234567", 1, 0,
                      edRecibo, " X ", "3064-2/01234567-8", "00000000000012345-5", "18", "DM", "X"},
        CasoImpressao{"b104", "104", "ag=0123 cart=RG nn=14000000000000123 ced=654321 digCed=7", 0, 0,
                      edDuplicataMercantialIndicacao, "", "0123/654321-7", "14000000000000123-1", "RG", "DMI", ""},
        CasoImpressao{"b104Outros", "104", "ag=0123 cart=R nn=1 ced=1234567 digCed=7 ced7=1", 0, 0, edWarrant, "",
                      "0123/1234567-7", "00000000000000001-9", "R ", "", ""},
        CasoImpressao{"b237", "237", "ag=1234 digAg=5 cart=09 nn=12345678901 ced=1234567 digCed=0", 0, 0, edRecibo,
                      " 7 ", "1234-5/1234567-0", "09/12345678901-0", "09", "DM", " 7 "},
        CasoImpressao{"b237Padrao", "237", "ag=1234 digAg=5 cart=09 nn=12345678901 ced=12345678 digCed=0", 0, 1,
                      edRecibo, "12", "1234-5/12345678-0", "009/1234/5678901-0", "009", "DM", "0000012"},
        CasoImpressao{"b237Safra", "237", "ag=1234 digAg=5 cart=09 nn=12345678 ced=1234567 digCed=0 corr=422", 0, 0,
                      edRecibo, " ", "1234-5/1234567-0", "09/24123456789-6", "09", "DM", "CIP130"},
        CasoImpressao{"b399SemRegistro", "399", "nn=1234567890123 reg=0", 0, 0, edRecibo, "", "AG", "NN", "CART", "",
                      "USO"},
        CasoImpressao{"b399", "399", "ag=1234 conta=12345 digConta=6 nn=1234567890", 0, 0, edRecibo, "",
                      "1234/12345-06", "1234567890-3", "CART", "", ""},
        CasoImpressao{"b479", "479", "ag=12 cart=CSB nn=123 ced=99", 0, 0, edRecibo, "", "12/99", "           123-6",
                      "CSB", "DM", ""},
        CasoImpressao{"b745", "745", "ag=1234 nn=12345678901 conv=_123_", 0, 0, edRecibo, "", "1234/000000123",
                      "2345678901-0", "CART", "ESP", ""},
        CasoImpressao{"b748", "748", "ag=0730 posto=02 cart=1 nn=24200004 ced=12345", 0, 0, edRecibo, " ",
                      "0730.02.12345", "24/200004-2", "001", "DM", "USO"},
        CasoImpressao{"b756", "756", "ag=3069 cart=1 nn=1234567 ced=0012345 digCed=6", 0, 0, edRecibo, "",
                      "3069/0123456", "1234567", "1", "DM", ""},
        CasoImpressao{"b347", "347", "ag=1234 cart=2 nn=1234567890123 ced=7654321", 0, 0, edDuplicataServico, "",
                      "1234.7654321.5", "1234567890123", "2 ", "08", ""}),
    [](const testing::TestParamInfo<CasoImpressao>& info) { return info.param.nome; });

}  // namespace

namespace {

// The banks kept as data answer under the class names the settings store.
TEST(TabelaBancos, EveryRowIsRegisteredUnderItsClassName) {
    const auto registradas = ClassesBancoRegistradas();
    for (const auto& linha : TabelaBancos()) {
        const std::string classe = std::string("TgbBanco") + linha.Codigo;
        SCOPED_TRACE(classe);
        EXPECT_NE(std::find(registradas.begin(), registradas.end(), classe), registradas.end());
        auto regras = CriarRegrasBanco(classe);
        ASSERT_NE(regras, nullptr);
        EXPECT_EQ(regras->GetNomeBanco(), linha.Nome);
        EXPECT_EQ(LinhaBanco(linha.Codigo), &linha);
    }
    EXPECT_EQ(LinhaBanco("104"), nullptr);  // its own class: files of its own
    EXPECT_EQ(LinhaBanco("999"), nullptr);
}

}  // namespace
