#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fakes/WebhookFake.h"
#include "integrations/WebhooksAPIReclassificacao.h"
#include "integrations/tests/AmbienteIntegracao.h"

namespace {

class ReclassificacaoTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
        modulo = ui::Create<TReclassificacao>(nullptr);
    }
    void TearDown() override {
        modulo->Free();
        AmbienteIntegracao::TearDown();
    }
    static std::string Golden(const std::string& nome) {
        std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
    TReclassificacao* modulo = nullptr;
};

struct CasoTipo {
    const char* tipo;
    const char* chave;
    const char* operacao;
};
class EnvelopePorTipoTest : public ReclassificacaoTest, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(EnvelopePorTipoTest, DemoDocumentGoesOutAsItsGoldenEnvelope) {
    const CasoTipo& c = GetParam();
    EXPECT_EQ(modulo->Post_Reclassificacao(c.chave, c.operacao, c.tipo, "N"), "OK");
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].path, "/webhooks/reclassificacao");
    EXPECT_EQ(docs[0].method, "POST") << "every document goes out as a post";
    EXPECT_EQ(docs[0].body, Golden(std::string("reclassificacao-") + c.tipo + ".json"));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '" + std::string(c.chave) + "'").AsString(),
              "Integração Concluida");
}

INSTANTIATE_TEST_SUITE_P(Tipos, EnvelopePorTipoTest,
                         ::testing::Values(CasoTipo{"OP", "2101", "I"}, CasoTipo{"NF", "2101", "I"},
                                           CasoTipo{"FAT", "2101", "D"}, CasoTipo{"EP", "2102", "I"}),
                         [](const auto& info) { return std::string(info.param.tipo); });

struct CasoNadaEnviado {
    const char* nome;
    const char* chave;
    const char* tipo;
    const char* preparo;  // nullptr: the demo rows as they are
    const char* resultado;
};
class NadaEnviadoTest : public ReclassificacaoTest, public ::testing::WithParamInterface<CasoNadaEnviado> {};

TEST_P(NadaEnviadoTest, NoRequestAndNoLogRow) {
    const CasoNadaEnviado& c = GetParam();
    if (c.preparo) Sql(c.preparo);
    EXPECT_EQ(modulo->Post_Reclassificacao(c.chave, "I", c.tipo, "N"), c.resultado);
    EXPECT_EQ(fake.RequestCount(), 0u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG").AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NadaEnviadoTest,
    ::testing::Values(
        CasoNadaEnviado{"ChaveNaoNumerica", "abc", "OP", nullptr, "OK"},
        CasoNadaEnviado{"TipoDeOutroDocumento", "2101", "EP", nullptr, "OK"},
        CasoNadaEnviado{"TabelaNaoCriada", "2101", "OP",
                        "UPDATE ORVEX_PCP.TABELA_PCP SET OPERACAO = 'D' WHERE ID_TABELA_PCP = 2101", "OK"},
        CasoNadaEnviado{"SoItensSemTroca", "2101", "OP",
                        "UPDATE ORVEX_PCP.ITEM_TABELA_PCP SET CODIGO_PRODUTO = 2101",
                        "Não foi encontrado o item para a Reclassificacao informada: 2101"},
        CasoNadaEnviado{"RecursoNaoConfigurado", "2101", "OP",
                        "UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2101", "OK"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ReclassificacaoTest, RefusalOfTheServiceIsTheResult) {
    fakes::ScriptedReply r;
    r.body = R"({"status":"Erro","mensagem":"Produto 2102 inativo"})";
    fake.QueueReply(r);
    EXPECT_EQ(modulo->Post_Reclassificacao("2101", "I", "OP", "N"), "Produto 2102 inativo");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2101'").AsInteger(), 2);
}

}  // namespace
