// The item of a billed invoice with its weighings: the item total, the check of the weighings
// against the quantity, and the weighings written row by row with the invoice's net weight.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/tests/AmbienteModulo.h"
#include "invoices/outgoing/NotaFaturadaEmEdicao.h"
#include "invoices/outgoing/NotaFaturadaItem.h"
#include "invoices/outgoing/RegrasNotaFaturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace nota_faturada_item_test {

TEST(NotaFaturadaItemRegras, ItemTotalByQuantityOrWeightWithAHalfCentToTheEvenCent) {
    struct Caso {
        const char* nome;
        bool frigorifico, porPeso;
        double quantidade, peso, unitario, desconto, total;
    };
    const std::vector<Caso> casos{
        {"other line weighs nothing", false, true, 3, 50, 10, 0, 30},
        {"meat plant by weight", true, true, 3, 50.5, 10, 0, 505},
        {"meat plant by unit", true, false, 3, 50.5, 10, 0, 30},
        {"discount percent", false, false, 4, 0, 12.5, 10, 45},
        {"half cent down to even", false, false, 1, 0, 0.125, 0, 0.12},
        {"half cent up to even", false, false, 1, 0, 0.135, 0, 0.14},
        {"more than half rounds up", false, false, 1, 0, 0.1251, 0, 0.13},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(notas_faturadas::ValorTotalItem(c.frigorifico, c.porPeso, c.quantidade, c.peso, c.unitario,
                                                         c.desconto),
                         c.total);
    }
}

TEST(NotaFaturadaItemRegras, WeighingsAgainstTheQuantity) {
    using notas_faturadas::DivergenciaPesagensPeso;
    using notas_faturadas::DivergenciaPesagensUnidade;
    EXPECT_EQ(DivergenciaPesagensUnidade(3, 3, "3"), std::nullopt);
    EXPECT_EQ(DivergenciaPesagensUnidade(3, 4, "4"),
              std::optional<std::string>("O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"));
    EXPECT_EQ(DivergenciaPesagensPeso(10.5 + 20.25, 30.75), std::nullopt);
    EXPECT_EQ(DivergenciaPesagensPeso(30.7504, 30.75), std::nullopt);
    EXPECT_EQ(DivergenciaPesagensPeso(30.75, 31),
              std::optional<std::string>(
                  "O total de pesagens ( 30,750 ), não confere com a quantidade do item ( 31,000 ) !"));
}

// Invoice 7463 of company 1 (net weight 100) with item 7463 of product 2104; the invoice row
// and the item rows are the test's own queries, as the detail window holds them.
class ItemFaturado : public ModuloCarregadoTest, public NotaFaturadaEmEdicao {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SITUACAO, PESO_LIQUIDO)"
            " VALUES (7463, 1, 1463, 'G', 100)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO,"
            " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, DESCONTO, TIPO_UNIDADE_MEDIDA)"
            " VALUES (7463, 7463, 7463, 2104, 3, 30, 10, 0, 'U')");
        nota.SetDatabaseName("Data_Base");
        nota.SQL().SetText("SELECT * FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7463");
        nota.SetCachedUpdates(true);
        itens.SetDatabaseName("Data_Base");
        itens.SQL().SetText(
            "SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE, I.PESO,"
            " I.VALOR_UNITARIO, I.DESCONTO, I.TIPO_UNIDADE_MEDIDA, I.VALOR_UNITARIO_PAUTA, P.CODIGO_PRODUTO,"
            " P.DESCRICAO DESCRICAO_PRODUTO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2) VALOR_TOTAL"
            " FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO I, ORVEX_VEN.PRODUTO P"
            " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = 7463");
        itens.SetCachedUpdates(true);
        gravaItem.ModifySQL().SetText(
            "UPDATE ORVEX_VEN.ITEM_SAIDA_PRODUTO SET QUANTIDADE = :QUANTIDADE, PESO = :PESO,"
            " VALOR_UNITARIO = :VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA"
            " WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
        itens.SetUpdateObject(&gravaItem);
        nota.Open();
        itens.Open();
        DefineNotaFaturadaEmEdicao(this);
        editor = ui::Create<TF_Faturamento_Nota_Saida_Item>(&ModuleApplication());
    }
    void TearDown() override {
        if (editor) editor->Free();
        DefineNotaFaturadaEmEdicao(nullptr);
        itens.Close();
        nota.Close();
        ModuloCarregadoTest::TearDown();
    }
    db::Query& ItensNota() override { return itens; }
    db::Query& NotaAtual() override { return nota; }

    // The item opened for change, `passos` run on it, then closed with its close button.
    void Altera(const std::function<void(TF_Faturamento_Nota_Saida_Item&)>& passos) {
        pessoa.OnModal("TF_Faturamento_Nota_Saida_Item", [&](ui::Form& f) {
            auto& e = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            passos(e);
        });
        db::Query* q = &itens;
        editor->AlteraRegistro(q);
        pessoa.Verify();
    }
    static void Pesagem(TF_Faturamento_Nota_Saida_Item& e, double lote, double peso) {
        ui::Dispatch::Click(*e.B_Adiciona);
        e.Q_Item_Lote->FieldByName("ID_LOTE").SetValue(core::Variant(lote));
        e.Q_Item_Lote->FieldByName("PESO").SetValue(core::Variant(peso));
        e.Q_Item_Lote->Post();
    }
    double PesoNota() { return nota.FieldByName("PESO_LIQUIDO").AsFloat(); }
    std::string PesagensGravadas() {
        std::string s;
        auto rs = Sql("SELECT ID_LOTE, PESO FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = 7463"
                      " ORDER BY ID_ITEM_SAIDA_PRODUTO_LOTE");
        for (const auto& r : rs.rows) s += r[0].AsString() + ":" + r[1].AsString() + " ";
        return s;
    }

    db::Query nota, itens;
    db::UpdateSql gravaItem;
    TF_Faturamento_Nota_Saida_Item* editor = nullptr;
};

// Each weighing is in the table as soon as it is posted; the net weight follows what each post
// changes (10 -> 12 adds 2) and gives back a deleted row's weight.
TEST_F(ItemFaturado, WeighingsWrittenRowByRowMoveTheNetWeightByTheirChange) {
    Altera([&](TF_Faturamento_Nota_Saida_Item& e) {
        Pesagem(e, 501, 10);
        EXPECT_EQ(PesagensGravadas(), "501:10 ");
        EXPECT_DOUBLE_EQ(PesoNota(), 110);
        ui::Dispatch::Click(*e.B_Modifica);
        e.Q_Item_Lote->FieldByName("PESO").SetValue(core::Variant(12.0));
        e.Q_Item_Lote->Post();
        EXPECT_EQ(PesagensGravadas(), "501:12 ");
        EXPECT_DOUBLE_EQ(PesoNota(), 112);
        Pesagem(e, 502, 5);
        EXPECT_DOUBLE_EQ(PesoNota(), 117);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*e.B_Exclui);
        EXPECT_EQ(PesagensGravadas(), "501:12 ");
        EXPECT_DOUBLE_EQ(PesoNota(), 112);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
        ui::Dispatch::Click(*e.B_Exclui);
        EXPECT_EQ(PesagensGravadas(), "501:12 ");
        e.Q_Item_Lote->First();
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*e.B_Exclui);
        EXPECT_EQ(PesagensGravadas(), "");
        EXPECT_DOUBLE_EQ(PesoNota(), 100);
        ui::Dispatch::CloseWindow(e);
    });
}

// Unit mode: three weighings for a quantity of 3 close the window; a quantity of 4 is saved but
// keeps the window open with the item in edit state until the quantity agrees.
TEST_F(ItemFaturado, ClosingChecksTheWeighingCountAgainstTheQuantity) {
    Altera([&](TF_Faturamento_Nota_Saida_Item& e) {
        for (double lote : {601, 602, 603}) Pesagem(e, lote, 10);
        e.MainTable->FieldByName("QUANTIDADE").SetValue(core::Variant(4.0));
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrYes);
        pessoa.ExpectMessage("O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !");
        ui::Dispatch::CloseWindow(e);
        e.MainTable->FieldByName("QUANTIDADE").SetValue(core::Variant(3.0));
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrYes);
        ui::Dispatch::CloseWindow(e);
    });
    EXPECT_EQ(Valor("SELECT QUANTIDADE FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = 7463").AsFloat(), 3);
}

// A meat-plant company's item opens short, its weighings out of view, with its weight editable;
// the product of an existing item cannot be changed.
TEST_F(ItemFaturado, MeatPlantItemOpensShortWithItsWeightEditable) {
    Sql("UPDATE ORVEX_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1");
    Altera([&](TF_Faturamento_Nota_Saida_Item& e) {
        EXPECT_EQ(e.Height(), 218);
        EXPECT_TRUE(e.DBEdit2->Enabled());
        EXPECT_FALSE(e.DBEdit1->Enabled());
        EXPECT_FALSE(e.b_produto->Enabled());
        EXPECT_FALSE(e.DBEdit5->Visible());
        ui::Dispatch::CloseWindow(e);
    });
}

TEST_F(ItemFaturado, TheWindowLaysOutWithoutFaults) {
    Altera([&](TF_Faturamento_Nota_Saida_Item& e) {
        ui::LayOut(e);
        const std::vector<std::string> faltas = ui::LintLayout(e);
        EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
        ui::Dispatch::CloseWindow(e);
    });
}

}  // namespace nota_faturada_item_test
