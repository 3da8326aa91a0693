// Filling and check-digit routines and the record tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "platform/core/Text.h"

namespace {

TEST(Preenchimento, NuncaCortaEContaCaracteres) {
    struct Caso {
        std::string zeros, brancos;
        std::string texto;
        int largura;
    };
    const std::vector<Caso> casos = {
        {"0042", "42  ", "42", 4},
        {"12345", "12345", "12345", 4},  // longer than the width: unchanged
        {"000", "   ", "", 3},
        {"0 7", " 7 ", " 7", 3},       // no trimming
        {"0ção", "ção ", "ção", 4},    // characters, not bytes
        {"abc", "abc", "abc", 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Completa_Zeros(c.texto, c.largura), c.zeros) << c.texto;
        EXPECT_EQ(Completa_Brancos(c.texto, c.largura), c.brancos) << c.texto;
    }
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(0), "");
    EXPECT_EQ(Espacos(-2), "");
    EXPECT_EQ(PrimeirosCaracteres("Agropecuária", 10), "Agropecuár");
}

TEST(Preenchimento, ValoresEmCentavosEDatas) {
    EXPECT_EQ(ValorCentavos(1500, 15), "000000000150000");
    EXPECT_EQ(ValorCentavos(2350.505, 13), "0000000235051");  // rounded by the formatting
    EXPECT_EQ(ValorCentavos(0, 5), "00000");
    const auto data = core::DateTime::FromDateTime(2026, 12, 7, 0, 0, 0);
    EXPECT_EQ(FormataDataRemessa(data, "DDMMYYYY"), "07122026");
    EXPECT_EQ(FormataDataRemessa(data, "YYYYMMDD"), "20261207");
    EXPECT_EQ(FormataDataRemessa(data, "DDMMYY"), "071226");
}

// Each picture of the files on dates of every width of their parts: the time of day left out,
// the empty date (30/12/1899), years of fewer digits and a picture in lower case.
TEST(Preenchimento, DatasDosArquivosEmCadaFormato) {
    struct Caso {
        core::DateTime data;
        const char* picture;
        const char* esperado;
    };
    const Caso casos[] = {
        {core::DateTime::FromDateTime(2027, 1, 31, 23, 59, 59), "DDMMYYYY", "31012027"},
        {core::DateTime::FromDateTime(2027, 1, 31, 23, 59, 59), "YYYYMMDD", "20270131"},
        {core::DateTime::FromDate(2009, 11, 5), "DDMMYY", "051109"},
        {core::DateTime::FromDate(2009, 11, 5), "YYMMDD", "091105"},
        {core::DateTime(0), "DDMMYYYY", "30121899"},
        {core::DateTime::FromDate(1, 2, 3), "YYYYMMDD", "00010203"},
        {core::DateTime::FromDate(2000, 6, 9), "YYMMDD", "000609"},
        {core::DateTime::FromDate(2026, 12, 7), "ddmmyyyy", "07122026"},
        {core::DateTime::FromDate(2026, 12, 7), "DD/MM/YYYY", "07/12/2026"},
    };
    for (const auto& c : casos) EXPECT_EQ(FormataDataRemessa(c.data, c.picture), c.esperado) << c.picture;
}

// Cents are what the formatting of the amount times 100 with a picture of zeros gives: near a
// half cent the 15-digit form decides, past the width nothing is cut, a negative keeps its sign.
TEST(Preenchimento, CentavosComoAFormatacaoDoValor) {
    auto formatado = [](double v, int largura) {
        return Completa_Zeros(core::text::FormatFloat(std::string(static_cast<size_t>(std::max(largura, 1)), '0'), v * 100),
                              largura);
    };
    std::vector<double> valores = {0.0,          -0.0,        0.004,      0.005,       -0.005,     0.015,
                                   1.005,        2.675,       2350.505,   1234567.89,  9999999.995, 10000000.005,
                                   -12.34,       -0.001,      0.1 + 0.2,  1e7 - 0.004, 4999999.995, 123456789012.345,
                                   1e300,        -1e300,      8.125,      100.0 / 3,   -2.0 / 3,    0.285};
    for (int k = 0; k < 3000; ++k) {
        valores.push_back(k * 0.01);
        valores.push_back(k * 1.005 + 0.005);
        valores.push_back(-k * 7.3 / 3);
        valores.push_back(k * 1234.565);
    }
    for (double v : valores)
        for (int largura : {0, 1, 5, 13, 15}) EXPECT_EQ(ValorCentavos(v, largura), formatado(v, largura)) << v << " " << largura;
}

TEST(DigitoCodigoBarras, RegraGeralDoBoleto) {
    // Slip barcodes with their check digit at position 5.
    for (const std::string codigo : {"00193373700000001000500940144816060680935031",
                                     "34191987600000980001091123456789012345678901"}) {
        EXPECT_EQ(Digito_Codigo_Barras(codigo), codigo[4] - '0') << codigo;
    }
    // The digit at position 5 is not part of the sum.
    EXPECT_EQ(Digito_Codigo_Barras("34190987600000980001091123456789012345678901"),
              Digito_Codigo_Barras("34199987600000980001091123456789012345678901"));
    // Short: padded with zeros on the right; letters count as zero; never 0.
    EXPECT_EQ(Digito_Codigo_Barras("3419"), Digito_Codigo_Barras("34190000000000000000000000000000000000000000"));
    EXPECT_EQ(Digito_Codigo_Barras("3419A"), Digito_Codigo_Barras("34190"));
    for (const std::string codigo : {"", "0", "99999999999999999999999999999999999999999999", "1234"}) {
        int d = Digito_Codigo_Barras(codigo);
        EXPECT_GE(d, 1);
        EXPECT_LE(d, 9);
    }
}

struct Linha {
    std::string codigo;
    std::string nome;
    double valor = 0;
};

const layout::Registro<Linha>& RegistroExemplo() {
    using namespace layout;
    static const Registro<Linha> r = {
        N<Linha>(1, 3, [](Linha& l) { return l.codigo; }),
        XC<Linha>(4, 4, "A"),
        X<Linha>(5, 14, [](Linha& l) { return l.nome; }, true),
        N<Linha>(15, 22, [](Linha& l) { return ValorCentavos(l.valor, 8); }),
    };
    return r;
}

TEST(Leiaute, PreencheERegistroContiguo) {
    EXPECT_EQ(layout::Checa(RegistroExemplo(), 22), "");
    Linha l{"7", "joão", 12.5};
    EXPECT_EQ(layout::Preenche(RegistroExemplo(), l), "007AJOAO      00001250");
}

TEST(Leiaute, AcentosSaemAntesDasMaiusculas) {
    EXPECT_EQ(MaiusculasSemAcento("Frigorífico João Econômica"), "FRIGORIFICO JOAO ECONOMICA");
    EXPECT_EQ(layout::PreencheValor("açougue são josé", 18, layout::Picture::X, true), "ACOUGUE SAO JOSE  ");
    EXPECT_EQ(MaiusculasSemAcento("ÇÃO"), "CAO");
}

// A value longer than its field never lengthens the record: it is reported with its columns.
TEST(Leiaute, ValorMaiorQueOCampoEAvisadoENaoAlongaALinha) {
    std::vector<std::string> avisos;
    layout::TEscopoExcesso escopo([&](int inicio, int fim, const std::string& valor) {
        avisos.push_back(std::to_string(inicio) + "-" + std::to_string(fim) + ":" + valor);
    });
    Linha longa{"7", "Fornecedor Comprido", 1};
    const std::string linha = layout::Preenche(RegistroExemplo(), longa);
    EXPECT_EQ(linha.size(), 22u);
    EXPECT_EQ(linha.substr(4, 10), "FORNECEDOR");
    EXPECT_EQ(avisos, std::vector<std::string>{"5-14:FORNECEDOR COMPRIDO"});
    Linha numero{"12345", "x", 1};
    EXPECT_EQ(layout::Preenche(RegistroExemplo(), numero).size(), 22u);
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[1], "1-3:12345");
}

// A constant is written as a source giving it would be: padded, or reported and cut each time.
TEST(Leiaute, ConstanteComoUmaFonteQueADesse) {
    using namespace layout;
    std::vector<std::string> avisos;
    TEscopoExcesso escopo([&](int inicio, int fim, const std::string& valor) {
        avisos.push_back(std::to_string(inicio) + "-" + std::to_string(fim) + ":" + valor);
    });
    const Registro<Linha> constantes = {NC<Linha>(1, 4, "12"), XC<Linha>(5, 7, "ão"), XC<Linha>(8, 9, "LONGO"),
                                        XC<Linha>(10, 11), NC<Linha>(12, 12, "")};
    const Registro<Linha> fontes = {N<Linha>(1, 4, Const<Linha>("12")), X<Linha>(5, 7, Const<Linha>("ão")),
                                    X<Linha>(8, 9, Const<Linha>("LONGO")), X<Linha>(10, 11, Const<Linha>("")),
                                    N<Linha>(12, 12, Const<Linha>(""))};
    Linha l;
    const std::string linha = Preenche(constantes, l);
    EXPECT_EQ(linha, "0012ão LO  0");
    EXPECT_EQ(Preenche(constantes, l), linha);
    EXPECT_EQ(Preenche(fontes, l), linha);
    EXPECT_EQ(avisos, std::vector<std::string>(3, "8-9:LONGO"));
}

TEST(Leiaute, ChecaAcusaLacunaSobreposicaoETamanho) {
    using namespace layout;
    const Registro<Linha> lacuna = {XC<Linha>(1, 2), XC<Linha>(4, 5)};
    const Registro<Linha> sobreposto = {XC<Linha>(1, 3), XC<Linha>(3, 5)};
    const Registro<Linha> curto = {XC<Linha>(1, 3)};
    Registro<Linha> semFonte = {XC<Linha>(1, 3)};
    semFonte[0].Fonte = nullptr;
    EXPECT_NE(Checa(lacuna, 5), "");
    EXPECT_NE(Checa(sobreposto, 5), "");
    EXPECT_NE(Checa(curto, 5), "");
    EXPECT_NE(Checa(semFonte, 3), "");
    EXPECT_EQ(Checa(curto, 3), "");
}

// A bank's fields take the place of every standard field they overlap, in column order; one
// that covers only part of a standard field leaves a gap the record check finds.
TEST(Leiaute, CamposDoBancoSobreORegistroPadrao) {
    using namespace layout;
    const Registro<Linha> base = {XC<Linha>(1, 2, "aa"), XC<Linha>(3, 5, "bbb"), XC<Linha>(6, 6, "c"),
                                  XC<Linha>(7, 10, "dddd")};
    struct Caso {
        Registro<Linha> proprios;
        std::string linha;
        bool contiguo;
    };
    const std::vector<Caso> casos = {
        {{}, "aabbbcdddd", true},
        {{XC<Linha>(3, 5, "XYZ")}, "aaXYZcdddd", true},
        {{XC<Linha>(6, 6, "Z"), XC<Linha>(1, 2, "YY")}, "YYbbbZdddd", true},
        {{XC<Linha>(3, 4, "PQ"), XC<Linha>(5, 6, "RS")}, "aaPQRSdddd", true},
        {{XC<Linha>(4, 6, "PQR")}, "aaPQRdddd", false},
        {{XC<Linha>(2, 8, "1234567")}, "1234567", false},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Registro<Linha> r = cnab240::padrao::Com<Linha>(base, casos[i].proprios);
        Linha l;
        EXPECT_EQ(Preenche(r, l), casos[i].linha) << i;
        EXPECT_EQ(Checa(r, 10).empty(), casos[i].contiguo) << i;
    }
    // the fields wholly within the columns asked for
    Linha l;
    EXPECT_EQ(Preenche(cnab240::padrao::Faixa(base, 3, 6), l), "bbbc");
    EXPECT_EQ(Preenche(cnab240::padrao::Faixa(base, 2, 8), l), "bbbc");
}

// A writer's list of records is checked in order; the first faulty one is named.
TEST(Leiaute, ChecaTodosNomeiaOPrimeiroRegistroComFalha) {
    using namespace layout;
    const Registro<Linha> inteiro = {XC<Linha>(1, 5)};
    const Registro<Linha> lacuna = {XC<Linha>(1, 2), XC<Linha>(4, 5)};
    const Registro<Linha> curto = {XC<Linha>(1, 3)};
    EXPECT_EQ(ChecaTodos<Linha>({{"header", &inteiro}, {"trailer", &inteiro}}, 5), "");
    const std::string erro = ChecaTodos<Linha>({{"header", &inteiro}, {"segmento", &lacuna}, {"trailer", &curto}}, 5);
    EXPECT_EQ(erro, "segmento: " + Checa(lacuna, 5));
    EXPECT_EQ(ChecaTodos<Linha>({{"trailer", &curto}, {"segmento", &lacuna}}, 5), "trailer: " + Checa(curto, 5));
}

}  // namespace
