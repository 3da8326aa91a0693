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

TEST_F(ScriptsFaturamento, InsertsARealSettlementOnADemoOrderWithItsLotAndPaymentForms) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_FaturamentoDetalheSituacao", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "AcertoRealOrdem2550.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    auto acerto = Host({"sql", dados_, "SELECT A.SITUACAO_ACERTO, A.VALOR_LIQUIDO, L.ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO A, "
                                       "ORVEX_PEC.ACERTO_LOTE L WHERE A.ID_ORDEM_COMPRA_GADO = 2550 AND L.ID_ACERTO = A.ID_ACERTO"},
                       raiz_);
    EXPECT_EQ(acerto.out, "SITUACAO_ACERTO\tVALOR_LIQUIDO\tID_LOTE_ABATE\nR\t43200\t2550\n") << acerto.err;
    auto linhas = Host({"sql", dados_, "SELECT F.PERCENTAGEM, F.VALOR, F.SITUACAO_PAGAMENTO FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                                       "ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2550 AND F.ID_ACERTO = A.ID_ACERTO "
                                       "ORDER BY F.PERCENTAGEM"},
                       raiz_);
    EXPECT_EQ(linhas.out, "PERCENTAGEM\tVALOR\tSITUACAO_PAGAMENTO\n30\t12960\tR\n70\t30240\tR\n") << linhas.err;
}

}  // namespace
