// orvex-host run of the freight generation from romaneio 7730's billed invoices: two invoices of
// two customers marked, "Gerar CTRC", "Gerar Frete"; the bill list shows the new pending bills,
// and sql finds them with the invoices they carry.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace gera_frete_host_test {

namespace fs = std::filesystem;

class GeraFreteHost : public DadosHost<GeraFreteHost> {
public:
    static constexpr const char* kRascunho = "orvex_gera_frete_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(GeraFreteHost, DuasNotasGeramOsFretesPendentes) {
    // the site exports freight: the billed invoices show their CTRC button
    ASSERT_EQ(Sql("UPDATE ORVEX.CONFIG_ORVEX SET EXPORTACAO_FRETE = 1").exitCode, 0);
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "transport" / "tests" / "scripts" / "GeraFreteNotas.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Faturada", "--window-arg", "7730", "--modal",
                   "--script", script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_TRUE(FaltasDoLint(r.out).empty()) << r.out;
    auto fretes = Sql(
        "SELECT F.ID_ENTIDADE_DESTINATARIO || ' ' || F.SITUACAO || ' ' || F.ID_NATUREZA_CARGA || ' ' || COUNT(N.ID_FRETE_CTRC_NOTA)"
        "  FROM ORVEX_PEC.FRETE_CTRC F, ORVEX_PEC.FRETE_CTRC_NOTA N"
        " WHERE F.SEQUENCIAL_ROMANEIO = 7730 AND N.ID_FRETE_CTRC = F.ID_FRETE_CTRC"
        " GROUP BY F.ID_ENTIDADE_DESTINATARIO, F.SITUACAO, F.ID_NATUREZA_CARGA ORDER BY 1");
    ASSERT_EQ(fretes.exitCode, 0) << fretes.err;
    EXPECT_NE(fretes.out.find("7731 P 7730 1\n7732 P 7730 1\n"), std::string::npos) << fretes.out;
}

}  // namespace gera_frete_host_test
