// Cattle-species items of an automatic incoming invoice, through their dialog as the editor
// opens it: totals, taxation rules, what an NF-e company may no longer change, and the checks
// before an item is stored.
#include <string>

#include "invoices/incoming/NotaEntradaDetalheItemBovino.h"
#include "invoices/incoming/tests/AmbienteDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"

namespace {

class ItemEspecieNota : public DetalheNotaEntrada {
protected:
    void SetUp() override {
        DetalheNotaEntrada::SetUp();
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET METODO_PIS_COFINS = 'METODO_B'");
    }
    // Opens the automatic invoice and clicks the species tab's button with the dialog's actions.
    void NoDialogo(ui::SpeedButton* TF_NotaEntradaDetalhe::*botao,
                   const std::function<void(TF_NotaEntradaDetalheItemEspecie&, db::DataSet&)>& acoes) {
        Abre(
            4102,
            [&](TF_NotaEntradaDetalhe& e) {
                bool abriu = false;
                pessoa.OnModal("TF_NotaEntradaDetalheItemEspecie", [&](ui::Form& f) {
                    abriu = true;
                    auto& item = static_cast<TF_NotaEntradaDetalheItemEspecie&>(f);
                    acoes(item, *item.MainTable);
                });
                ASSERT_TRUE(e.PageControl1->SelectTab(e.TS_ItensEspecie));
                ASSERT_TRUE(ui::Dispatch::Click(*(e.*botao)));
                EXPECT_TRUE(abriu);
                Sai(e);
            },
            &TF_NotaEntrada::RadioButton2);
    }
    static void PisCofins(db::DataSet& d) {
        d.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").SetAsFloat(2);
        d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").SetAsFloat(6);
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(50);
        d.FieldByName("BASE_CALCULO_PIS").SetAsFloat(24000);
        d.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
        d.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(7.6);
        d.FieldByName("CRED_PRESUMIDO_PISCOFINS").SetAsFloat(0);
    }
};

TEST_F(ItemEspecieNota, TwelveHeadsAtTwoThousandAreStoredWithTheSpeciesUnit) {
    NoDialogo(&TF_NotaEntradaDetalhe::B_AdicionaItemEspecie, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        EXPECT_FALSE(item.E_Especie->ReadOnly()) << "a new item is typed in";
        d.FieldByName("ID_ESPECIE_GADO").SetAsFloat(2);
        item.E_EspecieExit(item.E_Especie);
        EXPECT_EQ(d.FieldByName("DESCRICAO").AsString(), "Vaca");
        EXPECT_EQ(d.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "CB");
        EXPECT_EQ(d.FieldByName("DESC_UNIDADE_MEDIDA").AsString(), "Cabeça");
        d.FieldByName("QUANTIDADE").SetAsFloat(12);
        d.FieldByName("VALOR_UNITARIO").SetAsFloat(2000);
        item.TotalExit(item.E_ValorUnitario);
        EXPECT_EQ(d.FieldByName("VALOR_TOTAL").AsFloat(), 24000);
        PisCofins(d);
        item.E_AliquotaPisCofinsExit(item.E_AliquotaPis);
        EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_PIS_NFE").AsFloat(), 396);
        EXPECT_DOUBLE_EQ(d.FieldByName("VALOR_COFINS_NFE").AsFloat(), 1824);
        ASSERT_TRUE(ui::Dispatch::Click(*item.B_Grava));
    });
    auto rs = Sql("SELECT QUANTIDADE, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CST_PIS, CST_COFINS, VALOR_COFINS_NFE"
                  "  FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102 AND ID_ESPECIE_GADO = 2"
                  " ORDER BY ID_ITEM_ESPECIE_NOTA DESC");
    ASSERT_EQ(rs.rows.size(), 2u) << "the demo's cows and the new item";
    EXPECT_EQ(rs.rows[0][0].AsFloat(), 12);
    EXPECT_EQ(rs.rows[0][1].AsFloat(), 24000);
    EXPECT_EQ(rs.rows[0][2].AsString(), "CB");
    EXPECT_EQ(rs.rows[0][3].AsFloat(), 50);
    EXPECT_EQ(rs.rows[0][4].AsFloat(), 50) << "one situation serves both taxes";
    EXPECT_EQ(rs.rows[0][5].AsFloat(), 1824);
}

TEST_F(ItemEspecieNota, ASpeciesWithoutUnitIsRefused) {
    Sql("UPDATE ORVEX_PEC.ESPECIE_GADO SET CODIGO_UNIDADE_MEDIDA = NULL WHERE ID_ESPECIE_GADO = 3");
    NoDialogo(&TF_NotaEntradaDetalhe::B_AdicionaItemEspecie, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        d.FieldByName("ID_ESPECIE_GADO").SetAsFloat(3);
        item.E_EspecieExit(item.E_Especie);
        EXPECT_TRUE(d.FieldByName("CODIGO_UNIDADE_MEDIDA").IsNull());
        EXPECT_TRUE(d.FieldByName("DESC_UNIDADE_MEDIDA").AsString().empty());
        d.FieldByName("QUANTIDADE").SetAsFloat(1);
        PisCofins(d);
        pessoa.ExpectMessage("É necessário cadastrar a unidade de Medida para a espécie Novilha no Cadastro de Espécie de Gado! ");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*item.B_Grava);
        ui::Dispatch::Click(*item.B_Sair);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102"), 3);
}

TEST_F(ItemEspecieNota, AnItemWithoutItsPisCofinsIsRefused) {
    NoDialogo(&TF_NotaEntradaDetalhe::B_AdicionaItemEspecie, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        d.FieldByName("ID_ESPECIE_GADO").SetAsFloat(1);
        PisCofins(d);
        d.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").Clear();
        pessoa.ExpectMessage("É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ");
        pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*item.B_Grava);
        ui::Dispatch::Click(*item.B_Sair);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102"), 3);
}

TEST_F(ItemEspecieNota, ASituationWithoutPisCofinsZeroesAndClosesTheirFields) {
    NoDialogo(&TF_NotaEntradaDetalhe::B_AdicionaItemEspecie, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        PisCofins(d);
        d.FieldByName("CRED_PRESUMIDO_PISCOFINS").SetAsFloat(15);
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(70);
        item.E_SituacaoPisExit(item.E_SituacaoPis);
        EXPECT_EQ(d.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").AsString(), "Operação de aquisição sem direito a crédito");
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS"})
            EXPECT_EQ(d.FieldByName(c).AsFloat(), 0) << c;
        EXPECT_FALSE(item.E_AliquotaCofins->Enabled());
        d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsFloat(50);
        item.E_SituacaoPisExit(item.E_SituacaoPis);
        EXPECT_TRUE(item.E_AliquotaCofins->Enabled());
        d.Cancel();
        ui::Dispatch::Click(*item.B_Sair);
    });
}

struct CasoTravado {
    const char* nome;
    int utilizaNfe;
    ui::SpeedButton* TF_NotaEntradaDetalhe::*botao;
    bool travado;
};
class ItemTravado : public ItemEspecieNota, public ::testing::WithParamInterface<CasoTravado> {};

TEST_P(ItemTravado, AnNfeCompanysStoredItemKeepsSpeciesHeadsAndPrice) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET UTILIZA_NFE = " + std::to_string(c.utilizaNfe) + " WHERE CODIGO_EMPRESA = 1");
    NoDialogo(c.botao, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        for (ui::DBEdit* campo : {item.E_Especie, item.E_Quantidade, item.E_ValorUnitario})
            EXPECT_EQ(campo->ReadOnly(), c.travado) << campo->Name();
        EXPECT_EQ(item.b_especie->Enabled(), !c.travado);
        EXPECT_FALSE(item.E_SituacaoIcms->ReadOnly()) << "the taxation stays editable";
        d.Cancel();
        ui::Dispatch::Click(*item.B_Sair);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, ItemTravado,
                         ::testing::Values(CasoTravado{"NfeCompanyModifying", 1, &TF_NotaEntradaDetalhe::B_ModificaItemEspecie, true},
                                           CasoTravado{"NfeCompanyAdding", 1, &TF_NotaEntradaDetalhe::B_AdicionaItemEspecie, false},
                                           CasoTravado{"CompanyWithoutNfeModifying", 0,
                                                       &TF_NotaEntradaDetalhe::B_ModificaItemEspecie, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoIpi {
    const char* nome;
    int situacao;
    double aliquotaAoAbrir;
    bool aberta;
};
class IpiItemEspecie : public ItemEspecieNota, public ::testing::WithParamInterface<CasoIpi> {};

TEST_P(IpiItemEspecie, OpeningAnItemFollowsItsIpiSituation) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX_PEC.ITEM_ESPECIE_NOTA SET CST_IPI = " + std::to_string(c.situacao) +
        ", ALIQUOTA_IPI_NFE = 5 WHERE ID_ITEM_ESPECIE_NOTA = 4101");
    NoDialogo(&TF_NotaEntradaDetalhe::B_ModificaItemEspecie, [&](TF_NotaEntradaDetalheItemEspecie& item, db::DataSet& d) {
        ASSERT_EQ(d.FieldByName("ID_ITEM_ESPECIE_NOTA").AsFloat(), 4101);
        EXPECT_EQ(d.FieldByName("ALIQUOTA_IPI_NFE").AsFloat(), c.aliquotaAoAbrir);
        EXPECT_EQ(item.E_AliquotaIpi->Enabled(), c.aberta);
        EXPECT_FALSE(d.FieldByName("DESCRICAO_SITUACAO_IPI").AsString().empty());
        d.Cancel();
        ui::Dispatch::Click(*item.B_Sair);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, IpiItemEspecie,
                         ::testing::Values(CasoIpi{"TaxedKeepsItsRate", 0, 5, true}, CasoIpi{"NotTaxedZeroesIt", 3, 0, false},
                                           CasoIpi{"OtherTypeZeroesIt", 49, 0, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
