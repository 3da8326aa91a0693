// orvex-host run of "Documentos" on list 7001: the installation prints its duplicatas in the
// built-in layout, the authorised note 7500 is charged in its customer's wallet with one title,
// and the clerk asks for its documents; the duplicata shows and nothing is left in the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_documentos_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocDocumentosHost : public DadosHost<EDocDocumentosHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_documentos_";

protected:
    void Sql(const std::string& comando) {
        auto r = Host({"sql", dados_, comando}, raiz_);
        ASSERT_EQ(r.exitCode, 0) << comando << "\n" << r.err;
        saida = r.out;
    }
    std::string saida;
};

TEST_F(EDocDocumentosHost, TheAuthorisedNotePreviewsItsDuplicata) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    servidor.Start();
    Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" + std::to_string(servidor.Port()) +
        "' WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_DUPLICATA = 'PADRAO'");
    // the slips of company 1 are made here; order 7500 is charged in the wallet of Sicredi
    Sql("UPDATE ORVEX_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM' WHERE SEQUENCIAL_CONTA_CORRENTE = 7360");
    Sql("UPDATE ORVEX_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7102 WHERE SEQUENCIAL_PEDIDO = 7500");
    Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA, CODIGO_BANCO,"
        " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
        " VALUES (8050, '7500/1', 7102, 748, 7500, 7500, 7103, 1, TO_DATE('2026-12-18', 'YYYY-MM-DD'),"
        " TO_DATE('2027-01-17', 'YYYY-MM-DD'), 2450)");
    Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        " VALUES (8050, 7500)");

    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "DocumentosRomaneio.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_eDocRomaneio", "--window-arg", "7001", "--script",
                   script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.err.find("shown:"), std::string::npos) << r.err;
    Sql("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)");
    EXPECT_NE(saida.find("\n0\n"), std::string::npos) << saida;
}

}  // namespace edoc_documentos_host_test
