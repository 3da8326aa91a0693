// orvex-host run of the service invoice's send from the manual invoice list: company 1 points at
// an e-document server of this process, the clerk opens invoice 31's e-document (the NFS-e tab),
// sends it, types the key of RPS 31 and e-mails it again, then prints the issued invoice 1503's
// DANFE as PDF; sql reads back the note and the server's RPS table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_nfse_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocNFSeHost : public DadosHost<EDocNFSeHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_nfse_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(EDocNFSeHost, TheServiceInvoiceComesBackAuthorisedAndTheKeyIsInTheRpsTable) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    auto aponta = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                      std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;
    // the issued invoice's note prints as PDF and has its key
    auto pdf = Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET IMPRIME_DOCUMENTO_PDF = 1,"
                   " CHAVE_ACESSO = '50261247231085000182550010000015031000072031' WHERE ID_NOTA_FISCAL = 7203");
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;

    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "EnviaNFSeAvulsa.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Nota_Avulsa", "--modal", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("Ok, chave aplicada!"), std::string::npos) << r.out;
    const std::string conf = host::testing::ReadFile(fs::path(dados_) / "server.conf");
    const auto p = conf.find("edoc_nfse_password=");
    ASSERT_NE(p, std::string::npos);
    const std::string senhaNFSe = conf.substr(p + 19, conf.find('\n', p) - p - 19);
    for (const std::string& segredo : {std::string(kSenha), senhaNFSe}) {
        EXPECT_EQ(r.out.find(segredo), std::string::npos) << "no password is printed";
        EXPECT_EQ(r.err.find(segredo), std::string::npos);
    }

    auto nota = Sql(
        "SELECT SITUACAO, NUMERO_PROTOCOLO, CASE WHEN ARQUIVO_TX2 LIKE 'INCLUIRRPS%NUMERORPS=31%SALVARRPS%' THEN 'tx2'"
        " ELSE 'sem tx2' END FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7205");
    ASSERT_EQ(nota.exitCode, 0) << nota.err;
    EXPECT_NE(nota.out.find("\nA\tNFSE240001\ttx2\n"), std::string::npos) << nota.out << r.out;

    auto rps = Sql("SELECT NRPS, SITUACAO, SUBSTR(NPROTOCOLO, 1, 10), NNOTA FROM ORVEX_NFE.\"TspdNFSe\" ORDER BY NRPS");
    ASSERT_EQ(rps.exitCode, 0) << rps.err;
    EXPECT_NE(rps.out.find("\n31\tENVIADA\tKQ7M-2XRT_\t31\n"), std::string::npos) << rps.out;

    const auto pedidos = servidor.Requests();
    const auto resolve = std::count_if(pedidos.begin(), pedidos.end(), [](const fakes::RecordedRequest& q) {
        return q.path == "/ManagerAPIWeb/nfse/resolve" && fakes::FormFields(q.body)["NomeCidade"] == "Campo Grande";
    });
    EXPECT_EQ(resolve, 1) << "one handle, resolved for the company's own city";
    std::vector<std::string> enderecos;
    for (const auto& q : pedidos)
        if (q.path == "/ManagerAPIWeb/nfse/email") enderecos.push_back(fakes::FormFields(q.body)["EmailTomador"]);
    EXPECT_EQ(enderecos, (std::vector<std::string>{"contas@bompreco.com.br", "fiscal@bompreco.com.br"}))
        << "one request per billing address";
    const auto danfe = std::count_if(pedidos.begin(), pedidos.end(), [](const fakes::RecordedRequest& q) {
        return q.path == "/ManagerAPIWeb/nfe/imprime" && q.query.find("ModoImpressao=PDF") != std::string::npos;
    });
    EXPECT_EQ(danfe, 1);
    EXPECT_NE(r.out.find("printed: "), std::string::npos) << r.out;
}

}  // namespace edoc_nfse_host_test
