// The e-mail password prompt: what the caller reads back, and the password never shown.
#include <gtest/gtest.h>

#include "framework/AutenticaSenha.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

namespace {

class AutenticaSenha : public ModuloCarregadoTest {
protected:
    // The caller's protocol: address, stored password, Autenticou false, modal; acao runs on it.
    TF_AutenticaSenha* Pergunta(const std::string& guardada, std::function<void(TF_AutenticaSenha&)> acao) {
        auto* janela = ui::Create<TF_AutenticaSenha>(&ModuleApplication());
        janela->edtEmail->SetText("cobranca@serradourada.com.br");
        janela->cbGravaSenha->SetChecked(!guardada.empty());
        janela->edtSenha->SetText(guardada);
        janela->Autenticou = false;
        pessoa.OnModal("F_AutenticaSenha", [acao](ui::Form& f) { acao(dynamic_cast<TF_AutenticaSenha&>(f)); });
        janela->ShowModal();
        pessoa.Verify();
        return janela;
    }
};

TEST_F(AutenticaSenha, BlankPasswordIsRefusedAndTypedOneKeptAsTyped) {
    auto* janela = Pergunta("", [this](TF_AutenticaSenha& j) {
        j.edtSenha->SetText("   ");
        pessoa.ExpectMessage("Informe a senha e confirme!");
        ui::Dispatch::Click(*j.B_Confirma);
        EXPECT_TRUE(j.Visible());
        j.edtSenha->SetText(" s3nh@ ");
        ui::Dispatch::Click(*j.B_Confirma);
    });
    EXPECT_TRUE(janela->Autenticou);
    EXPECT_EQ(janela->edtSenha->Text(), " s3nh@ ");
    janela->Free();
}

TEST_F(AutenticaSenha, RememberedPasswordIsConfirmedUnchangedAndShownMasked) {
    auto* janela = Pergunta("guardada1", [](TF_AutenticaSenha& j) {
        const std::string contorno = ui::Outline(j);
        EXPECT_EQ(contorno.find("guardada1"), std::string::npos) << contorno;
        EXPECT_NE(contorno.find("*********"), std::string::npos) << contorno;
        ui::Dispatch::Click(*j.B_Confirma);
    });
    EXPECT_TRUE(janela->Autenticou);
    EXPECT_TRUE(janela->cbGravaSenha->Checked());
    EXPECT_EQ(janela->edtSenha->Text(), "guardada1");
    janela->Free();
}

TEST_F(AutenticaSenha, CancelOrClosingTheWindowIsNoAuthentication) {
    auto* cancelada = Pergunta("x", [](TF_AutenticaSenha& j) { ui::Dispatch::Click(*j.B_Sair); });
    EXPECT_FALSE(cancelada->Autenticou);
    cancelada->Free();
    auto* fechada = Pergunta("x", [](TF_AutenticaSenha& j) { j.Close(); });
    EXPECT_FALSE(fechada->Autenticou);
    fechada->Free();
}

}  // namespace
