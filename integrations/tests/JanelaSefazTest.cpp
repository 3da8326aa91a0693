#include <gtest/gtest.h>

#include "fakes/CadastroFake.h"
#include "fakes/CepFake.h"
#include "integrations/CEP.h"
#include "integrations/ConfiguracaoCep.h"
#include "integrations/SEFAZ.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace janela_sefaz_test {

const char* const kSeller = "12.345.678/0001-95";

// The registry window as a person uses it: state, "Prosseguir", then the address choice.
class JanelaSefazTest : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        cadastro.Start();
        cep.Start();
        original_ = ConfiguracaoServicoCep();
        DefineConfiguracaoCep({cep.BaseUrl(), "4", "Qz", "Rt5Xy9K"});
        Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_PORTA = '" + std::to_string(cadastro.Port()) + "'");
        cadastro.SetResposta(
            kSeller, "MS",
            "<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>"
            "<infCad><IE>283915550</IE><UF>MS</UF><cSit>1</cSit><xNome>AGROPECUARIA BOA VISTA</xNome><ender>"
            "<xLgr>ESTRADA VICINAL</xLgr><nro>SN</nro><xBairro>ZONA RURAL</xBairro><xMun>CAMPO GRANDE</xMun>"
            "<CEP>79114000</CEP></ender></infCad></infCons></retConsCad>");
        janela = ui::Create<TF_SEFAZ>(&ModuleApplication());
    }
    void TearDown() override {
        janela->Free();
        DefineConfiguracaoCep(original_);
        AmbienteIntegracao::TearDown();
    }
    // Shows the window for the seller and runs acoes while it is open; the message boxes
    // expected come after the window in the person's queue.
    int Consulta(std::function<void(TF_SEFAZ&)> acoes, std::vector<std::pair<const char*, ui::ModalResult>> caixas = {}) {
        pessoa.OnModal("F_SEFAZ", [acoes](ui::Form& f) { acoes(dynamic_cast<TF_SEFAZ&>(f)); });
        for (const auto& [texto, resposta] : caixas) pessoa.ExpectMessage(texto, resposta);
        return janela->ConsultaNovoCNPJ(1, kSeller);
    }

    fakes::CadastroFake cadastro{"edoc.serra", "Edoc-Demo-1", "47.231.085/0001-82", "SERRADOURADA"};
    fakes::CepFake cep{"ORVEX47231085000182", "4", "Qz", "Rt5Xy9K"};
    ConfiguracaoCep original_;
    TF_SEFAZ* janela = nullptr;
};

TEST_F(JanelaSefazTest, PostalAddressChosenReplacesTheRegisteredOne) {
    cep.SetEnderecos("79114000", {{"5002704", "79114000", "RODOVIA BR-163", "MS", "CAMPO GRANDE", "DISTRITO INDUSTRIAL"}});
    const int r = Consulta([](TF_SEFAZ& f) {
        EXPECT_EQ(f.edDocumento->Text(), kSeller);
        EXPECT_FALSE(f.Panel1->Visible());
        f.cmbUF->SetText("MS");
        ui::Dispatch::Click(*f.cxButton1);
        EXPECT_TRUE(f.Panel1->Visible());
        EXPECT_TRUE(f.b_confirmar->Enabled());
        EXPECT_EQ(f.LProgresso->Caption(), "Escolha o endereço e clique em \"Confirmar\".");
        EXPECT_EQ(f.R_endereco2->Caption(), "RODOVIA BR-163 DISTRITO INDUSTRIAL CAMPO GRANDE-MS");
        ui::Dispatch::Click(*f.R_endereco2);
        ui::Dispatch::Click(*f.b_confirmar);
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(janela->XMLCadastro.Endereco, "RODOVIA BR-163");
    EXPECT_EQ(janela->XMLCadastro.Bairro, "DISTRITO INDUSTRIAL");
    EXPECT_EQ(janela->XMLCadastro.Numero, "");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.CEP WHERE CEP = '79114-000'").AsInteger(), 1);
}

TEST_F(JanelaSefazTest, UnknownCepStillShowsTheRegistration) {
    const int r = Consulta([](TF_SEFAZ& f) {
        f.cmbUF->SetText("MS");
        ui::Dispatch::Click(*f.cxButton1);
        EXPECT_EQ(f.R_endereco2->Caption(), "CEP não encontrado!");
        EXPECT_FALSE(f.R_endereco2->Enabled());
        ui::Dispatch::Click(*f.b_confirmar);
    });
    EXPECT_EQ(r, 3);
    EXPECT_EQ(janela->XMLCadastro.Endereco, "ESTRADA VICINAL");
}

TEST_F(JanelaSefazTest, NoAnswerAsksForAnotherQueryAndNoCloses) {
    const int r = Consulta(
        [](TF_SEFAZ& f) {
            f.cmbUF->SetText("GO");
            ui::Dispatch::Click(*f.cxButton1);
            EXPECT_FALSE(f.Panel1->Visible()) << "Yes keeps the window for another state";
            ui::Dispatch::Click(*f.cxButton1);
        },
        {{"Deseja efetuar nova consulta?", ui::mrYes}, {"Deseja efetuar nova consulta?", ui::mrNo}});
    EXPECT_EQ(r, -1);
    pessoa.Verify();
}

}  // namespace
