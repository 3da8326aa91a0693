// The billing acceptance scripts, run through orvex-host on a copy of the demo database.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ScriptsFaturamento : public DadosHost<ScriptsFaturamento> {
public:
    static constexpr const char* kRascunho = "orvex_scripts_faturamento_";
};

TEST_F(ScriptsFaturamento, ClosesADemoSettlementAndReopensItWithASupervisorLogin) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "EncerraReabreAcerto2482.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Deseja liberar o Acerto selecionado?  -> Yes"), std::string::npos) << r.out;
    auto estado = Host({"sql", dados_, "SELECT ID_ACERTO, ENCERRADO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO IN (2481, 2482) "
                                       "ORDER BY ID_ACERTO"},
                       raiz_);
    EXPECT_EQ(estado.out, "ID_ACERTO\tENCERRADO\n2481\t1\n2482\t0\n") << estado.err;
}

TEST_F(ScriptsFaturamento, ShowsTheReceiptsAndRuralNotesOfADemoSettlement) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "DocumentosAcerto2531.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
}

}  // namespace
