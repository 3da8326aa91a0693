#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "fakes/WebhookFake.h"
#include "integrations/WebhooksAPIConn.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/db/Query.h"
#include "platform/net/DataSetJson.h"

namespace {

const char* const kErroUrl = R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})";

class ConexaoWebhookTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        ApontaApi(fake.BaseUrl());
    }
    void ApontaApi(const std::string& url) {
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + url + "' WHERE ID_INTEGRACAO_API = 2101");
    }

    // Posts an order document by its key as the order windows do: the envelope over the
    // order's rows, through a connection made for this post alone. Never raises.
    std::string PostaOrdem(const std::string& chave, const std::string& operacao, const std::string& retorno,
                           int& status, int tempoLimiteMs = 0) {
        Conexao = ui::Create<TConexao>(nullptr);
        if (tempoLimiteMs > 0) Conexao->idHTTP.SetTimeout(tempoLimiteMs);
        std::string resultado = "OK";
        try {
            if (Conexao->RecursoHabilitado("TervaliaWebhooks", "OrdemCompraAnimais")) {
                db::Query dados;
                dados.SetDatabaseName("Data_Base");
                dados.SQL().Add(
                    "select 1 codigo_empresa, to_char(:id) documento, '12.345.678/0001-95' cnpj, "
                    "to_date('07/03/2026 08:30', 'DD/MM/YYYY HH24:MI') data_emissao, 0 rastreado from dual");
                dados.ParamByName("id").SetAsFloat(std::stod(chave));
                dados.Open();
                db::Query itens;
                itens.SetDatabaseName("Data_Base");
                itens.SQL().Add(
                    "select 101 codigo_produto, 18.5 peso_medio, 'Boi gordo' descricao from dual union all "
                    "select 102, 15.25, 'Vaca gorda' from dual");
                itens.Open();
                net::Json raiz = net::Json::object();
                raiz["documento"] = "OrdemCompraAnimais";
                raiz["operacao"] = Conexao->RetornaOperacao(operacao);
                raiz["id_integracao"] = net::ParseJson(chave);
                raiz["dados"] = net::RowToJson(dados);
                raiz["dados"]["itens"] = net::RowsToJson(itens);
                resultado = Conexao->RequestJson("TervaliaWebhooks", "I",
                                                 Conexao->RetornaNomeServico("TervaliaWebhooks", "OrdemCompraAnimais"),
                                                 chave, raiz, status, operacao, retorno);
            }
        } catch (const std::exception& e) {
            resultado = e.what();
        }
        Conexao->Free();
        Conexao = nullptr;
        return resultado;
    }

    struct Linha {
        double id;
        std::string identificador, situacao, retorno, mensagem;
        int pendente;
        core::Variant resolvidaPor;
    };
    std::vector<Linha> Log(const std::string& chave) {
        std::vector<Linha> out;
        auto rs = Sql(
            "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, SITUACAO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, "
            "ID_RESOLVE_INTEGRACAO FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '" + chave +
            "' ORDER BY ID_INTEGRACAO_LOG");
        for (auto& r : rs.rows)
            out.push_back({r[0].AsFloat(), r[1].AsString(), r[2].AsString(), r[3].AsString(), r[4].AsString(),
                           static_cast<int>(r[5].AsInteger()), r[6]});
        return out;
    }
    core::Variant Recurso(const std::string& coluna) {
        return Valor("SELECT " + coluna + " FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 2101");
    }

    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
};

TEST_F(ConexaoWebhookTest, OrderDocumentGoesOutAsTheGoldenEnvelopeAndIsLogged) {
    int status = -1;
    EXPECT_EQ(PostaOrdem("2201", "I", "N", status), "OK");
    EXPECT_EQ(status, 200);
    auto docs = fake.Documents();
    ASSERT_EQ(docs.size(), 1u);
    std::ifstream in(std::string(ORVEX_GOLDEN_DIR) + "/envelope-ordem-compra.json", std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(docs[0].body, golden.str());
    EXPECT_EQ(docs[0].method, "POST");
    EXPECT_EQ(docs[0].path, "/webhooks/ordem-compra-animais");
    EXPECT_EQ(docs[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(docs[0].Header("Content-Encoding"), "UTF-8");
    EXPECT_EQ(docs[0].Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");

    auto log = Log("2201");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Integração Concluida");
    EXPECT_EQ(log[0].identificador, "INCLUSÃO");
    EXPECT_EQ(log[0].pendente, 0);
    EXPECT_EQ(Recurso("ULTIMA_MENSAGEM").AsString(), "Integração OK");
    EXPECT_FALSE(Recurso("PONTEIRO_INTEGRACAO").IsNull());
    EXPECT_EQ(Valor("SELECT JSON_ENVIO FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2201'").AsString(), golden.str());
}

// One call of the failure table: what the service answers (or that nothing listens), what
// the post returns and raises, and the log rows left behind.
struct LinhaEsperada {
    const char* situacao;
    int pendente;
    const char* retorno;   // nullptr: not checked
    const char* mensagem;  // nullptr: not checked
};
struct CasoFalha {
    const char* nome;
    int statusHttp;
    const char* corpo;
    const char* retornoJson;
    enum Servidor { Normal, Desligado, Lento, SemUrl } servidor;
    bool pendenteAntes;
    const char* resultado;  // the post's result (a raised failure becomes the result)
    int status;             // AStatusCode afterwards; -1 unchanged
    std::vector<LinhaEsperada> linhas;
};

class TabelaFalhasTest : public ConexaoWebhookTest, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(TabelaFalhasTest, ResultStatusAndLogRows) {
    const CasoFalha& c = GetParam();
    fakes::ScriptedReply r;
    r.status = c.statusHttp;
    r.body = c.corpo;
    if (c.servidor == CasoFalha::Lento) r.delayMs = 1500;
    fake.QueueReply(r);
    if (c.servidor == CasoFalha::Desligado) {
        fakes::WebhookFake parado{"x", "y"};
        parado.Start();
        const std::string url = parado.BaseUrl();
        parado.Stop();
        ApontaApi(url);
    }
    // enabled (the name contains the API's), but the post reads the API by its exact name
    if (c.servidor == CasoFalha::SemUrl)
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET NOME = 'TervaliaWebhooks Homologação' WHERE ID_INTEGRACAO_API = 2101");
    if (c.pendenteAntes) {
        Sql("INSERT INTO ORVEX_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, "
            "SITUACAO, RESOLVE_INTEGRACAO) VALUES (5, 2101, 'INCLUSÃO', '2201', 'Integração Pendente (Servidor)', 1)");
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET ULTIMA_MENSAGEM = 'antes' WHERE ID_INTEGRACAO_RECURSO = 2101");
    }

    int status = -1;
    const std::string resultado = PostaOrdem("2201", "I", c.retornoJson, status, 500);
    if (c.servidor == CasoFalha::Desligado || c.servidor == CasoFalha::Lento) {
        EXPECT_FALSE(resultado.empty());
        EXPECT_EQ(resultado.find("Wh00k-Demo"), std::string::npos);
    } else {
        EXPECT_EQ(resultado, c.resultado);
    }
    EXPECT_EQ(status, c.status);

    auto log = Log("2201");
    if (c.pendenteAntes) {
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0].pendente, 0) << "the earlier pending row is resolved";
        EXPECT_EQ(log[0].resolvidaPor.AsFloat(), log[1].id);
        log.erase(log.begin());
        EXPECT_EQ(Recurso("ULTIMA_MENSAGEM").AsString(), "antes");
    }
    ASSERT_EQ(log.size(), c.linhas.size());
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].situacao, c.linhas[i].situacao) << i;
        EXPECT_EQ(log[i].pendente, c.linhas[i].pendente) << i;
        if (c.linhas[i].retorno) {
            EXPECT_EQ(log[i].retorno, c.linhas[i].retorno) << i;
        }
        if (c.linhas[i].mensagem) {
            EXPECT_EQ(log[i].mensagem, c.linhas[i].mensagem) << i;
        }
        if (!c.linhas[i].retorno) {
            // a transport failure keeps the error object of its own message
            EXPECT_EQ(log[i].retorno, R"({"errorCode":"404","status":"Erro","message":")" + resultado + "\"}");
        }
        EXPECT_EQ(log[i].retorno.find("Wh00k-Demo"), std::string::npos);
    }
    if (!c.pendenteAntes && !log.empty()) {
        EXPECT_FALSE(Recurso("PONTEIRO_INTEGRACAO").IsNull());
    }
    if (log.empty()) {
        EXPECT_TRUE(Recurso("PONTEIRO_INTEGRACAO").IsNull());
    }
}

const char* const kForaPadrao =
    "Atenção Json fora do padrão esperado pelo Tervalia ERP! Campos esperados: status e message, por favor verifique!";

INSTANTIATE_TEST_SUITE_P(
    Falhas, TabelaFalhasTest,
    ::testing::Values(
        CasoFalha{"AceitoResolvePendente", 200, R"({"status":"OK","message":"Recebido"})", "N", CasoFalha::Normal, true,
                  "OK", 200, {{"Integração Concluida", 0, R"({"status":"OK","message":"Recebido"})", nullptr}}},
        CasoFalha{"ApiLidaPeloNomeExato", 200, "", "N", CasoFalha::SemUrl, false, kErroUrl, -1, {}},
        CasoFalha{"Proibido403SemCorpo", 403, "", "N", CasoFalha::Normal, false,
                  R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})", 403,
                  {{"Integração Pendente (Cliente)", 1, "", ""}}},
        CasoFalha{"ErroServidor500", 500, R"({"status":"Erro","message":"fila cheia"})", "N", CasoFalha::Normal, false,
                  R"({"status":"Erro","message":"fila cheia"})", 500,
                  {{"Integração Pendente (Servidor)", 1, "", ""}}},
        CasoFalha{"Status418Desconhecido", 418, "bule", "N", CasoFalha::Normal, false, "bule", 418,
                  {{"ERRO DESCONHECIDO", 1, "", ""}}},
        CasoFalha{"RespostaForaDoPadrao", 200, "<html>recebido</html>", "N", CasoFalha::Normal, false, kForaPadrao, 200,
                  {{"Integração Pendente (Cliente)", 1, "<html>recebido</html>", kForaPadrao}}},
        CasoFalha{"RecusaComMensagemEmPortugues", 200, R"({"status":"Erro","mensagem":"Ordem sem itens"})", "N",
                  CasoFalha::Normal, false, "Ordem sem itens", 200,
                  {{"Integração Concluida", 0, R"({"status":"Erro","message":"Ordem sem itens"})", nullptr},
                   {"Integração Pendente (Cliente)", 1,
                    R"({"errorCode":"404","status":"Erro","message":"Ordem sem itens"})",
                    R"({"errorCode":"404","status":"Erro","message":"Ordem sem itens"})"}}},
        CasoFalha{"RetornoCruSemN", 200, R"({"status":"Erro","message":"duplicado"})", "S", CasoFalha::Normal, false,
                  R"({"status":"Erro","message":"duplicado"})", 200,
                  {{"Integração Concluida", 0, R"({"status":"Erro","message":"duplicado"})", nullptr}}},
        CasoFalha{"ConexaoRecusada", 200, "", "N", CasoFalha::Desligado, false, nullptr, -1,
                  {{"Conexão Recusada (Servidor não está online)", 1, nullptr, nullptr}}},
        CasoFalha{"TempoEsgotado", 200, R"({"status":"OK","message":"tarde"})", "N", CasoFalha::Lento, false, nullptr,
                  -1, {{"Integração Pendente (Cliente)", 1, nullptr, nullptr}}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ConexaoWebhookTest, RawReplyCaseKeepsTheWholeReplyInTheLog) {
    fakes::ScriptedReply r;
    r.body = R"({"status":"Erro","message":"duplicado"})";
    fake.QueueReply(r);
    int status = 0;
    EXPECT_EQ(PostaOrdem("2202", "U", "S", status), R"({"status":"Erro","message":"duplicado"})");
    auto log = Log("2202");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].identificador, "ALTERAÇÃO");
    EXPECT_EQ(log[0].retorno, R"({"status":"Erro","message":"duplicado"})");
}

TEST_F(ConexaoWebhookTest, LogRowsOutliveTheHostTransaction) {
    db::Database& host1 = DataModule_Library->Database1;
    host1.StartTransaction();
    Sql("UPDATE ORVEX_FIS.EMPRESA SET FONE = '0000' WHERE CODIGO_EMPRESA = 1");
    int status = 0;
    EXPECT_EQ(PostaOrdem("2203", "I", "N", status), "OK");
    auto antes = Outra("SELECT ID_INTEGRACAO_LOG, SITUACAO FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2203'");
    ASSERT_EQ(antes.rows.size(), 1u) << "another session sees the row before the host commits";
    EXPECT_EQ(antes.rows[0][1].AsString(), "Integração Concluida");
    host1.Rollback();

    EXPECT_EQ(Valor("SELECT FONE FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString(), "(67) 3321-4500");
    auto depois = Outra("SELECT ID_INTEGRACAO_LOG FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2203'");
    ASSERT_EQ(depois.rows.size(), 1u) << "the row stays after the host's rollback";

    EXPECT_EQ(PostaOrdem("2203", "D", "N", status), "OK");
    auto ids = Outra("SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR FROM ORVEX_MAT.INTEGRACAO_LOG WHERE CHAVE = '2203' "
                     "ORDER BY ID_INTEGRACAO_LOG");
    ASSERT_EQ(ids.rows.size(), 2u);
    EXPECT_GT(ids.rows[1][0].AsFloat(), ids.rows[0][0].AsFloat());
    EXPECT_EQ(ids.rows[1][1].AsString(), "EXCLUSÃO");
}

TEST_F(ConexaoWebhookTest, SequenceValueOfARolledBackTransactionIsNeverHandedOutAgain) {
    db::Database& host1 = DataModule_Library->Database1;
    host1.StartTransaction();
    const double tomado = Valor("SELECT ORVEX_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL").AsFloat();
    host1.Rollback();
    EXPECT_GT(Valor("SELECT ORVEX_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL").AsFloat(), tomado);
}

TEST_F(ConexaoWebhookTest, ApiNameAndUrlRules) {
    // the name in other letter case is found by both; a trailing slash is not doubled
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET NOME = 'tervaliawebhooks', URL = '" + fake.BaseUrl() +
        "/' WHERE ID_INTEGRACAO_API = 2101");
    int status = 0;
    EXPECT_EQ(PostaOrdem("2204", "I", "N", status), "OK");
    ASSERT_EQ(fake.Documents().size(), 1u);
    EXPECT_EQ(fake.Documents()[0].path, "/webhooks/ordem-compra-animais");

    // two slashes keep one
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "//' WHERE ID_INTEGRACAO_API = 2101");
    EXPECT_EQ(PostaOrdem("2204", "I", "N", status), "OK");
    ASSERT_EQ(fake.Documents().size(), 2u);
    EXPECT_EQ(fake.Documents()[1].path, "//webhooks/ordem-compra-animais");

    // a name that only contains the API's name passes the enabled test but is not read by the post
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET NOME = 'Serviço TervaliaWebhooks Produção', URL = '" + fake.BaseUrl() +
        "' WHERE ID_INTEGRACAO_API = 2101");
    EXPECT_EQ(PostaOrdem("2205", "I", "N", status), kErroUrl);
    EXPECT_EQ(fake.Documents().size(), 2u);
    EXPECT_TRUE(Log("2205").empty());
}

TEST_F(ConexaoWebhookTest, ResourceWithoutPathPostsToTheBareUrlUnlogged) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = NULL WHERE ID_INTEGRACAO_RECURSO = 2101");
    int status = 0;
    EXPECT_EQ(PostaOrdem("2206", "I", "N", status), "OK");
    ASSERT_EQ(fake.Documents().size(), 1u);
    EXPECT_EQ(fake.Documents()[0].path, "/");
    EXPECT_TRUE(Log("2206").empty());
}

TEST_F(ConexaoWebhookTest, DisabledResourceSendsNothing) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2101");
    int status = 0;
    EXPECT_EQ(PostaOrdem("2207", "I", "N", status), "OK");
    EXPECT_EQ(fake.RequestCount(), 0u);
}

TEST_F(ConexaoWebhookTest, DeleteRequestCarriesTheBody) {
    Conexao = ui::Create<TConexao>(nullptr);
    Liberado<TConexao> c{Conexao};
    net::Json doc = c->RetornaHeadJson("Reclassificacao", "delete", "77");
    int status = 0;
    EXPECT_EQ(c->RequestJson("TervaliaWebhooks", "D", "webhooks/reclassificacao", "77", doc, status, "D", "N"), "OK");
    ASSERT_EQ(fake.Documents().size(), 1u);
    EXPECT_EQ(fake.Documents()[0].method, "DELETE");
    EXPECT_EQ(fake.Documents()[0].body, R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":77})");
    auto log = Log("77");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].identificador, "EXCLUSÃO");
    c.c = nullptr;
    Conexao->Free();
    Conexao = nullptr;
}

struct CasoOperacao {
    const char* letra;
    const char* palavra;
};
class OperacaoTest : public ConexaoWebhookTest, public ::testing::WithParamInterface<CasoOperacao> {};
TEST_P(OperacaoTest, WordOfTheFirstLetter) {
    Liberado<TConexao> c{ui::Create<TConexao>(nullptr)};
    EXPECT_EQ(c->RetornaOperacao(GetParam().letra), GetParam().palavra);
}
INSTANTIATE_TEST_SUITE_P(Letras, OperacaoTest,
                         ::testing::Values(CasoOperacao{"D", "delete"}, CasoOperacao{"Delete", "delete"},
                                           CasoOperacao{"I", "insert"}, CasoOperacao{"U", "update"},
                                           CasoOperacao{"", "update"}, CasoOperacao{"d", "update"}),
                         [](const auto& info) {
                             std::string n = info.param.letra;
                             return n.empty() ? std::string("Vazio") : n == "d" ? std::string("MinusculaD") : n;
                         });

TEST_F(ConexaoWebhookTest, UntrustedCertificateIsRefusedAndLogged) {
    const std::string pasta =
        (std::filesystem::temp_directory_path() / ("orvex-webhook-tls-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(pasta);
    fakes::CertificateFiles cert = fakes::MakeSelfSignedCertificate(pasta);
    fakes::LoopbackServer tls(cert.certFile, cert.keyFile);
    tls.SetHandler([](const fakes::RecordedRequest&) {
        fakes::ScriptedReply r;
        r.body = R"({"status":"OK","message":"Recebido"})";
        return r;
    });
    tls.Start();
    ApontaApi(tls.BaseUrl());
    int status = -1;
    const std::string resultado = PostaOrdem("2208", "I", "N", status);
    EXPECT_NE(resultado, "OK");
    EXPECT_EQ(tls.RequestCount(), 0u) << "nothing reaches a server whose certificate is not trusted";
    auto log = Log("2208");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].pendente, 1);
    tls.Stop();
    std::filesystem::remove_all(pasta);
}

TEST_F(ConexaoWebhookTest, WrongRolePasswordNeverShowsAPassword) {
    ConfiguracaoInstalacao errada = Instalacao();
    errada.senhaPapel = "SENHAPAPELERRADA99";
    DefineInstalacao(errada);
    try {
        Liberado<TConexao> c{ui::Create<TConexao>(nullptr)};
        ADD_FAILURE() << "the connection opened with a wrong role password";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("SENHAPAPELERRADA99"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("fatura"), std::string::npos) << e.what();
    }
}

}  // namespace
