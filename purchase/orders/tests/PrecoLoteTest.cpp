// The price rows of a lot: their arithmetic, and their saving on the order's lot tab behind the
// release lock, the species price, the price marking and the lot's head-count limit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheJustificativa.h"
#include "platform/ui/DBControls.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

struct CasoUnitario {
    const char* nome;
    double negociado, desconto;
    const char* tipoBonus;
    double bonus, esperado;
};
class Unitario : public ::testing::TestWithParam<CasoUnitario> {};

TEST_P(Unitario, DiscountAndBonusAreRoundedToCentsBeforeTheyCombine) {
    const CasoUnitario& c = GetParam();
    EXPECT_NEAR(UnitarioCalculado(c.negociado, c.desconto, c.tipoBonus, c.bonus), c.esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Bonus, Unitario,
    ::testing::Values(CasoUnitario{"AmountPerUnit", 300, 2, "V", 5, 299},
                      CasoUnitario{"PercentOfTheNegotiated", 300, 2, "P", 5, 309},
                      CasoUnitario{"NoKindIsPercentToo", 300, 0, "", 1, 303},
                      CasoUnitario{"DiscountRoundedToCents", 300.33, 1.5, "V", 0, 295.83},
                      CasoUnitario{"BonusRoundedToCents", 100, 0, "P", 0.3333, 100.33}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(PrecoLote, TotalAndLiveNetWeight) {
    EXPECT_DOUBLE_EQ(TotalLinhaPreco(300, 300, true), 6000.00);
    EXPECT_DOUBLE_EQ(TotalLinhaPreco(300, 300, false), 90000.00);
    EXPECT_DOUBLE_EQ(TotalLinhaPreco(1, 10, true), 0.67);
    // 1000 kg less 5 kg and 10 %, by 50 %: the weight discount comes off before the yield, as the
    // closing check of the order detail takes it
    EXPECT_DOUBLE_EQ(PesoLiquidoVivo(1000, 10, 50, 5), 447.5);
}

class PrecoNaJanela : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        // Changed prices need no reason unless a test asks for one.
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_MOTIVO_RECLASSIFICACAO = 0");
    }
    // Order 1003 opened from billing; acoes run on its lot's price rows.
    void Precos(const std::vector<std::string>& antes, std::function<void(TF_OrdemCompraDetalhe&, db::Query&)> acoes) {
        for (const auto& sql : antes) Sql(sql);
        Sql("COMMIT");
        pessoa.OnModal("F_OrdemCompraDetalhe", [acoes](ui::Form& f) {
            auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
            acoes(d, *d.Q_LoteAbatePreco);
            ui::Dispatch::Click(*d.B_Sair);
        });
        AbreOrdemFaturamento(1003, true);
        pessoa.Verify();
    }
    // Edits the current price row and posts it as the grid would.
    static void Grava(TF_OrdemCompraDetalhe& d, db::Query& q, const std::string& campo, const core::Variant& valor) {
        ui::Dispatch::Run(&d, [&] {
            q.Edit();
            q.FieldByName(campo).SetValue(valor);
            q.Post();
        });
    }
    double Coluna(const std::string& coluna) {
        return Numero("SELECT " + coluna + " FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2201");
    }
};

TEST_F(PrecoNaJanela, CarcassRowTotalsByArroba) {
    Precos({}, [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
        ui::Dispatch::Run(&d, [&] {
            q.Edit();
            q.FieldByName("PESO").SetAsFloat(300);
            q.FieldByName("PESO_LIQUIDO").SetAsFloat(300);
            q.FieldByName("VALOR_UNITARIO").SetAsFloat(300);
            q.Post();
        });
        EXPECT_DOUBLE_EQ(q.FieldByName("TOTAL").AsFloat(), 6000.00);
    });
    EXPECT_EQ(Coluna("PESO_LIQUIDO"), 300);
}

TEST_F(PrecoNaJanela, ReleasedLotCancelsTheEdit) {
    Precos({"UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = TRUNC(SYSDATE) WHERE ID_LOTE_ABATE = 2201"},
           [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
               pessoa.ExpectMessage("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o "
                                    "Faturamento. Por favor, verifique.");
               Grava(d, q, "VALOR_UNITARIO", core::Variant(305));
               EXPECT_EQ(q.State(), db::DataSetState::Browse);
               EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").AsFloat(), 300);
           });
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 300);
}

// The lot has 18 head; its settlement heads may go down, not above.
struct CasoCabecas {
    const char* nome;
    int cabecas;
    bool aceita;
};
class CabecasLote : public PrecoNaJanela, public ::testing::WithParamInterface<CasoCabecas> {};

TEST_P(CabecasLote, SettlementHeadStaysWithinTheLot) {
    Precos({}, [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
        if (!GetParam().aceita) pessoa.ExpectMessage("Quantidade maior que a permitida! ");
        Grava(d, q, "QUANTIDADE_ACERTO", core::Variant(GetParam().cabecas));
        EXPECT_EQ(q.State(), GetParam().aceita ? db::DataSetState::Browse : db::DataSetState::Edit);
        if (!GetParam().aceita) ui::Dispatch::Run(&d, [&] { q.Cancel(); });
    });
    EXPECT_EQ(Coluna("QUANTIDADE_ACERTO"), GetParam().aceita ? GetParam().cabecas : 18);
}

INSTANTIATE_TEST_SUITE_P(Limite, CabecasLote,
                         ::testing::Values(CasoCabecas{"Lowered", 17, true}, CasoCabecas{"Same", 18, true},
                                           CasoCabecas{"Raised", 19, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PrecoNaJanela, UnchangedRowSkipsTheHeadCount) {
    // Stored above the lot's head: only a change is held to the limit.
    Precos({"UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET QUANTIDADE_ACERTO = 25 WHERE ID_LOTE_ABATE_PRECO = 2201"},
           [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
               Grava(d, q, "QUANTIDADE_ACERTO", core::Variant(25));
               EXPECT_EQ(q.State(), db::DataSetState::Browse);
           });
}

TEST_F(PrecoNaJanela, NewInvoiceSpeciesBringsTheOrdersPriceOfThatSpecies) {
    Precos({"UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET ID_ESPECIE_GADO_NOTA = NULL, VALOR_UNITARIO = 0 "
            "WHERE ID_LOTE_ABATE_PRECO = 2201",
            "UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_ARROBA = 310 WHERE ID_ORDEM_COMPRA_GADO = 1003"},
           [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
               Grava(d, q, "ID_ESPECIE_GADO_NOTA", core::Variant(1));
               EXPECT_EQ(q.FieldByName("UNITARIO_CALCULADO").AsFloat(), 310);
           });
    EXPECT_EQ(Coluna("VALOR_UNITARIO_ORIGINAL"), 310);
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 310);
}

TEST_F(PrecoNaJanela, PriceAboveTheCalculatedOneMarksTheItemsUnlessReleased) {
    const std::string chaves =
        "UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, UTILIZA_LIBERACAO_PRECO = 1 "
        "WHERE CODIGO_EMPRESA = 1";
    const std::string itens =
        "SELECT COUNT(*) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1003 AND SITUACAO = 'A'";
    Precos({chaves, "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO VALUES (2290, 2201, 320)"},
           [&](TF_OrdemCompraDetalhe& d, db::Query& q) { Grava(d, q, "VALOR_UNITARIO", core::Variant(320)); });
    EXPECT_EQ(Numero(itens), 0);
    Precos({"DELETE FROM ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO"},
           [&](TF_OrdemCompraDetalhe& d, db::Query& q) { Grava(d, q, "VALOR_UNITARIO", core::Variant(321)); });
    EXPECT_EQ(Numero(itens), 1);
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 321);
}

// With reasons in use, a changed carcass price needs one: cancelled, the change is refused.
TEST_F(PrecoNaJanela, ChangedCarcassPriceAsksItsReason) {
    const std::string motivos =
        "UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_MOTIVO_RECLASSIFICACAO = 1 WHERE CODIGO_EMPRESA = 1";
    Precos({motivos}, [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
        pessoa.OnModal("F_OrdemCompraDetalheJustificativa", [](ui::Form& f) {
            ui::Dispatch::Click(*dynamic_cast<TF_OrdemCompraDetalheJustificativa&>(f).SpeedButton1);
        });
        pessoa.ExpectMessage("Para alterar o Valor unitário, é necessário informar a Justificativa! ");
        Grava(d, q, "VALOR_UNITARIO", core::Variant(305));
        EXPECT_EQ(q.State(), db::DataSetState::Edit);
        ui::Dispatch::Run(&d, [&] { q.Cancel(); });
    });
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 300);
    Precos({}, [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
        pessoa.OnModal("F_OrdemCompraDetalheJustificativa", [&](ui::Form& f) {
            auto& j = dynamic_cast<TF_OrdemCompraDetalheJustificativa&>(f);
            pessoa.ExpectMessage("É necessário informar a Justificativa! ");
            ui::Dispatch::Click(*j.SpeedButton2);
            EXPECT_TRUE(j.DBLookupComboBox1->SelectKey(core::Variant(2202)));
            ui::Dispatch::Click(*j.SpeedButton2);
        });
        Grava(d, q, "VALOR_UNITARIO", core::Variant(305));
        EXPECT_EQ(q.State(), db::DataSetState::Browse);
    });
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 305);
    EXPECT_EQ(Coluna("ID_MOTIVO_RECLASSIFICACAO"), 2202);
}

// A new lot only for an order neither received nor with a lot.
struct CasoNovoLote {
    const char* nome;
    double ordem;
    std::string aviso;  // "" when a lot may be launched
};
class NovoLote : public AmbienteOrdens, public ::testing::WithParamInterface<CasoNovoLote> {};

TEST_P(NovoLote, IsLaunchedOnlyForAnOrderWithoutReceivingOrLot) {
    const CasoNovoLote& c = GetParam();
    F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
    F_OrdemCompra->AbreSemMostrar("", 1);
    ASSERT_TRUE(F_OrdemCompra->MainTable->Locate("Número Ordem Compra", core::Variant(c.ordem)));
    ui::Owned<TF_OrdemCompraDetalhe> d(ui::Create<TF_OrdemCompraDetalhe>(&ModuleApplication()));
    if (!c.aviso.empty()) pessoa.ExpectMessage(c.aviso);
    EXPECT_EQ(d->LancarLoteAbatePreco(c.ordem), c.aviso.empty());
    pessoa.Verify();
}

INSTANTIATE_TEST_SUITE_P(
    Ordens, NovoLote,
    ::testing::Values(CasoNovoLote{"PendingWithoutLot", 1001, ""},
                      CasoNovoLote{"ScheduledLot", 1002,
                                   "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje incluir um "
                                   "novo lote, somente será possível após o Recebimento do Gado, através do programa "
                                   "\"Altera Escala do Abate\""},
                      CasoNovoLote{"Received", 1003,
                                   "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, faça "
                                   "através do programa \"Altera Escala do Abate\""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PrecoNaJanela, RowsAreNeverInsertedHere) {
    Precos({}, [&](TF_OrdemCompraDetalhe& d, db::Query& q) {
        ui::Dispatch::Run(&d, [&] { q.Append(); });
        EXPECT_EQ(q.State(), db::DataSetState::Browse);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = 2201"), 1);
}

}  // namespace
