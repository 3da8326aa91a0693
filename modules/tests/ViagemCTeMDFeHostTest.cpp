// orvex-host run of the trip walk: company 1 points at an e-document server and an insurer of this
// process; the clerk sends trip 7800's two CT-e in one batch (their cargo insurance registered),
// cancels one, voids a range of numbers and sends and closes the trip's manifest; sql reads back
// what the CT-e rows, their insurance, the voided ranges and the manifest keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/EDocFake.h"
#include "fakes/SeguradoraFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace viagem_cte_mdfe_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class ViagemCTeMDFeHost : public DadosHost<ViagemCTeMDFeHost> {
public:
    static constexpr const char* kRascunho = "orvex_viagem_cte_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(ViagemCTeMDFeHost, TheTripIsSentOneCTeCancelledARangeVoidedAndItsManifestClosed) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    // the demo insurer 7900's account
    fakes::SeguradoraFake seguradora("transportes.demo", "demo-seguro", "7900ATM");
    seguradora.Start();
    auto aponta = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                      std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;

    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "transport" / "tests" / "scripts" / "ViagemCTeMDFe.script";
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_eDocViagem", "--script", script.string()},
                                    raiz_,
                                    {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR},
                                     {"ORVEX_SEGURADORA_URL", seguradora.BaseUrl() + "/ATMWebSvr"}});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_TRUE(FaltasDoLint(r.out).empty()) << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";
    EXPECT_EQ(r.err.find(kSenha), std::string::npos);
    EXPECT_EQ(servidor.LotesCTe().size(), 1u) << "one batch for both";

    auto ctes = Sql(
        "SELECT ID_CTE, SITUACAO, NVL2(NUMERO_PROTOCOLO, 'protocolo', '-'), NVL2(ARQUIVO_CTE, 'xml', '-'),"
        " NVL2(NUMERO_PROTOCOLO_CANCELAMENTO, 'cancelamento', '-') FROM ORVEX_FIS.CTE WHERE ID_CTE IN (7801, 7802)"
        " ORDER BY ID_CTE");
    ASSERT_EQ(ctes.exitCode, 0) << ctes.err;
    EXPECT_NE(ctes.out.find("\n7801\tA\tprotocolo\txml\t-\n7802\tC\tprotocolo\txml\tcancelamento\n"), std::string::npos)
        << ctes.out << r.out;

    // each CT-e registered once when sent; the cancelled one's registration cancelled with it
    auto seguros = Sql("SELECT ID_CTE, SITUACAO_AVERBACAO, NVL2(NUMERO_AVERBACAO, 'averbacao', '-') FROM ORVEX_FIS.CTE_SEGURO"
                       " WHERE ID_CTE IN (7801, 7802) ORDER BY ID_CTE");
    ASSERT_EQ(seguros.exitCode, 0) << seguros.err;
    EXPECT_EQ(seguros.out, "ID_CTE\tSITUACAO_AVERBACAO\tNVL2(NUMERO_AVERBACAO,'AVERBACAO','-')\n7801\tA\taverbacao\n7802\tC\taverbacao\n")
        << seguros.out << r.out;
    EXPECT_FALSE(seguradora.Chamadas().empty());
    for (const auto& chamada : seguradora.Chamadas()) EXPECT_EQ(chamada.senha, "****");

    auto manifesto = Sql("SELECT SITUACAO_MDFE, NVL2(NUMERO_PROTOCOLO, 'protocolo', '-'),"
                         " NVL2(NUMERO_PROTOCOLO_ENCERRAMENTO, 'encerramento', '-') FROM ORVEX_FIS.MDFE WHERE ID_MDFE = 7870");
    ASSERT_EQ(manifesto.exitCode, 0) << manifesto.err;
    EXPECT_NE(manifesto.out.find("\nE\tprotocolo\tencerramento\n"), std::string::npos) << manifesto.out << r.out;

    auto faixas = Sql(
        "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, NVL2(NUMERO_PROTOCOLO, 'protocolo', '-'), ID_ENTIDADE_EMIT"
        " FROM ORVEX_FIS.CTE_INUTILIZACAO WHERE NUMERO_INICIAL = 10");
    ASSERT_EQ(faixas.exitCode, 0) << faixas.err;
    EXPECT_NE(faixas.out.find("\n1\t10\t12\tprotocolo\t7800\n"), std::string::npos) << faixas.out << r.out;
}

}  // namespace viagem_cte_mdfe_host_test
