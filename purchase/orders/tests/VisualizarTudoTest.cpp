// "Visualizar Tudo" of the lot tab asks the supervisor's login the rest of the order window
// uses; only a login that succeeds shows or hides the weighing generator button.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class VisualizarTudo : public AmbienteOrdens {
protected:
    // Runs the menu item with the login answered by the password, or cancelled without one.
    void Visualiza(TF_OrdemCompraDetalhe& d, const char* senha) {
        pessoa.OnModal("F_LoginOrdemCompra", [senha](ui::Form& f) {
            auto& l = dynamic_cast<TLoginSupervisor&>(f);
            if (!senha) return ui::Dispatch::Click(*l.B_Cancel), void();
            ui::Dispatch::Focus(*l.Edit2);
            ui::Dispatch::Type(*l.Edit2, senha);
            ui::Dispatch::Click(*l.B_Ok);
        });
        ui::Dispatch::Run(&d, [&] { d.Visualizar1Click(d.Visualizar1); });
    }
};

TEST_F(VisualizarTudo, TheSupervisorsLoginTogglesTheWeighingButton) {
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [this](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.Visualizar1->Visible());
        const bool antes = d.SpeedButton2->Visible();
        Visualiza(d, "fatura");
        EXPECT_EQ(d.SpeedButton2->Visible(), !antes);
        Visualiza(d, "fatura");
        EXPECT_EQ(d.SpeedButton2->Visible(), antes);
    });
}

TEST_F(VisualizarTudo, ACancelledLoginChangesNothing) {
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [this](TF_OrdemCompraDetalhe& d) {
        const bool antes = d.SpeedButton2->Visible();
        Visualiza(d, nullptr);
        EXPECT_EQ(d.SpeedButton2->Visible(), antes);
    });
}

}  // namespace
