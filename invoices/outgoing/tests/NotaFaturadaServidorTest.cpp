// The billed invoice's server routines: weights from the weighings and tax lines by nature and
// rate, on both storage engines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "invoices/outgoing/tests/AmbienteJanelasNotaFaturada.h"
#include "invoices/outgoing/tests/ServidorNotaSaida.h"
#include "platform/core/Errors.h"

namespace nota_faturada_servidor_test {

// Invoice 7474 of company 1: the demo's picanha (sold by the kilogram) weighed 10,5 and 20,25
// at 2,00; two boxes of 2,4 kg at 30,00 each; and a sample box (nature 5102, no ICMS) at 5,00.
void ItensPesados(const std::function<void(const std::string&)>& sql) {
    sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO)"
        " VALUES (7474, 1, 1474, 'G')");
    // id, product, quantity, weight, price, unit type, ICMS rate, nature
    const char* itens[] = {"7474, 7460, 30.75, 0, 2, 'P', 12, 5101", "7475, 7461, 2, 4.8, 30, 'U', 12, 5101",
                           "7476, 7461, 1, 2.4, 5, 'U', 0, 5102"};
    for (const char* item : itens) {
        const std::string id = std::string(item).substr(0, 4);
        sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
            " ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
            " ALIQUOTA_ICMS, CODIGO_NATUREZA_OPERACAO) VALUES (" + id + ", 7474, " + item + ")");
    }
    for (const char* pesagem : {"'7474', 7474, 10.5", "'7475', 7475, 20.25"})
        sql(std::string("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE (SEQUENCIAL_ITEM_SAIDA_PRODUTO, LOTE,"
                        " ID_ITEM_SAIDA_PRODUTO_LOTE, PESO, ID_ITEM_SAIDA_PRODUTO) VALUES (7474, ") +
            pesagem + ", 7474)");
}

// A weighed item weighs its weighings, the others their own weight.
TEST_F(NotaSaidaServidor, BilledInvoiceWeightsComeFromTheWeighings) {
    ItensPesados([this](const std::string& c) { Sql(c); });
    Bloco("ORVEX_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(7474)");
    EXPECT_NEAR(NumeroDe("SELECT PESO_LIQUIDO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7474"), 37.95, 1e-9);
    EXPECT_NEAR(NumeroDe("SELECT PESO_BRUTO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7474"), 37.95, 1e-9);
}

// 30,75 kg x 2,00 + 2 x 30,00 share nature 5101 at 12%: base 121,50, tax 14,58; the sample
// box is an exempt line of its own. Generating again replaces the lines.
TEST_F(NotaSaidaServidor, BilledInvoiceTaxLinesByNatureAndRate) {
    ItensPesados([this](const std::string& c) { Sql(c); });
    Bloco("ORVEX_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(7474)");
    Bloco("ORVEX_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(7474)");
    auto rs = Sql("SELECT CODIGO_NATUREZA_OPERACAO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO"
                  "  FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7474 ORDER BY CODIGO_NATUREZA_OPERACAO");
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 5101);
    EXPECT_EQ(rs.rows[0][1].AsInteger(), 1);
    EXPECT_DOUBLE_EQ(rs.rows[0][2].AsFloat(), 121.5);
    EXPECT_DOUBLE_EQ(rs.rows[0][4].AsFloat(), 14.58);
    EXPECT_EQ(rs.rows[1][0].AsInteger(), 5102);
    EXPECT_EQ(rs.rows[1][1].AsInteger(), 2);
    EXPECT_DOUBLE_EQ(rs.rows[1][2].AsFloat(), 5);
    EXPECT_DOUBLE_EQ(rs.rows[1][4].AsFloat(), 0);
}

}  // namespace nota_faturada_servidor_test

// Only the item of a prescribed crop gets a prescription, under the open ART, once however
// often it is issued; an agronomist without an open ART is refused.
TEST_F(NotaSaidaServidor, PrescriptionsIssuedOncePerPrescribedItem) {
    nota_faturada_janelas_ambiente::Receituarios([this](const std::string& c) { Sql(c); });
    Bloco("ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(7470, 7474)");
    Bloco("ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(7470, 7474)");
    auto rs = Sql("SELECT ID_ITEM_SAIDA_PRODUTO, ID_AGRONOMO_ART, NUMERO_RECEITA FROM ORVEX_AGR.EMISSAO_RECEITUARIO");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsInteger(), 7479);
    EXPECT_EQ(rs.rows[0][1].AsInteger(), 7471);
    EXPECT_EQ(rs.rows[0][2].AsInteger(), 1);
    Sql("UPDATE ORVEX_AGR.AGRONOMO_ART SET ENCERRADO = 1");
    try {
        Bloco("ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(7470, 7474)");
        ADD_FAILURE() << "issued without an open ART";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("O agrônomo 7470 não possui ART em aberto."), std::string::npos) << e.what();
    }
}

// Two batches of the order item are of the material, the third of another.
TEST_F(NotaSaidaServidor, OrderItemVolumesOfAMaterial) {
    nota_faturada_janelas_ambiente::Receituarios([this](const std::string& c) { Sql(c); });
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL)"
        " VALUES (7474, '7474', 'Adubo 50 kg', 7471)");
    for (const char* lote : {"7474, 7472, 12.5", "7475, 7473, 20", "7476, 7474, 50"})
        Sql(std::string("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, CODIGO_PRODUTO, PESO,"
                        " SEQUENCIAL_ITEM_PEDIDO) VALUES (") + lote + ", 7470)");
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(7470, 7470) FROM DUAL").AsString(),
              "2 VOLUME(S) - 32,500 KG");
    EXPECT_TRUE(Valor("SELECT ORVEX_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(7471, 7470) FROM DUAL").IsNull());
}
