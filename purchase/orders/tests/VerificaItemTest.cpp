// The checks of an item row being posted, on the demo orders: refusals with their messages,
// and what a passing item gets (race id, list price, price situation, commission rate).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "purchase/orders/ItensOrdemCompra.h"

namespace verifica_item_test {

using Ajuste = std::function<void(db::DataSet&)>;

class VerificaItemTest : public ModuloCarregadoTest {
protected:
    void Abre(int ordem) {
        itens.Close();
        itens.SetDatabaseName("Data_Base");
        itens.SQL().Clear();
        itens.SQL().Add("SELECT I.ID_ITEM_ORDEM_COMPRA_GADO, I.ID_ORDEM_COMPRA_GADO, E.ID_ESPECIE_GADO \"Código\",");
        itens.SQL().Add("       E.DESCRICAO \"Espécie do Gado\", I.QUANTIDADE \"Quantidade\", I.PESO_MEDIO \"Média de Peso\",");
        itens.SQL().Add("       I.VALOR_PAUTA \"Valor Pauta\", I.VALOR_ARROBA \"Valor Arroba\", I.FORMA_PAGAMENTO, I.ID_RACA,");
        itens.SQL().Add("       RA.CODIGO_RACA, I.JUSTIFICATIVA, I.SITUACAO, I.OBSERVACAO DESCRICAO_SITUACAO, I.ALIQUOTA_COMISSAO");
        itens.SQL().Add("  FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I");
        itens.SQL().Add("  JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO");
        itens.SQL().Add("  LEFT JOIN ORVEX_PEC.RACA RA ON RA.ID_RACA = I.ID_RACA");
        itens.SQL().Add(" WHERE I.ID_ORDEM_COMPRA_GADO = :ORDEM ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO");
        itens.ParamByName("ORDEM").SetAsInteger(ordem);
        itens.SetCachedUpdates(true);
        itens.Open();
    }
    // A new item as the editor leaves it: Novilha of race NEL, 10 heads, 18 average, 300.
    void Novo(int ordem, const Ajuste& ajuste = nullptr) {
        Abre(ordem);
        itens.Append();
        itens.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO").SetAsInteger(9100);
        itens.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsInteger(ordem);
        itens.FieldByName("Código").SetAsInteger(3);
        itens.FieldByName("Espécie do Gado").SetAsString("Novilha");
        itens.FieldByName("CODIGO_RACA").SetAsString("NEL");
        itens.FieldByName("Quantidade").SetAsInteger(10);
        itens.FieldByName("Média de Peso").SetAsFloat(18);
        itens.FieldByName("Valor Arroba").SetAsFloat(300);
        itens.FieldByName("FORMA_PAGAMENTO").SetAsString("VI");
        itens.FieldByName("SITUACAO").SetAsString("O");
        if (ajuste) ajuste(itens);
    }
    OrdemDoItem Ordem1001() {
        OrdemDoItem o;
        o.idOrdem = 1001;
        o.empresa = 1;
        o.uf = "MS";
        o.data = core::text::StrToDate("14/12/2026").Value();
        o.dataAbate = core::text::StrToDate("18/12/2026").Value();
        o.codigoAssessor = "2210";
        return o;
    }
    OrdemDoItem Ordem2003() {
        OrdemDoItem o = Ordem1001();
        o.idOrdem = 2003;
        o.empresa = 2;
        o.uf = "TO";
        o.idPrecoOriginacao = "2201";
        o.descricaoPrecoOriginacao = "Originação Tocantins";
        o.validarCotaOc = 2;
        return o;
    }
    db::Query itens;
};

struct LinhaRecusa {
    const char* nome;
    Ajuste ajuste;
    std::string mensagem;
    ui::MessageIcon icone;
    bool justificativa = false;
};
class RecusaItem : public VerificaItemTest, public ::testing::WithParamInterface<LinhaRecusa> {};
TEST_P(RecusaItem, MessageOfItsKindAndTheItemIsNotPassed) {
    const auto& l = GetParam();
    Novo(1001, l.ajuste);
    pessoa.ExpectMessage(l.mensagem);
    EXPECT_THROW(VerificaItem(itens, Ordem1001(), l.justificativa), core::Abort);
    pessoa.Verify();
    ASSERT_EQ(pessoa.Prompts().size(), 1u);
    EXPECT_EQ(pessoa.Prompts()[0].icon, l.icone);
}
void Texto(db::DataSet& d, const char* c, const char* v) { d.FieldByName(c).SetAsString(v); }
INSTANTIATE_TEST_SUITE_P(
    Checks, RecusaItem,
    ::testing::Values(
        LinhaRecusa{"RaceBlank", [](db::DataSet& d) { Texto(d, "CODIGO_RACA", " "); },
                    "ATENÇÃO: Raça não informada! ", ui::MessageIcon::Warning},
        LinhaRecusa{"QuantityEmpty", [](db::DataSet& d) { d.FieldByName("Quantidade").Clear(); },
                    "ATENÇÃO: Quantidade não informada! ", ui::MessageIcon::Warning},
        LinhaRecusa{"RaceUnknown", [](db::DataSet& d) { Texto(d, "CODIGO_RACA", "ZEB"); },
                    "Atenção: Raça não cadastrada!", ui::MessageIcon::Warning},
        LinhaRecusa{"SpeciesUnknown", [](db::DataSet& d) { d.FieldByName("Código").SetAsInteger(77); },
                    "Atenção: Espécie não cadastrada!", ui::MessageIcon::Warning},
        LinhaRecusa{"SpeciesAlreadyInTheOrder", [](db::DataSet& d) { d.FieldByName("Código").SetAsInteger(2); },
                    "Atenção: A espécie informada já foi cadastrada para esta ordem de compra.",
                    ui::MessageIcon::Error},
        LinhaRecusa{"JustificationMissing", [](db::DataSet& d) { Texto(d, "JUSTIFICATIVA", "   "); },
                    "É necessário informar uma Justificativa para a inclusão do item!", ui::MessageIcon::Warning,
                    true},
        LinhaRecusa{"NoWeighingClassInTheCompany", [](db::DataSet& d) { d.FieldByName("Código").SetAsInteger(4); },
                    "Atenção! Não existe classificação pesagem para a Espécie Informada!", ui::MessageIcon::Warning}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(VerificaItemTest, PassingItemGetsRaceSituationAndCommission) {
    Novo(1001, [](db::DataSet& d) { Texto(d, "JUSTIFICATIVA", "Lote complementar"); });
    VerificaItem(itens, Ordem1001(), true);
    EXPECT_EQ(itens.FieldByName("ID_RACA").AsInteger(), 2201);
    EXPECT_EQ(itens.FieldByName("SITUACAO").AsString(), "O");
    EXPECT_EQ(itens.FieldByName("DESCRICAO_SITUACAO").AsString(), "Ok");
    EXPECT_DOUBLE_EQ(itens.FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 1.0);
    EXPECT_TRUE(itens.FieldByName("Valor Pauta").IsNull());  // no MS list price for Novilha
    EXPECT_TRUE(pessoa.Messages().empty());
}

TEST_F(VerificaItemTest, StateListPriceIsCopied) {
    Novo(1002, [](db::DataSet& d) { d.FieldByName("Código").SetAsInteger(2); });
    OrdemDoItem o = Ordem1001();
    o.idOrdem = 1002;
    VerificaItem(itens, o, false);
    EXPECT_DOUBLE_EQ(itens.FieldByName("Valor Pauta").AsFloat(), 2600);
}

TEST_F(VerificaItemTest, ChangingQuantityOfAnItemDoesNotRunTheDuplicateCheck) {
    Abre(1001);
    itens.First();
    itens.Edit();
    itens.FieldByName("Quantidade").SetAsInteger(40);
    VerificaItem(itens, Ordem1001(), false);
    EXPECT_TRUE(pessoa.Messages().empty());
    // A typed rate is kept: only an empty one is filled.
    EXPECT_DOUBLE_EQ(itens.FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 1.5);
}

struct LinhaTabela {
    const char* nome;
    double preco;
    const char* situacao;
    const char* descricao;
};
class TabelaPreco : public VerificaItemTest, public ::testing::WithParamInterface<LinhaTabela> {};
TEST_P(TabelaPreco, VacaAgainstBase270AndMargin8) {
    const double preco = GetParam().preco;
    Novo(2003, [preco](db::DataSet& d) {
        d.FieldByName("Código").SetAsInteger(2);
        d.FieldByName("Valor Arroba").SetAsFloat(preco);
    });
    VerificaItem(itens, Ordem2003(), false);
    EXPECT_EQ(itens.FieldByName("SITUACAO").AsString(), GetParam().situacao);
    EXPECT_EQ(itens.FieldByName("DESCRICAO_SITUACAO").AsString(), GetParam().descricao);
}
INSTANTIATE_TEST_SUITE_P(Precos, TabelaPreco,
                         ::testing::Values(LinhaTabela{"AtBase", 270, "PO", "Preço Ok"},
                                           LinhaTabela{"AtMargin", 278, "DM", "Preço Dentro da Margem"},
                                           LinhaTabela{"OneCentAboveMargin", 278.01, "AM", "Preço Acima da Margem"}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(VerificaItemTest, SpeciesOutsideThePriceTableIsRefused) {
    Novo(2003);
    pessoa.ExpectMessage(
        "Atenção! Espécie 3-Novilha não localizada na Tabela de Preço Originação 2201 - Originação Tocantins");
    EXPECT_THROW(VerificaItem(itens, Ordem2003(), false), core::Abort);
    pessoa.Verify();
}

TEST_F(VerificaItemTest, BlockingQuotaRefusesADayWithoutQuotaAndMarksAPriceAboveIt) {
    OrdemDoItem o = Ordem1001();
    o.validarCotaOc = 1;
    o.validarCotaMetodo = "G";
    Novo(1001);
    pessoa.ExpectMessage("Não existe Cota para esta data! ");
    EXPECT_THROW(VerificaItem(itens, o, false), core::Abort);
    pessoa.Verify();
    // A quota of the slaughter day (not of the order's date) with a release above it.
    Sql("INSERT INTO ORVEX_PEC.COTA_COMPRA_GADO VALUES (1, 1, TO_DATE('2026-12-18', 'YYYY-MM-DD'))");
    Sql("INSERT INTO ORVEX_PEC.ITEM_COTA_COMPRA_GADO VALUES (1, 1, 3, 'MS', 290, 295)");
    Sql("INSERT INTO ORVEX_PEC.LIBERACAO_COTA VALUES (1, 1, 1001, 3, 'VI', TO_DATE('2026-12-18', 'YYYY-MM-DD'), 300)");
    VerificaItem(itens, o, false);
    EXPECT_EQ(itens.FieldByName("SITUACAO").AsString(), "L");
    EXPECT_EQ(itens.FieldByName("DESCRICAO_SITUACAO").AsString(), "Liberado");
    itens.FieldByName("Valor Arroba").SetAsFloat(300.01);
    pessoa.ExpectMessage("Valor ultrapassa a Cota! O Valor à Vista permitido é 300,00");
    EXPECT_THROW(VerificaItem(itens, o, false), core::Abort);
    pessoa.Verify();
}

}  // namespace
