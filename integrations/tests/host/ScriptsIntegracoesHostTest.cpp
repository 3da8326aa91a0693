// The acceptance scripts of the integration windows, run through orvex-host on the demo
// database.
#include <gtest/gtest.h>

#include "fakes/EDocFake.h"
#include "fakes/LoopbackServer.h"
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

}  // namespace
