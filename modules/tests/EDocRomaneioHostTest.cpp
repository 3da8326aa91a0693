// orvex-host run of the loading list's send: company 1 points at an e-document server of this
// process, the clerk marks the three typed notes of list 7001 and sends them; sql reads back
// what each note keeps of the server's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_romaneio_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocRomaneioHost : public DadosHost<EDocRomaneioHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_romaneio_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }

    void ApontaEmpresa1(int porta) {
        auto r = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" + std::to_string(porta) +
                     "' WHERE CODIGO_EMPRESA = 1");
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    host::testing::HostRun Envia() {
        const fs::path script =
            fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "EnviaRomaneio7001.script";
        return Host({"run", dados_, "cattlebill", "--window", "TF_eDocRomaneio", "--window-arg", "7001", "--script",
                     script.string()},
                    raiz_);
    }
};

TEST_F(EDocRomaneioHost, TheThreeTypedNotesComeBackAuthorisedWithTheirTexts) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    ApontaEmpresa1(servidor.Port());

    auto r = Envia();
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";
    EXPECT_EQ(r.err.find(kSenha), std::string::npos);

    auto notas = Sql(
        "SELECT ID_NOTA_FISCAL, SITUACAO, CASE WHEN NUMERO_PROTOCOLO IS NULL THEN 'sem protocolo' ELSE 'protocolo' END,"
        " CASE WHEN DATA_AUTORIZACAO IS NULL THEN 'sem data' ELSE 'data' END,"
        " CASE WHEN ARQUIVO_TX2 LIKE '%ID_A03=%' THEN 'tx2' ELSE 'sem tx2' END,"
        " CASE WHEN ARQUIVO_NFE LIKE '<nfeProc%</nfeProc>' THEN 'xml' ELSE 'sem xml' END"
        " FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7101, 7102, 7103) ORDER BY 1");
    ASSERT_EQ(notas.exitCode, 0) << notas.err;
    for (const char* id : {"7101", "7102", "7103"})
        EXPECT_NE(notas.out.find(std::string(id) + "\tA\tprotocolo\tdata\ttx2\txml\n"), std::string::npos)
            << notas.out << r.out;

    const auto pedidos = servidor.Requests();
    const auto envios = std::count_if(pedidos.begin(), pedidos.end(), [](const fakes::RecordedRequest& p) {
        return p.method == "POST" && p.path == "/ManagerAPIWeb/nfe/envia";
    });
    EXPECT_EQ(envios, 1) << "the three notes travel in one batch";
}

}  // namespace edoc_romaneio_host_test
