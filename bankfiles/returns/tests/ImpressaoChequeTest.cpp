// Cheque fronts: the amount in words over two lines, the payee, the bank's form with several
// cheques a sheet, and the numbers and payees the movements get.
#include <gtest/gtest.h>

#include "bankfiles/returns/tests/AmbienteCheque.h"
#include "bankfiles/returns/ImpressaoCheque.h"
#include "platform/print/TextPrinter.h"

namespace {

std::string X(size_t n) { return std::string(n, 'X'); }
std::string Asteriscos(size_t n) { return std::string(n, '*'); }

struct CasoExtenso {
    const char* nome;
    std::string extenso;
    std::string valor;
    bool imprimeValor;
    std::string linha1;
    std::string linha2;
};

class Extenso : public ::testing::TestWithParam<CasoExtenso> {};

TEST_P(Extenso, DuasLinhas) {
    const auto& c = GetParam();
    const TLinhasExtenso r = LinhasExtenso(c.extenso, c.valor, c.imprimeValor);
    EXPECT_EQ(r.Linha1, c.linha1);
    EXPECT_EQ(r.Linha2, c.linha2);
}

INSTANTIATE_TEST_SUITE_P(
    Cheque, Extenso,
    ::testing::Values(
        CasoExtenso{"Curto", X(30), "1.234,56", false, "(" + X(30) + Asteriscos(23) + ")", "(" + Asteriscos(54) + ")"},
        CasoExtenso{"CurtoComValor", X(30), "1.234,56", true, "(1.234,56)(" + X(30) + Asteriscos(12) + ")",
                    "(" + Asteriscos(57) + ")"},
        CasoExtenso{"DuasLinhas", std::string(55, 'A') + std::string(15, 'B'), "9,99", false, "(" + std::string(55, 'A'),
                    std::string(15, 'B') + Asteriscos(38) + ")"},
        CasoExtenso{"CabeJustoNaPrimeira", X(53), "9,99", false, "(" + X(53) + ")", "(" + Asteriscos(55) + ")"},
        CasoExtenso{"LongoDemaisSemFecho", std::string(55, 'A') + std::string(60, 'B'), "9,99", false,
                    "(" + std::string(55, 'A'), std::string(55, 'B')}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Cheque, NominalDe40CaracteresGanha15Asteriscos) {
    EXPECT_EQ(NominalCheque(X(40)), X(40) + Asteriscos(15));
    EXPECT_EQ(NominalCheque(X(60)), X(60));
    // Characters, not bytes.
    EXPECT_EQ(NominalCheque("Pecuária"), "Pecuária" + Asteriscos(47));
}

TEST(Cheque, ExtensoEmMaiusculasSoDeAaZ) {
    EXPECT_EQ(TextoExtensoCheque(1000), "MIL REAIS");
    EXPECT_EQ(ValorCheque(1234567.5), "1.234.567,50");
}

class ImpressaoChequeTest : public AmbienteCheque {
protected:
    print::TextPrinter rd;
};

TEST_F(ImpressaoChequeTest, FaixaDe100a102DeCincoNumeraOsTresPrimeirosDaOrdem) {
    MontaListaCheques();
    EXPECT_EQ(ProximoCheque(101), 100);
    const auto cheques = ChequesDaLista(101, 3);
    ASSERT_EQ(cheques.size(), 3u);
    ASSERT_TRUE(Imprime_Cheque(rd, LeiauteCheque(1), cheques, 100, "Campo Grande"));
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=100 3604=102 3605=- 3606=101 ");
    EXPECT_EQ(Valor("SELECT NOMINAL FROM ORVEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3606")
                  .AsString(),
              "Cooperativa dos Criadores do Pantanal");
    EXPECT_EQ(ProximoCheque(101), 103);
    ASSERT_EQ(porta.jobs.size(), 1u);
    // The list keeps the two others once the three are numbered and taken out.
    TiraDaLista(NumeraLista(cheques, 100));
    const auto resto = ChequesDaLista(101, 10);
    ASSERT_EQ(resto.size(), 2u);
    EXPECT_EQ(resto[0].Movimento, 3605);
    EXPECT_EQ(resto[1].Movimento, 3602);
}

TEST_F(ImpressaoChequeTest, TresPorFolhaEOQuartoEmNovaPagina) {
    MontaListaCheques();
    const auto cheques = ChequesDaLista(101, 4);
    ASSERT_TRUE(Imprime_Cheque(rd, LeiauteCheque(1), cheques, 100, "Campo Grande"));
    ASSERT_EQ(rd.PageCount(), 2);
    EXPECT_EQ(rd.TamanhoQteColunas(), 240);
    EXPECT_EQ(rd.TamanhoQteLPP(), print::TamanhoLPP::Oito);
    // Valor of each cheque on row 2, at column 62 plus 80 per place on the sheet.
    const std::string linha2 = rd.PageText(0).at(1);
    EXPECT_EQ(linha2.substr(61, 10), "(7.430,15)");
    EXPECT_EQ(linha2.substr(141, 11), "(15.890,72)");
    EXPECT_EQ(linha2.substr(221, 8), "(980,40)");
    EXPECT_EQ(rd.PageText(1).at(1).substr(61, 10), "(3.200,00)");
    const std::string nominal = "Agropecuária Santa Luzia" + Asteriscos(31);
    EXPECT_EQ(rd.PageText(0).at(7).substr(3, nominal.size()), nominal);
    EXPECT_EQ(rd.PageText(0).at(9).substr(23, 46), "Campo Grande, 17    Dezembro              2026");
}

TEST_F(ImpressaoChequeTest, SetupCanceladoNaoNumeraNenhumMovimento) {
    MontaListaCheques();
    rd.OnSetup = [](print::PrinterSetupRequest&) { return false; };
    EXPECT_FALSE(Imprime_Cheque(rd, LeiauteCheque(1), ChequesDaLista(101, 3), 100, "Campo Grande"));
    EXPECT_EQ(Documentos(101), "3601=99 3602=- 3603=- 3604=- 3605=- 3606=- ");
    EXPECT_TRUE(porta.jobs.empty());
}

TEST_F(ImpressaoChequeTest, ListaDeTrabalhoEPrivadaDaSessao) {
    MontaListaCheques();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.WORK_CHEQUE").AsFloat(), 7);
    auto outra = host.Connect(server::kClerkUser);
    EXPECT_EQ(outra->Execute("SELECT COUNT(*) FROM ORVEX_FIN.WORK_CHEQUE").rows.at(0).at(0).AsFloat(), 0);
}

TEST_F(ImpressaoChequeTest, ProximoNumeroIgnoraDocumentosNaoNumericos) {
    Sql("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '120A' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3602");
    Sql("UPDATE ORVEX_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '100' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 3603");
    // 100 is greater than 99 as a number, though not as a text.
    EXPECT_EQ(ProximoCheque(101), 101);
    EXPECT_EQ(ProximoCheque(3699), 0);
}

struct CasoVerso {
    const char* nome;
    const char* bancoDoSegundo;  // NUMERO_TITULO_BANCO of title 3602
    const char* lista;
};

class ListaDoVerso : public ImpressaoChequeTest, public ::testing::WithParamInterface<CasoVerso> {};

TEST_P(ListaDoVerso, NumeroDoBancoOuDoProprioTitulo) {
    Sql(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR SET NUMERO_TITULO_BANCO = '") + GetParam().bancoDoSegundo +
        "' WHERE SEQUENCIAL_TITULO_PAGAR = 3602");
    EXPECT_EQ(TitulosDoVerso(3603), GetParam().lista);
}

INSTANTIATE_TEST_SUITE_P(Cheque, ListaDoVerso,
                         ::testing::Values(CasoVerso{"Ponto", ".", "DP-00012345, NP-88124"},
                                           CasoVerso{"Traco", "-", "DP-00012345, NP-88124"},
                                           CasoVerso{"DoBanco", "777", "DP-00012345, NP-777"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImpressaoChequeTest, VersoDoSegundoChequeComecaEmLarguraMais5) {
    // Two cheques a sheet, 80 columns each; the movement without titles takes no place.
    TLeiauteCheque l = LeiauteCheque(1);
    l.Quantidade = 2;
    std::vector<TCheque> cheques = {{3603, "", {}, 0}, {3602, "", {}, 0}, {3606, "", {}, 0}};
    Impressao_Verso(rd, l, cheques);
    ASSERT_EQ(rd.PageCount(), 1);
    const std::string linha = rd.PageText(0).at(l.LinhaExtenso1 - 1);
    EXPECT_EQ(linha.substr(4, 10), "Este chequ");
    EXPECT_EQ(linha.substr(84, 10), "Este chequ");
    EXPECT_EQ(linha.substr(125), "DP-90017");
}

TEST_F(ImpressaoChequeTest, ListaLongaDoVersoSegueEmLinhasDe60) {
    for (int i = 0; i < 12; ++i) {
        const std::string t = std::to_string(3650 + i);
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
            "NUMERO_TITULO_BANCO) VALUES (" + t + ", 'T" + t + "', 1, '-')");
        Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (" + t + ", " + t + ", 3604)");
    }
    const std::string lista = TitulosDoVerso(3604);
    ASSERT_EQ(lista.substr(0, 20), "DP-T3650, DP-T3651, ");
    TLeiauteCheque l = LeiauteCheque(1);
    Impressao_Verso(rd, l, {{3604, "", {}, 0}});
    const int y = l.LinhaExtenso1 - 1;
    // Lines are read right-trimmed.
    EXPECT_EQ(rd.PageText(0).at(y).substr(45), "DP-T3650, DP-T3651,");
    EXPECT_EQ(rd.PageText(0).at(y + 1).substr(4), "DP-T3652, DP-T3653, DP-T3654, DP-T3655, DP-T3656, DP-T3657,");
    EXPECT_EQ(rd.PageText(0).at(y + 2).substr(4), "DP-T3658, DP-T3659, DP-T3660, DP-T3661");
    EXPECT_EQ(rd.PageText(0).at(y + 3), "");
}

}  // namespace
