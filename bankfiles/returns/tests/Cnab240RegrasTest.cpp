// The CNAB 240 readers that decide the kind of confirmation from the file: Itaú, Santander
// and HSBC.
#include <gtest/gtest.h>

#include "bankfiles/returns/tests/AmbienteRetorno.h"
#include "platform/core/Errors.h"

namespace {

using namespace retorno::leiaute::cnab240;
using retorno::monta::Cnab240Cabecalho;
using retorno::monta::Cnab240Detalhe;
using retorno::monta::Cnab240Lote;
using retorno::monta::Cnab240Trailer;
using Codigos = std::array<std::string, 5>;

struct CasoConfirmacao {
    const char* nome;
    std::vector<Codigos> codigos;          // one segment A per item, in order
    std::vector<std::string> situacoes;
    int tipo;
    const char* legenda;
    bool processa;
};

class ItauConfirmacao : public AmbienteRetorno, public ::testing::WithParamInterface<CasoConfirmacao> {};

TEST_P(ItauConfirmacao, FollowsTheCodesOfEachLine) {
    const auto& c = GetParam();
    std::vector<std::string> arquivo = {Cnab240Cabecalho(341), Cnab240Lote(341, "01")};
    for (size_t i = 0; i < c.codigos.size(); ++i)
        arquivo.push_back(Cnab240Detalhe(341, 'A', ItauA, Pagamento(std::to_string(5008 + i), c.codigos[i])));
    arquivo.push_back(Cnab240Trailer(341, '5'));
    arquivo.push_back(Cnab240Trailer(341, '9'));
    Le(ProcessarRetornoItau, arquivo);
    const auto g = Grade();
    ASSERT_EQ(g.size(), c.situacoes.size());
    for (size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(g[i].at("SITUACAO"), c.situacoes[i]) << i;
        EXPECT_EQ(g[i].at("DATA_PAGAMENTO"), c.situacoes[i] == "OK" ? "18/12/2026" : "") << i;
        EXPECT_EQ(g[i].at("AGENDAMENTO"), "") << i;
    }
    EXPECT_EQ(processar->TipoConfirmacao, c.tipo);
    EXPECT_EQ(Legenda(), c.legenda);
    EXPECT_EQ(Processa(), c.processa);
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, ItauConfirmacao,
    ::testing::Values(
        CasoConfirmacao{"TodosAgendados", {{"BD"}, {"BD"}, {"AA", "BD"}}, {"OK", "OK", "OK"}, 1,
                        "Confirmação de Agendamento", false},
        CasoConfirmacao{"UmAgendamentoRejeitado", {{"BD"}, {"AG"}, {"BD"}}, {"OK", "REJEITADO", "OK"}, 1,
                        "Confirmação de Agendamento", true},
        CasoConfirmacao{"PagosEDepoisAgendado", {{"00"}, {"AG", "00"}, {"BD"}}, {"OK", "OK", "OK"}, 0,
                        "Confirmação de Agendamento", true},
        CasoConfirmacao{"UltimoPago", {{"BD"}, {"00"}}, {"OK", "OK"}, 0, "Confirmação de Pagamentos", true}),
    [](const auto& info) { return std::string(info.param.nome); });

class Cnab240Regras : public AmbienteRetorno {};

TEST_F(Cnab240Regras, ItauReadsItsOwnPositionsPerSegment) {
    auto o = Pagamento("5009", {"00"});
    o.Banco = "341";
    o.Agencia = "0912";
    o.Conta = "0045678";
    auto n = Pagamento("5010", {"00"});
    // Its paid value ends where the payment date begins (position 100).
    n.ValorPago = 1510.71;
    Le(ProcessarRetornoItau, {Cnab240Cabecalho(341), Cnab240Lote(341, "30"),
                              Cnab240Detalhe(341, 'J', ItauJ, Pagamento("5008", {"00"})), Cnab240Detalhe(341, 'O', ItauO, o),
                              Cnab240Detalhe(341, 'N', ItauN, n), Cnab240Trailer(341, '5'), Cnab240Trailer(341, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].at("CAMPO_TOTAL"), "237/PECUARIA BOA VISTA");
    EXPECT_EQ(g[1].at("AGENCIA"), "0912");
    EXPECT_EQ(g[1].at("CONTA_CORRENTE"), "45678");
    EXPECT_EQ(g[1].at("CAMPO_TOTAL"), "341/0912-/45678-");
    EXPECT_EQ(g[2].at("VALOR_DOCUMENTO"), "1500,25");
    EXPECT_EQ(g[2].at("VALOR_PAGAMENTO"), "1510,71");
    EXPECT_EQ(g[2].at("DATA_VENCIMENTO"), "18/12/2026");  // the N segment has one date
}

TEST_F(Cnab240Regras, SantanderConfirmsOnlyWhatCarriesZeroZero) {
    processar->Label8->SetCaption("antes");
    const std::vector<std::string> semPagamento = {
        Cnab240Cabecalho(33), Cnab240Lote(33, "01"), Cnab240Detalhe(33, 'A', SantanderA, Pagamento("5015", {"BD"})),
        Cnab240Detalhe(33, 'I', SantanderI, Pagamento("5016", {"AG"})), Cnab240Trailer(33, '5'), Cnab240Trailer(33, '9')};
    Le(ProcessarRetornoSantander, semPagamento);
    auto g = Grade();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[1].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[1].at("CAMPO_TOTAL"), "33/PECUARIA BOA VISTA");
    EXPECT_EQ(processar->TipoConfirmacao, 1);
    EXPECT_FALSE(Processa());
    EXPECT_EQ(Legenda(), "antes");

    Le(ProcessarRetornoSantander,
       {Cnab240Cabecalho(33), Cnab240Lote(33, "01"), Cnab240Detalhe(33, 'A', SantanderA, Pagamento("5015", {"BD"})),
        Cnab240Detalhe(33, 'J', SantanderJ, Pagamento("50-16", {"AG", "00"})), Cnab240Trailer(33, '5'),
        Cnab240Trailer(33, '9')});
    g = Grade();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].at("SITUACAO"), "REJEITADO");
    EXPECT_EQ(g[1].at("SITUACAO"), "OK");
    EXPECT_EQ(g[1].at("NUMERO_PAGAMENTO"), "5016");
    EXPECT_EQ(processar->TipoConfirmacao, 0);
    EXPECT_TRUE(Processa());
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
}

TEST_F(Cnab240Regras, SantanderRefusesARemittance) {
    processar->TipoConfirmacao = 0;
    pessoa.ExpectMessage(retorno::kMensagemRemessa);
    EXPECT_THROW(Le(ProcessarRetornoSantander, {Cnab240Cabecalho(33, '1'),
                                                 Cnab240Detalhe(33, 'A', SantanderA, Pagamento("5015", {"00"})),
                                                 Cnab240Trailer(33, '9')}),
                 core::Abort);
    EXPECT_TRUE(Grade().empty());
    EXPECT_EQ(processar->TipoConfirmacao, 1);
}

struct CasoHsbc {
    char confirmacao;
    const char* codigoA;
    const char* legenda;
    const char* situacao;
    bool processa;
};

class HsbcConfirmacao : public AmbienteRetorno, public ::testing::WithParamInterface<CasoHsbc> {};

TEST_P(HsbcConfirmacao, TheHeaderSaysWhichCodeConfirms) {
    const auto& c = GetParam();
    Le(ProcessarRetornoHSBC, {Cnab240Cabecalho(399, '2', c.confirmacao), Cnab240Lote(399, "03"),
                              Cnab240Detalhe(399, 'A', HsbcA, Pagamento("5026", {c.codigoA, "00"})),
                              Cnab240Detalhe(399, 'J', HsbcJ, Pagamento("5027", {c.codigoA})),
                              Cnab240Detalhe(399, 'O', GenericoO, Pagamento("5028", {"00"})), Cnab240Trailer(399, '5'),
                              Cnab240Trailer(399, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 2u);  // segment O is not read
    EXPECT_EQ(g[0].at("SITUACAO"), c.situacao);
    EXPECT_EQ(g[1].at("SITUACAO"), c.situacao);
    EXPECT_EQ(g[0].at("IR1"), c.codigoA);
    EXPECT_EQ(g[0].at("IR2"), "");
    EXPECT_EQ(g[0].at("VALOR_PAGAMENTO"), "1500,25");
    EXPECT_EQ(g[0].at("DATA_VENCIMENTO"), "18/12/2026");
    EXPECT_EQ(g[0].at("TIPO"), "D");
    EXPECT_EQ(g[0].at("TIPO_DOCUMENTO"), "20");
    EXPECT_EQ(Legenda(), c.legenda);
    EXPECT_EQ(Processa(), c.processa);
}

INSTANTIATE_TEST_SUITE_P(Cabecalhos, HsbcConfirmacao,
                         ::testing::Values(CasoHsbc{'1', "BD", "Consistência de Arquivo", "OK", false},
                                           CasoHsbc{'1', "AG", "Consistência de Arquivo", "REJEITADO", true},
                                           CasoHsbc{'2', "00", "Confirmação de Pagamentos", "OK", true},
                                           CasoHsbc{'2', "BD", "Confirmação de Pagamentos", "REJEITADO", true}));

TEST_F(Cnab240Regras, HsbcMatchesTransferBatchesAgainstTransferItems) {
    Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
        "SEQUENCIAL_CONTA_DESTINO, VALOR, ID_ITEM_PAGAMENTO_TRANSF) VALUES (7001, 8, 101, 300, 7001)");
    auto j = Pagamento("5026", {"00"});
    std::string linhaJ = Cnab240Detalhe(399, 'J', HsbcJ, j);
    retorno::leiaute::Grava(linhaJ, HsbcChaveTransferencia, "7001");
    Le(ProcessarRetornoHSBC, {Cnab240Cabecalho(399), Cnab240Lote(399, "01", "50"),
                              Cnab240Detalhe(399, 'A', HsbcA, Pagamento("7001", {"00"})), linhaJ,
                              Cnab240Trailer(399, '5'), Cnab240Trailer(399, '9')});
    const auto g = Grade();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].at("TIPO"), "T");
    EXPECT_EQ(g[0].at("NUMERO_TITULO"), "7001");
    EXPECT_EQ(g[0].at("ID_TITULO_PAGAR_MODALIDADE"), "0");
    EXPECT_EQ(g[0].at("TIPO_DOCUMENTO"), "50");
    EXPECT_EQ(g[1].at("NUMERO_PAGAMENTO"), "5026");  // the J's own number, its key from 74(16)
    EXPECT_EQ(g[1].at("NUMERO_TITULO"), "7001");
}

TEST_F(Cnab240Regras, HsbcEndsOnAHeaderWithoutAConfirmationDigit) {
    try {
        Le(ProcessarRetornoHSBC, {Cnab240Cabecalho(399, '2', 'X'), Cnab240Trailer(399, '9')});
        FAIL() << "the run should end";
    } catch (const core::ConvertError& e) {
        EXPECT_STREQ(e.what(), "Linha 1, posição 181: 'X' não é um número válido.");
    }
    // An empty file is refused before its header is read.
    pessoa.ExpectMessage(retorno::kMensagemVazio);
    EXPECT_THROW(Le(ProcessarRetornoHSBC, std::vector<std::string>{}), core::Abort);
    pessoa.Verify();
}

}  // namespace
