// The CNAB 240 readers on the demo server: generic, Banco do Brasil, Bradesco and Real.
#include <gtest/gtest.h>

#include "bankfiles/returns/tests/AmbienteRetorno.h"
#include "platform/core/Errors.h"

namespace {

using namespace retorno::leiaute::cnab240;
using retorno::monta::Cnab240Cabecalho;
using retorno::monta::Cnab240Detalhe;
using retorno::monta::Cnab240Lote;
using retorno::monta::Cnab240Trailer;

struct CasoGenerico {
    const char* nome;
    Rotina rotina;
    int banco;
    int primeiroItem;      // four items of the bank's demo run from this one
    const TSegmento* a;    // the reader's segment A
    bool real;             // Real: trimmed key text, no AGENDAMENTO
    const char* numero;    // NUMERO_PAGAMENTO of the first row
};

class Cnab240Generico : public AmbienteRetorno, public ::testing::WithParamInterface<CasoGenerico> {};

// A batch of form 03: paid, scheduled, rejected, unknown and undated payments, with a
// segment B between them; the unknown line's number is skipped.
TEST_P(Cnab240Generico, ConfirmsSchedulesAndRejectsByTheFirstCode) {
    const auto& c = GetParam();
    auto chave = [&](int i) { return "00000" + std::to_string(c.primeiroItem + i); };
    auto semData = Pagamento(chave(3), {"00"}, false);
    Le(c.rotina, {Cnab240Cabecalho(c.banco), Cnab240Lote(c.banco, "03"),
                  Cnab240Detalhe(c.banco, 'A', *c.a, Pagamento(chave(0), {"00", "BD"})),
                  Cnab240Detalhe(c.banco, 'B', GenericoA, Pagamento("", {})),
                  Cnab240Detalhe(c.banco, 'J', GenericoJ, Pagamento(chave(1), {"BD"})),
                  Cnab240Detalhe(c.banco, 'A', *c.a, Pagamento(chave(2), {"AG", "00"})),
                  Cnab240Detalhe(c.banco, 'A', *c.a, Pagamento("0000099999", {"00"})),
                  Cnab240Detalhe(c.banco, 'N', GenericoN, semData), Cnab240Trailer(c.banco, '5'),
                  Cnab240Trailer(c.banco, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].at("ID"), "1");
    EXPECT_EQ(g[0].at("SITUACAO"), "OK");
    EXPECT_EQ(g[0].at("DATA_PAGAMENTO"), "18/12/2026");
    EXPECT_EQ(g[0].at("AGENDAMENTO"), c.real ? "" : "0");
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), c.numero);
    EXPECT_EQ(g[0].at("NUMERO_TITULO"), std::to_string(c.primeiroItem - 4000));
    EXPECT_EQ(g[0].at("ID_TITULO_PAGAR_MODALIDADE"), std::to_string(c.primeiroItem - 4000));
    EXPECT_EQ(g[0].at("FORMA_PAGAMENTO"), "3");
    EXPECT_EQ(g[0].at("TIPO"), "D");
    EXPECT_EQ(g[0].at("TIPO_DOCUMENTO"), "0");
    EXPECT_EQ(g[0].at("CODIGO_BANCO"), std::to_string(c.banco));
    EXPECT_EQ(g[0].at("VALOR_PAGAMENTO"), "1500,25");
    EXPECT_EQ(g[0].at("DATA_VENCIMENTO"), c.real ? "18/12/2026" : "20/12/2026");
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "237/01234-5/12345-6");
    EXPECT_EQ(g[0].at("IR1"), "00");
    EXPECT_EQ(g[0].at("IR2"), "BD");
    EXPECT_EQ(g[0].at("IR3"), "");

    EXPECT_EQ(g[1].at("ID"), "2");
    EXPECT_EQ(g[1].at("SITUACAO"), "OK");
    EXPECT_EQ(g[1].at("AGENDAMENTO"), c.real ? "" : "1");
    EXPECT_EQ(g[1].at("CAMPO_TOTAL"), "237/PECUARIA BOA VISTA");

    EXPECT_EQ(g[2].at("ID"), "3");
    EXPECT_EQ(g[2].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[2].at("DATA_PAGAMENTO"), "");
    EXPECT_EQ(g[2].at("AGENDAMENTO"), c.real ? "" : "0");

    EXPECT_EQ(g[3].at("ID"), "5");
    EXPECT_EQ(g[3].at("SITUACAO"), "");
    EXPECT_EQ(g[3].at("DATA_PAGAMENTO"), "");
    EXPECT_EQ(g[3].at("AGENDAMENTO"), "");
    EXPECT_EQ(g[3].at("CAMPO_TOTAL"), std::to_string(c.banco) + "/-/-");

    EXPECT_EQ(processar->TipoConfirmacao, 0);
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_TRUE(Processa());
    EXPECT_TRUE(processar->LinhasNaoLidas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Leitores, Cnab240Generico,
    ::testing::Values(CasoGenerico{"Generico", ProcessarRetornoCNAB240, 756, 5038, &GenericoA, false, "000005038"},
                      CasoGenerico{"Brasil", ProcessarRetornoBrasil, 1, 5001, &GenericoA, false, "000005001"},
                      CasoGenerico{"Bradesco", ProcessarRetornoBradescoCNAB240, 237, 5033, &GenericoA, false, "5033"},
                      CasoGenerico{"Real", ProcessarRetornoREAL, 356, 5022, &RealA, true, "000005022"}),
    [](const auto& info) { return std::string(info.param.nome); });

struct CasoJ52 {
    Rotina rotina;
    char marca;        // 15(1) of a J whose 18(2) is "52"
    size_t linhas;     // rows the J lines give
    const TSegmento* a = &GenericoA;
    int banco = 756;   // of the file: the reader's own
};

class Cnab240J52 : public AmbienteRetorno, public ::testing::WithParamInterface<CasoJ52> {};

// Item 5039 sits in both J records; a J-52 passed over is neither a row nor counted.
TEST_P(Cnab240J52, TellsTheBeneficiaryRecordFromATitle) {
    const auto& c = GetParam();
    const int b = c.banco;
    std::string j52 = Cnab240Detalhe(b, 'J', GenericoJ, Pagamento("5039", {"00"}));
    retorno::leiaute::Grava(j52, MarcaJ52, std::string(1, c.marca));
    retorno::leiaute::Grava(j52, CodigoJ52, "52");
    Le(c.rotina, {Cnab240Cabecalho(b), Cnab240Lote(b, "30"), Cnab240Detalhe(b, 'J', GenericoJ, Pagamento("5038", {"00"})),
                  j52, Cnab240Detalhe(b, 'A', *c.a, Pagamento("5040", {"00"})), Cnab240Trailer(b, '5'),
                  Cnab240Trailer(b, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), c.linhas + 1);
    EXPECT_EQ(g.back().at("NUMERO_PAGAMENTO"), "5040");
    EXPECT_EQ(g.back().at("ID"), std::to_string(c.linhas + 1));
}

INSTANTIATE_TEST_SUITE_P(Leitores, Cnab240J52,
                         ::testing::Values(CasoJ52{ProcessarRetornoCNAB240, ' ', 1}, CasoJ52{ProcessarRetornoCNAB240, '1', 2},
                                           CasoJ52{ProcessarRetornoBradescoCNAB240, '1', 1, &GenericoA, 237},
                                           CasoJ52{ProcessarRetornoREAL, ' ', 2, &RealA, 356}));

class Cnab240 : public AmbienteRetorno {};

TEST_F(Cnab240, ReadsNoMoreDetailsThanTheLinesLessTwo) {
    // Three lines and no trailer: N - 2 = 1 detail is taken, and the one left is named.
    pessoa.ExpectMessageContaining("Linha 3: não foi lida, o leitor a toma pelo fim do arquivo.\nLinha 4: falta o registro final");
    Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5038", {"00"})),
                                 Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5039", {"00"}))});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "5038");
}

TEST_F(Cnab240, EachRowCarriesTheFormOfItsOwnBatch) {
    Le(ProcessarRetornoCNAB240,
       {Cnab240Cabecalho(756), Cnab240Lote(756, "01"), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5038", {"00"})),
        Cnab240Trailer(756, '5'), Cnab240Lote(756, "03"), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5039", {"00"})),
        Cnab240Trailer(756, '5'), Cnab240Trailer(756, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].at("FORMA_PAGAMENTO"), "1");
    EXPECT_EQ(g[1].at("FORMA_PAGAMENTO"), "3");
}

TEST_F(Cnab240, ASecondFileReplacesTheRowsOfTheFirstAndSettledItemsNoLongerMatch) {
    Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5038", {"00"})),
                                 Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5039", {"00"})), Cnab240Trailer(756, '9')});
    ASSERT_EQ(Grade().size(), 2u);
    Sql("UPDATE ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 5040");
    Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5040", {"00"})),
                                 Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5041", {"AG"})), Cnab240Trailer(756, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "5041");
    EXPECT_EQ(g[0].at("ID"), "2");
}

TEST_F(Cnab240, KeysOfLettersMatchNothingButTheBradescoReaderLooksUpItemZero) {
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE) VALUES (0, 10, 1033, 1033, 1033)");
    const std::vector<std::string> arquivo = {Cnab240Cabecalho(237), Cnab240Detalhe(237, 'A', GenericoA, Pagamento("ABC", {"00"})),
                                              Cnab240Trailer(237, '9')};
    Le(ProcessarRetornoCNAB240, arquivo);
    EXPECT_TRUE(Grade().empty());
    Le(ProcessarRetornoREAL, {Cnab240Cabecalho(356), Cnab240Detalhe(356, 'A', RealA, Pagamento("ABC", {"00"})),
                              Cnab240Trailer(356, '9')});
    EXPECT_TRUE(Grade().empty());
    Le(ProcessarRetornoBradescoCNAB240, arquivo);
    const auto g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "0");
}

TEST_F(Cnab240, ABarcodeOfTheBankItselfGivesBranchAndAccount) {
    auto p = Pagamento("5022", {"00"});
    p.Banco = "356";
    p.Agencia = "4321";
    p.Conta = "0007654";
    auto outro = Pagamento("5023", {"00"});
    Le(ProcessarRetornoREAL, {Cnab240Cabecalho(356), Cnab240Detalhe(356, 'O', GenericoO, p),
                              Cnab240Detalhe(356, 'O', GenericoO, outro), Cnab240Trailer(356, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].at("AGENCIA"), "4321");
    EXPECT_EQ(g[0].at("CONTA_CORRENTE"), "7654");
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "356/4321-/7654-");
    EXPECT_EQ(g[1].at("AGENCIA"), "");
    EXPECT_EQ(g[1].at("CAMPO_TOTAL"), "237/PECUARIA BOA VISTA");
}

TEST_F(Cnab240, TextColumnsAreCutToTheirWidths) {
    auto p = Pagamento("5038", {"00"});
    p.Fornecedor = "FRIGORIFICO PANTANAL DO NORTE1";
    Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Detalhe(756, 'J', GenericoJ, p), Cnab240Trailer(756, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("FORNECEDOR"), "FRIGORIFICO PANTANAL DO NO");
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "237/FRIGORIFICO PANTANAL DO NO");
    for (const auto& c : retorno::Colunas()) {
        if (c.Tipo == retorno::TTipoColuna::Texto) {
            EXPECT_EQ(processar->Q_Retorno.FieldByName(c.Nome).Size(), c.Largura) << c.Nome;
        }
    }
}

// The mend: a short detail is reported with its number and the rest of the file is read;
// an amount that is not a number ends the run naming its line, the rows before it kept.
TEST_F(Cnab240, ReportsShortLinesAndNamesTheLineOfABadAmount) {
    std::string curta = Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5038", {"00"})).substr(0, 120);
    pessoa.ExpectMessageContaining("Linha 3: registro de 120 posições, esperadas 240.");
    Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Lote(756, "01"), curta,
                                 Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5039", {"00"})), Cnab240Trailer(756, '9')});
    auto g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("ID"), "2");
    EXPECT_EQ(processar->LinhasNaoLidas, std::vector<std::string>{"Linha 3: registro de 120 posições, esperadas 240."});

    std::string ruim = Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5040", {"00"}));
    retorno::leiaute::Grava(ruim, GenericoA.ValorPagamento, "00000001A050025");
    try {
        Le(ProcessarRetornoCNAB240, {Cnab240Cabecalho(756), Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5039", {"00"})),
                                     ruim, Cnab240Detalhe(756, 'A', GenericoA, Pagamento("5041", {"00"})),
                                     Cnab240Trailer(756, '9')});
        FAIL() << "the run should end";
    } catch (const core::ConvertError& e) {
        EXPECT_STREQ(e.what(), "Linha 3, posição 163: '00000001A050025' não é um número válido.");
    }
    g = Grade();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "5039");
}

TEST_F(Cnab240, AnEmptyFileIsRefusedAndAMissingOneRaises) {
    pessoa.ExpectMessage(retorno::kMensagemVazio);
    EXPECT_THROW(Le(ProcessarRetornoCNAB240, std::vector<std::string>{}), core::Abort);
    pessoa.Verify();
    EXPECT_TRUE(Grade().empty());
    EXPECT_THROW(Le(ProcessarRetornoCNAB240, (pasta / "nao-existe.ret").string()), core::Exception);
}

}  // namespace
