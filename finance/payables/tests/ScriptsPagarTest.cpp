// The acceptance script of the payables list, run in the test process on the list as the
// host opens it: the same file orvex-host run --script reads.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "finance/payables/tests/AmbientePagar.h"
#include "platform/os/SerialPort.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

namespace fs = std::filesystem;

class ScriptsPagar : public AmbientePagar {
protected:
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    }
};

TEST_F(ScriptsPagar, MainPathSavesChangesAndDeletes) {
    EXPECT_EQ(Roda("CaminhoPrincipal.script"),
              "message: Confirm: Deseja excluir registro? -> Yes\n"
              "message: Confirm: Deseja excluir registro? -> Yes\n"
              "message: Information: Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
              "Adiantamentos e Conversão por suas respectivas Telas! -> Ok\n");
    auto novo = Sql("SELECT VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, "
                    "CODIGO_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'NF-5000'");
    ASSERT_EQ(novo.rows.size(), 1u);
    EXPECT_EQ(novo.rows[0][0].AsFloat(), 1250);
    EXPECT_EQ(novo.rows[0][1].AsFloat(), 1);
    EXPECT_EQ(novo.rows[0][2].AsFloat(), 2);
    EXPECT_EQ(novo.rows[0][3].AsFloat(), 2901);
    EXPECT_EQ(novo.rows[0][4].AsString(), "D");
    EXPECT_EQ(novo.rows[0][5].AsFloat(), 2901);
    EXPECT_EQ(Coluna(2902, "MULTA").AsFloat(), 35);
    EXPECT_EQ(Coluna(2901, "COUNT(*)").AsFloat(), 0);
    EXPECT_EQ(Coluna(2904, "COUNT(*)").AsFloat(), 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX WHERE ACTION IN ('ALTERAR', 'EXCLUIR')").AsFloat(), 2);
}

TEST_F(ScriptsPagar, InvoiceDueDatesAndLookupsOfAnInvoiceTitle) {
    EXPECT_EQ(Roda("VinculosTitulo.script"), "");
    EXPECT_EQ(Coluna(2901, "CODIGO_BANCO").AsFloat(), 33);
    EXPECT_EQ(Coluna(2901, "CODIGO_FAVORECIDO").AsFloat(), 2903);
}

TEST_F(ScriptsPagar, PurchaseOrdersOfAnInvoiceAndAnAdvancesReceipt) {
    EXPECT_EQ(Roda("AnexosTitulo.script"), "");
    EXPECT_EQ(Valor("SELECT DESCRICAO FROM ORVEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = 2901").AsString(),
              "Recibo conferido com o fornecedor");
}

}  // namespace

namespace {

TEST_F(ScriptsPagar, ModalityRowAddedThroughTheTitleEditor) {
    const double valor = Valor("SELECT VALOR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsFloat();
    EXPECT_EQ(Roda("ModalidadeTitulo.script"), "");
    const auto r = Sql("SELECT CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, TIPO_CHAVE, CHAVE_PIX, "
                       "ID_PARAMETRO_PAGAMENTO_INSS FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                       "WHERE SEQUENCIAL_TITULO_PAGAR = 2901 ORDER BY ID_TITULO_PAGAR_MODALIDADE");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0][0].AsFloat(), 341);
    EXPECT_EQ(r.rows[0][1].AsString(), "01");
    EXPECT_EQ(r.rows[0][2].AsFloat(), 100);
    EXPECT_EQ(r.rows[1][0].AsFloat(), 341);
    EXPECT_EQ(r.rows[1][1].AsString(), "45");
    EXPECT_EQ(r.rows[1][2].AsFloat(), 50);
    EXPECT_EQ(r.rows[1][3].AsString(), "02");
    EXPECT_EQ(r.rows[1][4].AsString(), "FULANO@EXEMPLO.COM.BR");
    EXPECT_TRUE(r.rows[1][5].IsNull()) << "the DARF's INSS parameter goes with the method";
    EXPECT_NEAR(Coluna(2901, "VALOR_CARTEIRA").AsFloat(), valor - 150, 0.001);
}

}  // namespace

namespace {

TEST_F(ScriptsPagar, CostSplitOfATitleThroughItsTab) {
    EXPECT_EQ(Roda("CustoTitulo.script"), "");
    const auto custos = Sql("SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_EQ(custos.rows.size(), 1u);
    EXPECT_EQ(custos.rows[0][0].AsFloat(), 2901);
    EXPECT_EQ(custos.rows[0][1].AsFloat(), 100);
    EXPECT_EQ(custos.rows[0][2].AsFloat(), 1500);
}

}  // namespace

namespace {

TEST_F(ScriptsPagar, OccurrenceMovesTheDueDateAndTheHistoryIsPrinted) {
    EXPECT_EQ(Roda("OcorrenciasTitulo.script"), "");
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              "15/03/2031");
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM ORVEX_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 2901").AsString(),
              "Pedido do fornecedor");
}

}  // namespace

namespace {

TEST_F(ScriptsPagar, ReceiptsChequeRequestAndListingOfMarkedTitles) {
    EXPECT_EQ(Roda("ImpressoesTitulo.script"), "print dialog -> Cancel\n");
    EXPECT_EQ(Coluna(2942, "NVL(PEDIDO_CHEQUE, 0)").AsFloat(), 0);
}

TEST_F(ScriptsPagar, ReaderOfTheDemoWorkstationFillsTheSlipEntry) {
    ::setenv("ClientName", "CAIXA2920", 1);
    const std::string saida = Roda("LeitorModalidade.script");
    ::unsetenv("ClientName");
    os::MemorySerialSource::UnplugAll();
    // The scanned row is dropped when the window closes.
    EXPECT_EQ(saida, "message: Confirm: Dados alterados. Deseja gravar o registro? -> No\n");
}

}  // namespace
