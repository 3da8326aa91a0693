// The discount windows of an order: the insertion window copies the company's rows the
// filters pick (0 for any) after the count question, and the row editor changes a copy's
// percentage with its date and user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/orders/TabelaDescontoDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"
#include "purchase/orders/tests/EscolheNaPesquisa.h"

namespace {

class TabelaDescontoJanelas : public AmbienteOrdens {
protected:
    void SetUp() override {
        AmbienteOrdens::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTROLE_DESCONTO = 1 WHERE CODIGO_EMPRESA = 1");
        // order 1001 already holds the Boi row of typification 1
        Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, "
            "ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO, DATA_CRIACAO, USUARIO_CRIACAO) "
            "VALUES (2260, 2201, 1001, 5, DATE '2026-01-10', 'COMPRADOR')");
        Sql("COMMIT");
    }
    std::string Copias() {
        std::string s;
        auto rs = Sql("SELECT ID_TABELA_DESCONTO || ':' || PERCENTUAL_DESCONTO FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO "
                      "WHERE ID_ORDEM_COMPRA_GADO = 1001 ORDER BY ID_TABELA_DESCONTO");
        for (const auto& linha : rs.rows) s += (s.empty() ? "" : " ") + linha[0].AsString();
        return s;
    }
    // The insertion window opened from the tab of order 1001's detail.
    void NaInsercao(const std::function<void(TF_OrdemCompraDetalheInsereTabelaDesconto&)>& acoes,
                    const std::function<void(TF_OrdemCompraDetalhe&)>& depois = {}) {
        ListaNaOrdem(1001);
        if (HasFatalFailure()) return;
        NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
            pessoa.OnModal("F_OrdemCompraDetalheInsereTabelaDesconto", [&](ui::Form& f) {
                auto& w = dynamic_cast<TF_OrdemCompraDetalheInsereTabelaDesconto&>(f);
                acoes(w);
                if (w.GetModalResult() == ui::mrNone) ui::Dispatch::Click(*w.B_Sair);
            });
            MostraAba(d, d.tabTabelaDesconto);
            ASSERT_TRUE(ui::Dispatch::Click(*d.btnIncluirTabelaDesconto));
            if (depois) depois(d);
        });
    }
    // The tab and the pages holding it, opened as a clerk clicks his way there.
    static void MostraAba(TF_OrdemCompraDetalhe& d, ui::TabSheet* aba) {
        ui::Dispatch::Run(&d, [&] {
            for (ui::WinControl* c = aba; c; c = c->Parent())
                if (auto* t = dynamic_cast<ui::TabSheet*>(c)) t->GetPageControl()->SelectTab(t);
        });
    }
    static void Filtra(TF_OrdemCompraDetalheInsereTabelaDesconto& w, const std::vector<std::string>& ids) {
        ui::CurrencyEdit* edits[] = {w.nedtEspecie, w.nedtClassificacao, w.nedtTipificacao, w.nedtQualidade};
        ui::Dispatch::Run(&w, [&] {
            for (size_t i = 0; i < ids.size(); ++i) edits[i]->SetText(ids[i]);
        });
    }
};

TEST_F(TabelaDescontoJanelas, FiltersAtZeroCopyEveryRowTheOrderLacksAndTheListShowsThem) {
    NaInsercao(
        [&](TF_OrdemCompraDetalheInsereTabelaDesconto& w) {
            EXPECT_EQ(w.txtEmpresa->Caption(), " 01 - " + Valor("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA "
                                                               "WHERE CODIGO_EMPRESA = 1").AsString());
            pessoa.ExpectMessage("Existem 3 registro(s) a ser(em) gerados. Deseja continuar?", ui::mrYes);
            ui::Dispatch::Click(*w.btnConfirma);
            EXPECT_EQ(w.barraDeProgresso->Position(), 3);
            EXPECT_NE(w.GetModalResult(), ui::mrNone);  // closed after copying
        },
        [&](TF_OrdemCompraDetalhe& d) { EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 4); });
    // company 2's row stays out; each copy keeps the master percentage and the clerk
    EXPECT_EQ(Copias(), "2201:5 2202:12,5 2203:4 2204:3");
    EXPECT_EQ(Valor("SELECT USUARIO_CRIACAO FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO WHERE ID_TABELA_DESCONTO = 2204 "
                    "AND ID_ORDEM_COMPRA_GADO = 1001").AsString(),
              "FATURISTA");
}

struct CasoFiltro {
    const char* nome;
    std::vector<std::string> ids;  // species, classification, typification, quality
    const char* mensagem;
};

TEST_F(TabelaDescontoJanelas, EachFilterNarrowsTheRowsAndNoWritesNothing) {
    const CasoFiltro casos[] = {
        {"species Boi, row held left out", {"1"}, "Existem 1 registro(s) a ser(em) gerados. Deseja continuar?"},
        {"species Vaca", {"2"}, "Existem 1 registro(s) a ser(em) gerados. Deseja continuar?"},
        {"classification and typification", {"0", "2201", "2"}, "Existem 1 registro(s) a ser(em) gerados. Deseja continuar?"},
        {"typification and quality", {"0", "0", "1", "1"}, "Existem 2 registro(s) a ser(em) gerados. Deseja continuar?"},
        {"species without rows", {"4"}, "Não existem registros a serem gerado(s)."},
        {"company 2's class", {"0", "2204"}, "Não existem registros a serem gerado(s)."},
    };
    NaInsercao([&](TF_OrdemCompraDetalheInsereTabelaDesconto& w) {
        for (const CasoFiltro& c : casos) {
            SCOPED_TRACE(c.nome);
            Filtra(w, {"0", "0", "0", "0"});
            Filtra(w, c.ids);
            const bool pergunta = std::string(c.mensagem).rfind("Existem", 0) == 0;
            pessoa.ExpectMessage(c.mensagem, pergunta ? ui::mrNo : ui::mrOk);
            ui::Dispatch::Click(*w.btnConfirma);
            pessoa.Verify();
            EXPECT_EQ(w.GetModalResult(), ui::mrNone);  // stays open for another try
        }
    });
    EXPECT_EQ(Copias(), "2201:5");
}

TEST_F(TabelaDescontoJanelas, LeavingAFilterNamesItsRowOrKeepsTheFocusOnAnUnknownId) {
    NaInsercao([&](TF_OrdemCompraDetalheInsereTabelaDesconto& w) {
        EXPECT_EQ(w.lblEspecie->Caption(), "< Todas >");
        Filtra(w, {"2"});
        ui::Dispatch::Focus(*w.nedtEspecie);
        ui::Dispatch::Focus(*w.nedtClassificacao);
        EXPECT_EQ(w.lblEspecie->Caption(), "Vaca");
        ui::Dispatch::Type(*w.nedtTipificacao, "2");
        ui::Dispatch::Focus(*w.nedtQualidade);
        EXPECT_EQ(w.lblTipificacao->Caption(), "Sequestro sanitário");
        ui::Dispatch::Type(*w.nedtTipificacao, "0");
        ui::Dispatch::Focus(*w.nedtQualidade);
        EXPECT_EQ(w.lblTipificacao->Caption(), "< Todas > ");
        ui::Dispatch::Type(*w.nedtQualidade, "999");
        ui::Dispatch::Focus(*w.nedtEspecie);
        EXPECT_EQ(w.lblQualidade->Caption(), "");
        EXPECT_EQ(w.ActiveControl(), w.nedtQualidade);
    });
}

TEST_F(TabelaDescontoJanelas, TheClassificationLookupNeedsASpeciesAndListsOnlyItsClasses) {
    NaInsercao([&](TF_OrdemCompraDetalheInsereTabelaDesconto& w) {
        Filtra(w, {""});
        pessoa.ExpectMessage("É necessário informar a Espécie Gado!");
        ui::Dispatch::Click(*w.btnClassificacao);
        pessoa.Verify();
        EXPECT_EQ(w.ActiveControl(), w.nedtEspecie);

        std::vector<std::string> oferecidas;
        Filtra(w, {"2"});
        EscolheNaPesquisa(pessoa, core::Variant(2202.0), &oferecidas);
        ui::Dispatch::Click(*w.btnClassificacao);
        pessoa.Verify();
        // company 1's cow classes by description; company 2's stays out
        EXPECT_EQ(oferecidas, (std::vector<std::string>{"3705", "3704", "2202"}));
        EXPECT_EQ(w.lblClassificacao->Caption(), "Vaca padrão");
    });
}

TEST_F(TabelaDescontoJanelas, TheEditorChangesOnlyThePercentageAndRecordsWhoChangedIt) {
    ListaNaOrdem(1001);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        pessoa.OnModal("F_TabelaDescontoDetalhe", [&](ui::Form& f) {
            auto& e = dynamic_cast<TF_TabelaDescontoDetalhe&>(f);
            EXPECT_FALSE(e.B_Novo->Visible());
            EXPECT_FALSE(e.Grava1->Visible());
            for (ui::Control* c : std::initializer_list<ui::Control*>{e.edtEspecie, e.edtClassificacao,
                                                                      e.edtTipificacao, e.edtQualidade,
                                                                      e.btnClassificacao})
                EXPECT_FALSE(c->Enabled());
            EXPECT_EQ(e.edtEspecie->Text(), "1");
            EXPECT_EQ(e.ActiveControl(), e.edtDesconto);
            ui::Dispatch::Run(&e, [&] { e.edtDesconto->SetText("7,25"); });
            ui::Dispatch::Click(*e.B_Grava);
        });
        MostraAba(d, d.tabTabelaDesconto);
        auto* grade = d.Find<ui::cxGridDBTableView>("tbvTabelaDesconto");
        ASSERT_NE(grade, nullptr);
        ui::Dispatch::Run(&d, [&] {
            grade->DblClickCell(1, *d.Find<ui::cxGridDBColumn>("tbvTabelaDescontoPERCENTUAL_DESCONTO"));
        });
        EXPECT_EQ(d.Q_TabelaDesconto->FieldByName("PERCENTUAL_DESCONTO").DisplayText(), "7,25");
    });
    EXPECT_EQ(Copias(), "2201:7,25");
    auto rs = Sql("SELECT USUARIO_ALTERACAO, TRUNC(DATA_ALTERACAO) - TRUNC(SYSDATE), USUARIO_CRIACAO, "
                  "TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY') FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO "
                  "WHERE ID_OC_TABELA_DESCONTO = 2260");
    EXPECT_EQ(rs.rows.at(0).at(0).AsString(), "FATURISTA");
    EXPECT_EQ(rs.rows.at(0).at(1).AsFloat(), 0);
    EXPECT_EQ(rs.rows.at(0).at(2).AsString(), "COMPRADOR");
    EXPECT_EQ(rs.rows.at(0).at(3).AsString(), "10/01/2026");
}

}  // namespace
