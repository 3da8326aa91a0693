// The order's post to the webhook service on approval and on its undo: the document sent,
// the resource switch, and how refusals and failures reach the approval.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "fakes/WebhookFake.h"
#include "integrations/WebhooksAPIConn.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/Errors.h"
#include "purchase/orders/OrdemCompraAnimais.h"
#include "purchase/orders/PostOrdemCompraAnimais.h"
#include "purchase/orders/tests/DatasGolden.h"

namespace post_ordem_compra_animais_test {

nlohmann::json Golden(const std::string& nome) {
    std::ifstream f(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
    return nlohmann::json::parse(f);
}

class PostOrdem : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        for (const char* sql : kDatasGolden2001) Sql(sql);
        fake.Start();
    }
    void Configura() {
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
    }
    // The failure text the approval shows, "" when the post went through.
    std::string Envia(const std::string& ordem, const std::string& operacao) {
        try {
            EnviaOrdemCompraAnimais(ordem, operacao);
            return "";
        } catch (const core::Exception& e) {
            return e.what();
        }
    }
    nlohmann::json Enviado(size_t i = 0) {
        auto docs = fake.Documents();
        if (docs.size() <= i) return nullptr;
        return nlohmann::json::parse(docs[i].body);
    }
    int LinhasLog() {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 2101").AsInteger());
    }

    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
};

TEST_F(PostOrdem, ResourceWithoutAddressSendsNothingAndLetsTheApprovalGoOn) {
    EXPECT_EQ(Envia("2001", "I"), "");
    TOrdemCompraAnimais dm;
    EXPECT_EQ(dm.Post_OrdemCompraAnimais("2001", "I", "N"), "OK");
    EXPECT_EQ(fake.RequestCount(), 0u);
    EXPECT_EQ(LinhasLog(), 0);
    EXPECT_EQ(OrdemCompraAnimais, nullptr);
    EXPECT_EQ(Conexao, nullptr);
}

// Approval and its undo post the same golden document, both by POST; only the operation
// word and the log's identifier tell them apart.
struct CasoOperacao {
    const char* nome;
    const char* letra;
    const char* palavra;
    const char* identificador;
};
class Operacoes : public PostOrdem, public ::testing::WithParamInterface<CasoOperacao> {};
TEST_P(Operacoes, PostTheGoldenDocument) {
    const CasoOperacao& c = GetParam();
    Configura();
    EXPECT_EQ(Envia("2001", c.letra), "");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].method, "POST");
    EXPECT_EQ(docs[0].path, "/webhooks/ordem-compra-animais");
    nlohmann::json esperado = Golden("ordem-2001-insert.json");
    esperado["operacao"] = c.palavra;
    EXPECT_EQ(Enviado(), esperado);
    EXPECT_EQ(LinhasLog(), 1);
    EXPECT_EQ(Valor("SELECT IDENTIFICADOR FROM ORVEX_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 2101").AsString(),
              c.identificador);
    EXPECT_EQ(OrdemCompraAnimais, nullptr);
}
INSTANTIATE_TEST_SUITE_P(Tabela, Operacoes,
                         ::testing::Values(CasoOperacao{"Approval", "I", "insert", "INCLUSÃO"},
                                           CasoOperacao{"UndoOfTheApproval", "D", "delete", "EXCLUSÃO"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PostOrdem, MonitoringIdIsTheNewestOfTheOrdersOwnFarmAndEmptyWithoutOne) {
    Configura();
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_MONITORAMENTO) VALUES (2290, 2001, 2204, 'MON-90001')");
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_MONITORAMENTO) VALUES (2291, 2001, 2202, 'MON-RECEB-1')");
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_MONITORAMENTO) VALUES (2292, 1001, 2201, 'MON-OUTRA-ORDEM')");
    EXPECT_EQ(Envia("2001", "I"), "");
    EXPECT_EQ(Enviado(0)["dados"]["id_monitoramento"], "MON-90001");
    EXPECT_EQ(Envia("1002", "I"), "");
    EXPECT_EQ(Enviado(1)["dados"]["id_monitoramento"], "");
}

// Refusals and failures: the approval sees the reason after the fixed prefix, and the
// post's document is freed.
struct CasoRecusa {
    const char* nome;
    const char* ordem;
    int status;
    const char* corpo;
    const char* motivo;  // nullptr: only the prefix is checked
    bool enviado;
};
class Recusas : public PostOrdem, public ::testing::WithParamInterface<CasoRecusa> {};
TEST_P(Recusas, ReachTheApprovalWithTheReason) {
    const CasoRecusa& c = GetParam();
    Configura();
    fake.SetReply(c.status, c.corpo);
    const std::string erro = Envia(c.ordem, "I");
    const std::string prefixo = "Erro ao comunicar com o WebHooks \r";
    ASSERT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
    if (c.motivo) {
        EXPECT_EQ(erro.substr(prefixo.size()), c.motivo);
    }
    EXPECT_EQ(fake.Documents().size(), c.enviado ? 1u : 0u);
    EXPECT_EQ(OrdemCompraAnimais, nullptr);
    EXPECT_EQ(Conexao, nullptr);
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Recusas,
    ::testing::Values(
        CasoRecusa{"ServiceRefuses", "2001", 200, R"({"status":"ERRO","message":"Pecuarista bloqueado no destino"})",
                   "Pecuarista bloqueado no destino", true},
        CasoRecusa{"StatusWordIsCaseSensitive", "2001", 200, R"({"status":"ok","message":"Recebido"})", "Recebido",
                   true},
        CasoRecusa{"AnswerOutOfPattern", "2001", 200, R"({"resultado":"OK"})",
                   "Atenção Json fora do padrão esperado pelo Tervalia ERP! Campos esperados: status e message, por "
                   "favor verifique!",
                   true},
        CasoRecusa{"HttpErrorStatus", "2001", 500, R"({"status":"Erro","message":"Indisponível"})", nullptr, true},
        CasoRecusa{"UnknownOrder", "999999", 200, R"({"status":"OK","message":"Recebido"})",
                   "Ordem de Compra Animais não foi encontrada, Verifique.", false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PostOrdem, ServiceOfflineIsAFailureToo) {
    Configura();
    fake.Stop();
    const std::string erro = Envia("2001", "I");
    EXPECT_EQ(erro.rfind("Erro ao comunicar com o WebHooks \r", 0), 0u) << erro;
    EXPECT_GT(erro.size(), std::string("Erro ao comunicar com o WebHooks \r").size());
    EXPECT_EQ(erro.find("Wh00k-Demo"), std::string::npos);
}

}  // namespace
