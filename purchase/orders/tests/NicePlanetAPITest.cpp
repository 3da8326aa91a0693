// The monitoring client against a loopback monitoring service: new requests, consultations,
// the farm and seller ids from the ERP's rows, failures and time-outs, and its log rows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fakes/MonitoramentoFake.h"
#include "framework/DataModuleLibrary.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/net/Json.h"
#include "purchase/orders/NicePlanetAPI.h"

namespace nice_planet_api_test {

const char* const kEmail = "compras@frigorifico.demo";
const char* const kSenha = "Smgeo-Demo-1";
const char* const kDominio = "frigorifico-demo";
const char* const kToken = "tok-3f9a27c1e8b04d55";
const char* const kCarSantaLuzia = "MS-5002704-8A1F0C2E9B3D4F6A";

struct LinhaLog {
    double recurso;
    std::string identificador, chave, situacao, envio, retorno, mensagem;
};

class Monitoramento : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2210");
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() +
            "/consultas' WHERE ID_INTEGRACAO_API = 2211");
    }

    tNicePlanetAPI& Cliente() {
        if (!cliente_) {
            cliente_ = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1);
            cliente_->FTempoLimite = 2000;
        }
        return *cliente_;
    }

    TMonitoramento Solicita(const std::string& ordem, const std::string& propriedade,
                            const std::string& car = kCarSantaLuzia) {
        return Cliente().obterMonitoramento(car, "FRIG-MS-01", ordem, "", false, "1", "Embarque urgente", propriedade);
    }
    TMonitoramento Consulta(const std::string& ordem, const std::string& solicitacao) {
        return Cliente().obterMonitoramento(kCarSantaLuzia, "FRIG-MS-01", ordem, solicitacao, false, "0", " ", "0");
    }

    std::vector<LinhaLog> Log() {
        std::vector<LinhaLog> out;
        auto rs = Sql(
            "SELECT ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO "
            "FROM ORVEX_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO BETWEEN 2210 AND 2229 "
            "ORDER BY ID_INTEGRACAO_LOG");
        for (auto& r : rs.rows)
            out.push_back({r[0].AsFloat(), r[1].AsString(), r[2].AsString(), r[3].AsString(), r[4].AsString(),
                           r[5].AsString(), r[6].AsString()});
        return out;
    }

    std::vector<fakes::RecordedRequest> Pedidos(const std::string& caminho) {
        std::vector<fakes::RecordedRequest> out;
        for (auto& r : fake.Aceitos())
            if (r.path.find(caminho) != std::string::npos) out.push_back(r);
        return out;
    }

    fakes::MonitoramentoFake fake{kEmail, kSenha, kDominio, kToken};
    std::unique_ptr<tNicePlanetAPI> cliente_;
};

TEST_F(Monitoramento, NewRequestSendsTheFiveMembersAsStringsWithTheToken) {
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_EQ(m.idSolicitacao, "5001");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(m.status_servico, "Solicitação registrada");
    EXPECT_EQ(core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", m.data_solicitacao), "17/12/2026 09:30:00");
    EXPECT_EQ(m.data_conclusao.Value(), 0);

    auto login = Pedidos("/autenticacao");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(login[0].body),
              (nlohmann::json{{"email", kEmail}, {"senha", kSenha}, {"dominio", kDominio}}));
    EXPECT_EQ(login[0].Header("X-Token"), "");

    auto pedidos = Pedidos("/solicitacao");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].Header("X-Token"), kToken);
    EXPECT_EQ(pedidos[0].body,
              R"({"pecuarista":"NP-PEC-81","propriedade":"NP-FAZ-301","unidade_origem":"FRIG-MS-01",)"
              R"("prioridade":"1","observacoes":"Embarque urgente"})");
}

TEST_F(Monitoramento, LogRowsOfARequestHideThePasswordAndTheToken) {
    Solicita("1001", "2201");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].recurso, 2210);
    EXPECT_EQ(log[0].chave, "OC 1001");
    EXPECT_EQ(log[0].identificador, "OC - 1001");
    EXPECT_EQ(log[0].situacao, "Executada");
    EXPECT_EQ(nlohmann::json::parse(log[0].envio)["senha"], "********");
    EXPECT_EQ(nlohmann::json::parse(log[0].envio)["email"], kEmail);
    EXPECT_EQ(nlohmann::json::parse(log[0].retorno)["X-Token"], "********");

    EXPECT_EQ(log[1].recurso, 2211);
    EXPECT_EQ(log[1].chave, "idSolicitacao: 5001");
    EXPECT_EQ(log[1].identificador, "Ordem Compra Gado - 1001");
    EXPECT_EQ(log[1].situacao, "Executada");
    EXPECT_EQ(log[1].mensagem, "Operação realizada com sucesso!");
    EXPECT_EQ(nlohmann::json::parse(log[1].envio)["propriedade"], "NP-FAZ-301");
    for (const auto& l : log)
        for (const std::string* t : {&l.envio, &l.retorno, &l.mensagem}) {
            EXPECT_EQ(t->find(kSenha), std::string::npos) << *t;
            EXPECT_EQ(t->find(kToken), std::string::npos) << *t;
        }
}

TEST_F(Monitoramento, RefusedLoginIsLoggedWithoutThePassword) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET SENHA = 'Senha-Velha-9' WHERE ID_INTEGRACAO_API = 2210");
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_EQ(m.smessage, "Usuário, senha ou domínio inválidos");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.status_solicitacao, "3");
    EXPECT_TRUE(Pedidos("/solicitacao").empty());
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].situacao, "Falha na Execução");
    EXPECT_EQ(log[1].situacao, "Falha");
    EXPECT_EQ(log[1].chave, "OC 1001");
    for (const auto& l : log) EXPECT_EQ(l.envio.find("Senha-Velha-9"), std::string::npos) << l.envio;
    EXPECT_EQ(nlohmann::json::parse(log[1].envio)["senha"], "********");
}

// The farm asked about, and then its owner, come before the order's own farm and owner.
struct CasoOffline {
    const char* nome;
    const char* ordem;
    const char* propriedade;
    const char* idPropriedade;
    const char* idVinculo;
    const char* idPecuarista;
    const char* status;
    const char* statusPecuarista;
};
class Offline : public Monitoramento, public ::testing::WithParamInterface<CasoOffline> {};
TEST_P(Offline, IdsOfTheFarmAndSeller) {
    const CasoOffline& c = GetParam();
    const TPropriedade p = Cliente().listarPropriedadeOffline(c.ordem, c.propriedade);
    EXPECT_EQ(p.idPropriedade, c.idPropriedade);
    EXPECT_EQ(p.idVinculo, c.idVinculo);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.pecuarista.idPecuarista, c.idPecuarista);
    EXPECT_EQ(p.pecuarista.status, c.statusPecuarista);
    EXPECT_TRUE(fake.Aceitos().empty());
    EXPECT_TRUE(Log().empty());
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Offline,
    ::testing::Values(CasoOffline{"OrdersOwnFarm", "1001", "2201", "NP-FAZ-301", "NP-VIN-901", "NP-PEC-81", "", ""},
                      CasoOffline{"ReceivingFarmComesFirst", "1001", "2202", "NP-FAZ-302", "NP-VIN-902", "NP-PEC-82",
                                  "", ""},
                      CasoOffline{"NoFarmGivenFallsBackToTheOrder", "2001", "0", "NP-FAZ-304", "NP-VIN-904",
                                  "NP-PEC-82", "", ""},
                      CasoOffline{"FarmAndSellerNeverRegistered", "2003", "2203", "", "", "",
                                  "Propriedade Rural não encontrado para este domínio!",
                                  "Pecuarista não encontrado para este domínio!"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Monitoramento, RequestAboutTheReceivingFarmCarriesItsOwnIds) {
    Solicita("1001", "2202");
    auto pedidos = Pedidos("/solicitacao");
    ASSERT_EQ(pedidos.size(), 1u);
    const auto corpo = nlohmann::json::parse(pedidos[0].body);
    EXPECT_EQ(corpo["propriedade"], "NP-FAZ-302");
    EXPECT_EQ(corpo["pecuarista"], "NP-PEC-82");
}

// A consultation: the request's state, then its monitorings (under the second API, which
// names the configured one as its principal).
struct CasoConsulta {
    const char* nome;
    const char* estado;
    const char* monitoramentos;
    const char* smessage;
    const char* situacaoLog;
    const char* statusSolicitacao;
    const char* statusMonitoramento;
    const char* descricaoMonitoramento;
};
class Consultas : public Monitoramento, public ::testing::WithParamInterface<CasoConsulta> {};
TEST_P(Consultas, StateMessageAndLog) {
    const CasoConsulta& c = GetParam();
    fake.DefineSolicitacao("7712", c.estado);
    fake.DefineMonitoramentos("7712", c.monitoramentos);
    const TMonitoramento m = Consulta("2001", "7712");
    EXPECT_EQ(m.idSolicitacao, "7712");
    EXPECT_EQ(m.smessage, c.smessage);
    EXPECT_EQ(m.status_solicitacao, c.statusSolicitacao);
    EXPECT_EQ(m.status_solicitacao_descricao, DescricaoSolicitacao(c.statusSolicitacao));
    EXPECT_EQ(m.status_monitoramento, c.statusMonitoramento);
    EXPECT_EQ(m.status_monitoramento_descricao, c.descricaoMonitoramento);
    const auto log = Log();
    ASSERT_EQ(log.size(), 3u);  // login, the request's state, the end
    EXPECT_EQ(log[1].recurso, 2212);
    EXPECT_EQ(log[1].chave, "idSolicitacao: 7712");
    EXPECT_EQ(log[1].situacao, "Executada");
    EXPECT_EQ(log[2].recurso, 2213);
    EXPECT_EQ(log[2].chave, "idSolicitacao: 7712");
    EXPECT_EQ(log[2].situacao, c.situacaoLog);
    EXPECT_EQ(log[2].mensagem, c.smessage[0] ? c.smessage : "Operação realizada com sucesso!");
    for (const auto& r : Pedidos("7712")) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.path.rfind("/consultas/", 0), 0u) << r.path;
        EXPECT_EQ(r.Header("X-Token"), kToken);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Consultas,
    ::testing::Values(
        CasoConsulta{"InsufficientDataFailsWithTheOpinion",
                     R"({"status":"Concluída","status_solicitacao":"3","parecer":"CAR cancelado no SICAR"})", "[]",
                     "CAR cancelado no SICAR", "Falha", "3", "0", "Em Aberto"},
        CasoConsulta{"InsufficientDataWithoutOpinionIsNotFound",
                     R"({"status":"Concluída","status_solicitacao":"3","parecer":""})", "[]",
                     "Monitoramento não localizado!", "Falha", "3", "0", "Em Aberto"},
        CasoConsulta{"OpenRequestWithoutMonitoringIsNotFound",
                     R"({"status":"Em análise","status_solicitacao":"1","parecer":"CAR cancelado no SICAR"})", "[]",
                     "Monitoramento não localizado!", "Falha", "1", "0", "Em Aberto"},
        CasoConsulta{"AnsweredRequestReadsTheMonitoring", R"({"status":"Concluída","status_solicitacao":"2"})",
                     R"([{"situacao":"3","id":"MON-88120"}])", "", "Executada", "2", "3", "Bloqueado"},
        CasoConsulta{"UnknownMonitoringCodeHasNoDescription", R"({"status":"Concluída","status_solicitacao":"2"})",
                     R"([{"situacao":"7","id":"MON-88121"}])", "", "Executada", "2", "7", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Monitoramento, AnsweredMonitoringFillsEveryFieldAndSkipsOnlyTheUnreadableOnes) {
    fake.DefineSolicitacao("7712", R"({"status":"Concluída","status_solicitacao":"2","parecer":"Sem restrições",)"
                                   R"("data_conclusao":"2026-12-16 14:05:09"})");
    fake.DefineMonitoramentos(
        "7712",
        R"([{"situacao":"1","id":"MON-88120","biomas":"Cerrado","latitude":"-7.2050","longitude":"-48.3011",)"
        R"("coordenadas_alteradas":"N","tipo_monitoramento":"Completo","data_monitoramento":"2026-12-15 08:00:00",)"
        R"("analista":"Ana Souza","anotacoes":"Sem embargo","status":42,"latitudeDecimal":"-7.205",)"
        R"("longitudeDecimal":"-48.3011","id_smba":"SMBA-9","nao_teve_comercializacao":"0",)"
        R"("user_alteracao_partida":"ana","blockChainHash":"0xabc",)"
        R"("analise_cartografica_complemento":"Sem sobreposição","analise_cartografica_parecer":"Apto",)"
        R"("PDF":"https:\\/\\/laudos.demo\\/MON-88120.pdf"},{"situacao":"3","id":"MON-00001"}])");
    const TMonitoramento m = Consulta("2001", "7712");
    EXPECT_EQ(m.monitoramento, "MON-88120");
    EXPECT_EQ(m.status_monitoramento, "1");
    EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.latitude, "-7.2050");
    EXPECT_EQ(m.longitude, "-48.3011");
    EXPECT_EQ(m.coordenadas_alteradas, "N");
    EXPECT_EQ(m.tipo_monitoramento, "Completo");
    EXPECT_EQ(core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", m.data_monitoramento), "15/12/2026 08:00:00");
    EXPECT_EQ(core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", m.data_conclusao), "16/12/2026 14:05:09");
    EXPECT_EQ(m.analista, "Ana Souza");
    EXPECT_EQ(m.anotacoes, "Sem embargo");
    EXPECT_EQ(m.status, "");  // a number where text is read
    EXPECT_EQ(m.latitudeDecimal, "-7.205");
    EXPECT_EQ(m.longitudeDecimal, "-48.3011");
    EXPECT_EQ(m.id_smba, "SMBA-9");
    EXPECT_EQ(m.nao_teve_comercializacao, "0");
    EXPECT_EQ(m.data_cadastro_partida.Value(), 0);  // absent
    EXPECT_EQ(m.user_alteracao_partida, "ana");
    EXPECT_EQ(m.blockChainHash, "0xabc");
    EXPECT_EQ(m.analise_cartografica_complemento, "Sem sobreposição");
    EXPECT_EQ(m.analise_cartografica_parecer, "Apto");
    EXPECT_EQ(m.pdf, "https://laudos.demo/MON-88120.pdf");
    EXPECT_EQ(m.parecer, "");  // the monitoring has none: it replaces the request's
    EXPECT_EQ(m.smessage, "");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
}

// Failures of a new request: whatever goes wrong, the result has the code "3", no request
// id, the monitoring code "0" and the failure text, and the last log row says "Falha".
struct CasoFalha {
    const char* nome;
    int status;
    const char* corpo;
    int atrasoMs;
    const char* mensagem;  // the start of the failure text
};
class FalhasSolicitacao : public Monitoramento, public ::testing::WithParamInterface<CasoFalha> {};
TEST_P(FalhasSolicitacao, EndInTheFailurePath) {
    const CasoFalha& c = GetParam();
    fakes::ScriptedReply r;
    r.status = c.status;
    r.body = c.corpo;
    r.delayMs = c.atrasoMs;
    fake.QueueReply("/solicitacao", r);
    Cliente().FTempoLimite = 400;
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_EQ(m.smessage.rfind(c.mensagem, 0), 0u) << m.smessage;
    EXPECT_EQ(m.status_servico, m.smessage);
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.status_solicitacao, "3");
    EXPECT_EQ(m.status_solicitacao_descricao, "Dados Insuficientes");
    EXPECT_EQ(m.status_monitoramento, "0");
    const auto log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().situacao, "Falha");
    EXPECT_EQ(log.back().chave, "OC 1001");
    EXPECT_EQ(log.back().mensagem, m.smessage);
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, FalhasSolicitacao,
    ::testing::Values(
        CasoFalha{"ServiceRefuses", 200, R"({"error":true,"message":"Propriedade com embargo ativo"})", 0,
                  "Propriedade com embargo ativo"},
        CasoFalha{"ServerErrorStatus", 500, R"({"message":"Falha interna"})", 0,
                  "HTTP/1.1 500 Internal Server Error - Falha interna"},
        CasoFalha{"ComposedAnswerWithoutJsonBody", 503, "fora do ar", 0, "HTTP/1.1 503"},
        CasoFalha{"AnswerIsAList", 200, R"([{"insert_id":1}])", 0, "Resposta do SMGEO fora do padrão"},
        CasoFalha{"IdOfAnotherType", 200, R"({"insert_id":"5001","status_solicitacao":"0"})", 0,
                  "Resposta do SMGEO fora do padrão: \"insert_id\""},
        CasoFalha{"ServiceTooSlow", 200, R"({"insert_id":5009})", 1500, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Monitoramento, TimeOutIsReportedAndNoIdKept) {
    fakes::ScriptedReply lento;
    lento.body = R"({"insert_id":5009,"status_solicitacao":"0"})";
    lento.delayMs = 1500;
    fake.QueueReply("/solicitacao", lento);
    Cliente().FTempoLimite = 300;
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_NE(core::text::LowerCase(m.smessage).find("time"), std::string::npos) << m.smessage;
}

TEST_F(Monitoramento, ServiceOfflineEndsInTheFailurePath) {
    fake.Stop();
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_NE(m.smessage.find("127.0.0.1"), std::string::npos) << m.smessage;
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.status_solicitacao, "3");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].situacao, "Falha na Execução");
    EXPECT_EQ(log[0].mensagem, m.smessage);
    EXPECT_EQ(log[1].situacao, "Falha");
}

TEST_F(Monitoramento, ConsultationWhoseExchangeFailsKeepsNoRequestId) {
    fakes::ScriptedReply erro;
    erro.status = 502;
    erro.body = "{}";
    fake.QueueReply("/solicitacao_consulta", erro);
    const TMonitoramento m = Consulta("2001", "7712");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.smessage.rfind("HTTP/1.1 502", 0), 0u) << m.smessage;
    EXPECT_EQ(Log().back().situacao, "Falha");
    EXPECT_EQ(Log().back().chave, "OC 2001");
}

TEST_F(Monitoramento, UnknownRequestFailsWithTheServicesMessage) {
    const TMonitoramento m = Consulta("2001", "9999");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.smessage, "HTTP/1.1 404 Not Found - Solicitação 9999 não encontrada");
}

// Failures found before anything is sent about the farm.
TEST_F(Monitoramento, MissingCarOrIdsFailWithTheirTexts) {
    EXPECT_EQ(Solicita("1001", "2201", "").smessage, "Monitoramento Propriedade Rural - CAR não Informado");
    EXPECT_TRUE(fake.Aceitos().empty());
    EXPECT_EQ(Solicita("2003", "2203").smessage, "Propriedade Rural não encontrado para este domínio!");
    Sql("UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = 'NP-FAZ-303' WHERE ID_PROPRIEDADE_RURAL = 2203");
    EXPECT_EQ(Solicita("2003", "2203", "TO-1702109").smessage, "Vínculo não localizado para a propriedade CAR TO-1702109");
    EXPECT_TRUE(Pedidos("/solicitacao").empty());
}

TEST_F(Monitoramento, FailureWithoutAnswerLogsItsTextAsEscapedJson) {
    Sql("UPDATE ORVEX_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = 'NP-FAZ-303' WHERE ID_PROPRIEDADE_RURAL = 2203");
    const std::string car = R"(TO-"17"\02)";
    const TMonitoramento m = Solicita("2003", "2203", car);
    const auto log = Log();
    ASSERT_FALSE(log.empty());
    nlohmann::json erro;
    ASSERT_NO_THROW(erro = nlohmann::json::parse(log.back().retorno)) << log.back().retorno;
    EXPECT_EQ(erro, (nlohmann::json{{"Erro", "Vínculo não localizado para a propriedade CAR " + car}}));
    EXPECT_EQ(m.smessage, "Vínculo não localizado para a propriedade CAR " + car);
}

TEST_F(Monitoramento, MessagesAreShownOnlyWhenAsked) {
    pessoa.ExpectMessage("Operação realizada com sucesso!");
    EXPECT_EQ(Cliente().obterMonitoramento(kCarSantaLuzia, "FRIG-MS-01", "1001", "", true, "0", " ", "2201")
                  .idSolicitacao,
              "5001");
    pessoa.ExpectMessage("Monitoramento Propriedade Rural - CAR não Informado");
    Cliente().obterMonitoramento("", "FRIG-MS-01", "1001", "", true, "0", " ", "2201");
    pessoa.Verify();
    // without the flag an unexpected box would fail the test
    Cliente().obterMonitoramento("", "FRIG-MS-01", "1001", "", false, "0", " ", "2201");
    Solicita("1001", "2201");
    pessoa.Verify();
}

TEST_F(Monitoramento, ResourceOfAnApiUnderThePrincipalUsesThatApisAddressAndLogin) {
    tNicePlanetAPI& c = Cliente();
    ASSERT_TRUE(c.BuscaRecurso("MONITORAMENTO"));
    EXPECT_EQ(c.FServicoHost, fake.BaseUrl() + "/consultas/monitoramento");
    EXPECT_EQ(c.FServicoIdRecurso, 2213);
    EXPECT_EQ(c.FUsuario, "consultas@frigorifico.demo");
    ASSERT_TRUE(c.BuscaRecurso("solicitacao"));
    EXPECT_EQ(c.FServicoHost, fake.BaseUrl() + "/solicitacao");
    EXPECT_EQ(c.FUsuario, kEmail);
}

TEST_F(Monitoramento, ResourceOfAnUnrelatedApiIsNotFound) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET ID_INTEGRACAO_API_PRINCIPAL = NULL WHERE ID_INTEGRACAO_API = 2211");
    try {
        Cliente().BuscaRecurso("monitoramento");
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Recurso monitoramento não parametrizado na TervaliaAPI! Por farvor verifique");
    }
}

TEST_F(Monitoramento, WithoutTheApiRecordTheLookupChangesNothingAndARequestFails) {
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET NOME = 'SMGEO antigo' WHERE ID_INTEGRACAO_API = 2210");
    Sql("DELETE FROM ORVEX_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 2211");
    tNicePlanetAPI& c = Cliente();
    ASSERT_TRUE(c.BuscaRecurso("autenticacao"));
    const std::string antes = c.FServicoHost;
    EXPECT_FALSE(c.BuscaRecurso("solicitacao"));
    EXPECT_EQ(c.FServicoHost, antes);
    EXPECT_EQ(c.FServicoIdRecurso, 2210);
    const TMonitoramento m = Solicita("1001", "2201");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.status_solicitacao, "3");
    EXPECT_FALSE(m.smessage.empty());
    EXPECT_TRUE(Pedidos("/solicitacao").empty());
    EXPECT_EQ(Log().back().situacao, "Falha");
}

TEST(CodigosMonitoramento, DescriptionsOfBothCodeTables) {
    const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
        {"0", "Em Aberto", "Em Aberto"},       {"1", "Em Análise", "Liberado"}, {"2", "Respondida", "Alerta"},
        {"3", "Dados Insuficientes", "Bloqueado"}, {"4", "", ""},           {"", "", ""},
        {"01", "", ""}};
    for (const auto& [codigo, solicitacao, monitoramento] : casos) {
        EXPECT_EQ(DescricaoSolicitacao(codigo), solicitacao) << codigo;
        EXPECT_EQ(DescricaoMonitoramento(codigo), monitoramento) << codigo;
    }
}

TEST(CodigosMonitoramento, ServiceDatesTurnDayFirst) {
    EXPECT_EQ(FormataDataServico("2026-12-17 09:30:05"), "17/12/2026 09:30:05");
    EXPECT_EQ(FormataDataServico("2026-01-02"), "02/01/2026");
}

// Registrations at the service: what each sends, how its answer is read, and its log row.
struct Cadastro {
    std::string id, url, status;
};
using Operacao = std::function<Cadastro(tNicePlanetAPI&, const std::string&, const std::string&, std::string&)>;
struct CasoCadastro {
    const char* nome;
    Operacao operacao;
    const char* caminho;
    const char* verbo;
    const char* resposta;  // nullptr: the service's own answer
    Cadastro esperado;
    const char* chaveLog;
    const char* identificador;
    const char* situacao;
};
Operacao Simples(TPecuarista (tNicePlanetAPI::*f)(const std::string&, const std::string&, std::string&)) {
    return [f](tNicePlanetAPI& c, const std::string& k, const std::string& j, std::string& r) {
        auto x = (c.*f)(k, j, r);
        return Cadastro{x.idPecuarista, "", x.status};
    };
}
Operacao Propriedade(TPropriedade (tNicePlanetAPI::*f)(const std::string&, const std::string&, std::string&)) {
    return [f](tNicePlanetAPI& c, const std::string& k, const std::string& j, std::string& r) {
        auto x = (c.*f)(k, j, r);
        return Cadastro{x.idPropriedade, "", x.status};
    };
}
Operacao Gta() {
    return [](tNicePlanetAPI& c, const std::string& k, const std::string& j, std::string& r) {
        auto x = c.inserirGTA(k, j, r);
        return Cadastro{x.idGTA, "", x.status};
    };
}
Operacao NfeEditar() {
    return [](tNicePlanetAPI& c, const std::string& k, const std::string& j, std::string& r) {
        auto x = c.alterarNFe(k, j, r);
        return Cadastro{x.idNFe, "", x.status};
    };
}
Operacao Arquivo(TArquivo (tNicePlanetAPI::*f)(const std::string&, const std::string&, std::string&)) {
    return [f](tNicePlanetAPI& c, const std::string& k, const std::string& j, std::string& r) {
        auto x = (c.*f)(k, j, r);
        return Cadastro{x.idArquivo, x.url, x.status};
    };
}

class Cadastros : public Monitoramento, public ::testing::WithParamInterface<CasoCadastro> {};
TEST_P(Cadastros, AnswerAndLog) {
    const CasoCadastro& c = GetParam();
    if (c.resposta) {
        fakes::ScriptedReply r;
        r.body = c.resposta;
        fake.QueueReply(c.caminho, r);
    }
    std::string retorno;
    const Cadastro feito = c.operacao(Cliente(), "2201", R"({"nome":"Fazenda Santa Luzia","area":"1200"})", retorno);
    EXPECT_EQ(feito.id, c.esperado.id);
    EXPECT_EQ(feito.url, c.esperado.url);
    EXPECT_EQ(feito.status, c.esperado.status);
    EXPECT_FALSE(retorno.empty());
    auto pedidos = Pedidos(c.caminho);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, c.verbo);
    EXPECT_EQ(pedidos[0].Header("X-Token"), kToken);
    EXPECT_EQ(nlohmann::json::parse(pedidos[0].body)["area"], "1200");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].chave, c.chaveLog);  // the login under the same key
    EXPECT_EQ(log[1].chave, c.chaveLog);
    EXPECT_EQ(log[1].identificador, c.identificador);
    EXPECT_EQ(log[1].situacao, c.situacao);
    EXPECT_EQ(log[1].retorno, retorno);
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Cadastros,
    ::testing::Values(
        CasoCadastro{"NewSellerGetsTheInsertId", Simples(&tNicePlanetAPI::inserirPecuarista), "/pecuarista_novo",
                     "POST", nullptr, {"5001", "", ""}, "PEC 2201", "Pecuarista - 2201", "Executada"},
        CasoCadastro{"SellerAlreadyThereTakesTheListedOne", Simples(&tNicePlanetAPI::inserirPecuarista),
                     "/pecuarista_novo", "POST",
                     R"({"error":true,"message":"CPF já cadastrado","dados":[{"id":"NP-PEC-81","status":"Ativo"}]})",
                     {"NP-PEC-81", "", "Ativo"}, "PEC 2201", "Pecuarista - 2201", "Executada"},
        CasoCadastro{"RefusedFarmKeepsNoId", Propriedade(&tNicePlanetAPI::inserirPropriedade), "/propriedade_nova",
                     "POST", R"({"error":true,"message":"CAR inválido"})", {"", "", "CAR inválido"}, "PRO 2201",
                     "Propriedade - 2201", "Falha"},
        CasoCadastro{"PermitAnswerIsCutAfterItsLastBrace", Gta(), "/gta_nova", "POST",
                     "{\"error\":false,\"insert_id\":12}\n<!-- 0.02s -->", {"12", "", ""}, "GTA 2201",
                     "GTA - 2201", "Executada"},
        CasoCadastro{"InvoiceUpdateEchoesTheKey", NfeEditar(), "/nfe_editar", "PUT", "{\"error\":false} fim",
                     {"2201", "", ""}, "NFe 2201", "NFe - 2201", "Executada"},
        CasoCadastro{"FarmUpdateRefused", Propriedade(&tNicePlanetAPI::alterarPropriedade), "/propriedade_editar",
                     "PUT", R"({"error":true,"message":"Propriedade bloqueada"})", {"", "", "Propriedade bloqueada"},
                     "PRO 2201", "Propriedade - 2201", "Falha"},
        CasoCadastro{"FileUpdateLabel", Arquivo(&tNicePlanetAPI::alterarArquivoPropriedade),
                     "/propriedade_files_editar", "PUT", nullptr, {"2201", "", ""}, "APR 2201",
                     "Arquivo Proprietario - 2201", "Executada"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Monitoramento, FileRegistrationSendsAFormWithTheFile) {
    const std::string arquivo = ::testing::TempDir() + "laudo-car.pdf";
    {
        std::ofstream f(arquivo, std::ios::binary);
        f << "%PDF-1.4 laudo";
    }
    fakes::ScriptedReply r;
    r.body = R"({"error":false,"dados":{"insert_id":55,"url":"https:\/\/arquivos.demo\/55.pdf"}})";
    fake.QueueReply("/propriedade_files_novo", r);
    std::string retorno;
    net::Json campos = net::Json::object();
    campos["descricao"] = "Laudo CAR";
    campos["id_propriedade"] = 301;
    campos["FILE"] = arquivo;
    const TArquivo a = Cliente().inserirArquivoPropriedade("2201", net::JsonToString(campos), retorno);
    EXPECT_EQ(a.idArquivo, "55");
    EXPECT_EQ(a.url, "https://arquivos.demo/55.pdf");
    auto pedidos = Pedidos("/propriedade_files_novo");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    ASSERT_EQ(pedidos[0].parts.size(), 3u);
    std::map<std::string, fakes::RecordedPart> partes;
    for (const auto& p : pedidos[0].parts) partes[p.name] = p;
    EXPECT_EQ(partes["descricao"].content, "Laudo CAR");
    EXPECT_EQ(partes["id_propriedade"].content, "301");
    EXPECT_EQ(partes["descricao"].fileName, "");
    EXPECT_EQ(partes["file"].fileName, "laudo-car.pdf");
    EXPECT_EQ(partes["file"].contentType, "application/pdf");
    EXPECT_EQ(partes["file"].content, "%PDF-1.4 laudo");
    EXPECT_EQ(Log().back().identificador, "Arquivo Propriedade - 2201");
}

TEST_F(Monitoramento, RegistrationWithoutJsonOrKey) {
    std::string retorno;
    const TPecuarista vazio = Cliente().inserirPecuarista("2201", "", retorno);
    EXPECT_EQ(vazio.status, "JSON de Envio está vazio.");
    EXPECT_EQ(nlohmann::json::parse(retorno), (nlohmann::json{{"Erro", "JSON de Envio está vazio."}}));
    EXPECT_TRUE(fake.Aceitos().empty());
    EXPECT_TRUE(Log().empty());

    const TVinculo semChave = Cliente().inserirVinculo("", R"({"pecuarista":"NP-PEC-81"})", retorno);
    EXPECT_EQ(semChave.idVinculo, "");
    EXPECT_EQ(semChave.status, "");
    EXPECT_TRUE(Pedidos("/vinculo_novo").empty());
    EXPECT_EQ(Log().back().situacao, "Executada");
}

// Searches of the seller and farm at the service.
struct CasoPecuarista {
    const char* nome;
    int status;
    const char* resposta;
    const char* id;
    const char* situacao;
    const char* statusEsperado;
    const char* mensagemLog;
};
class BuscaPecuarista : public Monitoramento, public ::testing::WithParamInterface<CasoPecuarista> {};
TEST_P(BuscaPecuarista, IdStatusAndLog) {
    const CasoPecuarista& c = GetParam();
    fakes::ScriptedReply r;
    r.status = c.status;
    r.body = c.resposta;
    fake.QueueReply("/pecuarista", r);
    const TPecuarista p = Cliente().listarPecuarista("529.982.247-25", "1001");
    EXPECT_EQ(p.idPecuarista, c.id);
    EXPECT_EQ(p.status, c.statusEsperado);
    auto pedidos = Pedidos("/pecuarista");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].body, R"({"cpf":"529.982.247-25"})");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].recurso, 2214);
    EXPECT_EQ(log[1].chave, "OC 1001");
    EXPECT_EQ(log[1].identificador, "Ordem Compra Gado - 1001");
    EXPECT_EQ(log[1].situacao, c.situacao);
    EXPECT_EQ(log[1].mensagem, c.mensagemLog);
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, BuscaPecuarista,
    ::testing::Values(
        CasoPecuarista{"Found", 200, R"([{"id":"NP-PEC-81","status":"Ativo"}])", "NP-PEC-81", "Executada", "Ativo",
                       "Operação realizada com sucesso!"},
        CasoPecuarista{"FalseInAnyCase", 200, "False", "", "Falha na Execução", "", "Pecuarista não localizado!"},
        CasoPecuarista{"ObjectAnswer", 200, R"({"message":"CPF inválido"})", "", "Falha na Execução",
                       "Listar Pecuarista - CPF inválido - CPF: 529.982.247-25",
                       "Listar Pecuarista - CPF inválido - CPF: 529.982.247-25"},
        CasoPecuarista{"ExchangeFails", 500, R"({"message":"Indisponível"})", "", "Falha na Execução",
                       "Listar Pecuarista - HTTP/1.1 500 Internal Server Error - Indisponível - CPF: 529.982.247-25",
                       "Listar Pecuarista - HTTP/1.1 500 Internal Server Error - Indisponível - CPF: 529.982.247-25"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Monitoramento, SellerSearchWithoutDocumentSendsNothing) {
    EXPECT_EQ(Cliente().listarPecuarista("", "1001").status, "CPF não Informado");
    EXPECT_TRUE(fake.Aceitos().empty());
}

TEST_F(Monitoramento, FarmSearchAsksTheSellerByTheOwnersFormattedDocument) {
    struct Caso {
        const char* ordem;
        const char* car;
        const char* documento;
    };
    for (const Caso& c : {Caso{"2001", "TO-1702109-5B7C9D1E3F5A7B92", "11.222.333/0001-81"},
                          Caso{"1001", kCarSantaLuzia, "529.982.247-25"}}) {
        fake.ClearRequests();
        fakes::ScriptedReply propriedade, pecuarista;
        propriedade.body = R"([{"id":"NP-FAZ-9","status":"Ativa"}])";
        pecuarista.body = R"([{"id":"NP-PEC-9","status":"Ativo"}])";
        fake.QueueReply("/propriedade", propriedade);
        fake.QueueReply("/pecuarista", pecuarista);
        const TPropriedade p = Cliente().listarPropriedade(c.car, c.ordem, kToken);
        EXPECT_EQ(p.idPropriedade, "NP-FAZ-9");
        EXPECT_EQ(p.status, "Ativa");
        EXPECT_EQ(p.pecuarista.idPecuarista, "NP-PEC-9");
        std::map<std::string, std::vector<std::string>> corpos;
        for (const auto& r : fake.Requests()) corpos[r.path].push_back(r.body);
        ASSERT_EQ(corpos["/propriedade"].size(), 1u) << c.ordem;
        ASSERT_EQ(corpos["/pecuarista"].size(), 1u) << c.ordem;
        EXPECT_EQ(nlohmann::json::parse(corpos["/propriedade"][0])["car"], c.car);
        EXPECT_EQ(nlohmann::json::parse(corpos["/pecuarista"][0])["cpf"], c.documento);
    }
}

TEST_F(Monitoramento, FarmSearchFindsTheSellerThroughTheFarmsLinks) {
    fakes::ScriptedReply propriedade, vinculos;
    propriedade.body = R"([{"id":"NP-FAZ-304","status":"Ativa"}])";
    vinculos.body = R"([{"propriedade":"NP-FAZ-999","pecuarista":"NP-PEC-1"},)"
                    R"({"propriedade":"NP-FAZ-304","pecuarista":"NP-PEC-90"}])";
    fake.QueueReply("/propriedade", propriedade);
    fake.QueueReply("/vinculos", vinculos);
    const TPropriedade p = Cliente().listarPropriedade("TO-1702109-5B7C9D1E3F5A7B92", "2001", "");
    EXPECT_EQ(p.pecuarista.idPecuarista, "NP-PEC-90");
    auto links = Pedidos("/vinculos/NP-FAZ-304");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].method, "GET");
    const auto log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().recurso, 2216);
    EXPECT_EQ(log.back().envio, "/NP-FAZ-304");
    EXPECT_EQ(log.back().situacao, "Executada");
}

TEST_F(Monitoramento, FarmUnknownToTheServiceRaises) {
    try {
        Cliente().listarPropriedade("TO-0000", "2001", kToken);
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Propriedade não encontrada para o car TO-0000! Por forvor verifique");
    }
}

}  // namespace
