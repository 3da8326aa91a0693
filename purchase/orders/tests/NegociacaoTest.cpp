// The negotiation page of the order detail window: the real yield of a lot's live-weight
// deal, the saving of a lot's farm weight and negotiated yield, the futures-market state,
// the check of closed lots before the items change and the lock of the negotiation data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/PrecoLote.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace negociacao_test {

struct CasoRendimento {
    const char* nome;
    double pesoFazenda, descontoQuilos, pesoAbate;
    double liquido, rendimento;
};

class Rendimento : public ::testing::TestWithParam<CasoRendimento> {};

TEST_P(Rendimento, NetFarmWeightAndRealYield) {
    const CasoRendimento& c = GetParam();
    const RendimentoLote r = CalculaRendimentoLote(c.pesoFazenda, c.descontoQuilos, c.pesoAbate);
    EXPECT_DOUBLE_EQ(r.pesoFazendaLiquido, c.liquido);
    EXPECT_DOUBLE_EQ(r.rendimento, c.rendimento);
}

INSTANTIATE_TEST_SUITE_P(
    Lote, Rendimento,
    ::testing::Values(CasoRendimento{"SlaughterOverNetFarmWeight", 1130, 30, 572, 1100, 52},
                      CasoRendimento{"YieldToCents", 1000, 0, 523.456, 1000, 52.35},
                      CasoRendimento{"NoFarmWeightNoNetNoYield", 0, 30, 500, 0, 0},
                      CasoRendimento{"NotSlaughteredYet", 1000, 10, 0, 990, 0},
                      CasoRendimento{"DiscountEatingTheFarmWeight", 30, 30, 500, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// 09:00 of the day the demo was built: its orders lie around it.
const core::DateTime kHoje(std::floor(core::Clock::Now().Value()) + 0.375);

class Negociacao : public AmbienteOrdens {
protected:
    // The detail window on the order, as the list's "Altera" opens it; acoes drive it and
    // the window is left dropping the row's edits.
    void NoDetalhe(double ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) {
        ListaNaOrdem(ordem);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, acoes);
    }
    // A live-weight price row of lot 2202 at a yield of 50%, which the lot's rebuild moves to
    // the lot's yield.
    void LinhaVivaDesatualizada() {
        Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, PESO, "
            "DESCONTO, DESCONTO_PESO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, TIPO_PESO) "
            "VALUES (2295, 2202, 1, 2, 1000, 10, 20, 50, 440, 'V')");
        Sql("COMMIT");
    }
    // The clerk turns to the lots' live-weight page and asks to change the deal.
    static void AlteraNegociacao(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.PageControl1->SelectTab(d.TabPesoVivoLote); });
        ASSERT_TRUE(ui::Dispatch::Click(*d.bNegociacaoPesoVivoLote));
        EXPECT_EQ(d.Q_LoteAbateNegociacao->State(), db::DataSetState::Edit);
    }
    // Types the value into the lot's cell of the live-weight grid.
    static void Digita(TF_OrdemCompraDetalhe& d, const char* campo, double valor) {
        ui::cxGridDBBandedTableView& v = *d.cxGrid6DBBandedTableView1;
        ui::Dispatch::Run(&d, [&] {
            ASSERT_TRUE(v.EditValue(1, *v.GetColumnByFieldName(campo), core::Variant(valor))) << campo;
        });
    }
    static void Grava(TF_OrdemCompraDetalhe& d) {
        ui::Dispatch::Run(&d, [&] { d.Q_LoteAbateNegociacao->Post(); });
    }
    double Lote(const char* coluna) {
        return Numero(std::string("SELECT ") + coluna + " FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2202");
    }
    double PesoLiquidoDaLinha() {
        return Numero("SELECT PESO_LIQUIDO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = 2295");
    }

    core::ScopedClock relogio{kHoje};
};

TEST_F(Negociacao, LotPageShowsTheDemoLotsFarmWeightSlaughterAndRealYield) {
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.TabPesoVivoLote->TabVisible());
        EXPECT_FALSE(d.TabPesoVivo->TabVisible());
        db::Query& q = *d.Q_LoteAbateNegociacao;
        ASSERT_TRUE(q.Active());
        // The weighing's demo lots hang on this order too.
        ASSERT_TRUE(q.Locate("ID_LOTE_ABATE", core::Variant(2202LL)));
        EXPECT_EQ(q.FieldByName("PESO_FAZENDA").AsFloat(), 1130);
        EXPECT_EQ(q.FieldByName("DESCONTO_QUILOS").AsFloat(), 30);
        EXPECT_EQ(q.FieldByName("PESO_FAZENDA_LIQUIDO").AsFloat(), 1100);
        EXPECT_EQ(q.FieldByName("PESO_ABATE").AsFloat(), 146 + 144 + 140 + 142);
        EXPECT_EQ(q.FieldByName("RENDIMENTO").AsFloat(), 52);
        EXPECT_EQ(q.FieldByName("PESO_FAZENDA").DisplayText(), "1.130,00");
        // The grid stands under its three bands.
        ui::cxGridDBBandedTableView& v = *d.cxGrid6DBBandedTableView1;
        ASSERT_EQ(v.BandCount(), 3);
        EXPECT_EQ(v.Bands(2).Caption, "Rendimento (%)");
        ASSERT_EQ(v.BandColumns(2).size(), 2u);
        EXPECT_EQ(v.BandColumns(2)[0]->Caption(), "Negociado");
        EXPECT_EQ(v.BandColumns(2)[1]->Caption(), "Real");
    });
}

struct CasoGravacao {
    const char* nome;
    const char* campo;  // nullptr: the row is put in editing and left as it was
    double valor;
    double pesoFazenda, rendimentoNegociado;  // as stored afterwards
    double pesoLiquidoLinha;                  // the live price row after the save
    double rendimentoReal;                    // shown in the row
};

class GravacaoNegociacao : public Negociacao, public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(GravacaoNegociacao, RowIsWrittenAndItsPricesRebuiltOnlyWhenChanged) {
    const CasoGravacao& c = GetParam();
    LinhaVivaDesatualizada();
    double real = -1;
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        AlteraNegociacao(d);
        if (c.campo) Digita(d, c.campo, c.valor);
        Grava(d);
        EXPECT_EQ(d.Q_LoteAbateNegociacao->State(), db::DataSetState::Browse);
        real = d.Q_LoteAbateNegociacao->FieldByName("RENDIMENTO").AsFloat();
    });
    EXPECT_EQ(Lote("PESO_FAZENDA"), c.pesoFazenda);
    EXPECT_EQ(Lote("RENDIMENTO_NEGOCIADO"), c.rendimentoNegociado);
    EXPECT_DOUBLE_EQ(PesoLiquidoDaLinha(), c.pesoLiquidoLinha);
    EXPECT_DOUBLE_EQ(real, c.rendimentoReal);
}

// The live row: 1000 kg less 20 kg and less 10%, by the lot's yield.
INSTANTIATE_TEST_SUITE_P(
    Lote, GravacaoNegociacao,
    ::testing::Values(CasoGravacao{"UnchangedRowIsNotWritten", nullptr, 0, 1130, 52, 440, 52},
                      CasoGravacao{"FarmWeightRecomputesTheRealYield", "PESO_FAZENDA", 1330, 1330, 52, 457.6, 44},
                      CasoGravacao{"NegotiatedYieldAloneIsWritten", "RENDIMENTO_NEGOCIADO", 60, 1130, 60, 528, 52},
                      CasoGravacao{"NoFarmWeightNoYield", "PESO_FAZENDA", 0, 0, 52, 457.6, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Negociacao, ReleasedLotKeepsItsDealAndTheRowStaysInEditing) {
    LinhaVivaDesatualizada();
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = SYSDATE WHERE ID_LOTE_ABATE = 2202");
    Sql("COMMIT");
    NoDetalhe(1002, [&](TF_OrdemCompraDetalhe& d) {
        AlteraNegociacao(d);
        Digita(d, "PESO_FAZENDA", 2000);
        pessoa.ExpectMessage("Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o "
                             "Lote Liberado para Faturamento!",
                             ui::mrOk);
        Grava(d);
        EXPECT_EQ(d.Q_LoteAbateNegociacao->State(), db::DataSetState::Edit);
        ui::Dispatch::Run(&d, [&] { d.Q_LoteAbateNegociacao->Cancel(); });
    });
    EXPECT_EQ(Lote("PESO_FAZENDA"), 1130);
    EXPECT_EQ(PesoLiquidoDaLinha(), 440);
}

TEST_F(Negociacao, FuturesDealStartsPendingAndUntickingClearsItsAnswer) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& o = *F_OrdemCompra->MainTable;
        ASSERT_TRUE(d.gbNegociacaoMercadoFuturo->Visible());
        EXPECT_FALSE(d.txtDescricaoSituacaoMercadoFuturo->Visible());
        ui::Dispatch::Click(*d.ckbNegociacaoMercadoFuturo);
        ui::Dispatch::Focus(*d.DBEdit4);  // the box writes its field as it loses the focus
        EXPECT_EQ(o.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger(), 1);
        EXPECT_EQ(o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "P");
        EXPECT_EQ(o.FieldByName("DESCR_SIT_NEGOCIACAO_M_FUTURO").AsString(), "Pendente");
        EXPECT_TRUE(d.txtDescricaoSituacaoMercadoFuturo->Visible());
        EXPECT_TRUE(d.edtJustificativaMercadoFuturo->ReadOnly());
        EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->GetColor(), static_cast<ui::Color>(0x0093F4FF));
        // A refusal arrived meanwhile: unticking drops it with the state.
        ui::Dispatch::Run(&d, [&] {
            o.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString("R");
            o.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").SetAsString("Preço abaixo do mercado");
        });
        ui::Dispatch::Click(*d.ckbNegociacaoMercadoFuturo);
        ui::Dispatch::Focus(*d.DBEdit4);
        EXPECT_EQ(o.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger(), 0);
        for (const char* campo : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                                  "DESCR_SIT_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"})
            EXPECT_TRUE(o.FieldByName(campo).IsNull()) << campo;
        EXPECT_FALSE(d.edtJustificativaMercadoFuturo->Visible());
    });
}

TEST_F(Negociacao, RefusedFuturesDealIsShownRose) {
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET NEGOCIACAO_MERCADO_FUTURO = 1, SITUACAO_NEGOCIACAO_M_FUTURO = 'R', "
        "JUSTIFICA_RECUSA_NEGOCIACAO = 'Prazo curto' WHERE ID_ORDEM_COMPRA_GADO = 1001");
    Sql("COMMIT");
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.edtJustificativaMercadoFuturo->Visible());
        EXPECT_EQ(d.edtJustificativaMercadoFuturo->Text(), "Prazo curto");
        EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->GetColor(), static_cast<ui::Color>(0x007671BD));
        EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "R");
    });
}

struct CasoEncerrado {
    const char* nome;
    int validar;     // VALIDAR_ESPECIE_NEGOCIADA_OC of the plant
    double ordem;
    bool aceito;
};

class LoteEncerrado : public Negociacao, public ::testing::WithParamInterface<CasoEncerrado> {};

TEST_P(LoteEncerrado, ItemsOfANegotiatedOrderWaitForNoClosedLot) {
    const CasoEncerrado& c = GetParam();
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET VALIDAR_ESPECIE_NEGOCIADA_OC = " + std::to_string(c.validar) +
        " WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    NoDetalhe(c.ordem, [&](TF_OrdemCompraDetalhe& d) {
        if (!c.aceito) pessoa.ExpectMessage("Atenção!! O Lote já foi encerrado.", ui::mrOk);
        bool aceito = false;
        ui::Dispatch::Run(&d, [&] { aceito = d.validarLoteEncerradoComNegociacaoOC(); });
        EXPECT_EQ(aceito, c.aceito);
    });
}

// Order 1003's lot was closed by FATURISTA; order 1001 has no lot.
INSTANTIATE_TEST_SUITE_P(Itens, LoteEncerrado,
                         ::testing::Values(CasoEncerrado{"PlantDoesNotCheck", 0, 1003, true},
                                           CasoEncerrado{"ClosedLotRefuses", 1, 1003, false},
                                           CasoEncerrado{"NoLotAccepts", 1, 1001, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Negociacao, LockingTheNegotiationDisablesItsFieldsAndGreysTheLookups) {
    NoDetalhe(1001, [&](TF_OrdemCompraDetalhe& d) {
        d.liberaDadosNegociacao(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{d.DBEdit1, d.SpeedButton12, d.DBEdit4, d.b_moeda,
                                                                 d.DBDateEdit2, d.cxDBRadioGroupNegociacao,
                                                                 d.SpeedButton15, d.DBEdtPesoOrigem})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_EQ(d.DBEdit1->GetColor(), ui::clMenu);
        EXPECT_EQ(d.DBEdtPesoOrigem->GetColor(), ui::clBtnFace);
        // The seller and farm follow the slaughter schedule, not the lot: 1001 has none.
        EXPECT_TRUE(d.DBEdit2->Enabled());
        d.liberaDadosNegociacao(true);
        for (ui::Control* c : std::initializer_list<ui::Control*>{d.DBEdit1, d.DBEdit4, d.DBDateEdit2,
                                                                 d.DBEdtRendimentoNegociado})
            EXPECT_TRUE(c->Enabled()) << c->Name();
        EXPECT_EQ(d.DBEdit1->GetColor(), ui::clWindow);
    });
}

class LiberacaoTrava : public Negociacao, public ::testing::WithParamInterface<bool> {};

TEST_P(LiberacaoTrava, NegotiationOfAnOrderFollowsTheReleaseOfItsLot) {
    const bool liberado = GetParam();
    if (liberado) {
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = SYSDATE WHERE ID_LOTE_ABATE = 2201");
        Sql("COMMIT");
    }
    NoDetalhe(1003, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.DBEdit4->Enabled(), !liberado);
        EXPECT_EQ(d.DBEdtPesoOrigem->Enabled(), !liberado);
        EXPECT_EQ(d.SpeedButton1->Enabled(), !liberado);  // prices of a released lot stay
    });
}

INSTANTIATE_TEST_SUITE_P(Lote, LiberacaoTrava, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Released" : "NotReleased"); });

}  // namespace
