// The billing list on the demo orders (which orders it lists and how each is coloured), the
// settlement list's refusals and the acceptance script run in the test process.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/FaturamentoPesquisa.h"
#include "purchase/orders/LoginFaturamento.h"
#include "platform/db/Connection.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class JanelasFaturamento : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
    }
    // "order:SITUACAO_OC" of each listed order in the billing range (order 2480 of the
    // closing demo has its own tests).
    std::string Listadas() {
        std::string r;
        db::Query& m = *Lista().MainTable;
        for (m.First(); !m.Eof(); m.Next()) {
            const double o = m.FieldByName("Número Ordem Compra").AsFloat();
            if (o < 2400 || o > 2479) continue;
            r += (r.empty() ? "" : " ") + m.FieldByName("Número Ordem Compra").AsString() + ":" +
                 m.FieldByName("SITUACAO_OC").AsString();
        }
        return r;
    }
    // "Novo Acerto" on order 2401's settlements, its item editor saved as it opens; prepara runs
    // on the settlements' window first.
    void NovoAcerto2401(const std::function<void(TF_FaturamentoDetalhe&)>& prepara) {
        ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
        pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
            auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
            prepara(d);
            pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) {
                ui::Dispatch::Click(*dynamic_cast<TF_ItemFaturamentoDetalhe&>(e).B_Grava);
            });
            ui::Dispatch::Click(*d.SpeedButton4);
            d.Close();
        });
        ui::Dispatch::Click(*Lista().B_Altera);
        pessoa.Verify();
    }
};

struct CasoLista {
    const char* nome;
    const char* preparo;
    double empresa;
    bool todos;
    int data;  // -1 no date
    bool recebidas;
    const char* listadas;
};

class ListaFaturamento : public JanelasFaturamento, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(ListaFaturamento, ListedOrders) {
    const CasoLista& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    CriteriosFaturamento k;
    k.empresa = c.empresa;
    k.inicio = k.fim = DataServidor().DateOf();
    k.data = c.data;
    if (!c.recebidas) k.situacoes[2] = "";
    Lista().CheckBox1->SetChecked(c.todos);
    Lista().Pesquisa(k);
    EXPECT_EQ(Listadas(), c.listadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ListaFaturamento,
    ::testing::Values(
        CasoLista{"ReceivedToday", "", 1, false, 1, true, "2401:C 2402:C"},
        CasoLista{"AllIncludesTheOrderWithoutProducerInvoices", "", 1, true, 1, true, "2401:C 2402:C 2403:R"},
        CasoLista{"OtherCompany", "", 2, false, 1, true, "2404:C 2405:C"},
        CasoLista{"OrderWithoutLotNeverListed",
                  "DELETE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 2402", 1, true, 1, true,
                  "2401:C 2403:R"},
        CasoLista{"OrderNotReleasedForBilling",
                  "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_LIBERACAO_FAT = NULL WHERE ID_ORDEM_COMPRA_GADO = 2401",
                  1, false, 1, true, "2402:C"},
        CasoLista{"SlaughteredAnotherDay",
                  "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) - 5 WHERE ID_ORDEM_COMPRA_GADO = 2401",
                  1, false, 1, true, "2402:C"},
        CasoLista{"WithoutDateAnyDay",
                  "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_ABATE = TRUNC(SYSDATE) - 5 WHERE ID_ORDEM_COMPRA_GADO = 2401",
                  1, false, -1, true, "2401:C 2402:C"},
        CasoLista{"NoSituationListsNothing", "", 1, true, 1, false, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelasFaturamento, SettlementTotalCountsItsFunruralAndFunds) {
    auto c = NovoAcerto(2450, 2401, 2201);
    faturamento::AdicionaLote(c, 2401);
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    EXPECT_DOUBLE_EQ(Lista().MainTable->FieldByName("Valor Total Acerto").AsFloat(), 90000.00);
}

// The list adds each settlement's Funrural without reading a missing one as zero, so a demo
// settlement with lots and no Funrural would show its order's total as 0,00.
TEST_F(JanelasFaturamento, EveryDemoSettlementWithLotsCarriesItsFunrural) {
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO AC WHERE NVL(AC.CANCELADO, 0) = 0 AND AC.VALOR_FUNRURAL IS NULL AND EXISTS "
                    "(SELECT 1 FROM ORVEX_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = AC.ID_ACERTO)"),
              0);
    EXPECT_DOUBLE_EQ(Valor("SELECT SUM(VALOR_BRUTO + VALOR_FUNRURAL) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2480 "
                           "AND ID_ACERTO IN (2480, 2481)")
                         .AsFloat(),
                     2 * (32400.00 + 486.00));
}

struct CasoCor {
    const char* nome;
    double ordens, liquido, lotes, impressa, cancelada;
    CorFaturamento cor;
};

class CorLinha : public ::testing::TestWithParam<CasoCor> {};

TEST_P(CorLinha, FirstConditionThatHoldsDecides) {
    const auto& c = GetParam();
    EXPECT_EQ(CorLinhaFaturamento(c.ordens, c.liquido, c.lotes, c.impressa, c.cancelada), c.cor);
}

INSTANTIATE_TEST_SUITE_P(
    Legenda, CorLinha,
    ::testing::Values(CasoCor{"NoSettlement", 0, 0, 0, 0, 0, CorFaturamento::Pendente},
                      CasoCor{"SettlementsWithoutValueOrLots", 2, 0, 0, 2, 0, CorFaturamento::Pendente},
                      CasoCor{"PrintedAndCancelled", 2, 100, 2, 1, 1, CorFaturamento::Impressa},
                      CasoCor{"BothCancelled", 2, 100, 2, 0, 2, CorFaturamento::Cancelada},
                      CasoCor{"AllPrinted", 2, 100, 2, 2, 0, CorFaturamento::Impressa},
                      CasoCor{"NeitherPrintedNorCancelled", 2, 100, 2, 0, 0, CorFaturamento::Faturada}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelasFaturamento, ClosedSettlementIsNotDeleted) {
    NovoAcerto(2450, 2401, 2201);
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1, SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        d.edtCategoriaEntrada->SetText("14");
        pessoa.ExpectMessage("Exclusão não permitida! Nota já impressa!");
        ui::Dispatch::Click(*d.SpeedButton6);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450"), 1);
}

TEST_F(JanelasFaturamento, CategoryWithoutPrintingRefusesANewSettlement) {
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        d.edtCategoriaEntrada->SetText("15");
        pessoa.ExpectMessageContaining("A opção Imprime Nota deve estar Marcada.");
        ui::Dispatch::Click(*d.SpeedButton4);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401"), 0);
}

TEST_F(JanelasFaturamento, SettlementDatedBeforeIssuedInvoicesIsNotKept) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, DATA_EMISSAO) "
        "VALUES (2490, 1, 'F', TRUNC(SYSDATE))");
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    const core::DateTime ontem = DataServidor().DateOf() - 1;
    int lotes = -1;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        d.edtCategoriaEntrada->SetText("14");
        d.cxDateEdit1->SetDate(ontem);
        const std::string recusa = "Data de Faturamento não permitida!  Já existem notas emitidas com data superior a " +
                                   core::text::DateToStr(ontem) + "!";
        // the post of the lot the new settlement takes by itself is refused, and so is the save
        pessoa.ExpectMessage(recusa);
        pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) {
            lotes = dynamic_cast<TF_ItemFaturamentoDetalhe&>(e).Q_LotesAbatidos->RecordCount();
            pessoa.ExpectMessage(recusa);
            ui::Dispatch::Click(*dynamic_cast<TF_ItemFaturamentoDetalhe&>(e).B_Grava);
            e.Close();
        });
        ui::Dispatch::Click(*d.SpeedButton4);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_EQ(lotes, 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401").AsFloat(), 0);
}

struct CasoAtalhos {
    const char* nome;
    bool pelaPesquisa;  // Ctrl+Shift+F1 of the search window, else the list's shortcut
    const char* senha;  // nullptr: no login may be asked
    bool mostra;
};

class AtalhosFaturamento : public JanelasFaturamento, public ::testing::WithParamInterface<CasoAtalhos> {
protected:
    void SetUp() override {
        JanelasFaturamento::SetUp();
        PermiteLoginSupervisor();
    }
};

TEST_P(AtalhosFaturamento, ShownAfterASupervisorsLoginOrFromTheSearchWindow) {
    const CasoAtalhos& c = GetParam();
    Lista();
    if (c.senha) RespondeLogin(c.senha);
    // the list's key is its company's FUNCAO (demo company 1: Ctrl+Shift+F12)
    if (c.pelaPesquisa) {
        ui::Dispatch::Click(*Lista().B_Pesquisa_Principal);
        ui::Dispatch::Key(*F_FaturamentoPesquisa, ui::VK_F1, ui::ssCtrl | ui::ssShift);
    } else {
        ui::Dispatch::Key(Lista(), ui::VK_F12, ui::ssCtrl | ui::ssShift);
    }
    pessoa.Verify();
    EXPECT_EQ(F_FaturamentoEntradaAtalhos->Visible(), c.mostra);
}

INSTANTIATE_TEST_SUITE_P(Casos, AtalhosFaturamento,
                         ::testing::Values(CasoAtalhos{"ListRightPassword", false, "fatura", true},
                                           CasoAtalhos{"ListWrongPassword", false, "FATURA", false},
                                           // nothing unsafe behind them: the search window asks no login
                                           CasoAtalhos{"SearchWindowAsksNoLogin", true, nullptr, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelasFaturamento, RateButtonGoesOffWhenTheSettlementListCloses) {
    AcertoComLote();
    Lista().PesquisaPadrao();
    ASSERT_TRUE(Lista().MainTable->Locate("Número Ordem Compra", core::Variant(2401.0)));
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        pessoa.OnModal("F_ItemFaturamentoDetalhe", [&](ui::Form& e) { e.Close(); });
        ui::Dispatch::Click(*d.SpeedButton5);
        EXPECT_TRUE(F_FaturamentoEntradaAtalhos->SpeedButton4->Enabled());
        F_FaturamentoEntradaAtalhos->Show();
        pessoa.ExpectMessage("Alíquota Desconto: 1,5");
        ui::Dispatch::Click(*F_FaturamentoEntradaAtalhos->SpeedButton4);
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_FALSE(F_FaturamentoEntradaAtalhos->SpeedButton4->Enabled());
    EXPECT_FALSE(F_FaturamentoEntradaAtalhos->SpeedButton2->Enabled());
}

// The window proposes the company's term-purchase category; a new settlement takes it as it is.
TEST_F(JanelasFaturamento, TheProposedCategoryIsAcceptedByANewSettlement) {
    Lista().PesquisaPadrao();
    NovoAcerto2401([](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.edtCategoriaEntrada->Text(), "10");
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "Compra de gado a prazo");
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401 AND SEQUENCIAL_CATEGORIA_ENTRADA = 10"), 1);
}

TEST_F(JanelasFaturamento, TwoPointThreeBoxGivesANewSettlementItsRate) {
    Lista().PesquisaPadrao();
    F_FaturamentoEntradaAtalhos->CheckBox1->SetChecked(true);
    NovoAcerto2401([](TF_FaturamentoDetalhe& d) { d.edtCategoriaEntrada->SetText("14"); });
    EXPECT_EQ(Valor("SELECT VALOR_FUNRURAL FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2401").AsFloat(), 2070);
}

TEST_F(JanelasFaturamento, AcceptanceScriptSavesTheSettlementAndItsLot) {
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, VALOR, "
        "DEDUZ_ACERTO_FINAL) VALUES (2401, 2401, 5000, 0)");
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "NovoAcertoOrdem2401.script",
                                                         [&](ui::ScriptInteraction& s) { s.Shown(Lista()); });
    EXPECT_EQ(saida, "message: Atenção!: Atenção! Existem adiantamentos pendentes que não foram incluídos no acerto. "
                     "Deseja continuar? -> Yes\n");
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE L WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND L.ID_ACERTO = A.ID_ACERTO AND L.ID_LOTE_ABATE = 2401 AND A.VALOR_BRUTO = 88650"),
              1);
    EXPECT_EQ(Conta("ORVEX_PEC.LOG_ADIANTAMENTO G, ORVEX_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = 2401 "
                    "AND G.ID_ACERTO = A.ID_ACERTO AND G.JUSTIFICATIVA = 'Adiantamento deduzido no segundo acerto'"),
              1);
    // the save made the invoice, its item, the two payment lines and a title for each
    const std::string daNota = " WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO "
                               "WHERE ID_ORDEM_COMPRA_GADO = 2401)";
    EXPECT_EQ(Conta("ORVEX_MAT.NOTA_ENTRADA" + daNota + " AND VALOR_TOTAL = 88650"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ITEM_ESPECIE_NOTA" + daNota), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO" + daNota), 2);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR" + daNota + " AND ID_ACERTO_FORMA_PAGAMENTO IS NOT NULL"), 2);
}

}  // namespace
