// orvex-host run of the cancellation and the voiding on list 7001: company 1 points at an
// e-document server of this process, the clerk cancels the authorised note 7500 and voids a
// range; sql reads back what the note and the voided ranges keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_cancela_inutiliza_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocCancelaInutilizaHost : public DadosHost<EDocCancelaInutilizaHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_cancela_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(EDocCancelaInutilizaHost, TheNoteIsCancelledWithItsProtocolAndTheRangeIsVoided) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.AdicionaAutorizada("50261247231085000182550010000075001000075000", "7500", "1");
    servidor.Start();
    auto aponta = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                      std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;

    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "CancelaInutiliza7001.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_eDocRomaneio", "--window-arg", "7001", "--script",
                   script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";
    EXPECT_EQ(r.err.find(kSenha), std::string::npos);

    auto nota = Sql(
        "SELECT SITUACAO, PROTOCOLO_CANCELAMENTO, TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS'),"
        " CASE WHEN XML_CANCELAMENTO LIKE '<procCancNFe%</procCancNFe>' THEN 'xml' ELSE 'sem xml' END,"
        " JUSTIFICATIVA_CANCELAMENTO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7500");
    ASSERT_EQ(nota.exitCode, 0) << nota.err;
    EXPECT_NE(nota.out.find("\nC\t135260000900001\t20/12/2026 11:30:00\txml\tVenda desfeita.\n"), std::string::npos)
        << nota.out << r.out;

    auto faixas = Sql(
        "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, NUMERO_PROTOCOLO, INDICADOR_OPERACAO FROM ORVEX_MAT.INUTILIZACAO_NFE"
        " WHERE NUMERO_INICIAL = 7520");
    ASSERT_EQ(faixas.exitCode, 0) << faixas.err;
    EXPECT_NE(faixas.out.find("\n1\t7520\t7521\t150260000700001\t1\n"), std::string::npos) << faixas.out << r.out;
    EXPECT_EQ(servidor.Cancelamentos().size(), 1u);
}

}  // namespace edoc_cancela_inutiliza_host_test
