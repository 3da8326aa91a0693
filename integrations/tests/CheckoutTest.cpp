#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/CheckoutFake.h"
#include "integrations/CieloAPICheckout.h"
#include "integrations/TervaliaCheckoutAPIConn.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"

namespace {

const char* const kVazio = "Retorno da API vazio. Por favor verifique.";

class CheckoutTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "/' WHERE ID_INTEGRACAO_API = 2102");
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = 'oauth/token' WHERE ID_INTEGRACAO_RECURSO = 2110");
        checkout = ui::Create<TCieloCheckout>(nullptr);
    }
    void TearDown() override {
        checkout->Free();
        AmbienteIntegracao::TearDown();
    }
    core::Variant Pedido(const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2101");
    }
    db::ResultSet Historico() {
        return Sql("SELECT OPERACAO, STATUS, VALOR, VIGENCIA_AUTORIZACAO, LINK_PREAUTORIZACAO, BANDEIRA, "
                   "CODIGO_AUTORIZACAO FROM ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 2101 "
                   "ORDER BY ID_HISTORICO_TRANSACAO_CARTAO");
    }
    // The demo order with a link made and the payment read: order number "ON-2101".
    void LinkCriado() {
        std::string r;
        ASSERT_EQ(checkout->CriarLinkPagamento("2101", r), "OK") << r;
        Sql("UPDATE ORVEX_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ON-2101' WHERE SEQUENCIAL_PEDIDO = 2101");
    }
    std::string UltimoCaminho() {
        auto reqs = fake.Requests();
        if (reqs.empty()) return "";
        return reqs.back().path + (reqs.back().query.empty() ? "" : "?" + reqs.back().query);
    }

    fakes::CheckoutFake fake{"cliente-checkout-demo", "segredo-checkout-demo"};
    TCieloCheckout* checkout = nullptr;
};

TEST_F(CheckoutTest, PaymentLinkOfTheDemoOrder) {
    std::string retorno;
    EXPECT_EQ(checkout->CriarLinkPagamento("2101", retorno), "OK");
    EXPECT_FALSE(Pedido("ID_LINK").IsNull());
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "P");
    EXPECT_EQ(Pedido("SITUACAO").AsString(), "E");
    EXPECT_EQ(Pedido("URL_LINK").AsString().rfind("https://cielolink.com.br/", 0), 0u);
    auto h = Historico();
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_EQ(h.rows[0][0].AsString(), "A");
    EXPECT_EQ(h.rows[0][1].AsInteger(), 1);
    EXPECT_DOUBLE_EQ(h.rows[0][2].AsFloat(), 2310.0) << "items 2100.00 plus the species' 10%";
    // 12:00 at -03:00 is 15:00 UTC
    EXPECT_EQ(core::text::FormatDateTime("yyyy-mm-dd hh:nn", h.rows[0][3].AsDateTime()), "2027-01-10 15:00");

    auto links = fake.Links();
    ASSERT_EQ(links.size(), 1u);
    const std::string esperado =
              R"x({"Type":"Asset","name":"Pedido (52101)","description":"Picanha bovina resfr - 12,345(KG) - R$ 1.234,50|)x"
              R"x(Contrafilé bovino    - 20,000(KG) - R$ 865,50|","showDescription":"true","price":"231000",)x"
              R"x("weight":"32345","shipping":{"type":"Free"},"SoftDescriptor":"Pedido52101"})x";
    EXPECT_EQ(links.begin()->second, esperado);
    EXPECT_EQ(Valor("SELECT TOKEN FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 2102").AsString(), "tok-1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO").AsInteger(), 1);
    auto log = Sql("SELECT R.NOME_RECURSO, L.SITUACAO FROM ORVEX_MAT.INTEGRACAO_LOG L, ORVEX_MAT.INTEGRACAO_RECURSO R "
                   " WHERE R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO");
    ASSERT_EQ(log.rows.size(), 1u) << "the token request is not logged";
    EXPECT_EQ(log.rows[0][0].AsString(), "CriarLinkPagamento");
    EXPECT_EQ(log.rows[0][1].AsString(), "Integração Concluida");
}

TEST_F(CheckoutTest, StoredTokenIsUsedUntilItExpires) {
    LinkCriado();
    std::string r;
    EXPECT_EQ(checkout->ConsultarLinkPagamento("2101", r), "OK");
    EXPECT_EQ(fake.TokensIssued(), 1);
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = SYSDATE - 1 / 1440 WHERE ID_INTEGRACAO_API = 2102");
    EXPECT_EQ(checkout->ConsultarLinkPagamento("2101", r), "OK");
    EXPECT_EQ(fake.TokensIssued(), 2);
    EXPECT_EQ(Valor("SELECT TOKEN FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 2102").AsString(), "tok-2");
    EXPECT_GT(Valor("SELECT VALIDADE_TOKEN FROM ORVEX_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 2102").AsFloat(),
              Valor("SELECT SYSDATE + 1000 / 86400 FROM DUAL").AsFloat());
}

struct CasoCaptura {
    const char* nome;
    double titulos;  // invoiced total; the amount sent was 2310.00
    int status;
    const char* resultado;
    const char* caminho;  // nullptr: no request
};
class CapturaTest : public CheckoutTest, public ::testing::WithParamInterface<CasoCaptura> {};
TEST_P(CapturaTest, PathAndRecord) {
    const CasoCaptura& c = GetParam();
    LinkCriado();
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_PEDIDO, VALOR) "
        "VALUES (2101, '52101/1', 2101, " + std::to_string(c.titulos) + ")");
    fake.SetStatusTransacao(c.status);
    const size_t antes = fake.RequestCount();
    std::string r;
    EXPECT_EQ(checkout->CapturarTransacao("2101", r), c.resultado);
    if (!c.caminho) {
        EXPECT_EQ(fake.RequestCount(), antes);
        return;
    }
    EXPECT_EQ(UltimoCaminho(), c.caminho);
    auto h = Historico();
    if (std::string(c.resultado) == "OK") {
        EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "A");
        ASSERT_EQ(h.rows.size(), 2u);
        EXPECT_EQ(h.rows[1][0].AsString(), "V");
        EXPECT_DOUBLE_EQ(h.rows[1][2].AsFloat(), c.titulos);
    } else {
        EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "P");
        EXPECT_EQ(h.rows.size(), 1u);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Capturas, CapturaTest,
    ::testing::Values(
        CasoCaptura{"ValorIgual", 2310.0, 2, "OK", "/api/public/v2/orders/ON-2101/capture"},
        CasoCaptura{"ValorMenor", 2000.5, 7, "OK", "/api/public/v2/orders/ON-2101/capture?amount=200050"},
        CasoCaptura{"ValorMaiorRecusado", 2400.0, 2,
                    "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.",
                    nullptr},
        CasoCaptura{"NaoAutorizada", 2310.0, 3, "Erro ao capturar a transação: Transação não autorizada",
                    "/api/public/v2/orders/ON-2101/capture"},
        CasoCaptura{"CanceladaPeloCliente", 2310.0, 8, "Erro ao capturar a transação: Transação cancelada pelo cliente",
                    "/api/public/v2/orders/ON-2101/capture"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CheckoutTest, VoidMarksTheCardCancelledAndIsNotRepeated) {
    LinkCriado();
    fake.SetStatusTransacao(5);
    std::string r;
    EXPECT_EQ(checkout->CancelarTransacao("2101", r), "OK");
    EXPECT_EQ(UltimoCaminho(), "/api/public/v2/orders/ON-2101/void");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "C");
    EXPECT_EQ(checkout->CancelarTransacao("2101", r), "A Transação já está cancelado no sistema Cielo, Verifique.");
}

TEST_F(CheckoutTest, ExpiredLinkIsRecordedAsExpired) {
    LinkCriado();
    Sql("UPDATE ORVEX_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = SYSDATE - 1 WHERE SEQUENCIAL_PEDIDO = 2101");
    std::string r;
    EXPECT_EQ(checkout->ConsultarPagamentoIDLink("2101", r), "OK");
    EXPECT_NE(r.find("\"status\":\"EXPIRED\""), std::string::npos) << r;
    EXPECT_EQ(Pedido("SITUACAO").AsString(), "C");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "C");
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK").AsString(), "ON-2101") << "an empty order number keeps the known one";
    auto h = Historico();
    ASSERT_EQ(h.rows.size(), 2u);
    EXPECT_EQ(h.rows[1][0].AsString(), "C");
    EXPECT_EQ(h.rows[1][1].AsInteger(), 4);
    EXPECT_DOUBLE_EQ(h.rows[1][2].AsFloat(), 0.0);
}

TEST_F(CheckoutTest, MissingPaymentsWhileTheLinkIsValidFail) {
    LinkCriado();
    std::string r;
    EXPECT_EQ(checkout->ConsultarPagamentoIDLink("2101", r),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
    EXPECT_EQ(Historico().rows.size(), 1u);
}

TEST_F(CheckoutTest, PaymentsReadThroughTheLinkAndByOrderNumber) {
    LinkCriado();
    const std::string id = Pedido("ID_LINK").AsString();
    fake.SetPagamentosLink(id, R"({"$id":"1","orders":[{"orderNumber":"ON-9","payment":{"price":231000,)"
                               R"("status":"Authorized","createdDate":"2026-12-17T10:00:00.000Z"}}]})");
    std::string r;
    EXPECT_EQ(checkout->ConsultarPagamentoIDLink("2101", r), "OK");
    EXPECT_EQ(Pedido("ORDER_NUMBER_LINK").AsString(), "ON-9");
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "A");

    fake.SetPedido("ON-9", R"({"cart":{"items":[{"unitPrice":231000}]},"payment":{"status":"Paid","brand":"Visa",)"
                           R"("authorizationCode":"01234","createdDate":"2026-12-17T10:00:00.000Z",)"
                           R"("finishedDate":"2026-12-17T10:05:00.000Z"}})");
    EXPECT_EQ(checkout->ConsultarPagamentoCheckoutOrderNumber("2101", r), "OK");
    auto h = Historico();
    ASSERT_EQ(h.rows.size(), 3u);
    EXPECT_EQ(h.rows[1][0].AsString(), "P");
    EXPECT_EQ(h.rows[2][0].AsString(), "F");
    EXPECT_EQ(h.rows[2][5].AsString(), "Visa");
    EXPECT_EQ(h.rows[2][6].AsString(), "01234");
    EXPECT_DOUBLE_EQ(h.rows[2][2].AsFloat(), 2310.0);
}

TEST_F(CheckoutTest, ResourceNotEnabledWritesNothingEvenOnDelete) {
    LinkCriado();
    Sql("DELETE FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO IN ('ExcluirLinkPagamento', 'CapturarTransacao')");
    const std::string link = Pedido("ID_LINK").AsString();
    std::string r;
    EXPECT_EQ(checkout->ExcluirLinkPagamento("2101", r), kVazio);
    EXPECT_EQ(checkout->CapturarTransacao("2101", r), kVazio);
    EXPECT_EQ(Pedido("ID_LINK").AsString(), link);
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "P");
    EXPECT_EQ(Historico().rows.size(), 1u);
    EXPECT_EQ(fake.Links().size(), 1u) << "the link stays at the provider, as on our side";
}

TEST_F(CheckoutTest, DeleteClearsTheLink) {
    LinkCriado();
    std::string r;
    EXPECT_EQ(checkout->ExcluirLinkPagamento("2101", r), "OK");
    EXPECT_TRUE(Pedido("ID_LINK").IsNull());
    EXPECT_EQ(Pedido("CARTAO_SITUACAO").AsString(), "C");
    EXPECT_EQ(Pedido("SITUACAO").AsString(), "E");
    auto h = Historico();
    ASSERT_EQ(h.rows.size(), 2u);
    EXPECT_EQ(h.rows[1][0].AsString(), "C");
    EXPECT_EQ(h.rows[1][1].AsInteger(), 5);
    EXPECT_TRUE(fake.Links().empty());
}

struct CasoRecusa {
    const char* nome;
    const char* chave;
    const char* preparo;  // SQL run first, or nullptr
    const char* resultado;
};
class RecusaTest : public CheckoutTest, public ::testing::WithParamInterface<CasoRecusa> {};
TEST_P(RecusaTest, RefusedBeforeAnyRequest) {
    if (GetParam().preparo) Sql(GetParam().preparo);
    std::string r;
    EXPECT_EQ(checkout->AtualizarLinkPagamento(GetParam().chave, r), GetParam().resultado);
    EXPECT_EQ(fake.RequestCount(), 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Recusas, RecusaTest,
    ::testing::Values(CasoRecusa{"PedidoInexistente", "999999", nullptr, "Pedido não foi encontrado, Verifique."},
                      CasoRecusa{"ChaveNaoNumerica", "abc", nullptr, "Pedido não foi encontrado, Verifique."},
                      CasoRecusa{"EspecieSemCheckout", "2101",
                                 "UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2102 WHERE SEQUENCIAL_PEDIDO = 2101",
                                 "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
                      CasoRecusa{"SemLink", "2101", nullptr, "ID Link Checkout Cielo não localizado, Verifique."}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CheckoutTest, WrongClientSecretFailsTheTokenRefresh) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET SENHA = 'outra' WHERE ID_INTEGRACAO_API = 2102");
    std::string r;
    EXPECT_EQ(checkout->CriarLinkPagamento("2101", r), "Falha ao gerar novo token.");
    EXPECT_TRUE(Pedido("ID_LINK").IsNull());
}

struct CasoStatus {
    const char* nome;
    const char* texto;
    int numero;
};
class StatusTest : public ::testing::TestWithParam<CasoStatus> {};
TEST_P(StatusTest, NumberOfTheText) { EXPECT_EQ(TCieloCheckout::RetornaCodigoStatus(GetParam().texto), GetParam().numero); }
INSTANTIATE_TEST_SUITE_P(Status, StatusTest,
                         ::testing::Values(CasoStatus{"PagoMinusculo", "paid", 2}, CasoStatus{"PagoMisto", "Pago", 2},
                                           CasoStatus{"Pendente", "PENDENTE", 1},
                                           CasoStatus{"NaoFinalizadoMaiusculo", "NÃO FINALIZADO", 6},
                                           CasoStatus{"NaoFinalizadoMinusculoNaoReconhecido", "não finalizado", 0},
                                           CasoStatus{"Anulado", "voided", 5}, CasoStatus{"Chargeback", "chargeback", 8},
                                           CasoStatus{"Desconhecido", "xyz", 0}, CasoStatus{"Vazio", "", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CamposJsonTest, DepthFirstAndFirstArrayElement) {
    const std::string j = R"({"a":{"Status ":"x"},"orders":[{"status":"PAID"},{"status":"DENIED"}],"status":"top"})";
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(j, "status"), "top");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"a":{"Status ":"x"}})", "status"), "x");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(R"({"orders":[{"id":"1"},{"id":"2"}]})", "ID"), "1");
    EXPECT_EQ(TCieloCheckout::getCamposJsonString("não é json", "id"), "");
}

// The connection alone: what is logged and what a failure returns.
TEST_F(CheckoutTest, ConnectionFailuresAndTheirLog) {
    Liberado<TTervaliaCheckoutConn> c{ui::Create<TTervaliaCheckoutConn>(nullptr)};
    int status = 0;
    std::string retorno;
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2102");
    EXPECT_EQ(c->RequestJson("2102", "G", "api/public/v1/products", "ConsultarLinkPagamento", "2101",
                             net::Json::object(), "x", status, retorno, "G", TAutenticacao::OAUTH2, false, false),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(status, 500);
    EXPECT_EQ(retorno, R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    auto log = Sql("SELECT SITUACAO, IDENTIFICADOR, JSON_RETORNO FROM ORVEX_MAT.INTEGRACAO_LOG");
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0][0].AsString(), "Integração Pendente (Servidor)");
    EXPECT_EQ(log.rows[0][1].AsString(), "CONSULTA");
    EXPECT_EQ(log.rows[0][2].AsString(), retorno);
    EXPECT_EQ(c->RetornaNomeServico("2102", "Inexistente"), "Inexistente");
}

}  // namespace
