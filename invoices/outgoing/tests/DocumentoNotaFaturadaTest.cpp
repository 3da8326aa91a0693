// The document of billed invoices without fiscal validity: which invoices it holds, what each
// shows, and that they are printed once it was shown.
#include <gtest/gtest.h>

#include <string>

#include "framework/ORVEX.h"
#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaFaturadaDocumento.h"
#include "platform/print/Document.h"

namespace documento_nota_faturada_test {

class DocumentoNotaFaturada : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // 7451 of a category that makes such documents, 7452 of one that does not; 7451 has a
        // square-metre item sold by quantity and a title whose charge species prints the
        // first due date.
        Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
            " VALUES (7455, 'Remessa sem validade', 1)");
        Sql("INSERT INTO ORVEX_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
            " VALUES (7456, 'Venda', 0)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, DATA_EMISSAO, TIPO_FRETE, VALOR_TOTAL, TOTAL_PRODUTOS)"
            " VALUES (7451, 451, '1', 1, 3301, 7455, 'G', TO_DATE('10/12/2026', 'DD/MM/YYYY'), 'F', 84, 84)");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, DATA_EMISSAO) VALUES (7452, 452, '1', 1, 3301, 7456, 'G', TRUNC(SYSDATE))");
        Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7455, '7455', 'LONA PRETA')");
        Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
            " QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (7455, 7451, 7455, 12, 30, 7, 'M2')");
        Sql("INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, IMPRESSAO_VENCIMENTO_FAT)"
            " VALUES (7455, 'Carteira', 'CA', 'O')");
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
            " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA) VALUES (7451, '451-1', 1, 3301,"
            " TO_DATE('09/01/2027', 'DD/MM/YYYY'), TO_DATE('19/01/2027', 'DD/MM/YYYY'), 84, 7455)");
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
            " VALUES (7451, 7451)");
        LimpaClausulaIn(0);
        InsereClausulaIn(0, core::Variant(7451.0));
        InsereClausulaIn(0, core::Variant(7452.0));
        VisualizaDocumentoNotaFaturada = [this](const print::Document& d) { documento = d; };
    }
    void TearDown() override {
        VisualizaDocumentoNotaFaturada = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    print::Document documento;
};

TEST_F(DocumentoNotaFaturada, ShowsTheInvoicesWithoutFiscalValidityAndTakesThemAsPrinted) {
    ImprimeDocumentosSemValidade();
    ASSERT_EQ(documento.PageCount(), 1);
    const print::Page& p = documento.Pages[0];
    EXPECT_TRUE(p.HasText("00000451"));
    EXPECT_TRUE(p.HasText("Destinatário"));
    EXPECT_TRUE(p.HasText("09/01/2027"));  // the first due date
    EXPECT_TRUE(p.HasText("12,00"));       // square metres: the quantity, not the weight
    EXPECT_TRUE(p.HasText("84,00"));
    EXPECT_TRUE(p.HasText("2"));           // freight paid by the recipient
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7451").AsString(), "I");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7452").AsString(), "G");
}

}  // namespace documento_nota_faturada_test
