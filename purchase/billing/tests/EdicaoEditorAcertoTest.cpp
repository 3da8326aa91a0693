// Which editing commands of the settlement editor a settlement leaves on, and the
// supervisor's shortcuts reached from the editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Erro.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntradaAtalhos.h"
#include "purchase/billing/ItemFaturamentoDetalhe.h"
#include "purchase/billing/tests/AmbienteAcerto.h"
#include "purchase/orders/LoginFaturamento.h"

namespace {

class EdicaoEditor : public AmbienteListaFaturamento {
protected:
    void SetUp() override {
        AmbienteListaFaturamento::SetUp();
        SemAdiantamento2401();
        AcertoComLote();
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = 14 WHERE ID_ACERTO = 2450");
    }
};

// The page commands of payment lines, invoice rows, producer invoices, occurrences and
// returns, the lot grid's menu and the record menu.
const char* const kComandos[] = {"SpeedButton1", "SpeedButton5", "SpeedButton2",  "SpeedButton17", "SpeedButton19",
                                 "SpeedButton18", "SpeedButton20", "SpeedButton7", "SpeedButton10", "SpeedButton13",
                                 "SpeedButton14", "Adiciona2",    "Exclui2",       "Novo1",         "Grava1"};

bool Ligado(const ui::Component& c) {
    if (auto* m = dynamic_cast<const ui::MenuItem*>(&c)) return m->Enabled();
    return dynamic_cast<const ui::Control&>(c).Enabled();
}

struct CasoEdicao {
    const char* nome;
    int encerrado;
    bool ligados;
};

class EdicaoPorSituacao : public EdicaoEditor, public ::testing::WithParamInterface<CasoEdicao> {};

TEST_P(EdicaoPorSituacao, EveryPageCommandFollowsWhetherTheSettlementIsOpen) {
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = " + std::to_string(GetParam().encerrado) + " WHERE ID_ACERTO = 2450");
    std::vector<std::string> diferentes;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        for (const char* nome : kComandos) {
            const ui::Component* c = e.FindComponent(nome);
            if (!c)
                diferentes.push_back(std::string(nome) + " missing");
            else if (Ligado(*c) != GetParam().ligados)
                diferentes.push_back(nome);
        }
        e.Close();
    });
    EXPECT_EQ(diferentes, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, EdicaoPorSituacao,
                         ::testing::Values(CasoEdicao{"Open", 0, true}, CasoEdicao{"Closed", 1, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EdicaoEditor, LotMenuRemovesTheLotAsItsButtonDoes) {
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Click(*e.Find<ui::MenuItem>("Exclui2"));
        EXPECT_TRUE(e.Q_LotesAbatidos->IsEmpty());
        ui::Dispatch::Click(*e.Find<ui::MenuItem>("Adiciona2"));
        EXPECT_FALSE(e.Q_LotesAbatidos->IsEmpty());
        e.Close();
    });
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
}

class AtalhosDoEditor : public EdicaoEditor {
protected:
    void SetUp() override {
        EdicaoEditor::SetUp();
        PermiteLoginSupervisor();
    }
};

TEST_F(AtalhosDoEditor, SupervisorGetsTheRateAndRecalculationOnly) {
    Lista();
    for (const char* senha : {"FATURA", "fatura"}) {
        const bool certa = std::string(senha) == "fatura";
        if (F_FaturamentoEntradaAtalhos->Visible()) F_FaturamentoEntradaAtalhos->Close();
        std::string atalho;
        bool mostrada = false;
        std::vector<bool> botoes;
        NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
            atalho = ui::ShortCutToText(e.Atalhos1->GetShortCut());
            RespondeLogin(senha);
            // demo company 1 keys its shortcuts on Ctrl+Shift+F12
            ui::Dispatch::Key(e, ui::VK_F12, ui::ssCtrl | ui::ssShift);
            auto& a = *F_FaturamentoEntradaAtalhos;
            mostrada = a.Visible();
            botoes = {a.SpeedButton2->Enabled(), a.SpeedButton4->Enabled(), a.SpeedButton3->Enabled(),
                      a.SpeedButton5->Enabled()};
            e.Close();
        });
        EXPECT_EQ(atalho, "Shift+Ctrl+F12");
        EXPECT_EQ(mostrada, certa) << senha;
        if (certa) {
            EXPECT_EQ(botoes, (std::vector<bool>{true, true, false, false}));
        }
    }
}

}  // namespace

namespace {

// 10 heads, 4,500 kg at 300.00/@, a natural person at 1.5 %: 90,000.00 negotiated.
TEST_F(EdicaoEditor, TotalsPanelShowsTheNegotiatedValueItsRetentionsAndRates) {
    std::vector<std::string> painel, lista;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        for (ui::Label* l : {e.lblValorNegociado, e.lblCustoTotal, e.lblFunrural, e.lblAliquotaFunrural, e.lblAliquotaFundeinfra,
                             e.lblTotalLiquido, e.lblTotalPagar})
            painel.push_back(l->Caption());
        db::Query& a = *F_FaturamentoDetalhe->Q_Acerto;
        for (const char* c : {"Valor Total", "TOTAL_PRECO_OC", "ALIQUOTA_FUNRURAL", "VALOR_DESPESAS"})
            lista.push_back(a.FieldByName(c).DisplayText());
        e.Close();
    });
    EXPECT_EQ(painel, (std::vector<std::string>{"90.000,00", "90.000,00", "1.350,00", "1,50 %", "0,00 %", "88.650,00", "88.650,00"}));
    EXPECT_EQ(lista, (std::vector<std::string>{"R$ 88.650,00", "R$ 90.000,00", "1,50 %", "0,00"}));
}

}  // namespace

namespace {

// Expenses the settlement already carries (the parameters dialog's discounts) stay when a lot
// is removed and added again in a later run of the editor.
TEST_F(EdicaoEditor, LotChangedLaterKeepsTheSettlementsExpenses) {
    const double brutoSemDespesas = Coluna(2450, "VALOR_BRUTO");
    Sql("UPDATE ORVEX_PEC.ACERTO SET VALOR_DESPESAS = 100 WHERE ID_ACERTO = 2450");
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        ui::Dispatch::Click(*e.SpeedButton6);
        ui::Dispatch::Click(*e.SpeedButton4);
        e.Close();
    });
    EXPECT_EQ(Coluna(2450, "VALOR_DESPESAS"), 100);
    // 90,000.00 less the 100.00 of expenses, less 1.5 % Funrural
    EXPECT_DOUBLE_EQ(brutoSemDespesas, 88650);
    EXPECT_DOUBLE_EQ(Coluna(2450, "VALOR_BRUTO"), 88551.5);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450"), 1);
}

// Two clerks on one settlement: while this one edits it, another saves the settlement's ICMS
// statement; this one's save is refused, naming the settlement, and writes nothing of its own.
TEST_F(EdicaoEditor, SaveOfASettlementAnotherClerkSavedSinceItWasOpenedIsRefused) {
    auto outra = host.Connect(server::kClerkUser);
    std::string erro;
    bool aberto = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        outra->Execute("UPDATE ORVEX_PEC.ACERTO SET DOCUMENTO_ICMS = 'do outro' WHERE ID_ACERTO = 2450");
        outra->Execute("COMMIT");
        e.DBMemo1->SetText("deste");
        pessoa.OnModal("F_Erro", [&](ui::Form& f) {
            erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
        ui::Dispatch::Key(e, 'S', ui::ssCtrl);
        aberto = e.Visible();
        e.Close();
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(erro,
              "O registro de ORVEX_PEC.ACERTO (ID_ACERTO = 2450) foi alterado por outro usuário depois de aberto. "
              "Feche e abra-o novamente.");
    EXPECT_EQ(Valor("SELECT DOCUMENTO_ICMS FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450").AsString(), "do outro");
    EXPECT_EQ(Coluna(2450, "SEQUENCIAL_NOTA_ENTRADA"), 0);
}

}  // namespace

namespace {

// Saving makes the settlement's invoice unless the installation lacks a commitment or a
// title of the settlement is already paid.
struct CasoGravacao {
    const char* nome;
    std::vector<const char*> preparo;
    const char* mensagem;
};

class GravacaoRecusada : public EdicaoEditor, public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(GravacaoRecusada, NothingIsSavedAndTheEditorStaysOpen) {
    for (const char* sql : GetParam().preparo) Sql(sql);
    bool aberto = false;
    NoEditor(2401, false, [&](TF_ItemFaturamentoDetalhe& e) {
        pessoa.ExpectMessageContaining(GetParam().mensagem);
        ui::Dispatch::Key(e, 'S', ui::ssCtrl);
        aberto = e.Visible();
        e.Close();
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(Coluna(2450, "SEQUENCIAL_NOTA_ENTRADA"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoRecusada,
    ::testing::Values(
        CasoGravacao{"NoCashCommitment", {"UPDATE ORVEX.CONFIG_ORVEX SET EMPENHO_A_VISTA = NULL"},
                     "Por favor parametrize no orvex.config_orvex o campo EMPENHO_A_VISTA! Processo interrompido."},
        CasoGravacao{"NoTermCommitment", {"UPDATE ORVEX.CONFIG_ORVEX SET EMPENHO_A_PRAZO = NULL"},
                     "Por favor parametrize no orvex.config_orvex o campo EMPENHO_A_PRAZO! Processo interrompido."},
        CasoGravacao{"PaidTitle",
                     {"INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_BAIXA) "
                      "VALUES (2490, TRUNC(SYSDATE))",
                      "UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET SEQUENCIAL_TITULO_PAGAR = 2490 "
                      "WHERE ID_ACERTO = 2450"},
                     "O Acerto não pode ser modificado. Existem títulos a pagar baixados."}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
