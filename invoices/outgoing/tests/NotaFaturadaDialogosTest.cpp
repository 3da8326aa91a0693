// The small dialogs of the billed-invoice list: remarks of the marked invoices, the first form
// number, the yes/no message window and the volumes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "invoices/outgoing/NotaFaturadaMensagem.h"
#include "invoices/outgoing/NotaFaturadaNumero.h"
#include "invoices/outgoing/NotaFaturadaObservacao.h"
#include "invoices/outgoing/NotaFaturadaReceituarios.h"
#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaFaturadaVolumes.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaFaturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"

namespace nota_faturada_dialogos_test {

using nota_faturada_janelas_ambiente::AmbienteJanelasFaturadas;

std::vector<std::string> Faltas(ui::Form& f) {
    ui::LayOut(f);
    return ui::LintLayout(f);
}

class Dialogos : public AmbienteJanelasFaturadas {
public:
    Dialogos() { lista->Ativa_Query(7470); }
    void Marca(const std::vector<int>& notas) {
        for (int n : notas) {
            ASSERT_TRUE(lista->notas.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(static_cast<int64_t>(n))));
            lista->grade->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    std::string Observacao(int nota) {
        return Valor("SELECT NVL(OBSERVACOES_CORPO, '<none>') FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                     std::to_string(nota))
            .AsString();
    }
    void Observa(const std::string& texto, bool acrescenta) {
        pessoa.OnModal("TF_AtualizaObservacaoNota", [&](ui::Form& f) {
            auto& d = static_cast<TF_AtualizaObservacaoNota&>(f);
            faltas = Faltas(d);
            d.Memo1->SetText(texto);
            ui::Dispatch::Click(acrescenta ? *d.AdrockRadioButton2 : *d.AdrockRadioButton1);
            ui::Dispatch::Click(*d.B_OK);
        });
        AbreObservacaoNotasFaturadas(*lista);
        pessoa.Verify();
    }
    std::vector<std::string> faltas{"not shown"};
};

// Only generated invoices (7470, 7472) change; the printed 7473 keeps its remark. Appending to
// an invoice without a remark leaves a blank before the text.
TEST(DialogosNotaFaturada, RemarksOfTheMarkedGeneratedInvoices) {
    struct Caso {
        const char* nome;
        bool acrescenta;
        const char *nota7470, *nota7472;
    };
    for (const Caso& c : {Caso{"replace", false, "Frágil", "Frágil"},
                          Caso{"append", true, " Frágil", "Entregar pela manhã Frágil"}}) {
        SCOPED_TRACE(c.nome);
        Dialogos t;
        t.Marca({7470, 7472, 7473});
        t.Observa("Frágil", c.acrescenta);
        EXPECT_EQ(t.Observacao(7470), c.nota7470);
        EXPECT_EQ(t.Observacao(7472), c.nota7472);
        EXPECT_EQ(t.Observacao(7473), "Conferido na doca");
        EXPECT_TRUE(t.faltas.empty()) << ::testing::PrintToString(t.faltas);
        EXPECT_EQ(t.lista->leituras, 2);
    }
}

TEST(DialogosNotaFaturada, RemarksWithNothingMarkedWriteNothing) {
    Dialogos t;
    t.Observa("Frágil", false);
    EXPECT_EQ(t.Observacao(7470), "<none>");
    EXPECT_EQ(t.Observacao(7472), "Entregar pela manhã");
}

// The list's suggestion is offered; the typed number goes back to the list on OK and on Cancel,
// only OK answering true.
TEST(DialogosNotaFaturada, FirstFormNumberGoesBackOnOkAndOnCancel) {
    for (bool confirma : {true, false}) {
        SCOPED_TRACE(confirma);
        Dialogos t;
        double proposto = 0;
        std::vector<std::string> faltas{"not shown"};
        t.pessoa.OnModal("TF_Numero_Nota", [&](ui::Form& f) {
            auto& d = static_cast<TF_Numero_Nota&>(f);
            faltas = Faltas(d);
            proposto = d.CurrencyEdit1->Value();
            d.CurrencyEdit1->SetValue(512);
            ui::Dispatch::Click(confirma ? *d.B_OK : *d.B_Cancela);
        });
        EXPECT_EQ(PedeFormularioInicial(*t.lista), confirma);
        t.pessoa.Verify();
        EXPECT_EQ(proposto, 500);
        EXPECT_EQ(t.lista->digitado, "512");
        EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
    }
}

// "&Sim" and "&Não" answer; Enter answers "&Não" only when "&Sim" is hidden.
TEST(DialogosNotaFaturada, MessageWindowAnswers) {
    struct Caso {
        const char* nome;
        bool simVisivel;
        std::function<void(TF_Faturamento_Mensagem&)> acao;
        bool confirma;
    };
    const std::vector<Caso> casos{
        {"yes", true, [](TF_Faturamento_Mensagem& m) { ui::Dispatch::Click(*m.BitBtn3); }, true},
        {"no", true, [](TF_Faturamento_Mensagem& m) { ui::Dispatch::Click(*m.BitBtn2); }, false},
        {"enter without yes", false, [](TF_Faturamento_Mensagem& m) { ui::Dispatch::Key(m, 13); }, false},
        {"enter beside yes does nothing",
         true,
         [](TF_Faturamento_Mensagem& m) {
             m.confirma = true;
             ui::Dispatch::Key(m, 13);
             EXPECT_TRUE(m.confirma);
             ui::Dispatch::Click(*m.BitBtn3);
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Dialogos t;
        auto* m = ui::Create<TF_Faturamento_Mensagem>(&t.lista->Janela());
        ui::Owned<TF_Faturamento_Mensagem> dono(m);
        m->Label1->SetCaption("Confirma a impressão das notas 1402 a 1473?");
        m->BitBtn3->SetVisible(c.simVisivel);
        std::vector<std::string> faltas{"not shown"};
        t.pessoa.OnModal("TF_Faturamento_Mensagem", [&](ui::Form& f) {
            faltas = Faltas(f);
            c.acao(static_cast<TF_Faturamento_Mensagem&>(f));
        });
        m->ShowModal();
        t.pessoa.Verify();
        EXPECT_EQ(m->confirma, c.confirma);
        EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
    }
}

TEST(DialogosNotaFaturada, VolumesOfTheListsInvoicesSavedByTheFramework) {
    Dialogos t;
    t.lista->Abre(7470);
    std::vector<std::string> faltas{"not shown"};
    t.pessoa.OnModal("TF_Nota_Faturada_Volumes", [&](ui::Form& f) {
        auto& d = static_cast<TF_Nota_Faturada_Volumes&>(f);
        faltas = Faltas(d);
        t.lista->notas.FieldByName("QUANTIDADE_VOLUMES").SetAsFloat(7);
        ui::Dispatch::Click(*d.B_Grava);
    });
    AlteraVolumesNotaFaturada(*t.lista);
    t.pessoa.Verify();
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_VOLUMES FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7470").AsInteger(), 7);
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

// Invoice 7474's one prescription is listed for the marked invoice; printing needs the current
// row among the picked ones, then hands the picked prescriptions to the list under key 0.
TEST(DialogosNotaFaturada, PrescriptionsPickedAndHandedToTheListsPrint) {
    Dialogos t;
    nota_faturada_janelas_ambiente::Receituarios([&t](const std::string& c) { t.Sql(c); });
    t.Sql("BEGIN ORVEX_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(7470, 7474); END;");
    LimpaClausulaIn(1);
    InsereClausulaIn(1, core::Variant(7474.0));
    int impressoes = 0;
    t.lista->imprimeReceituario = [&] { ++impressoes; };
    std::vector<std::string> faltas{"not shown"};
    t.pessoa.OnModal("TF_Receituarios", [&](ui::Form& f) {
        auto& r = static_cast<TF_Receituarios&>(f);
        faltas = Faltas(r);
        ASSERT_EQ(r.Q_ReceituarioB->RecordCount(), 1);
        EXPECT_EQ(r.Q_ReceituarioB->FieldByName("NOTA_SAIDA").AsString(), "Nota Fiscal Nr. 1474");
        EXPECT_EQ(r.Q_ReceituarioB->FieldByName("PRODUTO").AsString(), "7472 - Inseticida 1 L");
        EXPECT_DOUBLE_EQ(r.Q_ReceituarioB->FieldByName("AREA").AsFloat(), 4);
        EXPECT_EQ(r.Q_ReceituarioB->FieldByName("DIAGNOSTICO").AsString(), "Lagarta-da-soja");
        t.pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) receituario(s) !");
        ui::Dispatch::Click(*r.b_imprimir);
        EXPECT_EQ(impressoes, 0);
        ui::Dispatch::Click(*r.btSelecionaTodos);
        ui::Dispatch::Click(*r.b_imprimir);
        ui::Dispatch::Click(*r.B_Sair);
    });
    MostraReceituarios(*t.lista);
    t.pessoa.Verify();
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX.CLAUSULA_IN C, ORVEX_AGR.EMISSAO_RECEITUARIO E"
                      " WHERE C.CHAVE = 0 AND C.NUMERO = E.ID_EMISSAO_RECEITUARIO")
                  .AsInteger(),
              1);
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

}  // namespace nota_faturada_dialogos_test
