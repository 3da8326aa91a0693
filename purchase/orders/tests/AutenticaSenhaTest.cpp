// The e-mail password prompt of the order's sending: only a non-blank password confirms, the
// password is kept as typed, and any other way out is a cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Modulo.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "framework/AutenticaSenha.h"

namespace {

class AutenticaSenha : public ModuloCarregadoTest {
protected:
    // The window goes before the module's application, which would free it.
    void TearDown() override {
        janela.reset();
        ModuloCarregadoTest::TearDown();
    }
    // The caller's protocol: address and remembered password put in, Autenticou cleared, shown
    // modally with acoes run on it.
    void Pede(const std::string& guardada, std::function<void(TF_AutenticaSenha&)> acoes) {
        janela.reset(ui::Create<TF_AutenticaSenha>(&ModuleApplication()));
        janela->edtEmail->SetText("compras@frigorifico.com.br");
        janela->cbGravaSenha->SetChecked(!guardada.empty());
        janela->edtSenha->SetText(guardada);
        janela->Autenticou = false;
        pessoa.OnModal("F_AutenticaSenha", [acoes](ui::Form& f) { acoes(dynamic_cast<TF_AutenticaSenha&>(f)); });
        janela->ShowModal();
        pessoa.Verify();
    }
    ui::Owned<TF_AutenticaSenha> janela;
};

TEST_F(AutenticaSenha, BlankPasswordIsRefusedAndTheTypedOneKept) {
    Pede("", [&](TF_AutenticaSenha& j) {
        EXPECT_FALSE(j.edtEmail->Enabled());
        EXPECT_EQ(j.edtSenha->PasswordChar(), '*');
        ui::Dispatch::Act(*j.edtSenha, [&] { j.edtSenha->SetText("   "); });
        pessoa.ExpectMessage("Informe a senha e confirme!");
        ui::Dispatch::Click(*j.B_Confirma);
        EXPECT_TRUE(j.Visible());
        EXPECT_FALSE(j.Autenticou);
        ui::Dispatch::Act(*j.edtSenha, [&] { j.edtSenha->SetText(" s3nh@ "); });
        ui::Dispatch::Click(*j.B_Confirma);
    });
    EXPECT_TRUE(janela->Autenticou);
    EXPECT_EQ(janela->edtSenha->Text(), " s3nh@ ");
    EXPECT_FALSE(janela->cbGravaSenha->Checked());
}

TEST_F(AutenticaSenha, RememberedPasswordConfirmsUnchanged) {
    Pede("guardada", [](TF_AutenticaSenha& j) { ui::Dispatch::Click(*j.B_Confirma); });
    EXPECT_TRUE(janela->Autenticou);
    EXPECT_EQ(janela->edtSenha->Text(), "guardada");
    EXPECT_TRUE(janela->cbGravaSenha->Checked());
}

struct CasoSaida {
    const char* nome;
    bool porCancelar;  // else the title-bar close
};
class SaidaSemConfirmar : public AutenticaSenha, public ::testing::WithParamInterface<CasoSaida> {};

TEST_P(SaidaSemConfirmar, CountsAsACancel) {
    Pede("guardada", [](TF_AutenticaSenha& j) {
        if (GetParam().porCancelar)
            ui::Dispatch::Click(*j.B_Sair);
        else
            ui::Dispatch::CloseWindow(j);
    });
    EXPECT_FALSE(janela->Autenticou);
}

INSTANTIATE_TEST_SUITE_P(Saidas, SaidaSemConfirmar,
                         ::testing::Values(CasoSaida{"CancelButton", true}, CasoSaida{"TitleBar", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
