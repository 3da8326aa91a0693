// The return order entry: the returned products copied into items, the link to the return, the
// close that drops an empty or zero-priced order and gives a confirmed one its romaneio, the
// header checks and the item checks.
#include <gtest/gtest.h>

#include <string>

#include "invoices/outgoing/tests/AmbientePedidoDevolucao.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace digitacao_pedido_devolucao_test {

using pedido_devolucao_teste::AmbientePedidoDevolucao;

class DigitacaoPedidoDevolucao : public AmbientePedidoDevolucao {
protected:
    double Romaneios() { return Numero("SELECT COUNT(*) FROM ORVEX_VEN.ROMANEIO"); }
    double Vinculos(double pedido) {
        return Numero("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE ID_DEVOLUCAO_PEDIDO = 7645"
                      " AND SEQUENCIAL_PEDIDO = " + std::to_string(static_cast<long long>(pedido)));
    }
    double Itens(double pedido) {
        return Numero("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
                      std::to_string(static_cast<long long>(pedido)));
    }
    double Pedidos(double pedido) {
        return Numero("SELECT COUNT(*) FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
                      std::to_string(static_cast<long long>(pedido)));
    }
    // The item of the product, shown in the grid.
    db::DataSet& NoItem(TF_DevolucaoDigitacaoPedido& j, int produto) {
        db::DataSet& itens = *j.Q_Item_Pedido;
        EXPECT_TRUE(itens.Locate("SEQUENCIAL_PRODUTO", core::Variant(static_cast<int64_t>(produto)))) << produto;
        return itens;
    }
    // A value typed into the current item's column, the item posted as leaving the row would.
    void GravaItem(TF_DevolucaoDigitacaoPedido& j, const char* coluna, double valor) {
        ui::Dispatch::Act(*j.DBGrid1, [&] {
            db::DataSet& itens = *j.Q_Item_Pedido;
            if (itens.State() != db::DataSetState::Edit) itens.Edit();
            itens.FieldByName(coluna).SetValue(core::Variant(valor));
            itens.Post();
        });
    }
};

TEST_F(DigitacaoPedidoDevolucao, AddingTheReturnedProductsTwiceLinksOnceAndConfirmingReleasesOneRomaneio) {
    DevolveDoisProdutos();
    const double romaneiosAntes = Romaneios();
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        EXPECT_FALSE(j.b_adiciona->Enabled());
        EXPECT_TRUE(j.b_Composicao->Enabled());
        ASSERT_EQ(j.Q_Item_Pedido->RecordCount(), 2);
        // units come as the returned boxes, kilograms as the returned weight
        EXPECT_DOUBLE_EQ(NoItem(j, 7631).FieldByName("QUANTIDADE").AsFloat(), 3);
        EXPECT_EQ(NoItem(j, 7631).FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "UN");
        EXPECT_DOUBLE_EQ(NoItem(j, 7632).FieldByName("QUANTIDADE").AsFloat(), 40.5);
        EXPECT_EQ(NoItem(j, 7632).FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "KG");
        // a deleted item comes back alone, and the order stays linked once
        NoItem(j, 7631);
        ASSERT_TRUE(ui::Dispatch::Click(*j.SpeedButton4));
        EXPECT_TRUE(j.b_adiciona->Enabled());
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        EXPECT_EQ(j.Q_Item_Pedido->RecordCount(), 2);
        // another order of the return, and one deleted since it was listed
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7600)");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7699)");
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.PEDIDO N WHERE P.SEQUENCIAL_PEDIDO = 7600"
                     " AND N.SEQUENCIAL_PEDIDO = " + std::to_string(static_cast<long long>(assistente->pedido())) +
                     " AND P.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND P.ORDEM_CARREGAMENTO = 0"),
              1);
    const double pedido = assistente->pedido();
    EXPECT_EQ(Itens(pedido), 2);
    EXPECT_EQ(Vinculos(pedido), 1);
    EXPECT_EQ(Romaneios(), romaneiosAntes + 1);
    auto r = Sql("SELECT R.LIBERADO, R.PLACA_VEICULO, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA, P.ORDEM_CARREGAMENTO"
                 " FROM ORVEX_VEN.PEDIDO P, ORVEX_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                 " AND P.SEQUENCIAL_PEDIDO = " + std::to_string(static_cast<long long>(pedido)));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsFloat(), 1);
    EXPECT_EQ(r.rows[0][1].AsString(), "ABC1D23");
    EXPECT_EQ(r.rows[0][2].AsString(), "L-7640");
    EXPECT_EQ(r.rows[0][3].AsFloat(), 7641);
    EXPECT_EQ(r.rows[0][4].AsFloat(), 0);
}

TEST_F(DigitacaoPedidoDevolucao, ClosingAnOrderThatNeverGotItemsDropsItAndItsLink) {
    assistente->Devolve("SELECT 7631 SEQUENCIAL_PRODUTO FROM DUAL WHERE 1 = 0");
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        EXPECT_EQ(Vinculos(assistente->pedido()), 1);
        ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
    });
    EXPECT_EQ(Pedidos(assistente->pedido()), 0);
    EXPECT_EQ(Vinculos(assistente->pedido()), 0);
}

TEST_F(DigitacaoPedidoDevolucao, ZeroPricedItemsAskOnceAndNoKeepsTheOrder) {
    // without a billing unit an item comes at price 0
    assistente->Devolve(
        "SELECT 7631 SEQUENCIAL_PRODUTO, 'U' TIPO_UNIDADE_MEDIDA, 12 QUANTIDADE, 3 QUANTIDADE_CAIXAS,"
        " CAST(NULL AS VARCHAR2(6)) UNIDADE_MEDIDA_FATURAMENTO, 25.5 VALOR_UNITARIO, 3 QUANTIDADE_FATURAMENTO,"
        " 25.5 VALOR_UNITARIO_FATURAMENTO, 24 VALOR_UNITARIO_TABELA FROM DUAL"
        " UNION ALL SELECT 7632, 'P', 40.5, 2, NULL, 18.9, 40.5, 18.9, 18 FROM DUAL");
    const std::string pergunta =
        "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?";
    const double romaneiosAntes = Romaneios();
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        EXPECT_DOUBLE_EQ(NoItem(j, 7631).FieldByName("VALOR_UNITARIO").AsFloat(), 0);
        pessoa.ExpectMessage(pergunta, ui::mrNo);
        ui::Dispatch::CloseWindow(j);
        EXPECT_TRUE(j.Visible());
        EXPECT_EQ(Itens(assistente->pedido()), 2);
        // confirming asks once for both items and drops the order: no romaneio for it
        pessoa.ExpectMessage(pergunta, ui::mrYes);
        ui::Dispatch::Click(*j.B_Grava);
    });
    const double pedido = assistente->pedido();
    EXPECT_EQ(Itens(pedido), 0);
    EXPECT_EQ(Vinculos(pedido), 0);
    EXPECT_EQ(Pedidos(pedido), 0);
    EXPECT_EQ(Romaneios(), romaneiosAntes);
}

TEST_F(DigitacaoPedidoDevolucao, ItemChecksRefuseWithTheirMessages) {
    struct Caso {
        const char* nome;
        const char* preparo;
        int produto;
        const char* mensagem;  // empty: the item is saved
    };
    const Caso casos[] = {
        {"product outside the price table", "UPDATE ORVEX.CONFIG_ORVEX SET LIMITE_ITENS_PEDIDO = NULL", 7635,
         "Este produto não pertence à esta tabela! "},
        {"as many items as the limit", "UPDATE ORVEX.CONFIG_ORVEX SET LIMITE_ITENS_PEDIDO = 2", 7632, ""},
        {"more items than the limit", "UPDATE ORVEX.CONFIG_ORVEX SET LIMITE_ITENS_PEDIDO = 1", 7632,
         "Quantidade de itens maior que a quantidade permitida."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(c.preparo);
        assistente->Devolve(
            "SELECT 7632 SEQUENCIAL_PRODUTO, 'P' TIPO_UNIDADE_MEDIDA, 40.5 QUANTIDADE, 2 QUANTIDADE_CAIXAS,"
            " 'KG' UNIDADE_MEDIDA_FATURAMENTO, 18.9 VALOR_UNITARIO, 40.5 QUANTIDADE_FATURAMENTO,"
            " 18.9 VALOR_UNITARIO_FATURAMENTO, 18 VALOR_UNITARIO_TABELA FROM DUAL"
            " UNION ALL SELECT 7635, 'P', 10, 1, 'KG', 30, 10, 30, 30 FROM DUAL");
        Digita([&](TF_DevolucaoDigitacaoPedido& j) {
            DigitaCabecalho(j);
            ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
            NoItem(j, c.produto);
            if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
            GravaItem(j, "QUANTIDADE", 5);
            EXPECT_EQ(Numero("SELECT QUANTIDADE FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = " +
                             std::to_string(c.produto) + " AND SEQUENCIAL_PEDIDO = " +
                             std::to_string(static_cast<long long>(assistente->pedido()))),
                      *c.mensagem ? (c.produto == 7632 ? 40.5 : 10) : 5);
            j.Q_Item_Pedido->Cancel();
            ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
        });
        pessoa.Verify();
        Sql("DELETE FROM ORVEX_VEN.PEDIDO WHERE CODIGO_CLIENTE = 7639");
    }
}

TEST_F(DigitacaoPedidoDevolucao, HeaderChecksRefuseByTheResolvedCodes) {
    using Campo = ui::DBEdit* TF_DevolucaoDigitacaoPedido::*;
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* restauro;
        const char* mensagem;
        Campo campo = nullptr;  // typed after the client, nullptr: the client itself is refused
        const char* texto = "";
    };
    const Caso casos[] = {
        {"client blocked by its latest history row",
         "INSERT INTO ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
         " VALUES (7646, 7639, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 'B')",
         "DELETE FROM ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE ID_HISTORICO_BLOQUEIO = 7646",
         "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        // the link row is by client code 7639, not by the entity code C7634 typed in the header
        {"client of another representative", "DELETE FROM ORVEX_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 7639",
         "INSERT INTO ORVEX_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (7639, 7633)",
         "Esse Cliente não é desse Representante!"},
        {"price table of another representative",
         "DELETE FROM ORVEX_VEN.TABELA_PRECO_REPRESENTANTE WHERE SEQUENCIAL_TABELA_PRECO = 7636",
         "INSERT INTO ORVEX_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (7636, 7633)",
         "Essa Tabela de Preço não pertence a este Representante!", &TF_DevolucaoDigitacaoPedido::DBEdit5, "7636"},
        {"category of neither", "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2 WHERE CODIGO_EMPRESA = 1",
         "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1",
         "Essa Categoria não pertence a este Cliente ou Representante!", &TF_DevolucaoDigitacaoPedido::DBEdit3, "1"},
        // by representative only: the statement names no client
        {"category not the representative's", "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1",
         "UPDATE ORVEX_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0 WHERE CODIGO_EMPRESA = 1",
         "Essa Categoria não pertence a este Cliente ou Representante!", &TF_DevolucaoDigitacaoPedido::DBEdit3, "1"},
        {"condition the client's situation does not allow", "DELETE FROM ORVEX_FIN.CONDICAO_SITUACAO",
         "INSERT INTO ORVEX_FIN.CONDICAO_SITUACAO (SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (7638, 7637)",
         "Esta Condição de Pagamento não é autorizada para este Cliente!", &TF_DevolucaoDigitacaoPedido::DBEdit6, "7637"},
        {"species not the representative's", "SELECT 1 FROM DUAL", "SELECT 1 FROM DUAL",
         "Essa Espécie de Pagamento não é desse Representante!", &TF_DevolucaoDigitacaoPedido::DBEdit11, "7635"},
        {"species not among the client's own",
         "INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (7639, 7648, 0)",
         "DELETE FROM ORVEX_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = 7639",
         "Essa Espécie de Pagamento não é autorizada para este Cliente!", &TF_DevolucaoDigitacaoPedido::DBEdit11, "7635"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql(c.preparo);
        Digita([&](TF_DevolucaoDigitacaoPedido& j) {
            ui::Dispatch::Type(*j.DBEdit1, "A7633");
            ui::Dispatch::Focus(*j.DBEdit4);
            ui::Dispatch::Type(*j.DBEdit4, "C7634");
            ui::DBEdit* recusado = j.DBEdit4;
            if (c.campo) {
                recusado = j.*c.campo;
                ui::Dispatch::Focus(*recusado);
                ui::Dispatch::Type(*recusado, c.texto);
            }
            // leaving the field refuses it and keeps the focus there
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Focus(*j.DBEdit2);
            pessoa.Verify();
            EXPECT_EQ(j.ActiveControl(), recusado);
            ui::Dispatch::Run(&j, [&] { j.MainTable->Cancel(); });
            ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
        });
        Sql(c.restauro);
    }
}

// Enter on a species just typed adds the items only once the species has reached the header and
// passed its check: one not the representative's is refused there and adds nothing.
TEST_F(DigitacaoPedidoDevolucao, EnterOnATypedSpeciesChecksItBeforeAddingTheItems) {
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (7649, 'BOLETO 21 DIAS', 'CO')");
    Sql("INSERT INTO ORVEX_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (7633, 7649)");
    struct Caso {
        const char* especie;
        const char* mensagem;  // empty: the items are added
    };
    for (const Caso c : {Caso{"7635", "Essa Espécie de Pagamento não é desse Representante!"}, Caso{"7649", ""}}) {
        SCOPED_TRACE(c.especie);
        DevolveDoisProdutos();
        Digita([&](TF_DevolucaoDigitacaoPedido& j) {
            DigitaCabecalho(j);
            ui::Dispatch::Type(*j.DBEdit11, c.especie);
            if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Key(j, ui::VK_RETURN);
            pessoa.Verify();
            if (*c.mensagem) {
                EXPECT_EQ(j.ActiveControl(), j.DBEdit11);
                EXPECT_TRUE(j.b_adiciona->Enabled());
                EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO I, ORVEX_VEN.PEDIDO P"
                                 " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.CODIGO_CLIENTE = 7639"),
                          0);
                ui::Dispatch::Run(&j, [&] { j.MainTable->Cancel(); });
                ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
            } else {
                EXPECT_EQ(j.Q_Item_Pedido->RecordCount(), 2);
                EXPECT_FALSE(j.b_adiciona->Enabled());
                EXPECT_EQ(j.MainTable->FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), "BOLETO 21 DIAS");
                ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
            }
        });
        Sql("DELETE FROM ORVEX_VEN.PEDIDO WHERE CODIGO_CLIENTE = 7639");
    }
}

TEST_F(DigitacaoPedidoDevolucao, ANewerHistoryRowLiftsAnOlderBlock) {
    Sql("INSERT INTO ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
        " VALUES (7646, 7639, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 'B')");
    Sql("INSERT INTO ORVEX_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO)"
        " VALUES (7647, 7639, TO_DATE('22/12/2026', 'DD/MM/YYYY'), 'D')");
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        EXPECT_EQ(j.MainTable->FieldByName("CODIGO_CLIENTE").AsFloat(), 7639);
        EXPECT_EQ(j.MainTable->FieldByName("NOME_FANTASIA_CLIENTE").AsString(), "BOM PRECO");
        // the only condition the client's situation allows comes by itself
        EXPECT_EQ(j.MainTable->FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsFloat(), 7637);
        EXPECT_FALSE(j.b_devolucao->Visible());
        // a client without titles or cheques owes nothing
        EXPECT_EQ(j.Q_Credito_Cliente->FieldByName("LIMITE_DEBITO").AsFloat(), 0);
        EXPECT_EQ(j.Q_Credito_Cliente->FieldByName("SALDO").AsFloat(), 50000);
        ui::Dispatch::Run(&j, [&] { j.MainTable->Cancel(); });
        ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
    });
}

TEST_F(DigitacaoPedidoDevolucao, CompositionReplacesTheItemByItsComponentsInItsUnit) {
    Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, PESO_LIQUIDO)"
        " VALUES (7630, '7630', 'PICANHA BIFE', 1, 1)");
    Sql("INSERT INTO ORVEX_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (7631, 7635, 2)");
    Sql("INSERT INTO ORVEX_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (7631, 7630, 3)");
    DevolveDoisProdutos();
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        NoItem(j, 7632);
        pessoa.ExpectMessage("Este produto não possui composição!");
        ui::Dispatch::Click(*j.b_Composicao);
        EXPECT_EQ(j.Q_Item_Pedido->RecordCount(), 2);
        NoItem(j, 7631);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_Composicao));
        ASSERT_EQ(j.Q_Item_Pedido->RecordCount(), 3);
        EXPECT_FALSE(j.Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", core::Variant(int64_t{7631})));
        for (int filho : {7635, 7630}) {
            db::DataSet& i = NoItem(j, filho);
            EXPECT_EQ(i.FieldByName("QUANTIDADE").AsFloat(), 0) << filho;
            EXPECT_EQ(i.FieldByName("VALOR_UNITARIO").AsFloat(), 0) << filho;
            // the unit of the boxed item replaced, not of the last returned row (kilograms)
            EXPECT_EQ(i.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "UN") << filho;
        }
        pessoa.ExpectMessageContaining("valor unitário zerado", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
    });
}

// With the price list on, the item's bound is the list's minimum for the product (10.004 here):
// 9.99 is refused with the bound in two decimals, 10.00 is saved with the list's minimum, as its
// table price too, and the list's negotiated weight.
TEST_F(DigitacaoPedidoDevolucao, WithThePriceListAnItemTakesTheListsMinimum) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_TABELA_PRECO = 1");
    Sql("UPDATE ORVEX_VEN.ITEM_PRECO SET PRECO_MINIMO = 10.004, PESO_MINIMO_NEGOCIADO = 30"
        " WHERE CODIGO_TABELA_PRECO = 7636 AND SEQUENCIAL_PRODUTO = 7632");
    DevolveDoisProdutos();
    auto gravado = [&](const char* coluna) {
        return Numero(std::string("SELECT ") + coluna + " FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 7632"
                      " AND SEQUENCIAL_PEDIDO = " + std::to_string(static_cast<long long>(assistente->pedido())));
    };
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        NoItem(j, 7632);
        pessoa.ExpectMessage("Valor unitário não pode ser menor que 10,00 !");
        GravaItem(j, "VALOR_UNITARIO", 9.99);
        EXPECT_DOUBLE_EQ(gravado("VALOR_UNITARIO"), 18.9);
        j.Q_Item_Pedido->Cancel();
        NoItem(j, 7632);
        GravaItem(j, "VALOR_UNITARIO", 10);
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
    });
    pessoa.Verify();
    EXPECT_DOUBLE_EQ(gravado("VALOR_UNITARIO"), 10);
    EXPECT_DOUBLE_EQ(gravado("VALOR_UNITARIO_TABELA"), 10.004);
    EXPECT_DOUBLE_EQ(gravado("VALOR_UNITARIO_MINIMO"), 10.004);
    EXPECT_DOUBLE_EQ(gravado("PESO_MINIMO_NEGOCIADO"), 30);
}

TEST_F(DigitacaoPedidoDevolucao, ReBillingKeepsTheReturnedTablePriceThroughEveryPost) {
    Sql("INSERT INTO ORVEX_FIN.TIPO_COMISSAO (CODIGO_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (76, 'Sobrepreço', 'O')");
    Sql("UPDATE ORVEX_FIN.REPRESENTANTE SET TIPO_COMISSAO = 76 WHERE CODIGO_REPRESENTANTE = 7633");
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET VALOR_UNITARIO_TABELA_PRECO = 'T'");
    struct Caso {
        int tipo;
        double tabelaGravada;
    };
    // the returned item's table price is 24; the price table's own is 26
    for (const Caso c : {Caso{1, 24}, Caso{0, 26}}) {
        SCOPED_TRACE(c.tipo);
        assistente->tipo = c.tipo;
        DevolveDoisProdutos();
        Digita([&](TF_DevolucaoDigitacaoPedido& j) {
            DigitaCabecalho(j);
            ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
            NoItem(j, 7631);
            GravaItem(j, "QUANTIDADE", 4);
            NoItem(j, 7631);
            GravaItem(j, "VALOR_UNITARIO", 26.5);
            ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
        });
        EXPECT_DOUBLE_EQ(Numero("SELECT VALOR_UNITARIO_TABELA FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = 7631"
                                " AND SEQUENCIAL_PEDIDO = " +
                                std::to_string(static_cast<long long>(assistente->pedido()))),
                         c.tabelaGravada);
        Sql("DELETE FROM ORVEX_VEN.PEDIDO WHERE CODIGO_CLIENTE = 7639");
    }
}

TEST_F(DigitacaoPedidoDevolucao, ARegionNotTheUsersIsEmptiedSilentlyAndKeepsTheFocus) {
    Sql("INSERT INTO ORVEX_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (7644, 'Norte')");
    Sql("INSERT INTO ORVEX_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (7645, 'Sul')");
    Sql("INSERT INTO ORVEX_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (7645, USER)");
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        ASSERT_TRUE(j.Panel_RegiaoVenda->Visible());
        EXPECT_FALSE(j.Panel_EquipeVenda->Visible());
        ui::Dispatch::Type(*j.DBEdit7, "7644");
        ui::Dispatch::Focus(*j.DBEdit2);
        EXPECT_EQ(j.ActiveControl(), j.DBEdit7);
        EXPECT_EQ(j.MainTable->FieldByName("REGIAO_VENDA").AsString(), "");
        ui::Dispatch::Run(&j, [&] { j.MainTable->FieldByName("SEQUENCIAL_REGIAO_VENDA").SetValue(core::Variant(int64_t{7645})); });
        ui::Dispatch::Focus(*j.DBEdit2);
        EXPECT_EQ(j.MainTable->FieldByName("REGIAO_VENDA").AsString(), "Sul");
        EXPECT_TRUE(pessoa.Messages().empty());
        ui::Dispatch::Run(&j, [&] { j.MainTable->Cancel(); });
        ASSERT_TRUE(ui::Dispatch::CloseWindow(j));
    });
}

TEST_F(DigitacaoPedidoDevolucao, TheReadOnlyViewKeepsEveryInputDisabledButSair) {
    // a user who may see every order, and a confirmed order of the client
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = USER");
    DevolveDoisProdutos();
    Digita([&](TF_DevolucaoDigitacaoPedido& j) {
        DigitaCabecalho(j);
        ASSERT_TRUE(ui::Dispatch::Click(*j.b_adiciona));
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Grava));
    });
    const double pedido = assistente->pedido();
    assistente->pedidoQ.Close();
    assistente->pedidoQ.ParamByName("SEQUENCIAL_PEDIDO").SetValue(core::Variant(pedido));
    assistente->pedidoQ.Open();
    pessoa.OnModal("TF_DevolucaoDigitacaoPedido", [&](ui::Form& f) {
        auto& j = static_cast<TF_DevolucaoDigitacaoPedido&>(f);
        for (ui::Control* c : std::initializer_list<ui::Control*>{j.b_Cliente, j.b_representante, j.B_TabelaPreco,
                                                                  j.B_CondicaoPagamento, j.b_adiciona, j.B_Grava})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_TRUE(j.DBEdit6->ReadOnly() || !j.DBEdit6->Enabled());
        EXPECT_TRUE(j.B_Sair->Enabled());
        EXPECT_EQ(j.Q_Item_Pedido->RecordCount(), 2);
        ASSERT_TRUE(ui::Dispatch::Click(*j.B_Sair));
    });
    devolucao::MostraPedidoDevolucao(&ModuleApplication(), *assistente);
    EXPECT_EQ(Itens(pedido), 2);
}

}  // namespace digitacao_pedido_devolucao_test
