// orvex-host run over cattlebill's payables list on the demo database: the acceptance script.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace pagar_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "finance" / "payables" / "tests" / "scripts";

class PagarHost : public DadosHost<PagarHost> {
public:
    static constexpr const char* kRascunho = "orvex_pagar_host_";
};

TEST_F(PagarHost, MainPathScriptSavesAChangeAndADeleteThatSqlSees) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--script",
                   (kScripts / "CaminhoPrincipal.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Só é permitido excluir Títulos de Origem Notas de Entrada"), std::string::npos) << r.out;
    auto sql = Host({"sql", dados_,
                     "SELECT NUMERO_TITULO, VALOR, MULTA FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO IN "
                     "('NF-5000', 'NF-1002', 'NF-1001') ORDER BY NUMERO_TITULO"},
                    raiz_);
    ASSERT_EQ(sql.exitCode, 0) << sql.err;
    EXPECT_EQ(sql.out, "NUMERO_TITULO\tVALOR\tMULTA\nNF-1002\t2350.5\t35\nNF-5000\t1250\t0\n");
}

TEST_F(PagarHost, ListOpensByItsWindowName) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--batch"}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("== Título a Pagar [F_Titulo_Pagar: TF_Titulo_Pagar] =="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TCheckBox CheckBox4 \"PagFor\""), std::string::npos);
}

}  // namespace

namespace pagar_host_test {

TEST_F(PagarHost, CostSplitScriptStoresTheTitlesCostRow) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--script",
                   (kScripts / "CustoTitulo.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto sql = Host({"sql", dados_,
                     "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR "
                     "WHERE SEQUENCIAL_TITULO_PAGAR = 2901"},
                    raiz_);
    ASSERT_EQ(sql.exitCode, 0) << sql.err;
    EXPECT_EQ(sql.out, "CODIGO_EMPENHO\tCODIGO_OBJETO_CUSTO\tVALOR\n2901\t100\t1500\n");
}

}  // namespace

namespace pagar_host_test {

TEST_F(PagarHost, ModalityScriptStoresACreditAndAPixRow) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--script",
                   (kScripts / "ModalidadeTitulo.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto sql = Host({"sql", dados_,
                     "SELECT MODALIDADE_PAGAMENTO, VALOR, TIPO_CHAVE, CHAVE_PIX FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                     "WHERE SEQUENCIAL_TITULO_PAGAR = 2901 ORDER BY ID_TITULO_PAGAR_MODALIDADE"},
                    raiz_);
    ASSERT_EQ(sql.exitCode, 0) << sql.err;
    EXPECT_EQ(sql.out, "MODALIDADE_PAGAMENTO\tVALOR\tTIPO_CHAVE\tCHAVE_PIX\n01\t100\t\t\n45\t50\t02\tFULANO@EXEMPLO.COM.BR\n");
}

TEST_F(PagarHost, OccurrenceScriptMovesTheDueDateThatSqlSees) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_Titulo_Pagar", "--script",
                   (kScripts / "OcorrenciasTitulo.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto sql = Host({"sql", dados_,
                     "SELECT H.COMPLEMENTO, T.DATA_VENCIMENTO FROM ORVEX_FIN.HISTORICO_OCORRENCIA H, "
                     "ORVEX_FIN.TITULO_PAGAR T WHERE H.SEQUENCIAL_TITULO_PAGAR = 2901 "
                     "AND T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR"},
                    raiz_);
    ASSERT_EQ(sql.exitCode, 0) << sql.err;
    EXPECT_EQ(sql.out, "COMPLEMENTO\tDATA_VENCIMENTO\n15032031\t2031-03-15 00:00:00\n");
}

}  // namespace
