// orvex-host runs of the slip walks on the demo database: the clerk copies a bank's slip cuts
// in the bank register, and makes and views the slip of a demo Itaú title; what they wrote is
// read back with sql.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ScriptBancoHost : public DadosHost<ScriptBancoHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_banco_";

protected:
    static host::testing::HostRun Roteiro(const char* janela, const char* arquivo) {
        const fs::path script = fs::path(ORVEX_SOURCE_DIR) / "finance" / "slips" / "emissao" / "tests" / "scripts" / arquivo;
        return Host({"run", dados_, "cattlebill", "--window", janela, "--script", script.string()}, raiz_);
    }
};

TEST_F(ScriptBancoHost, ItauSlipCutsAreCopiedToUnibanco) {
    auto r = Roteiro("TF_Banco", "CopiaCortesBanco.script");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Copia Efetuada! -> Ok"), std::string::npos) << r.out;
    const std::string cortes =
        "SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO FROM ORVEX_FIN.V_CONFIG_BOLETO V, ORVEX_FIN.TIPO_CODBAR T"
        " WHERE T.ID_TIPO_CODBAR = V.ID_TIPO_CODBAR AND T.CODIGO_BARRA_PADRAO = 1 AND V.CODIGO_BANCO = ";
    auto itau = Host({"sql", dados_, cortes + "341 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    auto unibanco = Host({"sql", dados_, cortes + "409 ORDER BY TIPO, ORDEM, POSICAO"}, raiz_);
    ASSERT_EQ(unibanco.exitCode, 0) << unibanco.err;
    EXPECT_GT(std::count(itau.out.begin(), itau.out.end(), '\n'), 1) << itau.out;
    EXPECT_EQ(unibanco.out, itau.out);
}

TEST_F(ScriptBancoHost, DemoTitleSlipIsStoredWithItsLineAndMailed) {
    auto r = Roteiro("TF_Titulo_Receber_Novo", "BoletoDoTitulo.script");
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
