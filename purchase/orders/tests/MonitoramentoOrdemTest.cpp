// Which request a monitoring click consults, which property still waits for an answer, and
// which result links are opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "purchase/orders/MonitoramentoOrdem.h"

namespace {

using Linhas = std::vector<SolicitacaoMonitoramento>;

// Farm 10 is the order's, farm 20 the receiving one.
SolicitacaoMonitoramento Linha(double propriedade, const char* id, const char* situacao, const char* monitoramento) {
    return SolicitacaoMonitoramento{propriedade, id, situacao, monitoramento};
}

struct CasoConsulta {
    const char* nome;
    BotaoMonitoramento botao;
    Linhas linhas;
    double propriedade;
    int linha;
};

class ConsultaOuSolicita : public ::testing::TestWithParam<CasoConsulta> {};

TEST_P(ConsultaOuSolicita, RowConsultedOrNewRequest) {
    const CasoConsulta& c = GetParam();
    EXPECT_EQ(LinhaAConsultar(c.botao, c.linhas, c.propriedade), c.linha);
}

INSTANTIATE_TEST_SUITE_P(
    Monitoramento, ConsultaOuSolicita,
    ::testing::Values(
        CasoConsulta{"EmptyListRequests", BotaoMonitoramento::Propriedade, {}, 10, -1},
        CasoConsulta{"OpenNewestRowOfThePropertyIsConsulted", BotaoMonitoramento::Propriedade,
                     {Linha(10, "77", "1", "")}, 10, 0},
        CasoConsulta{"NullCodeCountsAsOpen", BotaoMonitoramento::Propriedade, {Linha(10, "77", "", "")}, 10, 0},
        CasoConsulta{"FirstRowOfThePropertyBecomesCurrent", BotaoMonitoramento::PropriedadeRecebimento,
                     {Linha(10, "78", "0", ""), Linha(20, "77", "2", "M-1"), Linha(20, "70", "2", "M-0")}, 20, 1},
        CasoConsulta{"AnsweredNewestRowRequestsAgain", BotaoMonitoramento::Propriedade,
                     {Linha(10, "77", "2", "M-1")}, 10, -1},
        CasoConsulta{"InsufficientDataRequestsAgain", BotaoMonitoramento::Propriedade,
                     {Linha(10, "77", "3", "")}, 10, -1},
        CasoConsulta{"PropertyWithoutRowsRequests", BotaoMonitoramento::PropriedadeRecebimento,
                     {Linha(10, "77", "0", "")}, 20, -1},
        CasoConsulta{"NewRequestButtonAlwaysRequests", BotaoMonitoramento::NovaSolicitacao,
                     {Linha(10, "77", "0", "")}, 10, -1}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoPendente {
    const char* nome;
    Linhas linhas;
    double propriedade;
    bool pendente;
};

class Pendente : public ::testing::TestWithParam<CasoPendente> {};

TEST_P(Pendente, NewestRequestOfThePropertyBlocksOnlyWhilePlacedAndUnanswered) {
    const CasoPendente& c = GetParam();
    EXPECT_EQ(SolicitacaoPendente(c.linhas, c.propriedade), c.pendente);
}

INSTANTIATE_TEST_SUITE_P(
    Monitoramento, Pendente,
    ::testing::Values(CasoPendente{"NoRows", {}, 10, false},
                      CasoPendente{"PlacedAndUnanswered", {Linha(10, "77", "0", "")}, 10, true},
                      CasoPendente{"Answered", {Linha(10, "77", "2", "M-1")}, 10, false},
                      CasoPendente{"FailedRequestWithoutId", {Linha(10, "", "3", "")}, 10, false},
                      CasoPendente{"BlankIdCountsAsFailed", {Linha(10, "  ", "3", "")}, 10, false},
                      CasoPendente{"OnlyTheNewestRowOfThePropertyCounts",
                                   {Linha(20, "79", "0", ""), Linha(10, "78", "2", "M-2"), Linha(10, "77", "0", "")},
                                   10, false},
                      CasoPendente{"AnotherPropertysPendingRowDoesNotBlock", {Linha(20, "79", "0", "")}, 10, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(LinkResultado, OnlyWebLinksAreOpened) {
    const std::pair<const char*, bool> casos[] = {
        {"https://monitoramento.exemplo/resultado/77.pdf", true},
        {"HTTP://monitoramento.exemplo/77.pdf", true},
        {"  https://monitoramento.exemplo/77.pdf", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/tmp/resultado.pdf", false},
        {"https://", false},
        {"", false},
        {"ftp://monitoramento.exemplo/77.pdf", false},
    };
    for (const auto& [link, abre] : casos) EXPECT_EQ(LinkResultadoAbrivel(link), abre) << link;
}

}  // namespace
