// Sending a manual title for approval and taking it back, from the detail window.
#include <gtest/gtest.h>

#include <functional>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/ui/DBControls.h"

namespace {

class Aprovacao : public AmbienteReceber {
protected:
    // Opens the demo title 3306 (manual, company 1, pending) in the detail window and runs acao.
    void NoDetalhe(const std::string& situacao, std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> acao) {
        if (situacao.empty()) Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3306");
        else Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = '" + situacao +
                 "' WHERE SEQUENCIAL_TITULO_RECEBER = 3306");
        AmbienteReceber::NoDetalhe(3306, std::move(acao));
    }
    std::string Situacao() { return Coluna(3306, "NVL(SITUACAO_APROVACAO, '-')").AsString(); }
    int Anexos() { return static_cast<int>(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_RECEBER_ANEXO").AsInteger()); }
};

struct CasoBanda {
    const char* nome;
    const char* situacao;
    ui::Color fundo;
    ui::Color letra;
    const char* rotulo;
    const char* botao;
};

TEST_F(Aprovacao, BandColourAndButtonFollowTheState) {
    const CasoBanda casos[] = {{"Pending", "P", 0xE4782B, ui::clWhite, "Aprovação", "Enviar Aprovação"},
                               {"Awaiting", "N", ui::clYellow, ui::clBlack, "Aprovação", "Retornar Edição"},
                               {"Approved", "A", 0x0F9E00, ui::clWhite, "Aprovação", "Retornar Edição"},
                               {"Rejected", "R", ui::clRed, ui::clWhite, "Reprovação", "Retornar Edição"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        NoDetalhe(c.situacao, [&c](TF_Titulo_Receber_Novo_Detalhe& d) {
            EXPECT_TRUE(d.pnlSituacaoAprovacao->Visible());
            EXPECT_EQ(d.pnlSituacaoAprovacao->GetColor(), c.fundo);
            EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->GetFont().FontColor, c.letra);
            EXPECT_EQ(d.Label36->Caption(), c.rotulo);
            EXPECT_EQ(d.B_EnviarAprovacao->Caption(), c.botao);
        });
    }
}

TEST_F(Aprovacao, NoButtonWhenTheCompanyDoesNotDemandIt) {
    Sql("UPDATE ORVEX_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 0 WHERE CODIGO_EMPRESA = 1");
    NoDetalhe("P", [](TF_Titulo_Receber_Novo_Detalhe& d) {
        EXPECT_FALSE(d.B_EnviarAprovacao->Visible());
        EXPECT_FALSE(d.pnlSituacaoAprovacao->Visible());
    });
}

TEST_F(Aprovacao, SendingStoresAwaitingWithItsReportAndLocksTheFields) {
    NoDetalhe("P", [this](TF_Titulo_Receber_Novo_Detalhe& d) {
        pessoa.ExpectMessage("Deseja Enviar para Aprovação o Título à Receber?", ui::mrYes);
        ui::Dispatch::Click(*d.B_EnviarAprovacao);
        EXPECT_EQ(d.DBText_DESCRICAO_SITUACAO->Caption(), "Aguardando Aprovação");
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), "Retornar Edição");
        EXPECT_TRUE(d.DBEdit2->ReadOnly());
    });
    EXPECT_EQ(Situacao(), "N");
    EXPECT_EQ(Anexos(), 1);
    const core::Blob pdf = Valor("SELECT RELATORIO_APROVACAO FROM ORVEX_FIN.TITULO_RECEBER_ANEXO").AsBlob();
    ASSERT_GT(pdf.size(), 4u);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
}

TEST_F(Aprovacao, ApprovedTitleGoesBackToEditingAfterTheDoubledQuestion) {
    NoDetalhe("A", [this](TF_Titulo_Receber_Novo_Detalhe& d) {
        pessoa.ExpectMessage("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?", ui::mrYes);
        ui::Dispatch::Click(*d.B_EnviarAprovacao);
        EXPECT_EQ(d.pnlSituacaoAprovacao->GetColor(), static_cast<ui::Color>(0xE4782B));
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
    });
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Anexos(), 0);
}

TEST_F(Aprovacao, PendingRequestAndSettledTitleAreRefused) {
    NoDetalhe("N", [this](TF_Titulo_Receber_Novo_Detalhe& d) {
        pessoa.ExpectMessage(
            "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação "
            "para Reabrir e realizar novas alterações!.");
        ui::Dispatch::Click(*d.B_EnviarAprovacao);
    });
    EXPECT_EQ(Situacao(), "N");
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE WHERE SEQUENCIAL_TITULO_RECEBER = 3306");
    NoDetalhe("P", [this](TF_Titulo_Receber_Novo_Detalhe& d) {
        pessoa.ExpectMessage("Operação não permitida! O Título já foi baixado.");
        ui::Dispatch::Click(*d.B_EnviarAprovacao);
    });
    EXPECT_EQ(Situacao(), "P");
}

TEST_F(Aprovacao, FailedReportLeavesTheTitleAsItWas) {
    Dono("DROP SEQUENCE ORVEX_FIN.SQ_TITULO_RECEBER_ANEXO");
    NoDetalhe("P", [this](TF_Titulo_Receber_Novo_Detalhe& d) {
        pessoa.ExpectMessage("Deseja Enviar para Aprovação o Título à Receber?", ui::mrYes);
        pessoa.ExpectMessageContaining("Falha ao enviar o Título à Receber para Aprovação. Erro: ");
        ui::Dispatch::Click(*d.B_EnviarAprovacao);
        EXPECT_EQ(d.B_EnviarAprovacao->Caption(), "Enviar Aprovação");
    });
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Anexos(), 0);
}

}  // namespace
