// orvex-host run --window over cattlebill's receivable titles on the demo database: the
// clerk's main path typed through a script, then read back with sql.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace script_receber_host_test {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(ORVEX_SOURCE_DIR) / "finance" / "receivables" / "tests" / "scripts";

class ScriptReceberHost : public DadosHost<ScriptReceberHost> {
public:
    static constexpr const char* kRascunho = "orvex_script_receber_";

protected:
    // Runs a script on the settlement window; a script that stops fails the test.
    void Liquida(const char* script) {
        auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                        {"run", dados_, "cattlebill", "--window", "TF_Recebimento_Titulo", "--modal",
                                         "--script", (kScripts / script).string()},
                                        raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
};

TEST_F(ScriptReceberHost, NewManualTitleIsStoredSentForApprovalAndGetsAnInstruction) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_Titulo_Receber_Novo", "--script",
                                     (kScripts / "NovoTitulo.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto s = Host({"sql", dados_,
                   "SELECT VALOR, ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_CLIENTE, OBSERVACAO FROM "
                   "ORVEX_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'AV-3350'"},
                  raiz_);
    ASSERT_EQ(s.exitCode, 0) << s.err;
    EXPECT_EQ(s.out,
              "VALOR\tORIGEM\tMANUAL\tSITUACAO_APROVACAO\tCODIGO_CLIENTE\tOBSERVACAO\n"
              "1500\tD\t1\tN\t3302\tVenda de miúdos\n");
    EXPECT_NE(r.out.find("Deseja Enviar para Aprovação o Título à Receber? -> Yes"), std::string::npos) << r.out;
    auto a = Host({"sql", dados_,
                   "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_ANEXO A, ORVEX_FIN.TITULO_RECEBER T WHERE "
                   "A.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.NUMERO_TITULO = 'AV-3350'"},
                  raiz_);
    EXPECT_EQ(a.out, "COUNT(*)\n1\n");
    auto i = Host({"sql", dados_,
                   "SELECT I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO_CRIACAO FROM ORVEX_FIN.INSTRUCAO_TITULO I, "
                   "ORVEX_FIN.TITULO_RECEBER T WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                   "AND T.NUMERO_TITULO = 'AV-3350'"},
                  raiz_);
    EXPECT_EQ(i.out, "CODIGO_INSTRUCAO_COBRANCA\tUSUARIO_CRIACAO\n3305\tFATURISTA\n");
}

TEST_F(ScriptReceberHost, TwoMarkedTitlesAreSettledThroughTheBank) {
    Liquida("LiquidaBanco.script");
    if (HasFatalFailure()) return;
    auto m = Host({"sql", dados_,
                   "SELECT M.VALOR, M.ORIGEM, COUNT(*) FROM ORVEX_FIN.MOVIMENTO_BANCARIO M, ORVEX_FIN.RECEBIMENTO_TITULO R "
                   "WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO AND R.SEQUENCIAL_TITULO_RECEBER IN "
                   "(3350, 3351) GROUP BY M.VALOR, M.ORIGEM"},
                  raiz_);
    ASSERT_EQ(m.exitCode, 0) << m.err;
    EXPECT_EQ(m.out, "VALOR\tORIGEM\tCOUNT(*)\n2023.3\tR\t2\n");
    auto t = Host({"sql", dados_,
                   "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (3350, 3351) "
                   "AND DATA_BAIXA IS NOT NULL AND VALOR_RECEBIDO = 1000"},
                  raiz_);
    EXPECT_EQ(t.out, "COUNT(*)\n2\n");
}

TEST_F(ScriptReceberHost, OverdueTitleIsSettledWithTwoCheques) {
    Liquida("LiquidaCheques.script");
    if (HasFatalFailure()) return;
    auto c = Host({"sql", dados_,
                   "SELECT R.VALOR_LIQUIDO, COUNT(*) FROM ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE R, "
                   "ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_RECEBIMENTO_CHEQUE = R.SEQUENCIAL_RECEBIMENTO_CHEQUE "
                   "AND R.SEQUENCIAL_TITULO_RECEBER = 3350 GROUP BY R.VALOR_LIQUIDO"},
                  raiz_);
    ASSERT_EQ(c.exitCode, 0) << c.err;
    EXPECT_EQ(c.out, "VALOR_LIQUIDO\tCOUNT(*)\n1023.3\t2\n");
    auto t = Host({"sql", dados_,
                   "SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3350 "
                   "AND DATA_BAIXA IS NOT NULL AND VALOR_RECEBIDO = 1000"},
                  raiz_);
    EXPECT_EQ(t.out, "COUNT(*)\n1\n");
}

TEST_F(ScriptReceberHost, TwoInstructionsAreConfirmedFromTheInstructionsWindow) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN,
                                    {"run", dados_, "cattlebill", "--window", "TF_Instrucao_Titulo", "--script",
                                     (kScripts / "Instrucoes.script").string()},
                                    raiz_, {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto i = Host({"sql", dados_,
                   "SELECT SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, SEQ_CONTA_CORRENTE FROM "
                   "ORVEX_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER IN (3301, 3304) ORDER BY 1"},
                  raiz_);
    ASSERT_EQ(i.exitCode, 0) << i.err;
    EXPECT_EQ(i.out,
              "SEQUENCIAL_TITULO_RECEBER\tCODIGO_INSTRUCAO_COBRANCA\tCOMPLEMENTO\tSEQ_CONTA_CORRENTE\n"
              "3301\t3306\t28/02/2030\t\n3304\t3304\t3303\t3305\n");
}

TEST_F(ScriptReceberHost, UnknownWindowListsTheTitlesList) {
    auto r = host::testing::RunHost(ORVEX_HOST_BIN, {"run", dados_, "cattlebill", "--window", "TF_Nenhuma"}, raiz_,
                                    {{"ORVEX_MODULE_DIR", ORVEX_MODULE_DIR}});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("TF_Titulo_Receber_Novo"), std::string::npos) << r.err;
}

}  // namespace
