// The acceptance scripts of the integration windows, run through orvex-host on the demo
// database.
#include <gtest/gtest.h>

#include "modules/tests/DadosHost.h"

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

}  // namespace
