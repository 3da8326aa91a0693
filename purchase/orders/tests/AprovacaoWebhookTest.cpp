// Approving an order and undoing it from the list's state button, with the order posted to
// the webhook service inside the approval: a refused post leaves the order where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fakes/WebhookFake.h"
#include "framework/Erro.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class AprovacaoWebhook : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
        Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'FE' WHERE ID_ORDEM_COMPRA_GADO = 2003");
        Sql("COMMIT");
        F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
        F_OrdemCompra->AbreSemMostrar("", 2);
        EXPECT_TRUE(F_OrdemCompra->MainTable->Locate("Número Ordem Compra", core::Variant(2003)));
        db::Query* q = F_OrdemCompra->MainTable;
        F_OrdemCompra->AtivaBotoes(q);
    }
    void TearDown() override {
        if (F_OrdemCompra) F_OrdemCompra->Free();
        F_OrdemCompra = nullptr;
        AmbienteIntegracao::TearDown();
    }
    // Clicks the list's approve button, logging in as supervisor and answering the question.
    void Aprova(const std::string& pergunta, const std::function<void()>& depois = {}) {
        pessoa.OnModal("F_LoginOrdemCompra", [](ui::Form& f) {
            auto& l = dynamic_cast<TLoginSupervisor&>(f);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, "fatura");
            ui::Dispatch::Click(*l.B_Ok);
        });
        pessoa.ExpectMessage(pergunta, ui::mrYes);
        if (depois) depois();
        // The list is not shown: its enabled button is pressed through its handler.
        ASSERT_TRUE(F_OrdemCompra->SpeedButton4->Enabled());
        ui::Dispatch::Run(F_OrdemCompra, [] { F_OrdemCompra->SpeedButton4Click(F_OrdemCompra->SpeedButton4); });
    }
    std::string Situacao() {
        return Valor("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2003").AsString();
    }
    double Historico(const char* tipo) {
        return Valor(std::string("SELECT COUNT(*) FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE "
                                 "ID_ORDEM_COMPRA_GADO = 2003 AND TIPO = '") +
                     tipo + "'")
            .AsFloat();
    }
    int LinhasLog() {
        return static_cast<int>(
            Valor("SELECT COUNT(*) FROM ORVEX_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 2101").AsInteger());
    }

    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
};

TEST_F(AprovacaoWebhook, ApprovalAndItsUndoEachPostTheOrder) {
    Aprova("Deseja aprovar a ordem selecionada?");
    pessoa.Verify();
    EXPECT_EQ(Situacao(), "AP");
    EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("Descrição Situação").AsString(), "Aprovada");
    EXPECT_EQ(Historico("AP"), 1);
    ASSERT_EQ(fake.Documents().size(), 1u);
    EXPECT_NE(fake.Documents()[0].body.find("2003"), std::string::npos);

    Aprova("Deseja desfazer aprovação?");
    pessoa.Verify();
    EXPECT_EQ(Situacao(), "FE");
    EXPECT_EQ(Historico("CA"), 1);
    EXPECT_EQ(fake.Documents().size(), 2u);
    const double fechamento =
        Valor("SELECT DATA_FECHAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2003")
            .AsFloat();
    EXPECT_EQ(fechamento, std::floor(fechamento));
    EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("DATA_FECHAMENTO").AsDateTime().Value(), fechamento);
}

TEST_F(AprovacaoWebhook, ARefusedPostRollsTheApprovalBackButKeepsItsLogRows) {
    fake.SetReply(200, R"({"status":"Erro","message":"Pecuarista bloqueado no destino"})");
    std::string erro;
    Aprova("Deseja aprovar a ordem selecionada?", [&] {
        pessoa.OnModal("F_Erro", [&](ui::Form& f) {
            erro = F_Erro->Memo1->Text();
            ui::Dispatch::Key(f, ui::VK_RETURN);
        });
    });
    pessoa.Verify();
    EXPECT_NE(erro.find("Pecuarista bloqueado no destino"), std::string::npos) << erro;
    EXPECT_EQ(Situacao(), "FE");
    EXPECT_EQ(Historico("AP"), 0);
    EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("Situação").AsString(), "FE");
    // Written by the connection's own session: the rollback leaves them.
    EXPECT_EQ(LinhasLog(), 2);
}

TEST_F(AprovacaoWebhook, AnUndoWhoseSaveIsRefusedLeavesTheOrderApprovedOnBothSides) {
    Aprova("Deseja aprovar a ordem selecionada?");
    pessoa.Verify();
    ASSERT_EQ(Situacao(), "AP");
    Sql("INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, DATA, TIPO, "
        "MOTIVO, SITUACAO_APROVACAO) VALUES (2290, 2203, TRUNC(SYSDATE), 'B', 'Vacinação', 'P')");
    Sql("COMMIT");
    Aprova("Deseja desfazer aprovação?", [&] {
        pessoa.ExpectMessage("Atenção! Propriedade Rural Bloqueada!\rMotivo: Vacinação", ui::mrOk);
    });
    pessoa.Verify();
    EXPECT_EQ(Situacao(), "AP");
    EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("Situação").AsString(), "AP");
    EXPECT_EQ(Historico("CA"), 0);
}


// The detail window's own approve button, whose save of the row is refused by the farm's
// block: nothing of the approval stays, on the server or in the row.
class AprovacaoDetalhe : public AprovacaoWebhook {
protected:
    void BloqueiaPropriedade() {
        Sql("INSERT INTO ORVEX_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, ID_PROPRIEDADE_RURAL, DATA, "
            "TIPO, MOTIVO, SITUACAO_APROVACAO) VALUES (2291, 2203, TRUNC(SYSDATE), 'B', 'Aftosa', 'P')");
        Sql("COMMIT");
    }
    // The detail on order 2003.
    void NoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& acoes) { NoDetalheDaLista(pessoa, acoes); }
    void Login() {
        pessoa.OnModal("F_LoginOrdemCompra", [](ui::Form& f) {
            auto& l = dynamic_cast<TLoginSupervisor&>(f);
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, "fatura");
            ui::Dispatch::Click(*l.B_Ok);
        });
    }
};

TEST_F(AprovacaoDetalhe, ApprovalWhoseSaveIsRefusedLeavesTheOrderClosedOnBothSides) {
    BloqueiaPropriedade();
    std::string situacaoNaJanela, situacaoAntes;
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.SpeedButton38->Enabled());
        situacaoAntes = d.DBText8->Caption();
        Login();
        pessoa.ExpectMessage("Deseja aprovar a ordem selecionada?", ui::mrYes);
        pessoa.ExpectMessage("Atenção! Propriedade Rural Bloqueada!\rMotivo: Aftosa", ui::mrOk);
        ui::Dispatch::Click(*d.SpeedButton38);
        situacaoNaJanela = d.DBText8->Caption();
    });
    EXPECT_EQ(Situacao(), "FE");
    EXPECT_EQ(situacaoNaJanela, situacaoAntes);
    EXPECT_EQ(F_OrdemCompra->MainTable->FieldByName("Situação").AsString(), "FE");
    EXPECT_EQ(Historico("AP"), 0);
}

TEST_F(AprovacaoDetalhe, ApprovalIsSavedWithItsLogRowWithoutTheSaveButton) {
    NoDetalhe([&](TF_OrdemCompraDetalhe& d) {
        Login();
        pessoa.ExpectMessage("Deseja aprovar a ordem selecionada?", ui::mrYes);
        ui::Dispatch::Click(*d.SpeedButton38);
    });
    // Leaving without saving drops nothing of the approval: it was saved with the move.
    EXPECT_EQ(Situacao(), "AP");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2003").AsString(),
              F_OrdemCompra->MainTable->FieldByName("Situação").AsString());
    EXPECT_EQ(Historico("AP"), 1);
    EXPECT_EQ(fake.Documents().size(), 1u);
}

}  // namespace
