// The manager group of the window against the e-document server of the test: the status shown,
// the emission mode chosen, the pending-EPEC alert and the certificate notice.
#include <string>

#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace modos_nfe_test {

class ModosNFe : public AmbienteEnvio {
protected:
    // The status refresh the clerk asks for, once the three minutes have passed.
    static void AtualizaStatus(TF_eDoc& j) {
        j.btnAtualizaStatus->SetEnabled(true);
        ui::Dispatch::Click(*j.btnAtualizaStatus);
    }
    std::vector<fakes::RecordedRequest> Modos() const {
        std::vector<fakes::RecordedRequest> r;
        for (const auto& p : Pedidos("modo"))
            if (p.query.rfind("Modo=", 0) == 0) r.push_back(p);
        return r;
    }
};

// The server reports FS-DA: the box shows it, with the contingency reason; the labels show
// the environment and the services as the reply words them.
TEST_F(ModosNFe, AStatusInFsdaSelectsItAndShowsTheReasonGroup) {
    servidor.SetModo("FSDA");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_EQ(j.comboModo->ItemIndex(), 1);
        EXPECT_EQ(j.comboModo->Text(), "FS-DA");
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->Visible());
        EXPECT_EQ(j.lblAmbiente->Caption(), "Homologação");
        EXPECT_EQ(j.lblSefaz->Caption(), "107 - Serviço em Operação");
        EXPECT_EQ(j.obterFormaEmissao().codigo, 5);
    });
}

// In EPEC the status refresh stops the status timer: the button stays off; in Normal the timer
// brings it back.
TEST_F(ModosNFe, AStatusInEpecStopsTheStatusTimer) {
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_FALSE(j.btnAtualizaStatus->Enabled());
        EXPECT_TRUE(j.TimerAtualizaStatus->Enabled()) << "Normal: the button comes back in three minutes";
        servidor.SetModo("EPEC");
        j.comboModo->SetItemIndex(0);
        AtualizaStatus(j);
        EXPECT_EQ(j.comboModo->Text(), "EPEC");
        EXPECT_FALSE(j.TimerAtualizaStatus->Enabled());
        EXPECT_FALSE(j.btnAtualizaStatus->Enabled());
    });
}

// FS-DA forbidden in the company's sales parameters: the entry is drawn grey and not taken;
// forced by code, closing the box goes back to Normal with the warning, and nothing is asked
// of the server.
TEST_F(ModosNFe, AForbiddenFsdaGoesBackToNormalAndChangesNothing) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_FALSE(j.vPermiteContigenciaFSDA);
        EXPECT_EQ(j.comboModo->DrawItem(1).FontColor, ui::clGray);
        EXPECT_EQ(j.comboModo->DrawItem(0).FontColor, ui::clWhite) << "the entry shown";
        EXPECT_EQ(j.comboModo->DrawItem(2).FontColor, ui::clBlack);
        ui::Dispatch::Act(*j.comboModo, [&] { j.comboModo->SelectItem(1); });
        EXPECT_EQ(j.comboModo->ItemIndex(), 0);
        j.comboModo->SetItemIndex(1);
        pessoa.ExpectMessage("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
        ui::Dispatch::Run(j.comboModo, [&] { j.comboModoCloseUp(j.comboModo); });
        EXPECT_EQ(j.comboModo->ItemIndex(), 0);
    });
    EXPECT_TRUE(Modos().empty());
    EXPECT_EQ(servidor.Modo(), "Normal");
}

// A confirmed change reaches the server in its own spelling and asks for the reason.
TEST_F(ModosNFe, AConfirmedChangeToFsdaAsksTheServerAndShowsTheReasonGroup) {
    AbreRomaneio([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Deseja realmente mudar o Modo de Transmissão?", ui::mrYes);
        pessoa.ExpectMessage("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.");
        ui::Dispatch::Act(*j.comboModo, [&] { j.comboModo->SelectItem(1); });
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->Visible());
    });
    ASSERT_EQ(Modos().size(), 1u);
    EXPECT_EQ(Modos()[0].query, "Modo=FSDA");
    EXPECT_EQ(servidor.Modo(), "FSDA");
}

// Three EPEC notes waiting at the server in mode Normal: the alert counts them; with none it hides.
TEST_F(ModosNFe, ThePendingEpecAlertCountsTheNotesWaiting) {
    // the demo's EPEC list notes are authorised here, so that the three below are all that wait
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (7521, 7522, 7523)");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = 7104");
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'P', FORMA_EMISSAO = 4 WHERE ID_NOTA_FISCAL = 7105");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_TRUE(j.pnlAlerta->Visible());
        EXPECT_TRUE(j.pnlAlerta->Enabled());
        EXPECT_EQ(j.lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (7104, 7105, 7106)");
        j.TrataIndicadoresContingencia(j.obterFormaEmissao());
        EXPECT_FALSE(j.pnlAlerta->Visible());
        EXPECT_FALSE(j.pnlAlerta->Enabled());
    });
}

// The reasons of the company, without blanks, none chosen.
TEST_F(ModosNFe, ContingencyReasonsSkipBlankEntries) {
    AbreRomaneio([&](TF_eDoc& j) {
        j.carregarMotivosContingencia("A; ;B;");
        ASSERT_EQ(j.ComboBoxMotivoContingencia->Items().Count(), 2);
        EXPECT_EQ(j.ComboBoxMotivoContingencia->Items()[0], "A");
        EXPECT_EQ(j.ComboBoxMotivoContingencia->Items()[1], "B");
        EXPECT_EQ(j.ComboBoxMotivoContingencia->ItemIndex(), -1);
        EXPECT_EQ(j.obterMotivoContingencia(), "");
    });
}

// A server that does not answer: the failure panel, and send refuses to run.
TEST_F(ModosNFe, NoAnswerOnShowLeavesTheWindowWithoutControl) {
    servidor.Stop();
    pessoa.ExpectMessageContaining("Não foi possível localizar o certificado digital.");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_TRUE(j.FSemControle);
        EXPECT_TRUE(j.pnlFalhaComunicacao->Visible());
        EXPECT_NE(j.MemoFalhaComunicacao->Text().find(
                      "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo."),
                  std::string::npos);
        EXPECT_FALSE(j.GroupBoxEdoc->Visible());
        pessoa.ExpectMessage("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
        j.btnEnvia->SetEnabled(true);
        ui::Dispatch::Click(*j.btnEnvia);
    });
    EXPECT_EQ(Situacao(7101), "D");
}

// An expired certificate in the status reply shows in the failure panel, as the server words it.
TEST_F(ModosNFe, AnExpiredCertificateShowsInTheFailurePanel) {
    servidor.SetCertificadoVencido("15/12/2026");
    AbreRomaneio([&](TF_eDoc& j) {
        EXPECT_TRUE(j.pnlFalhaComunicacao->Visible());
        EXPECT_NE(j.MemoFalhaComunicacao->Text().find("Atenção! CERTIFICADO VENCIDO EM 15/12/2026"), std::string::npos)
            << j.MemoFalhaComunicacao->Text();
    });
}

// The certificate's days left against the notice days of the parameters.
TEST_F(ModosNFe, TheCertificateNoticeTellsTheDaysLeft) {
    struct Caso {
        int dias;
        std::string aviso;
    };
    for (const Caso& c : {Caso{1, "Faltam 1 Dia(s) para vencer o Certificado Digital!"}, Caso{50, ""},
                          Caso{10, "Faltam 10 Dia(s) para vencer o Certificado Digital!"},
                          Caso{0, "O Certificado Digital Vence Hoje!"}, Caso{-3, "O Certificado Digital expirou!"},
                          Caso{80, ""}}) {
        servidor.SetValidadeCertificado(
            Valor("SELECT TO_CHAR(TRUNC(SYSDATE) + " + std::to_string(c.dias) + ", 'DD/MM/YYYY') || ' 23:59:59' FROM DUAL")
                .AsString());
        AbreRomaneio([&](TF_eDoc& j) { EXPECT_EQ(j.lblVerificaCertificado->Caption(), c.aviso) << c.dias; });
        delete janela;
        janela = nullptr;
    }
}

}  // namespace modos_nfe_test
