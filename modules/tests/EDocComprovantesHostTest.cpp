// orvex-host run of the delivery receipts from the manual invoice list: invoice 1540 of company 1
// is authorised; the clerk opens its e-document, asks for its receipts and prints both, which
// reach DATA_DIR/impressoes as the default printer's jobs. The e-document server and the card
// checkout answer from this process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/CheckoutFake.h"
#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_comprovantes_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocComprovantesHost : public DadosHost<EDocComprovantesHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_comprovantes_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(EDocComprovantesHost, TheReceiptAndTheStubListArePrinted) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    fakes::CheckoutFake checkout("cliente-checkout-demo", "segredo-checkout-demo");
    checkout.Start();
    for (const std::string& comando :
         {"UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" + std::to_string(servidor.Port()) +
              "' WHERE CODIGO_EMPRESA = 1",
          "UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + checkout.BaseUrl() + "/' WHERE ID_INTEGRACAO_API = 2102"}) {
        auto r = Sql(comando);
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "ComprovantesNotaAvulsa.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Avulsa", "--modal", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    for (const std::string& segredo : {std::string(kSenha), std::string("segredo-checkout-demo")}) {
        EXPECT_EQ(r.out.find(segredo), std::string::npos) << "no password is printed";
        EXPECT_EQ(r.err.find(segredo), std::string::npos);
    }

    // two jobs on the default printer: the receipt, then the stub list
    std::vector<fs::path> impressos;
    for (size_t p = r.out.find("printed: "); p != std::string::npos; p = r.out.find("printed: ", p + 1))
        impressos.emplace_back(r.out.substr(p + 9, r.out.find('\n', p) - p - 9));
    ASSERT_EQ(impressos.size(), 2u) << r.out;
    for (const fs::path& job : impressos) {
        EXPECT_EQ(job.parent_path(), fs::path(dados_) / "impressoes");
        EXPECT_EQ(job.extension(), ".pdf");
        EXPECT_EQ(host::testing::ReadFile(job).rfind("%PDF", 0), 0u) << job;
    }

    // the preference row is written again when the manager closes
    auto linhas = Sql("SELECT UTILIZA_IMPRESSAO_EDOC, IMPRESSORA FROM ORVEX.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = 7101");
    ASSERT_EQ(linhas.exitCode, 0) << linhas.err;
    EXPECT_NE(linhas.out.find("\n1\tLASER-FATURAMENTO\n"), std::string::npos) << linhas.out;
}

}  // namespace edoc_comprovantes_host_test
