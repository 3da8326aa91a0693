// The order's copies of the company's discount table: rows added by species, kept while
// another item buys the species, removed with the last one, and written inside the item's
// transaction when there is one.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class TabelaDesconto : public AmbienteOrdens {
protected:
    void Controla(int controle) {
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTROLE_DESCONTO = " + std::to_string(controle) +
            " WHERE CODIGO_EMPRESA = 1");
        Sql("COMMIT");
    }
    // The master rows held by order 1001, in key order, as "key:percent".
    std::string Copias() {
        std::string s;
        auto rs = Sql("SELECT ID_TABELA_DESCONTO || ':' || PERCENTUAL_DESCONTO FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO "
                      "WHERE ID_ORDEM_COMPRA_GADO = 1001 ORDER BY ID_TABELA_DESCONTO");
        for (const auto& linha : rs.rows) s += (s.empty() ? "" : " ") + linha[0].AsString();
        return s;
    }
};

TEST_F(TabelaDesconto, ASpeciesBringsItsCompanysRowsOnceAndTheTabListsThem) {
    Controla(1);
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.tabTabelaDesconto->TabVisible());
        ui::Dispatch::Run(&d, [&] {
            d.InsereTabelaDescontoEspecie(1001, 1, 1);
            d.InsereTabelaDescontoEspecie(1001, 1, 1);
        });
        EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 2);
        EXPECT_EQ(d.Q_TabelaDesconto->FieldByName("DESC_ESPECIE_GADO").AsString(), "Boi");
    });
    // Company 2's Boi row stays out; the copies keep the master percentages.
    EXPECT_EQ(Copias(), "2201:5 2202:12,5");
    EXPECT_EQ(Valor("SELECT USUARIO_CRIACAO FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO WHERE ID_TABELA_DESCONTO = 2201 "
                    "AND ID_ORDEM_COMPRA_GADO = 1001").AsString(),
              "FATURISTA");
}

TEST_F(TabelaDesconto, TheRowsStayWhileAnotherItemBuysTheSpeciesAndGoWithTheLast) {
    Controla(1);
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] {
            d.InsereTabelaDescontoEspecie(1001, 1, 1);
            d.InsereTabelaDescontoEspecie(1001, 2, 1);
            // Item 2201 buys Boi: removing some other item's Boi keeps the rows.
            d.ExcluiTabelaDescontoEspecie(9999, 1001, 1, 1);
        });
        EXPECT_EQ(Copias(), "2201:5 2202:12,5 2203:4");
        ui::Dispatch::Run(&d, [&] { d.ExcluiTabelaDescontoEspecie(2201, 1001, 1, 1); });
        EXPECT_EQ(Copias(), "2203:4");
    });
}

TEST_F(TabelaDesconto, DeletingTheLastItemOfASpeciesRemovesItsRowsInsideTheItemsTransaction) {
    Controla(1);
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.InsereTabelaDescontoEspecie(1001, 2, 1); });
        db::Query& itens = *d.Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(itens.Locate("ID_ITEM_ORDEM_COMPRA_GADO", core::Variant(2202.0)));
        db::Database& base = itens.GetDatabase();
        // The item's save is refused after its checks: the removal goes back with it.
        base.StartTransaction();
        ui::Dispatch::Run(&d, [&] { d.Q_Item_Ordem_Compra_GadoBeforeDelete(itens); });
        EXPECT_TRUE(d.Q_TabelaDesconto->IsEmpty());  // the removal ran, still uncommitted
        base.Rollback();
    });
    EXPECT_EQ(Copias(), "2203:4");
}

TEST_F(TabelaDesconto, CopiesJoinAnOpenTransactionAndCommitOnTheirOwnOtherwise) {
    Controla(1);
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        db::Database& base = d.Q_Item_Ordem_Compra_Gado->GetDatabase();
        base.StartTransaction();
        ui::Dispatch::Run(&d, [&] { d.InsereTabelaDescontoEspecie(1001, 1, 1); });
        base.Rollback();
        ui::Dispatch::Run(&d, [&] { d.InsereTabelaDescontoEspecie(1001, 3, 1); });
    });
    EXPECT_EQ(Copias(), "2204:3");
}

TEST_F(TabelaDesconto, WithoutDiscountControlTheItemsLeaveTheRowsAlone) {
    Controla(0);
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, "
        "ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO) VALUES (2201, 2203, 1001, 4)");
    Sql("COMMIT");
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.tabTabelaDesconto->TabVisible());
        db::Query& itens = *d.Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(itens.Locate("ID_ITEM_ORDEM_COMPRA_GADO", core::Variant(2202.0)));
        ui::Dispatch::Run(&d, [&] { d.Q_Item_Ordem_Compra_GadoBeforeDelete(itens); });
    });
    EXPECT_EQ(Copias(), "2203:4");
}

}  // namespace
