// The readers of the banks' own fixed-width returns: Bradesco 500 positions, Safra 400
// positions and Unibanco.
#include <gtest/gtest.h>

#include "bankfiles/returns/tests/AmbienteRetorno.h"
#include "platform/core/Errors.h"

namespace posicoes_fixas_test {

using namespace retorno::monta;
using Codigos = std::array<std::string, 5>;

struct CasoBradesco {
    const char* nome;
    char confirmacao;
    std::vector<Codigos> codigos;  // one line per item from 5019
    std::vector<std::string> situacoes;
    const char* legenda;
    bool processa;
};

class BradescoConfirmacao : public AmbienteRetorno, public ::testing::WithParamInterface<CasoBradesco> {};

TEST_P(BradescoConfirmacao, DecidesByTheKindTheHeaderGives) {
    const auto& c = GetParam();
    std::vector<std::string> arquivo = {BradescoCabecalho('1', c.confirmacao)};
    for (size_t i = 0; i < c.codigos.size(); ++i)
        arquivo.push_back(BradescoDetalhe(Pagamento(std::to_string(5019 + i), c.codigos[i]), "D", "01", "TIT-1019"));
    arquivo.push_back(BradescoTrailer());
    Le(ProcessarRetornoBradesco, arquivo);
    const auto g = Grade();
    ASSERT_EQ(g.size(), c.situacoes.size());
    for (size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(g[i].at("SITUACAO"), c.situacoes[i]) << i;
        EXPECT_EQ(g[i].at("DATA_PAGAMENTO"), c.situacoes[i] == "OK" ? "18/12/2026" : "") << i;
    }
    EXPECT_EQ(processar->TipoConfirmacao, c.confirmacao - '0');
    EXPECT_EQ(Legenda(), c.legenda);
    EXPECT_EQ(Processa(), c.processa);
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, BradescoConfirmacao,
    ::testing::Values(CasoBradesco{"AgendadosTodos", '1', {{"BD"}, {"HA"}}, {"OK", "OK"}, "Confirmação de Agendamento", false},
                      CasoBradesco{"AgendamentoRejeitado", '1', {{"BD"}, {"AG"}}, {"OK", "REJEITADO"},
                                   "Confirmação de Agendamento", true},
                      CasoBradesco{"PagoNoAgendamento", '1', {{"BD"}, {"AG", "HF"}}, {"OK", "OK"},
                                   "Confirmação de Agendamento", false},
                      CasoBradesco{"Pagamentos", '2', {{"AA", "AB", "BW"}, {"BD"}}, {"OK", "REJEITADO"},
                                   "Confirmação de Pagamentos", true}),
    [](const auto& info) { return std::string(info.param.nome); });

class PosicoesFixas : public AmbienteRetorno {};

TEST_F(PosicoesFixas, BradescoReadsKeysTransfersAndTrackingCodes) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_RASTREAMENTO = 'RASTRO1020' WHERE SEQUENCIAL_MODALIDADE = 1020");
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, "
        "ID_TITULO_PAGAR_MODALIDADE, CODIGO_RASTREAMENTO) VALUES (1099, 1019, 1099, 'SEMITEM')");
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_CONTA_DESTINO, VALOR, ID_ITEM_PAGAMENTO_TRANSF) VALUES (7002, 6, 101, 300, 7002)");
    auto p = Pagamento("5019", {"BW"});
    p.Cgc = "12345678000195";
    p.Conta = "0000000012345";
    p.ValorPago = 1490.5;
    Le(ProcessarRetornoBradesco,
       {BradescoCabecalho('1', '2'), BradescoDetalhe(p, "D", "01", "TITULO 1019/1"),
        BradescoDetalhe(Pagamento("7002", {"BW"}), "T", "05"), BradescoDetalhe(Pagamento("5021", {"BW"}), "", "01"),
        BradescoDetalhe(Pagamento("RASTRO1020", {"BW"}), "", "30"), BradescoDetalhe(Pagamento("SEMITEM", {"BW"}), "", "30"),
        BradescoDetalhe(Pagamento("5020", {"BW"}, false), "D", "01"), BradescoTrailer()});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0].at("CGC"), "012345678000195");
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "237/01234-5/12345-6");
    EXPECT_EQ(g[0].at("VALOR_DOCUMENTO"), "1500,25");
    EXPECT_EQ(g[0].at("VALOR_PAGAMENTO"), "1490,5");
    EXPECT_EQ(g[0].at("DATA_VENCIMENTO"), "20/12/2026");
    EXPECT_EQ(g[0].at("NUMERO_TITULO"), "TITULO 1019/1");
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "5019");
    EXPECT_EQ(g[0].at("TIPO"), "D");
    EXPECT_EQ(g[0].at("ID_TITULO_PAGAR_MODALIDADE"), "1019");
    EXPECT_EQ(g[1].at("TIPO"), "T");
    EXPECT_EQ(g[1].at("ID_TITULO_PAGAR_MODALIDADE"), "0");
    EXPECT_EQ(g[1].at("NUMERO_PAGAMENTO"), "7002");
    EXPECT_EQ(g[2].at("TIPO"), "X");  // no letter: the key is 120(16)
    EXPECT_EQ(g[2].at("NUMERO_PAGAMENTO"), "5021");
    EXPECT_EQ(g[3].at("NUMERO_PAGAMENTO"), "5020");  // the item of the tracked modality
    EXPECT_EQ(g[3].at("ID_TITULO_PAGAR_MODALIDADE"), "1020");
    EXPECT_EQ(g[4].at("NUMERO_PAGAMENTO"), "0");
    EXPECT_EQ(g[5].at("SITUACAO"), "");
    EXPECT_EQ(g[5].at("ID"), "6");
}

TEST_F(PosicoesFixas, BradescoAndSafraRefuseARemittanceAndReadNoMoreThanTheLinesLessTwo) {
    pessoa.ExpectMessage(retorno::kMensagemRemessa);
    EXPECT_THROW(Le(ProcessarRetornoBradesco, {BradescoCabecalho('0', '1'), BradescoTrailer()}), core::Abort);
    pessoa.ExpectMessage(retorno::kMensagemRemessa);
    EXPECT_THROW(Le(ProcessarRetornoSafra, {SafraCabecalho('1'), SafraTrailer()}), core::Abort);
    EXPECT_TRUE(Grade().empty());

    // No trailer: the last detail is taken for one, and named as not read.
    const char* naoLida = "Linha 3: não foi lida, o leitor a toma pelo fim do arquivo.\nLinha 4: falta o registro final";
    pessoa.ExpectMessageContaining(naoLida);
    Le(ProcessarRetornoBradesco, {BradescoCabecalho('1', '2'), BradescoDetalhe(Pagamento("5019", {"BW"}), "D", "01"),
                                  BradescoDetalhe(Pagamento("5020", {"BW"}), "D", "01")});
    EXPECT_EQ(Grade().size(), 1u);
    pessoa.ExpectMessageContaining(naoLida);
    Le(ProcessarRetornoSafra, {SafraCabecalho('2'), SafraDetalhe(Pagamento("5005", {}), "D", "L", "00"),
                               SafraDetalhe(Pagamento("5006", {}), "D", "L", "00")});
    EXPECT_EQ(Grade().size(), 1u);
}

TEST_F(PosicoesFixas, SafraReadsKindsAndFurtherCodes) {
    processar->TipoConfirmacao = 0;
    auto c = Pagamento("5005", {"99"});
    c.Banco = "341";
    c.Agencia = "0001234";
    c.Conta = "0000098765";
    auto dois = Pagamento("5006", {"", "123", "AB1", "CD2"});
    auto tres = Pagamento("5007", {"", "123", "AB1", "CD2", "EF3"});
    auto pago = Pagamento("5006", {});
    pago.ValorPago = 1400;
    Le(ProcessarRetornoSafra,
       {SafraCabecalho('2'), SafraDetalhe(c, "D", "C", "99", "NF 1005"), SafraDetalhe(dois, "D", "C", "12"),
        SafraDetalhe(tres, "D", "L", "12"), SafraDetalhe(pago, "D", "L", "00"),
        SafraDetalhe(Pagamento("5006", {}), "D", "A", "00"), SafraDetalhe(Pagamento("5005", {}), "D", "K", "00"),
        SafraDetalhe(Pagamento("0", {}), "D", "L", "00"), SafraTrailer()});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].at("SITUACAO"), "");  // kind C has no payment date
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "341/0001234/98765");
    EXPECT_EQ(g[0].at("NUMERO_TITULO"), "NF 1005");
    EXPECT_EQ(g[0].at("IR1"), "00");
    EXPECT_EQ(g[0].at("TIPO"), "D");
    EXPECT_EQ(g[0].at("NUMERO_PAGAMENTO"), "5005");
    EXPECT_EQ(g[0].at("CODIGO_BANCO"), "");
    EXPECT_EQ(g[0].at("DATA_VENCIMENTO"), "20/12/2026");
    EXPECT_EQ(g[1].at("IR1"), "12");
    EXPECT_EQ(g[1].at("IR2"), "123");
    EXPECT_EQ(g[1].at("IR3"), "AB1");
    EXPECT_EQ(g[1].at("IR4"), "CD2");
    EXPECT_EQ(g[1].at("IR5"), "00");  // the further text is not longer than 8
    EXPECT_EQ(g[2].at("IR5"), "EF3");
    EXPECT_EQ(g[2].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[3].at("SITUACAO"), "OK");
    EXPECT_EQ(g[3].at("DATA_PAGAMENTO"), "18/12/2026");
    EXPECT_EQ(g[3].at("VALOR_PAGAMENTO"), "1400");
    EXPECT_EQ(g[4].at("ID"), "6");  // the kind A line is not looked up
    EXPECT_EQ(g[4].at("CAMPO_TOTAL"), "/PECUARIA BOA VISTA");
    EXPECT_EQ(g[4].at("SITUACAO"), "OK");
    EXPECT_TRUE(Processa());
}

TEST_F(PosicoesFixas, UnibancoReadsEachKindToTheEndOfTheFile) {
    processar->TipoConfirmacao = 1;
    processar->Label8->SetCaption("antes");
    auto tipo1 = Pagamento("5030", {});
    auto rejeitado = Pagamento("5031", {"AG"});
    auto gps = Pagamento("5032", {});
    gps.Conta = "000777";
    gps.Agencia = "0042";
    gps.DigitoConta = "3";
    Le(ProcessarRetornoUnibanco,
       {UnibancoCabecalho(), UnibancoDetalhe('1', ' ', tipo1, "17"), UnibancoDetalhe('2', '5', Pagamento("5031", {}), "52"),
        UnibancoDetalhe('2', '0', rejeitado, "52"), UnibancoDetalhe('2', '6', gps, "52", '2'),
        UnibancoDetalhe('2', '9', Pagamento("5030", {}), "30"), UnibancoTrailer()});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].at("SITUACAO"), "OK");
    EXPECT_EQ(g[0].at("PROCESSAR"), "1");
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "237/1234/12345-6/PECUARIA BOA VISTA");
    EXPECT_EQ(g[0].at("CODIGO_BANCO"), "409");
    EXPECT_EQ(g[1].at("ID"), "3");  // the sub-type 5 line counts but has no key
    EXPECT_EQ(g[1].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[2].at("CAMPO_TOTAL"), "409/GPS/PECUARIA BOA VISTA");
    EXPECT_EQ(g[2].at("SITUACAO"), "OK");
    EXPECT_EQ(g[2].at("CONTA_CORRENTE"), "777");
    EXPECT_EQ(g[3].at("PROCESSAR"), "0");
    EXPECT_EQ(g[3].at("SITUACAO"), "");  // no code, nothing to process
    EXPECT_EQ(g[3].at("CAMPO_TOTAL"), "237/PECUARIA BOA VISTA");
    EXPECT_TRUE(Processa());
    EXPECT_EQ(processar->TipoConfirmacao, 1);
    EXPECT_EQ(Legenda(), "antes");
}

}  // namespace
