// The day's slaughter schedule opened from an order's lot tab: the lots of the day and line in
// sequence with their pens and heads, a lot added at the day's next sequence, a lot without
// pens deleted, moves of the selected lot, and the arrows locked once the day's slaughter began.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/OrdemCompraAlteraEscalaAbate.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class AlteraEscalaAbateJanela : public AmbienteOrdens {
protected:
    // Order 2260's day brought into the beef line's list, two days ahead.
    void SetUp() override {
        AmbienteOrdens::SetUp();
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_LINHA_PRODUCAO = 1, DATA_ABATE = TRUNC(SYSDATE) + 2 "
            "WHERE ID_ORDEM_COMPRA_GADO = 2260");
        Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA = TRUNC(SYSDATE) + 2 WHERE ID_ORDEM_COMPRA_GADO = 2260");
        Sql("COMMIT");
    }
    void Fechamento(int valor) {
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET FECHAMENTO_ESCALA_ABATE = " + std::to_string(valor) +
            " WHERE CODIGO_EMPRESA = 1");
        Sql("COMMIT");
    }
    // The schedule window opened from the detail of the order.
    void NaEscala(double ordem, const std::function<void(TF_OrdemCompraAlteraEscalaAbate&)>& acoes) {
        ListaNaOrdem(ordem);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
            bool aberta = false;
            pessoa.OnModal("F_OrdemCompraAlteraEscalaAbate", [&](ui::Form& f) {
                aberta = true;
                acoes(dynamic_cast<TF_OrdemCompraAlteraEscalaAbate&>(f));
                ui::Dispatch::Click(*dynamic_cast<TF_OrdemCompraAlteraEscalaAbate&>(f).B_Sair);
            });
            ui::Dispatch::Run(&d, [&] { d.PageControl2->SelectTab(d.TabSheet12); });
            ASSERT_TRUE(ui::Dispatch::Click(*d.SpeedButton39));
            EXPECT_TRUE(aberta);
        });
    }
    // "lot:sequence" of the window's rows, in their order.
    static std::string Lotes(TF_OrdemCompraAlteraEscalaAbate& w) {
        std::string s;
        db::Query& q = *w.MainTable;
        const core::Variant atual = q.FieldByName("ID_LOTE_ABATE").Value();
        for (q.First(); !q.Eof(); q.Next())
            s += (s.empty() ? "" : " ") + q.FieldByName("ID_LOTE_ABATE").AsString() + ":" +
                 q.FieldByName("SEQUENCIA").AsString();
        q.Locate("ID_LOTE_ABATE", atual);
        return s;
    }
    static void Seleciona(TF_OrdemCompraAlteraEscalaAbate& w, double lote) {
        ui::Dispatch::Run(&w, [&] { ASSERT_TRUE(w.MainTable->Locate("ID_LOTE_ABATE", core::Variant(lote))); });
    }
};

TEST_F(AlteraEscalaAbateJanela, TheDayOfTheLotListsItsLotsWithPensHeadsAndTotals) {
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        EXPECT_EQ(Lotes(w), "2260:1 2261:2");
        EXPECT_FALSE(w.DBLookupComboBox1->Enabled());
        EXPECT_FALSE(w.AdrockDateTimeEdit1->Enabled());
        EXPECT_EQ(w.DBLookupComboBox1->KeyValue().AsFloat(), 1);
        EXPECT_EQ(w.AdrockDateTimeEdit1->Date().Value(),
                  Valor("SELECT TRUNC(SYSDATE) + 2 FROM DUAL").AsDateTime().Value());
        db::Query& q = *w.MainTable;
        Seleciona(w, 2260);
        EXPECT_EQ(q.FieldByName("CURRAL").AsString(), "12");
        EXPECT_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 8);
        EXPECT_EQ(q.FieldByName("QUANTIDADE_BOI").AsFloat(), 8);
        EXPECT_EQ(q.FieldByName("PECUARISTA").AsString(),
                  Valor("SELECT NOME FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = 2202").AsString());
        EXPECT_EQ(q.FieldByName("OBSERVACAO_RECEBIMENTO").AsString(), "Chegada à noite");
        Seleciona(w, 2261);
        // no head penned yet: the order's items stand in for the forecast
        EXPECT_TRUE(q.FieldByName("QUANTIDADE").IsNull());
        EXPECT_EQ(q.FieldByName("QUANTIDADE_PREVISTA").AsFloat(), 12);
        EXPECT_EQ(q.FieldByName("QUANTIDADE_PREVISTA_TOTAL").AsFloat(), 20);
        EXPECT_EQ(w.Q_Total->FieldByName("TOTAL_BOI").AsFloat(), 8);
        EXPECT_EQ(w.Q_Total->FieldByName("TOTAL_VACA").AsFloat(), 0);
        EXPECT_EQ(w.Q_Total->FieldByName("TOTAL_GERAL").AsFloat(), 8);
    });
}

TEST_F(AlteraEscalaAbateJanela, ALotWithPensStaysAndOneWithoutGoesWithoutAQuestion) {
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        Seleciona(w, 2260);
        pessoa.ExpectMessage("O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais");
        ui::Dispatch::Click(*w.B_Exclui);
        pessoa.Verify();
        Seleciona(w, 2261);
        ui::Dispatch::Click(*w.B_Exclui);
        EXPECT_EQ(Lotes(w), "2260:1");
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 2260").AsFloat(), 1);
}

TEST_F(AlteraEscalaAbateJanela, TheArrowsMoveTheSelectedLotAndKeepItSelected) {
    Fechamento(0);
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        Seleciona(w, 2261);
        ASSERT_TRUE(w.SpeedButton3->Enabled());
        ui::Dispatch::Click(*w.SpeedButton3);
        EXPECT_EQ(Lotes(w), "2261:1 2260:2");
        EXPECT_EQ(w.MainTable->FieldByName("ID_LOTE_ABATE").AsFloat(), 2261);
        ui::Dispatch::Click(*w.SpeedButton1);
        EXPECT_EQ(Lotes(w), "2260:1 2261:2");
    });
}

struct CasoSetas {
    const char* nome;
    int fechamento;
    bool carcaca;
    bool setas;
};

class SetasDaEscala : public AlteraEscalaAbateJanela, public ::testing::WithParamInterface<CasoSetas> {};

TEST_P(SetasDaEscala, FollowTheCompanysClosingAndTheDaysWeighings) {
    const CasoSetas& c = GetParam();
    Fechamento(c.fechamento);
    if (c.carcaca) {
        Sql("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, SEQUENCIA, PESO, PESO1, PESO2) "
            "VALUES (2260, 2261, 1, 300, 150, 150)");
        Sql("COMMIT");
    }
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        for (double lote : {2260.0, 2261.0}) {
            Seleciona(w, lote);
            EXPECT_EQ(w.SpeedButton3->Enabled(), c.setas);
            EXPECT_EQ(w.SpeedButton1->Enabled(), c.setas);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, SetasDaEscala,
                         ::testing::Values(CasoSetas{"ClosingWithAWeighedCarcass", 1, true, false},
                                           CasoSetas{"ClosingBeforeSlaughter", 1, false, true},
                                           CasoSetas{"NoClosingWithAWeighedCarcass", 0, true, true}),
                         [](const ::testing::TestParamInfo<CasoSetas>& i) { return std::string(i.param.nome); });

TEST_F(AlteraEscalaAbateJanela, AnOrderWithoutLotAddsOneAtTheDaysNextSequence) {
    // a lot of another order of the line already holds sequence 4 on order 1001's slaughter day
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SEQUENCIA, DATA) "
        "VALUES (2262, 1002, 4, TRUNC(SYSDATE) + 1)");
    Sql("COMMIT");
    NaEscala(1001, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        // no lot of its own: the order's slaughter date
        EXPECT_EQ(w.AdrockDateTimeEdit1->Date().Value(),
                  Valor("SELECT TRUNC(SYSDATE) + 1 FROM DUAL").AsDateTime().Value());
        EXPECT_EQ(Lotes(w), "2262:4");
        ui::Dispatch::Click(*w.B_Novo);
        EXPECT_EQ(w.MainTable->RecordCount(), 2);
    });
    EXPECT_EQ(Valor("SELECT SEQUENCIA FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 1001").AsFloat(), 5);
}

TEST_F(AlteraEscalaAbateJanela, AReceivedOrderAddsNoLotHere) {
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        pessoa.ExpectMessageContaining("Esta Ordem de Compra já foi recebida.");
        ui::Dispatch::Click(*w.B_Novo);
        pessoa.Verify();
        EXPECT_EQ(Lotes(w), "2260:1 2261:2");
    });
}

}  // namespace

namespace {

// Where INAC's schema is installed, a day exported to it is only looked at; a day not
// exported opens its buttons and, even without a lot, its arrows.
class EscalaComInac : public AlteraEscalaAbateJanela {
protected:
    void SetUp() override {
        AlteraEscalaAbateJanela::SetUp();
        Dono("CREATE USER INAC IDENTIFIED BY Inac2026");
    }
};

TEST_F(EscalaComInac, AnExportedDayIsReadOnly) {
    Dono("INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA (DATA_ABATE, CODIGO_EMPRESA) VALUES (TRUNC(SYSDATE) + 2, 1)");
    Dono("COMMIT");
    NaEscala(2260, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{w.B_Novo, w.B_Exclui, w.SpeedButton1, w.SpeedButton3})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        for (ui::MenuItem* m : {w.Novo1, w.Altera1, w.Exclui1}) EXPECT_FALSE(m->Enabled()) << m->Name();
    });
}

TEST_F(EscalaComInac, ADayNotExportedWithoutLotsStillOffersTheArrows) {
    Fechamento(0);
    NaEscala(1001, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        EXPECT_TRUE(w.MainTable->IsEmpty());
        EXPECT_TRUE(w.B_Novo->Enabled());
        EXPECT_TRUE(w.SpeedButton1->Enabled());
        EXPECT_TRUE(w.SpeedButton3->Enabled());
    });
}

TEST_F(AlteraEscalaAbateJanela, WithoutInacAnEmptyDayKeepsTheArrowsOff) {
    Fechamento(0);
    NaEscala(1001, [&](TF_OrdemCompraAlteraEscalaAbate& w) {
        EXPECT_TRUE(w.MainTable->IsEmpty());
        EXPECT_FALSE(w.SpeedButton1->Enabled());
        EXPECT_FALSE(w.SpeedButton3->Enabled());
    });
}

}  // namespace
