// The payables list's printouts: which receipt the configuration asks for and when it is
// refused, the cheque request and what it marks, and the listing of the grid with its totals.
#include <map>

#include "finance/payables/RecibosPagar.h"
#include "finance/payables/RelTitulosPagar.h"
#include "finance/payables/TituloPagarDataPagamento.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Preview.h"
#include "platform/ui/DBGrid.h"

namespace impressoes_titulo_test {

// ---- the list with the printouts' demo titles: REC-2940 paid two days ago, REC-2941 open,
// both of Casa do Pecuarista; CHQ-2942 of Embalagens Cerrado, two days overdue.

class ImpressoesLista : public AmbientePagar {
protected:
    void SetUp() override {
        AmbientePagar::SetUp();
        Pesquisa(true, true, true);
    }
    void TearDown() override {
        pessoa.Verify();
        AmbientePagar::TearDown();
    }
    // Moves to the title; marked adds it to the grid's selection as a Ctrl+click does.
    void Vai(int chave, bool marca) {
        db::Query& q = Titulos();
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(chave)));
        if (marca) Lista().DBGrid1->ClickCell(q.RecNo(), 0, ui::ssCtrl);
    }
    void Layout(const char* valor) {
        Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET IMPRIME_RECIBO_PAGAR = ") + (valor ? std::string("'") + valor + "'" : "NULL"));
    }
    // The texts of the previewed pages by element; several items of one element joined by "|".
    void CapturaPreview(std::map<std::string, std::string>& textos, int& paginas) {
        pessoa.OnModal("F_Preview", [&textos, &paginas](ui::Form& f) {
            const print::Document& d = dynamic_cast<TF_Preview&>(f).Modelo()->GetDocument();
            paginas = static_cast<int>(d.Pages.size());
            for (const auto& p : d.Pages)
                for (const auto& item : p.items)
                    if (const auto* t = std::get_if<print::TextItem>(&item))
                        textos[t->name] += (textos.count(t->name) && !textos[t->name].empty() ? "|" : "") + t->text;
            f.Close();
        });
    }
    int PedidoCheque(int chave) { return static_cast<int>(Coluna(chave, "NVL(PEDIDO_CHEQUE, 0)").AsFloat()); }
};

using ReciboTitulos = ImpressoesLista;

// ---- the layout a configuration value chooses

struct CasoLayout {
    const char* nome;
    const char* configurado;
    const char* relatorio;
    bool pedeData;
};

class EscolhaLayoutRecibo : public AmbientePagar, public ::testing::WithParamInterface<CasoLayout> {};

TEST_P(EscolhaLayoutRecibo, ConfigurationValueChoosesReportAndDate) {
    const CasoLayout& c = GetParam();
    ListaOculta();
    pagar::RecibosPagar& r = *F_Titulo_Pagar_DataPagamento->Recibos;
    EXPECT_EQ(r.Relatorio(c.configurado).Name(), c.relatorio);
    EXPECT_EQ(pagar::ReciboPorData(c.configurado), c.pedeData);
    EXPECT_EQ(r.PorTitulo(c.configurado), std::string(c.relatorio) == "ppReport4");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, EscolhaLayoutRecibo,
    ::testing::Values(CasoLayout{"LayoutB", "LAYOUT_B", "ppReport1", false},
                      CasoLayout{"LayoutC", "LAYOUT_C", "ppReport2", true},
                      CasoLayout{"LayoutD", "LAYOUT_D", "ppReport3", true},
                      CasoLayout{"LayoutE", "LAYOUT_E", "ppReport5", false},
                      CasoLayout{"LayoutF", "LAYOUT_F", "ppRLayout_F", false},
                      CasoLayout{"NoneIsPerTitle", "", "ppReport4", false},
                      CasoLayout{"LowerCaseIsNotALayout", "layout_b", "ppReport4", false},
                      CasoLayout{"UnknownIsPerTitle", "LAYOUT_A", "ppReport4", false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ReciboTitulos, CursorOffTheMarkedRowsAsksForTheSelection) {
    Vai(2940, true);
    Vai(2941, false);
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    ui::Dispatch::Click(*Lista().B_Recibo);
}

TEST_F(ReciboTitulos, PerTitleLayoutPrintsEveryMarkedTitleWithoutPaymentCheck) {
    Layout(nullptr);
    Vai(2941, true);
    Vai(2940, true);
    std::map<std::string, std::string> t;
    int paginas = 0;
    CapturaPreview(t, paginas);
    ui::Dispatch::Click(*Lista().B_Recibo);
    EXPECT_EQ(t["NUMERO_TITULO"], "REC-2940|REC-2941");
    EXPECT_EQ(t["ValorVALOR"], "1.200,00|800,00");
    EXPECT_EQ(t["Extenso"], "(mil e duzentos reais)|(oitocentos reais)");
    EXPECT_EQ(t["RECEBEMOS_DE"].rfind("Recebemos de ", 0), 0u) << t["RECEBEMOS_DE"];
}

struct CasoRecusa {
    const char* nome;
    const char* layout;
    const char* mensagem;
};

class RecusaRecibo : public ImpressoesLista, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaRecibo, UnpaidTitleIsRefusedWithItsMessage) {
    Layout(GetParam().layout);
    Vai(2941, true);
    pessoa.ExpectMessage(GetParam().mensagem);
    ui::Dispatch::Click(*Lista().B_Recibo);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RecusaRecibo,
    ::testing::Values(CasoRecusa{"DateLayoutWithoutPayingSettlement", "LAYOUT_C", "Não existe Pagamento nesta data!"},
                      CasoRecusa{"SupplierWithoutPayments", "LAYOUT_B", "Não existe pagamento para o título REC-2941!"},
                      CasoRecusa{"SupplierWithoutPaymentsLayoutF", "LAYOUT_F",
                                 "Não existe pagamento para o título REC-2941!"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ReciboTitulos, DateLayoutProposesTheLastPaymentAndPrintsItsPaymentForms) {
    Layout("LAYOUT_C");
    Vai(2940, true);
    core::DateTime proposta;
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f);
        proposta = d.data_pagamento->Date();
        ui::Dispatch::Click(*d.B_OK);
    });
    std::map<std::string, std::string> t;
    int paginas = 0;
    CapturaPreview(t, paginas);
    ui::Dispatch::Click(*Lista().B_Recibo);
    EXPECT_EQ(proposta.Value(), core::Clock::Today().Value() - 2);
    EXPECT_EQ(t["NUMERO_TITULO1"], "REC-2940");
    EXPECT_EQ(t["ValorRecebido1"], "1.200,00");
    EXPECT_EQ(t["Extenso2"], "(mil e duzentos reais)");
    EXPECT_NE(t["MemoFormas1"].find("Pagamento em banco"), std::string::npos) << t["MemoFormas1"];
    EXPECT_EQ(t["Via2"], "2ª Via");
}

TEST_F(ReciboTitulos, DateLayoutOnADayWithoutPaymentIsRefused) {
    Layout("LAYOUT_C");
    Vai(2940, true);
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento", [](ui::Form& f) {
        auto& d = dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f);
        d.data_pagamento->SetDate(core::DateTime(core::Clock::Today().Value() - 1));
        ui::Dispatch::Click(*d.B_OK);
    });
    pessoa.ExpectMessage("Não existe pagamento para o título REC-2940!");
    ui::Dispatch::Click(*Lista().B_Recibo);
}

TEST_F(ReciboTitulos, DateLayoutCancelledPrintsNothing) {
    Layout("LAYOUT_D");
    Vai(2940, true);
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento", [](ui::Form& f) { ui::Dispatch::CloseWindow(f); });
    ui::Dispatch::Click(*Lista().B_Recibo);
}

TEST_F(ReciboTitulos, LayoutDIsOneCopy) {
    Layout("LAYOUT_D");
    Vai(2940, true);
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento",
                   [](ui::Form& f) { ui::Dispatch::Click(*dynamic_cast<TF_Titulo_Pagar_DataPagamento&>(f).B_OK); });
    std::map<std::string, std::string> t;
    int paginas = 0;
    CapturaPreview(t, paginas);
    ui::Dispatch::Click(*Lista().B_Recibo);
    EXPECT_EQ(t["NUMERO_TITULO1"], "REC-2940");
    EXPECT_EQ(t.count("NUMERO_TITULO2"), 0u);
}

// ---- the cheque request

class SolicitacaoCheque : public ImpressoesLista {
protected:
    os::RecordingShellSink impressora;
};

TEST_F(SolicitacaoCheque, CancelledPrintDialogMarksNothing) {
    os::ScopedShellSink sink(impressora);
    Vai(2942, true);
    pessoa.ExpectPrintDialog(false);
    ui::Dispatch::Click(*Lista().b_solicitacao);
    EXPECT_EQ(PedidoCheque(2942), 0);
    EXPECT_TRUE(impressora.requests.empty());
}

TEST_F(SolicitacaoCheque, FailedPrintMarksNothing) {
    impressora.result = -1;
    os::ScopedShellSink sink(impressora);
    Vai(2942, true);
    pessoa.ExpectPrintDialog(true);
    EXPECT_THROW(Lista().b_solicitacaoClick(Lista().b_solicitacao), core::Exception);
    EXPECT_EQ(PedidoCheque(2942), 0);
}

TEST_F(SolicitacaoCheque, PrintedRequestMarksOnlyTheMarkedTitles) {
    os::ScopedShellSink sink(impressora);
    Vai(2942, true);
    Vai(2941, true);
    pessoa.ExpectPrintDialog(true);
    ui::Dispatch::Click(*Lista().b_solicitacao);
    ASSERT_EQ(impressora.requests.size(), 1u);
    EXPECT_EQ(impressora.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(PedidoCheque(2941), 1);
    EXPECT_EQ(PedidoCheque(2942), 1);
    EXPECT_EQ(PedidoCheque(2940), 0);
}

TEST_F(SolicitacaoCheque, ReportChargesDailyInterestSinceTheDueDateAndTheDiscount) {
    LimpaClausulaIn(7);
    InsereClausulaIn(7, core::Variant(2942));
    TF_Relatorio_Solicitacao_Cheque r;
    r.AbreTitulos(7);
    std::map<std::string, std::string> t;
    for (const auto& p : r.Prepare().Pages)
        for (const auto& item : p.items)
            if (const auto* x = std::get_if<print::TextItem>(&item)) t[x->name] = x->text;
    EXPECT_EQ(t["NUMERO_TITULO"], "CHQ-2942");
    EXPECT_EQ(t["RAZAO_SOCIAL_FORNECEDOR"], "Embalagens Cerrado S.A.");
    EXPECT_EQ(t["VALOR_MORA"], "3,00");       // 1,50 a day, two days late
    EXPECT_EQ(t["VALOR_DESCONTO"], "50,00");  // a value discount
    EXPECT_EQ(t["VALOR_A_PAGAR"], "603,00");
}

// ---- the listing

class ListagemTitulos : public ImpressoesLista {
protected:
    void SoOsRecibos() {
        TF_Titulo_Pagar& l = Lista();
        l.ComboBox1->SelectItem(0);
        l.ComboBox2->SetItemIndex(l.ComboBox2->Items().IndexOf("Iniciado"));
        l.RadioMaiuscula->SetChecked(true);
        l.Word_Search->SetText("REC-294");
        Pesquisa(true, true, true);
        l.CheckBox4->SetChecked(false);
    }
};

TEST_F(ListagemTitulos, TotalsTheGridsTitlesUnderTheStatusBoxes) {
    SoOsRecibos();
    std::map<std::string, std::string> t;
    int paginas = 0;
    CapturaPreview(t, paginas);
    ui::Dispatch::Click(*Lista().B_Print);
    EXPECT_EQ(t["lblTitulo"], "Listagem de Títulos a Pagar");
    EXPECT_EQ(t["NUMERO_TITULO"], "REC-2940|REC-2941");
    EXPECT_EQ(t["SomaVALOR"], "2.000,00");
    EXPECT_EQ(t["SomaVALOR_PAGO"], "1.200,00");
    EXPECT_EQ(t["SomaVALOR_ABERTO"], "800,00");
    EXPECT_EQ(t["myCheckBox1"], "[X]");
    EXPECT_EQ(t["myCheckBox4"], "[ ]");
    EXPECT_EQ(t["ppNomeUsuario"], "Usuário: FATURISTA");
}

TEST_F(ListagemTitulos, OnlyThePrintButtonPrints) {
    Lista().B_PrintClick(Lista().B_Recibo);  // no preview expected
}

}  // namespace
