// The lot tab's "Acerto" opens the settlement window on the order the detail edits.
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/Query.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

class BotaoAcertoOrdem : public AmbienteOrdens {
protected:
    void TearDown() override {
        TF_OrdemCompraDetalhe::abreAcerto = nullptr;
        AmbienteOrdens::TearDown();
    }
};

TEST_F(BotaoAcertoOrdem, OpensTheSettlementsOfTheOrderBeingEdited) {
    std::vector<double> abertas;
    ListaNaOrdem(1003);
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalhe::abreAcerto = [&](double ordem) { abertas.push_back(ordem); };
        ui::Dispatch::Run(&d, [&] { d.btnAcertoClick(d.btnAcerto); });
    });
    EXPECT_EQ(abertas, std::vector<double>{1003});
}

}  // namespace
