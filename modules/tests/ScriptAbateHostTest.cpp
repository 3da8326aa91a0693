// orvex-host run over cattlebill's carcass weighing window on the demo database: the empty
// lot 3701 generated and partly overwritten through a script, then read back with sql.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "slaughter" / "tests" / "scripts";

class ScriptAbateHost : public DadosHost<ScriptAbateHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_abate_";
};

TEST_F(ScriptAbateHost, TenHeadsOfLot3701AreGeneratedThroughTheWindow) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_GeraPesagemCarcaca", "--modal",
                                     "--script", (kScripts / "GeraPesagemLote3701.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("message: Confirm: Já existem Pesagens para o Lote selecionado, deseja substituí-las? -> Yes"),
              std::string::npos)
        << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N, MIN(CARCACA1) PRIMEIRA, MAX(CARCACA2) ULTIMA, MIN(ORIGEM) O, "
                   "MIN(ID_TIPIFICACAO_GADO) T FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 3701"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\tPRIMEIRA\tULTIMA\tO\tT\n10\t1\t20\tM\t54\n");
}

TEST_F(ScriptAbateHost, TheLotTabOfOrder1003GeneratesItsWeighingsAndReachesTheRomaneio) {
    // the script expects the lot without weighings, whatever the demo weighed there
    auto limpa = Host({"sql", dados_, "DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201"}, raiz_);
    ASSERT_EQ(limpa.exitCode, 0) << limpa.err;
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_OrdemCompraDetalheFaturamento", "--script",
                                     (kScripts / "PesagemERomaneioLote1003.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("print dialog -> Cancel"), std::string::npos) << "the romaneio reached its set-up\n" << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) N, MAX(CARCACA2) ULTIMA FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201"},
                  raiz_);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, "N\tULTIMA\n6\t12\n");
}

}  // namespace
