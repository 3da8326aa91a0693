// The billing acceptance scripts, run through orvex-host on a copy of the demo database.
#include <gtest/gtest.h>

#include <filesystem>

#include "modules/tests/DadosHost.h"

namespace {

namespace fs = std::filesystem;

class ScriptsFaturamento : public DadosHost<ScriptsFaturamento> {
public:
    static constexpr const char* kRascunho = "orvex_scripts_faturamento_";
};

TEST_F(ScriptsFaturamento, ClosesADemoSettlementAndReopensItWithASupervisorLogin) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "EncerraReabreAcerto2482.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Deseja liberar o Acerto selecionado?  -> Yes"), std::string::npos) << r.out;
    auto estado = Host({"sql", dados_, "SELECT ID_ACERTO, ENCERRADO FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO IN (2481, 2482) "
                                       "ORDER BY ID_ACERTO"},
                       raiz_);
    EXPECT_EQ(estado.out, "ID_ACERTO\tENCERRADO\n2481\t1\n2482\t0\n") << estado.err;
}

TEST_F(ScriptsFaturamento, SettlementOnTheSellersInvoiceGetsItsRowPaymentLinesAndAnOccurrence) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "NotasAcertoOrdem2510.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // the invoice row, its incoming invoice with the NF-e's item, the lines with their titles and the occurrence
    auto n = Host({"sql", dados_,
                   "SELECT AN.TIPO_NOTA, N.NOTA_ENTRADA, N.CHAVE_ACESSO_NFE, I.QUANTIDADE, F.PERCENTAGEM, T.VALOR, "
                   "O.CODIGO_OCORRENCIA, O.VALOR FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, "
                   "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                   "ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.OCORRENCIA_ACERTO O WHERE A.ID_ORDEM_COMPRA_GADO = 2510 "
                   "AND AN.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA "
                   "AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND F.SEQUENCIAL_NOTA_ENTRADA = "
                   "N.SEQUENCIAL_NOTA_ENTRADA AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
                   "AND O.ID_ACERTO_NOTA_FISCAL = AN.ID_ACERTO_NOTA_FISCAL ORDER BY F.PERCENTAGEM"},
                  raiz_);
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_EQ(n.out, "TIPO_NOTA\tNOTA_ENTRADA\tCHAVE_ACESSO_NFE\tQUANTIDADE\tPERCENTAGEM\tVALOR\tCODIGO_OCORRENCIA\tVALOR\n"
                     "J\t8801\t50261200052998224725550010000088011000025108\t8\t30\t21276\t2510\t150\n"
                     "J\t8801\t50261200052998224725550010000088011000025108\t8\t70\t49644\t2510\t150\n");
}

TEST_F(ScriptsFaturamento, ProducerInvoiceSettlementTakesAPaymentLineAndAnOccurrenceOnItsOwnInvoice) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "PagamentoAcertoProdutor2401.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // the settlement's own invoice is its invoice row; the lines and the occurrence hang on it,
    // and the lowest title gives up the 150.00 debit
    auto n = Host({"sql", dados_,
                   "SELECT AN.TIPO_NOTA, NF.SITUACAO, F.CODIGO_FORMA_PAGAMENTO, F.PERCENTAGEM, T.VALOR, "
                   "O.CODIGO_OCORRENCIA, O.VALOR FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL AN, "
                   "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_NFE.NOTA_FISCAL NF, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                   "ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.OCORRENCIA_ACERTO O WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                   "AND AN.ID_ACERTO = A.ID_ACERTO AND AN.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA "
                   "AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL "
                   "AND F.ID_ACERTO = A.ID_ACERTO AND F.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
                   "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
                   "AND O.ID_ACERTO_NOTA_FISCAL = AN.ID_ACERTO_NOTA_FISCAL ORDER BY F.PERCENTAGEM"},
                  raiz_);
    ASSERT_EQ(n.exitCode, 0) << n.err;
    EXPECT_EQ(n.out, "TIPO_NOTA\tSITUACAO\tCODIGO_FORMA_PAGAMENTO\tPERCENTAGEM\tVALOR\tCODIGO_OCORRENCIA\tVALOR\n"
                     "F\tD\t2401\t30\t26445\t2510\t150\n"
                     "F\tD\t2402\t70\t62055\t2510\t150\n");
}

TEST_F(ScriptsFaturamento, AdvancePickedInTheSettlementParametersIsLinkedToTheInvoiceOfTheSettlement) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "ParametrosAcertoOrdem2520.script").string()},
                  raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // the NF-e's incoming invoice with its item and the link of the purchase advance's title
    auto nota = Host({"sql", dados_,
                      "SELECT N.NOTA_ENTRADA, I.QUANTIDADE, I.VALOR_TOTAL, L.SEQUENCIAL_TITULO_PAGAR, L.VALOR, "
                      "T.SEQUENCIAL_NOTA_ENTRADA - N.SEQUENCIAL_NOTA_ENTRADA OUTRA_NOTA, A.VALOR_ADIANTAMENTO FROM ORVEX_PEC.ACERTO A, "
                      "ORVEX_PEC.ACERTO_NOTA_FISCAL AN, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.ITEM_ESPECIE_NOTA I, "
                      "ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA L, ORVEX_FIN.TITULO_PAGAR T WHERE A.ID_ORDEM_COMPRA_GADO = 2520 "
                      "AND AN.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA "
                      "AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND L.SEQUENCIAL_NOTA_ENTRADA = "
                      "N.SEQUENCIAL_NOTA_ENTRADA AND T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR"},
                     raiz_);
    ASSERT_EQ(nota.exitCode, 0) << nota.err;
    EXPECT_EQ(nota.out, "NOTA_ENTRADA\tQUANTIDADE\tVALOR_TOTAL\tSEQUENCIAL_TITULO_PAGAR\tVALOR\t"
                        "OUTRA_NOTA\tVALOR_ADIANTAMENTO\n"
                        "8802\t8\t70920\t2520\t5000\t0\t5000\n");
    // the two lines, each with its share of the advance, their titles and the occurrence
    auto linhas = Host({"sql", dados_,
                        "SELECT F.PERCENTAGEM, F.VALOR_ADIANTAMENTO, T.VALOR, O.CODIGO_OCORRENCIA, O.VALOR "
                        "FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_FIN.TITULO_PAGAR T, "
                        "ORVEX_PEC.OCORRENCIA_ACERTO O WHERE A.ID_ORDEM_COMPRA_GADO = 2520 AND F.ID_ACERTO = A.ID_ACERTO "
                        "AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = "
                        "F.SEQUENCIAL_NOTA_ENTRADA AND O.ID_ACERTO = A.ID_ACERTO ORDER BY F.PERCENTAGEM"},
                       raiz_);
    ASSERT_EQ(linhas.exitCode, 0) << linhas.err;
    EXPECT_EQ(linhas.out, "PERCENTAGEM\tVALOR_ADIANTAMENTO\tVALOR\tCODIGO_OCORRENCIA\tVALOR\n"
                          "30\t1500\t21276\t2510\t150\n"
                          "70\t3500\t49644\t2510\t150\n");
}

TEST_F(ScriptsFaturamento, InsertsARealSettlementOnADemoOrderWithItsLotAndPaymentForms) {
    auto r = Host({"run", dados_, "cattlebill", "--window", "TF_FaturamentoDetalheSituacao", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "AcertoRealOrdem2550.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    auto acerto = Host({"sql", dados_, "SELECT A.SITUACAO_ACERTO, A.VALOR_LIQUIDO, L.ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO A, "
                                       "ORVEX_PEC.ACERTO_LOTE L WHERE A.ID_ORDEM_COMPRA_GADO = 2550 AND L.ID_ACERTO = A.ID_ACERTO"},
                       raiz_);
    EXPECT_EQ(acerto.out, "SITUACAO_ACERTO\tVALOR_LIQUIDO\tID_LOTE_ABATE\nR\t43200\t2550\n") << acerto.err;
    auto linhas = Host({"sql", dados_, "SELECT F.PERCENTAGEM, F.VALOR, F.SITUACAO_PAGAMENTO FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, "
                                       "ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2550 AND F.ID_ACERTO = A.ID_ACERTO "
                                       "ORDER BY F.PERCENTAGEM"},
                       raiz_);
    EXPECT_EQ(linhas.out, "PERCENTAGEM\tVALOR\tSITUACAO_PAGAMENTO\n30\t12960\tR\n70\t30240\tR\n") << linhas.err;
}

TEST_F(ScriptsFaturamento, ShowsTheReceiptsAndRuralNotesOfADemoSettlement) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "DocumentosAcerto2531.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
}

TEST_F(ScriptsFaturamento, AReturnOnTheEditorsPageRaisesTheSettlementAndMakesItsDevolutionInvoice) {
    auto r = Host({"run", dados_, "cattlebill", "Ex_F_Faturamento", "--modal", "--script",
                   (fs::path(ORVEX_SCRIPTS_DIR) / "DevolucaoAcerto2531.script").string()},
                  raiz_);
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
    auto estado = Host({"sql", dados_,
                        "SELECT A.VALOR_BRUTO, S.VALOR_TOTAL, S.QUANTIDADE_VOLUMES FROM ORVEX_PEC.ACERTO A, "
                        "ORVEX_MAT.NOTA_SAIDA S WHERE A.ID_ACERTO = 2531 "
                        "AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"},
                       raiz_);
    EXPECT_EQ(estado.out, "VALOR_BRUTO\tVALOR_TOTAL\tQUANTIDADE_VOLUMES\n7750\t7500\t3\n") << estado.err;
}

}  // namespace
