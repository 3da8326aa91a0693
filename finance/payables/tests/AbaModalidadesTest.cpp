// The title editor's modality tab: the value a new row is offered, the add button, the wallet
// value, and rows added and removed through the tab's buttons.
#include "finance/payables/TituloPagarModalidade.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

class AbaModalidades : public AmbientePagar {
protected:
    void Linha(int id, int titulo, double valor) {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_MODALIDADE (SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE, "
            "SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, CODIGO_BANCO_MODALIDADE) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(titulo) + ", '01', " +
            std::to_string(valor) + ", 341)");
    }
    void Rejeitada(int id, int titulo) {
        Sql("INSERT INTO ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, "
            "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MODALIDADE, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (" +
            std::to_string(id) + ", 2999, " + std::to_string(titulo) + ", " + std::to_string(id) + ", " +
            std::to_string(id) + ", 'R')");
    }
    // The title editor on a title, opened for a change as the list's button does.
    void NoTitulo(int titulo, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
        AbreComoChamador(titulo, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     e.ReabreModalidades();
                     acao(e);
                     if (e.Q_Titulo_Modalidade->State() != db::DataSetState::Browse) e.Q_Titulo_Modalidade->Cancel();
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    // The value the modality window offers a new row.
    double ValorOferecido(TF_Titulo_Pagar_Detalhe& e) {
        double valor = -1;
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            valor = j.MainTable->FieldByName("VALOR").AsFloat();
            j.MainTable->Cancel();
            ui::Dispatch::CloseWindow(f);
        });
        e.SpeedButton1->Click();
        return valor;
    }
};

TEST_F(AbaModalidades, NewRowIsOfferedWhatTheOtherRowsLeaveAndARejectedRowFreesItsValue) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        const double livre = ValorOferecido(e);
        ASSERT_GT(livre, 600);
        Linha(2981, 2901, 600);
        e.ReabreModalidades();
        EXPECT_NEAR(ValorOferecido(e), livre - 600, 0.001);
        Rejeitada(2981, 2901);
        e.ReabreModalidades();
        EXPECT_NEAR(ValorOferecido(e), livre, 0.001);
    });
}

TEST_F(AbaModalidades, NothingLeftToPayDisablesAddAndTheWalletIsZero) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        const double devido = e.CalculaValorDevidoHoje();
        EXPECT_TRUE(e.SpeedButton1->Enabled());
        EXPECT_NEAR(e.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat(), devido, 0.001);
        Linha(2981, 2901, devido);
        e.ReabreModalidades();
        EXPECT_FALSE(e.SpeedButton1->Enabled());
        EXPECT_NEAR(e.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat(), 0, 0.001);
    });
}

TEST_F(AbaModalidades, RowAddedThroughTheTabIsStoredAndTheWalletFollows) {
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        const double devido = e.CalculaValorDevidoHoje();
        pessoa.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](ui::Form& f) {
            auto& j = dynamic_cast<Janela&>(f);
            j.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(341);
            j.DBEdit2Exit(j.DBEdit2);
            j.MainTable->FieldByName("VALOR").SetAsFloat(100);
            j.Find<ui::DBComboBox>("dbFormaLancamentoItau")->SelectItem(0);
            // A new Itaú row starts as paid to a person; the supplier is a company.
            j.MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
            j.Find<ui::DBEdit>("edtValorItau")->SetFocus();
            j.B_Grava->Click();
        });
        e.SpeedButton1->Click();
        EXPECT_NEAR(e.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat(), devido - 100, 0.001);
        EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), 1);
    });
    const auto r = Sql("SELECT MODALIDADE_PAGAMENTO, VALOR, CODIGO_BANCO_MODALIDADE FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                       "WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsString(), "01");
    EXPECT_EQ(r.rows[0][1].AsFloat(), 100);
    EXPECT_EQ(r.rows[0][2].AsFloat(), 341);
}

TEST_F(AbaModalidades, ReturnModeDeleteIsAppliedAtOnce) {
    Linha(2981, 2901, 10);
    Linha(2982, 2901, 20);
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        F_Titulo_Pagar->utiliza_devolucao = 1;
        ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", core::Variant(2981)));
        e.SpeedButton3->Click();
        F_Titulo_Pagar->utiliza_devolucao = 0;
        EXPECT_EQ(e.Q_Titulo_Modalidade->RecordCount(), 1);
    });
    const auto r = Sql("SELECT ID_TITULO_PAGAR_MODALIDADE FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE "
                       "WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].AsFloat(), 2982);
}

}  // namespace
