// orvex-host run of the billed-invoice walk on company 1's demo romaneio 7401: the clerk marks
// the generated invoices, and sql reads back what the walk left.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace notas_faturadas_host_test {

namespace fs = std::filesystem;

class NotasFaturadasHost : public DadosHost<NotasFaturadasHost> {
public:
    static constexpr const char* kRascunho = "orvex_notas_faturadas_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
    host::testing::HostRun Walk(const char* romaneio) {
        const fs::path script =
            fs::path(ORVEX_SOURCE_DIR) / "invoices" / "outgoing" / "tests" / "scripts" / "NotasFaturadasRomaneio.script";
        return Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Faturada", "--window-arg", romaneio, "--modal",
                     "--script", script.string()},
                    raiz_);
    }
};

TEST_F(NotasFaturadasHost, TheRomaneiosGeneratedInvoicesAreMarked) {
    auto r = Walk("7401");
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_TRUE(FaltasDoLint(r.out).empty()) << r.out;
    auto notas = Sql("SELECT SITUACAO, COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 7401"
                     " GROUP BY SITUACAO ORDER BY SITUACAO");
    ASSERT_EQ(notas.exitCode, 0) << notas.err;
    EXPECT_NE(notas.out.find("C\t1\nG\t3\nI\t2\n"), std::string::npos) << notas.out;
}

TEST_F(NotasFaturadasHost, ARomaneioThatDoesNotExistIsRefused) {
    auto r = Walk("7438");
    EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
    EXPECT_NE(r.err.find("O romaneio 7438 não existe."), std::string::npos) << r.err;
}

}  // namespace notas_faturadas_host_test
