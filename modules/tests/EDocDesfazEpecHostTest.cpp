// orvex-host run of loading list 7001's undo and EPEC walk: company 1 points at an e-document
// server of this process that holds the four EPEC notes from their send in contingency; sql
// reads back what the undo left of note 7101 and what the resolve made of the EPEC notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fakes/EDocFake.h"
#include "modules/tests/DadosHost.h"
#include "modules/tests/LoginEDocDemo.h"

namespace edoc_desfaz_epec_host_test {

namespace fs = std::filesystem;
using namespace edoc_demo;

class EDocDesfazEpecHost : public DadosHost<EDocDesfazEpecHost> {
public:
    static constexpr const char* kRascunho = "orvex_edoc_desfaz_epec_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
};

TEST_F(EDocDesfazEpecHost, TheTypedNoteIsUndoneAndTheTickedEpecNotesComeBackAuthorised) {
    fakes::EDocFake servidor(kUsuario, kSenha, kCnpj, kGrupo);
    for (const auto& [id, chave] : {std::pair{"7106", "50261247231085000182550010000071064000071060"},
                                    std::pair{"7521", "50261247231085000182550010000075214000075211"},
                                    std::pair{"7522", "50261247231085000182550010000075224000075222"},
                                    std::pair{"7523", "50261247231085000182550010000075234000075233"}}) {
        fakes::EDocFake::Documento d;
        d.id = id;
        d.chave = chave;
        d.numero = id;
        d.serie = "1";
        servidor.AdicionaDocumento(d);
    }
    servidor.Start();
    auto aponta = Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" +
                      std::to_string(servidor.Port()) + "' WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(aponta.exitCode, 0) << aponta.err;

    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "fiscal" / "edoc" / "tests" / "scripts" / "DesfazEpec7001.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_eDocRomaneio", "--window-arg", "7001", "--script",
                   script.string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(r.out.find(kSenha), std::string::npos) << "the password is never printed";

    auto desfeita = Sql(
        "SELECT (SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101) || '/' ||"
        " (SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7101) || '/' ||"
        " (SELECT SITUACAO FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7101) || '/' ||"
        " (SELECT COUNT(*) FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7101) || '/' ||"
        " (SELECT UNIDADES_DISPONIVEIS FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7102) || '/' ||"
        " (SELECT COUNT(*) FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7102, 7103)) R FROM DUAL");
    ASSERT_EQ(desfeita.exitCode, 0) << desfeita.err;
    EXPECT_NE(desfeita.out.find("0/0/A/0/75/2"), std::string::npos) << desfeita.out;

    auto epec = Sql("SELECT ID_NOTA_FISCAL, SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7106, 7521, 7522, 7523)"
                    " ORDER BY 1");
    ASSERT_EQ(epec.exitCode, 0) << epec.err;
    for (const char* id : {"7106", "7521", "7522", "7523"})
        EXPECT_NE(epec.out.find(std::string(id) + "\tA\n"), std::string::npos) << epec.out << r.out;
    const auto pedidos = servidor.Requests();
    EXPECT_EQ(std::count_if(pedidos.begin(), pedidos.end(),
                            [](const fakes::RecordedRequest& p) { return p.path == "/ManagerAPIWeb/nfe/resolve"; }),
              4);
}

}  // namespace edoc_desfaz_epec_host_test
