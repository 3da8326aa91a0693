// The list's rules: refusals by stored situation, its state buttons and the planner text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "purchase/orders/RegrasListaOrdemCompra.h"

namespace {

struct LinhaRecusa {
    const char* nome;
    const char* situacao;
    double modifica;
    bool recebimento, inclui;
    const char* mensagem;
};
class Recusa : public ::testing::TestWithParam<LinhaRecusa> {};
TEST_P(Recusa, MessageOrNone) {
    const auto& l = GetParam();
    EXPECT_EQ(RecusaSituacao(l.situacao, l.modifica, l.recebimento, l.inclui), l.mensagem);
}
INSTANTIATE_TEST_SUITE_P(
    Situacoes, Recusa,
    ::testing::Values(
        LinhaRecusa{"Pending", "PE", 0, true, false, ""},
        LinhaRecusa{"Closed", "FE", 0, true, false, ""},
        LinhaRecusa{"Approved", "AP", 0, false, false,
                    "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"},
        LinhaRecusa{"ApprovedStillTakingItems", "AP", 0, true, true, ""},
        LinhaRecusa{"Cancelled", "CA", 0, false, true,
                    "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"},
        LinhaRecusa{"Calculated", "AC", 0, false, false,
                    "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"},
        LinhaRecusa{"ReceivedChecked", "RE", 0, true, false,
                    "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!"},
        LinhaRecusa{"ReceivedNotChecked", "RE", 0, false, false, ""},
        LinhaRecusa{"ReceivedStillTakingItems", "RE", 0, true, true, ""},
        LinhaRecusa{"CancelledUnderModification", "CA", 12, true, false, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

using I = ImagemLista;
struct Esperado {
    std::optional<bool> ligado;
    I imagem;
    const char* dica;
};
struct LinhaBotoes {
    const char* nome;
    const char* situacao;
    bool aprova;
    Esperado fechar, cancelar, calcular, aprovar;
};
void Confere(const EstadoBotaoLista& b, const Esperado& e, const char* qual) {
    EXPECT_EQ(b.ligado, e.ligado) << qual;
    EXPECT_EQ(b.imagem, e.imagem) << qual;
    EXPECT_EQ(b.dica, e.dica) << qual;
}
class Botoes : public ::testing::TestWithParam<LinhaBotoes> {};
TEST_P(Botoes, EnabledPictureAndHint) {
    const auto& l = GetParam();
    const EstadoBotoesLista e = BotoesLista(l.situacao, l.aprova);
    ASSERT_TRUE(e.conhecida);
    Confere(e.fechar, l.fechar, "close");
    Confere(e.cancelar, l.cancelar, "cancel");
    Confere(e.calcular, l.calcular, "calculate");
    Confere(e.aprovar, l.aprovar, "approve");
}
const std::optional<bool> kMantem;
INSTANTIATE_TEST_SUITE_P(
    Situacoes, Botoes,
    ::testing::Values(
        LinhaBotoes{"Pending", "PE", true, {true, I::Fechar, "Fecha Ordem Compra"},
                    {true, I::Cancelar, "Cancela Aprovação"}, {false, I::Calcular, "Calcula Ordem Compra"},
                    {false, I::Aprovar, "Aprova Ordem Compra"}},
        LinhaBotoes{"ClosedApprover", "FE", true, {true, I::Retorna, "Desfazer fechamento"},
                    {false, I::Cancelar, "Cancela Aprovação"}, {false, I::Calcular, "Calcula Ordem Compra"},
                    {true, I::Aprovar, "Aprova Ordem Compra"}},
        LinhaBotoes{"ClosedNoApprover", "FE", false, {true, I::Retorna, "Desfazer fechamento"},
                    {false, I::Cancelar, "Cancela Aprovação"}, {false, I::Calcular, "Calcula Ordem Compra"},
                    {false, I::Aprovar, "Aprova Ordem Compra"}},
        LinhaBotoes{"Cancelled", "CA", true, {false, I::Fechar, "Fecha Ordem Compra"},
                    {true, I::Retorna, "Desfazer cancelamento"}, {false, I::Calcular, "Calcula Ordem Compra"},
                    {false, I::Aprovar, "Aprova Ordem Compra"}},
        LinhaBotoes{"CalculatedKeepsCalculate", "AC", true, {false, I::Fechar, "Fecha Ordem Compra"},
                    {false, I::Cancelar, "Cancela Aprovação"}, {kMantem, I::Retorna, "Desfazer calculo de acerto"},
                    {false, I::Aprovar, "Aprova Ordem Compra"}},
        LinhaBotoes{"ApprovedApprover", "AP", true, {false, I::Fechar, "Fecha Ordem Compra"},
                    {false, I::Cancelar, "Cancela Aprovação"}, {false, I::Calcular, "Calcula Ordem Compra"},
                    {true, I::Retorna, "Desfazer aprovação"}},
        LinhaBotoes{"ReceivedKeepsCalculate", "RE", true, {false, I::Fechar, "Fecha Ordem Compra"},
                    {false, I::Cancelar, "Cancela Aprovação"}, {kMantem, I::Calcular, "Calcula Ordem Compra"},
                    {false, I::Aprovar, "Aprova Ordem Compra"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(BotoesListaOutra, UnknownSituationChangesNothing) {
    EXPECT_FALSE(BotoesLista("XX", true).conhecida);
    EXPECT_FALSE(BotoesLista("", true).fechar.ligado.has_value());
}

TEST(Planejador, LinesOfAnOrder) {
    ItemPlanejador i;
    i.numero = "1001";
    i.pecuarista = "João Batista Ferreira da Silva Neto";
    i.assessor = "Carlos";
    i.cabecas = "35";
    i.statusMonitoramento = "Liberado";
    EXPECT_EQ(TextoPlanejador(i),
              "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clGreen\">Liberado</FONT></B></P>\r\n"
              "O.C: Nº 1001\r\n"
              "Pec: João Batista Ferreir\r\n"  // 25 characters, not bytes
              "Ass: Carlos\r\n"
              "Cabeças: 35");
}

struct LinhaStatus {
    const char* nome;
    const char* status;
    const char* esperado;
};
class PlanejadorStatus : public ::testing::TestWithParam<LinhaStatus> {};
TEST_P(PlanejadorStatus, FirstLineByMonitoring) {
    ItemPlanejador i;
    i.statusMonitoramento = GetParam().status;
    const std::string texto = TextoPlanejador(i);
    EXPECT_EQ(texto.substr(0, texto.find("\r\n")), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Status, PlanejadorStatus,
    ::testing::Values(
        LinhaStatus{"Blocked", "Bloqueado",
                    "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clRed\">Bloqueado</FONT></B></P>"},
        LinhaStatus{"InAnalysis", "Em Análise",
                    "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clBlue\">Em Análise</FONT></B></P>"},
        LinhaStatus{"NotRequested", "",
                    "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clYellow\">Não Solicitado</FONT></B></P>"},
        LinhaStatus{"Alert", "Alerta",
                    "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clYellow\">Não Solicitado</FONT></B></P>"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Planejador, FuturesLineOnlyForAFuturesNegotiation) {
    ItemPlanejador i;
    EXPECT_EQ(TextoPlanejador(i).find("Mercado Futuro"), std::string::npos);
    i.mercadoFuturo = true;
    for (auto [sit, cor] : {std::pair{"A", "#9EBD79"}, {"R", "#BD7176"}, {"P", "#FFF493"}, {"", "#FFF493"}}) {
        i.situacaoMercadoFuturo = sit;
        const std::string texto = TextoPlanejador(i);
        const std::string ultima = texto.substr(texto.rfind("\r\n") + 2);
        EXPECT_EQ(ultima, std::string("<P align=\"center\" bgcolor=\"") + cor +
                              "\"><B><FONT color=\"clBlack\">Mercado Futuro</FONT></B></P>")
            << sit;
    }
}

}  // namespace
