// orvex-host run of the return reasons' walk: the clerk adds a weight-loss reason through the
// list and its editor, and sql reads it back as saved.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace motivos_devolucao_host_test {

namespace fs = std::filesystem;

class MotivosDevolucaoHost : public DadosHost<MotivosDevolucaoHost> {
public:
    static constexpr const char* kRascunho = "orvex_motivos_devolucao_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(MotivosDevolucaoHost, ANewReasonIsSavedActiveWithItsWeightLossMarkAndSector) {
    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "invoices" / "outgoing" / "tests" / "scripts" / "MotivosDevolucao.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_MotivoDevolucao", "--modal", "--script", script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    auto motivo = Sql(
        "SELECT QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO,"
        " CASE WHEN CODIGO_MOTIVO_DEVOLUCAO_VENDA >= 10001 THEN 'sequence' ELSE 'other' END"
        " FROM ORVEX_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE DESCRICAO = 'Avaria no descarregamento'");
    ASSERT_EQ(motivo.exitCode, 0) << motivo.err;
    EXPECT_EQ(motivo.out.substr(motivo.out.find('\n') + 1), "1\t0\t7600\t1\tsequence\n") << r.out;
}

}  // namespace motivos_devolucao_host_test
