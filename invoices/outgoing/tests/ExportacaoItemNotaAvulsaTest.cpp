// The export links of a manual invoice item as the database holds them: the exported quantity
// against the item's, the CFOPs of batch remittances and what a remittance has left.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/ExportacaoItemNotaAvulsa.h"

namespace exportacao_item_nota_avulsa_test {

class NotaSaidaServidorExportacao : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        // An export invoice 9801 with item 98011 (10 units, 10.5 kg), and a remittance 9802 of
        // 30 units of material 500 on its NF-e 98020.
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (9801, 1)");
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
            " QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA) VALUES (98011, 9801, 10, 10.5, 'UN')");
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, SITUACAO)"
            " VALUES (9802, 1, 98020, 'I')");
        Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA_SAIDA, SITUACAO) VALUES (98020, 9802, 'A')");
        Sql("INSERT INTO ORVEX_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, QUANTIDADE, CODIGO_MATERIAL)"
            " VALUES (980201, 98020, 30, 500)");
    }
    void Liga(int id, double quantidade, const char* remessa = "NULL") {
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_ITEM_NOTA_SERVICO,"
            " CODIGO_MATERIAL, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (" +
            std::to_string(id) + ", 98011, 500, " + remessa + ", " + std::to_string(quantidade) + ", 'RE1')");
    }
    std::string Confere(const char* unidade) {
        return notas_saida::ConfereQuantidadeExportada(core::Variant(98011.0), unidade, core::Variant(10.0),
                                                        core::Variant(10.5));
    }
};

TEST_F(NotaSaidaServidorExportacao, LinksAreSummedToThreeDecimalsBeforeTheyMeetTheItem) {
    EXPECT_EQ(Confere("UN"),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade "
              "do item da Nota! Quantidade exportada:0, Quantidade do item:10.  Por Favor verifique!");
    Liga(1, 6.0004);
    Liga(2, 4.0, "9802");
    EXPECT_EQ(Confere("UN"), "");
    // A "KG" item compares with its weight; a lower-case unit with its quantity.
    EXPECT_EQ(Confere("KG"),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade "
              "do item da Nota! Quantidade exportada:10, Quantidade do item:10,5.  Por Favor verifique!");
    EXPECT_EQ(Confere("kg"), "");
    Liga(3, 0.5);
    EXPECT_EQ(Confere("KG"), "");
    EXPECT_NE(Confere("UN").find("está maior"), std::string::npos);
}

TEST_F(NotaSaidaServidorExportacao, BatchRemittanceCfopsAndWhatARemittanceHasLeft) {
    EXPECT_EQ(notas_saida::CfopsRemessaFormacaoLote(), "0");
    Dono("INSERT INTO ORVEX_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, REMESSA_FORMACAO_LOTE)"
         " VALUES (6505, 'Remessa formação de lote', 1)");
    Dono("INSERT INTO ORVEX_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, REMESSA_FORMACAO_LOTE)"
         " VALUES (5505, 'Remessa formação de lote', 1)");
    EXPECT_EQ(notas_saida::CfopsRemessaFormacaoLote(), "5505,6505");

    auto saldo = [&](int id) {
        return Valor("SELECT ORVEX_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(9802, 500, " + std::to_string(id) +
                     ") FROM DUAL")
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(saldo(0), 30);
    Liga(7, 12, "9802");
    EXPECT_DOUBLE_EQ(saldo(0), 18);
    EXPECT_DOUBLE_EQ(saldo(7), 30);  // the link being edited does not count against itself
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 9801");
    EXPECT_DOUBLE_EQ(saldo(0), 30);  // nor do the links of a cancelled export invoice
}

}  // namespace exportacao_item_nota_avulsa_test

namespace exportacao_item_nota_avulsa_test {

struct CasoVinculo {
    const char* re;
    double quantidade;
    bool remessa;
    double lote;
    const char* mensagem;
    notas_saida::RecusaVinculo::Campo campo;
};

TEST(VinculoExportacao, ALinkNeedsItsRegistrationAQuantityAndEnoughInTheBatch) {
    using Campo = notas_saida::RecusaVinculo::Campo;
    const char* semRe = "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!";
    const char* semQuantidade = "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!";
    const char* acimaDoLote =
        "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!";
    const CasoVinculo casos[] = {
        {"", 5, false, 0, semRe, Campo::NumeroRE},
        {"  ", 0, true, 0, semRe, Campo::NumeroRE},  // the registration is checked first
        {"RE1", 0, false, 0, semQuantidade, Campo::Quantidade},
        {"RE1", -1, true, 10, semQuantidade, Campo::Quantidade},
        {"RE1", 12, true, 10, acimaDoLote, Campo::Nenhum},
        {"RE1", 12, false, 0, "", Campo::Nenhum},  // an incoming-invoice link has no batch
        {"RE1", 10, true, 10, "", Campo::Nenhum},
    };
    for (const auto& c : casos) {
        const auto r = notas_saida::ConfereVinculo(c.re, c.quantidade, c.remessa, c.lote);
        EXPECT_EQ(r.mensagem, c.mensagem) << c.re << " " << c.quantidade;
        EXPECT_EQ(r.campo, c.campo) << c.re << " " << c.quantidade;
    }
}

}  // namespace exportacao_item_nota_avulsa_test
