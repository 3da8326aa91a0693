// orvex-host run of a cargo manifest's trip: company 1 points at an e-document server of this
// process, the clerk sends the demo's manifest 7855 and closes it; sql reads back what the row
// keeps of the server's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace mdfe_romaneio_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class MDFeRomaneioHost : public DadosHost<MDFeRomaneioHost> {
public:
    static constexpr const char* kRascunho = "orvex_mdfe_romaneio_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(MDFeRomaneioHost, TheManifestIsAuthorisedThenClosed) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    auto aponta = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                      std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;

    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "transport" / "tests" / "scripts" / "MDFeRomaneio.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_eDocMDFe", "--window-arg", "7855", "--script",
                   script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";
    EXPECT_EQ(r.err.find(kSenha), std::string::npos);

    auto mdfe = Sql(
        "SELECT SITUACAO_MDFE, CASE WHEN NUMERO_PROTOCOLO IS NULL THEN 'sem protocolo' ELSE 'protocolo' END,"
        " CASE WHEN NUMERO_PROTOCOLO_ENCERRAMENTO IS NULL THEN 'aberto' ELSE 'encerrado' END,"
        " CASE WHEN ARQUIVO_TX2 LIKE '%ID_3=MDFe%' THEN 'tx2' ELSE 'sem tx2' END,"
        " CASE WHEN ARQUIVO_MDFE LIKE '%<mdfeProc>%' THEN 'xml' ELSE 'sem xml' END"
        " FROM ORVEX_FIS.MDFE WHERE ID_MDFE = 7855");
    ASSERT_EQ(mdfe.exitCode, 0) << mdfe.err;
    EXPECT_NE(mdfe.out.find("\nE\tprotocolo\tencerrado\ttx2\txml\n"), std::string::npos) << mdfe.out << r.out;
    ASSERT_EQ(servidor.EventosMDFe().size(), 1u);
    EXPECT_EQ(servidor.EventosMDFe()[0].acao, "encerra");
}

}  // namespace mdfe_romaneio_host_test
