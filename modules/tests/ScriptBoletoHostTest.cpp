// orvex-host run --window TF_Titulo_Receber_Novo on the demo database: the clerk makes and views
// the slip of a demo Itaú title, then the stored slip, the title's digitable line and the
// e-mail's attachment are read back with sql.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ScriptBoletoHost : public DadosHost<ScriptBoletoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_boleto_";
};

TEST_F(ScriptBoletoHost, DemoTitleSlipIsStoredWithItsLineAndMailed) {
    const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "finance" / "slips" / "emissao" / "tests" / "scripts" /
                            "BoletoDoTitulo.script";
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Receber_Novo", "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("opened: "), std::string::npos) << "the slip is shown: " << r.out;
    auto boleto = Host({"sql", dados_,
                        "SELECT B.JUSTIFICATIVA, CASE WHEN B.BOLETO_IMPRESSO IS NULL THEN 'sem PDF' ELSE 'PDF' END,"
                        " SUBSTR(T.LINHA_DIGITAVEL_BOLETO, 1, 5) FROM ORVEX_FIN.TITULO_RECEBER_BOLETO B,"
                        " ORVEX_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO = '4501-1'"
                        " AND B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"},
                       raiz_);
    ASSERT_EQ(boleto.exitCode, 0) << boleto.err;
    EXPECT_NE(boleto.out.find("Cliente pediu a segunda via\tPDF\t34190"), std::string::npos) << boleto.out;
    auto anexo = Host({"sql", dados_,
                       "SELECT COUNT(*) FROM ORVEX.NOTIFICACAO N, ORVEX.NOTIFICACAO_ANEXO A, ORVEX_FIN.TITULO_RECEBER T"
                       " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND T.NUMERO_TITULO = '4501-1'"
                       " AND N.CHAVE = TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER) AND A.NOME_ARQUIVO LIKE '%.pdf'"},
                      raiz_);
    ASSERT_EQ(anexo.exitCode, 0) << anexo.err;
    EXPECT_NE(anexo.out.find("\n1\n"), std::string::npos) << "the e-mail carries the slip: " << anexo.out;
}

}  // namespace
