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

TEST_F(ScriptsFaturamento, AReturnOnTheEditorsPageRaisesTheSettlementAndMakesItsDevolutionInvoice) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "DevolucaoAcerto2531.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    auto estado = Host({"sql", dados_,
                        "SELECT A.VALOR_BRUTO, S.VALOR_TOTAL, S.QUANTIDADE_VOLUMES FROM ORVEX_PEC.ACERTO A, "
                        "ORVEX_MAT.NOTA_SAIDA S WHERE A.ID_ACERTO = 2531 "
                        "AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"},
                       raiz_);
    EXPECT_EQ(estado.out, "VALOR_BRUTO\tVALOR_TOTAL\tQUANTIDADE_VOLUMES\n7750\t7500\t3\n") << estado.err;
}

}  // namespace
