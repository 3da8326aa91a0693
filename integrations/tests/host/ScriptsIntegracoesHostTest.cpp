// The acceptance scripts of the integration windows, run through orvex-host on the demo
// database.
#include <gtest/gtest.h>

#include "fakes/EDocFake.h"
#include "fakes/LoopbackServer.h"
#include "fakes/RastreamentoFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace {

namespace fs = std::filesystem;

class ScriptsIntegracoes : public DadosHost<ScriptsIntegracoes> {
public:
    static constexpr const char* kRascunho = "orvex_scripts_integracoes_";

protected:
    static host::testing::HostRun Cattlebill(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"run", dados_, "cattlebill"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Host(args, raiz_);
    }
};

TEST_F(ScriptsIntegracoes, RegistryQueryWithoutTheServerAsksAgainAndCloses) {
    auto r = Cattlebill({"--window", "TF_SEFAZ", "--modal", "--script",
                         (fs::path(ORVEX_SCRIPTS_DIR) / "ConsultaCadastroSemServidor.script").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "message: Confirm: Deseja efetuar nova consulta? -> No\n");
    auto cache = Host({"sql", dados_, "SELECT COUNT(*) N FROM ORVEX.CACHE_CADASTRO"}, raiz_);
    EXPECT_EQ(cache.out, "N\n0\n") << "nothing answered, nothing cached";
}

TEST_F(ScriptsIntegracoes, WindowTableListsTheIntegrationWindows) {
    auto r = Cattlebill({"--window", "TF_Inexistente"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("TF_SEFAZ"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("TF_CEP"), std::string::npos) << r.err;
}

// After the send of a loading list's notes the traceability record of each order of the list goes
// to the service through the library beside the host program; the list's row keeps "E".
TEST_F(ScriptsIntegracoes, SendingTracedNotesDeliversTheTraceabilityRecordOfEachOrder) {
    using namespace edoc_demo;
    fakes::EDocFake edoc(kUsuario, kSenha, kCnpj, kGrupo);
    edoc.Start();
    fakes::LoopbackServer rastreio;
    fakes::ScriptedReply recebido;
    recebido.body = "Registro recebido";
    recebido.contentType = "text/plain";
    rastreio.Script("POST", "/leitor", recebido);
    rastreio.Start();
    for (const std::string& sql :
         {"UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" + std::to_string(edoc.Port()) +
              "' WHERE CODIGO_EMPRESA = 1",
          "UPDATE ORVEX_VEN.PARAMETROS SET URL_SAFE_TRACE = '" + rastreio.BaseUrl() + "/leitor' WHERE CODIGO_EMPRESA = 1",
          std::string("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 7001"),
          std::string("UPDATE ORVEX_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN "
                      "(SELECT CODIGO_CLIENTE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 7001)")}) {
        auto r = Host({"sql", dados_, sql}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    auto r = Cattlebill({"--window", "TF_eDocRomaneio", "--window-arg", "7001", "--script",
                         (fs::path(ORVEX_SCRIPTS_DIR) / "EnviaRomaneioRastreado.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find("Rastreio-Demo"), std::string::npos) << "the password is never printed";
    EXPECT_FALSE(rastreio.Requests().empty()) << r.out;
    for (const auto& pedido : rastreio.Requests())
        EXPECT_EQ(pedido.body.rfind("<?xml version=\"1.0\"?>\r\n<pedido>", 0), 0u) << pedido.body;
    auto situacao = Host({"sql", dados_, "SELECT SITUACAO FROM ORVEX_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 7001"}, raiz_);
    EXPECT_EQ(situacao.out, "SITUACAO\nE\n") << situacao.err << r.out;
}

TEST_F(ScriptsIntegracoes, TheClerkSendsTheTripOfRomaneio8600ToMonitoring) {
    // company 1's demo account
    fakes::RastreamentoFake frota("serradourada", "demo-frota");
    frota.Responde("ImportarViagem", 4711, "Viagem importada");
    frota.Start();
    auto aponta = Host({"sql", dados_,
                        "UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_URL = '" + frota.Endereco() + "' WHERE CODIGO_EMPRESA = 1"},
                       raiz_);
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;
    auto r = Cattlebill({"--window", "TF_eDocRomaneio", "--window-arg", "8600", "--script",
                         (fs::path(ORVEX_SCRIPTS_DIR) / "MonitoraRomaneio.script").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto pedidos = frota.Requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(fakes::RastreamentoFake::Operacao(pedidos[0]), "ImportarViagem");
    auto linha = Host({"sql", dados_,
                       "SELECT STATUS_MONITORAMENTO, PROTOCOLO_ENVIO_MONI,"
                       " CASE WHEN XML_ENVIO_MONITORAMENTO LIKE '%<Senha xmlns=\"\"/>%' THEN 'senha vazia' END S,"
                       " CASE WHEN XML_ENVIO_MONITORAMENTO LIKE '%demo-frota%' THEN 'senha' ELSE 'sem senha' END C"
                       " FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 8600"},
                      raiz_);
    EXPECT_EQ(linha.out, "STATUS_MONITORAMENTO\tPROTOCOLO_ENVIO_MONI\tS\tC\nA\t4711\tsenha vazia\tsem senha\n");
    EXPECT_EQ(r.out.find("demo-frota"), std::string::npos);
    EXPECT_EQ(r.err.find("demo-frota"), std::string::npos);
}

}  // namespace
