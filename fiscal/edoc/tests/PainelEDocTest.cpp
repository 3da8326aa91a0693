// The manager's lower panel: the failure message in place of the progress and manager groups,
// the expired certificate read from a status reply, the buttons and manager set-up of each tab
// and the EPEC alert's refusal outside the normal mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "fiscal/edoc/tests/TransporteDeTeste.h"

namespace painel_edoc_test {

// n characters, each two bytes in UTF-8.
std::string Acentos(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "ã";
    return s;
}

struct CasoMensagem {
    const char* nome;
    std::string mensagem;
    bool curta;
};

class MensagemFalha : public AmbienteEnvio, public ::testing::WithParamInterface<CasoMensagem> {};

TEST_P(MensagemFalha, UpToNinetyNineCharactersTheMessageIsLargeAndBoldBelowTwoBlankLines) {
    const CasoMensagem& c = GetParam();
    AbreRomaneio([&](TF_eDoc& j) {
        j.exibirFalhaComunicacao(true, c.mensagem);
        const auto& fonte = j.MemoFalhaComunicacao->GetFont();
        EXPECT_EQ(fonte.Size, c.curta ? 12 : 8);
        EXPECT_EQ(fonte.Bold, c.curta);
        EXPECT_EQ(j.MemoFalhaComunicacao->Text(), c.curta ? "\r\n\r\n" + c.mensagem : c.mensagem);
        EXPECT_TRUE(j.pnlFalhaComunicacao->Visible());
        EXPECT_FALSE(j.GroupBoxProgresso->Visible());
        EXPECT_FALSE(j.GroupBoxEdoc->Visible());
        // only the observation, document, commitment-term and receipt buttons stay usable
        EXPECT_FALSE(j.btnEnvia->Enabled());
        EXPECT_FALSE(j.btnImprime->Enabled());
        EXPECT_TRUE(j.btnDocumentos->Enabled());
        EXPECT_TRUE(j.btnComprovante->Enabled());
        j.exibirFalhaComunicacao(false, "");
        EXPECT_TRUE(j.GroupBoxProgresso->Visible());
        EXPECT_TRUE(j.btnEnvia->Enabled());
    });
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, MensagemFalha,
                         ::testing::Values(CasoMensagem{"NoventaENove", Acentos(99), true},
                                           CasoMensagem{"Cem", Acentos(100), false},
                                           CasoMensagem{"CemAscii", std::string(100, 'x'), false}),
                         [](const ::testing::TestParamInfo<CasoMensagem>& i) { return std::string(i.param.nome); });

class PainelEDoc : public AmbienteEnvio {};

TEST_F(PainelEDoc, AnExpiredCertificateShowsTheSentenceAsTheManagerSpelledIt) {
    AbreRomaneio([](TF_eDoc& j) {
        const std::string resposta =
            "EXCEPTION|EspdManNFeException|Operação não realizada: Certificado Vencido em 15/12/2026 10:00:00. Renove-o";
        EXPECT_TRUE(j.verificarCertificadoVencido(resposta));
        EXPECT_EQ(j.MemoFalhaComunicacao->Text(), "\r\n\r\nAtenção! Certificado Vencido em 15/12/2026 10:00:00.");
        EXPECT_TRUE(j.pnlFalhaComunicacao->Visible());
        EXPECT_FALSE(j.verificarCertificadoVencido("Status=Serviço em operação"));
        EXPECT_FALSE(j.pnlFalhaComunicacao->Visible());
        EXPECT_TRUE(j.GroupBoxEdoc->Visible());
    });
}

TEST_F(PainelEDoc, TheEpecAlertOutsideTheNormalModeIsRefused) {
    AbreRomaneio([&](TF_eDoc& j) {
        j.comboModo->SetItemIndex(1);
        pessoa.ExpectMessage("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
        ui::Dispatch::Click(*j.btnContingencia);
    });
}

// A transport half whose trip and MDF-e lists hold the rows the test sets, and which counts
// the set-up calls.
class TransporteListas : public TransporteDeTeste {
public:
    // the trip and MDF-e lists are company 1's
    bool AbaAtiva(TF_eDoc& j) override {
        ui::TabSheet* aba = j.PageControl1->ActivePage();
        return aba == j.TabSheetViagem || aba == j.TabSheetMDFe;
    }
    db::Query* QueryAtiva(TF_eDoc&) override {
        if (!lista_.Active()) {
            lista_.SetDatabaseName("Data_Base");
            lista_.SQL().SetText("SELECT 1 CODIGO_EMPRESA FROM DUAL");
            lista_.Open();
        }
        return &lista_;
    }
    int AbrirViagem(TF_eDoc&, double romaneio, std::string& cnpj) override {
        romaneioViagem = romaneio;
        cnpj = "11222333000181";
        return viagens;
    }
    int AbrirViagemRomaneio(TF_eDoc&, double romaneio) override {
        romaneioViagem = romaneio;
        return viagens;
    }
    int AbrirMDFe(TF_eDoc&, std::string& cnpj) override {
        cnpj = "47231085000182";
        return mdfes;
    }
    void CarregarModosCTe(TF_eDoc&) override { chamadas.push_back("modos cte"); }
    void ConsultarStatusServicoCTe(TF_eDoc&) override { chamadas.push_back("status cte"); }
    void CarregarModosMDFe(TF_eDoc&) override { chamadas.push_back("modos mdfe"); }
    void ConsultarStatusServicoMDFe(TF_eDoc&) override { chamadas.push_back("status mdfe"); }

    int viagens = 0, mdfes = 0;
    double romaneioViagem = -1;
    std::vector<std::string> chamadas;

private:
    db::Query lista_;
};

class AbasEDoc : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        edoc::RegistraTransporte(&transporte);
    }
    void TearDown() override {
        edoc::RegistraTransporte(nullptr);
        AmbienteEnvio::TearDown();
    }
    static void Seleciona(TF_eDoc& j, ui::TabSheet* aba) {
        aba->SetTabVisible(true);
        ui::Dispatch::Act(*j.PageControl1, [&] { j.PageControl1->SelectTab(aba); });
    }
    // Which of the buttons the tabs switch are visible, in a fixed order.
    static std::string Botoes(TF_eDoc& j) {
        std::string r;
        for (ui::Control* b : {static_cast<ui::Control*>(j.btnComprovante), static_cast<ui::Control*>(j.btnDocumentos),
                               static_cast<ui::Control*>(j.btnTermoCompromisso), static_cast<ui::Control*>(j.btnPreview),
                               static_cast<ui::Control*>(j.btnExporta), static_cast<ui::Control*>(j.btnInutiliza),
                               static_cast<ui::Control*>(j.btnEncerra), static_cast<ui::Control*>(j.BtnCertificados)})
            r += b->Visible() ? '1' : '0';
        return r;
    }
    TransporteListas transporte;
};

TEST_F(AbasEDoc, EachTabShowsItsButtonsAndPrintCaption) {
    transporte.viagens = 2;
    AbreRomaneio([&](TF_eDoc& j) {
        j.v_sequencial_romaneio_viagem = 7001;
        Seleciona(j, j.TabSheetViagem);
        EXPECT_EQ(Botoes(j), "01011100");
        EXPECT_EQ(j.GroupBoxDANFE->Caption(), "DACTE");
        EXPECT_EQ(transporte.romaneioViagem, 7001);
        EXPECT_NE(j.Manager().cookie().find("cnpj=11222333000181&"), std::string::npos);
        Seleciona(j, j.TabSheetMDFe);
        EXPECT_EQ(Botoes(j), "00001010");
        EXPECT_EQ(j.GroupBoxDANFE->Caption(), "DAMDFE");
        Seleciona(j, j.TabSheetRomaneio);
        EXPECT_EQ(Botoes(j), "11111100");
        EXPECT_EQ(j.GroupBoxDANFE->Caption(), "DANFE");
        EXPECT_NE(j.Manager().cookie().find("cnpj=47231085000182&"), std::string::npos);
    });
    // the MDF-e list had no rows: its manager set-up was skipped
    EXPECT_EQ(transporte.chamadas, (std::vector<std::string>{"modos cte", "status cte"}));
    size_t status = 0;
    for (const auto& p : Pedidos("status")) status += p.method == "GET";
    EXPECT_GE(status, 1u);
}

TEST_F(AbasEDoc, TheTripTabOfARomaneioWithoutCTeChangesNothing) {
    AbreRomaneio([&](TF_eDoc& j) {
        const std::string antes = Botoes(j), legenda = j.GroupBoxDANFE->Caption(), cookie = j.Manager().cookie();
        Seleciona(j, j.TabSheetViagem);
        EXPECT_EQ(Botoes(j), antes);
        EXPECT_EQ(j.GroupBoxDANFE->Caption(), legenda);
        EXPECT_EQ(j.Manager().cookie(), cookie);
        j.TabSheetViagem->SetTabVisible(false);
        j.habilitaEdoc_Nfe_Cte(7001);
        EXPECT_FALSE(j.TabSheetViagem->TabVisible());
        transporte.viagens = 1;
        j.habilitaEdoc_Nfe_Cte(7001);
        EXPECT_TRUE(j.TabSheetViagem->TabVisible());
    });
    EXPECT_TRUE(transporte.chamadas.empty());
}

}  // namespace painel_edoc_test
