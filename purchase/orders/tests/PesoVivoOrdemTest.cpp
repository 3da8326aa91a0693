// The order's live-weight figures from its farm weight, negotiated yield and the carcass
// weighings of its lots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "purchase/orders/tests/DetalheNaLista.h"

namespace {

struct CasoPesoVivo {
    const char* nome;
    double ordem, pesoOrigem, rendimento;
    double rendimentoReal, balancao, quebraViagem, quebraSobra;
};

class PesoVivoOrdem : public AmbienteOrdens, public ::testing::WithParamInterface<CasoPesoVivo> {
protected:
    core::ScopedClock relogio{core::DateTime(std::floor(core::Clock::Now().Value()) + 0.375)};
};

// Order 1003: 18 carcasses of 150 + 150 kg; 9820 kg net on the plant's truck scale.
TEST_P(PesoVivoOrdem, FiguresFollowTheWeighingsOfTheOrdersLots) {
    const CasoPesoVivo& c = GetParam();
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET PESO_LIQUIDO_BALANCAO = 9820 WHERE ID_ORDEM_COMPRA_GADO IN (1003, 2003)");
    Sql("COMMIT");
    ListaNaOrdem(c.ordem);
    if (HasFatalFailure()) return;
    NoDetalheDaLista(pessoa, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& o = *F_OrdemCompra->MainTable;
        ui::Dispatch::Run(&d, [&] {
            if (o.State() == db::DataSetState::Browse) o.Edit();
            o.FieldByName("PESO_ORIGEM").SetAsFloat(c.pesoOrigem);
            o.FieldByName("RENDIMENTO_NEGOCIADO").SetAsFloat(c.rendimento);
            d.edtPesoOrigemExit(d.DBEdtPesoOrigem);
        });
        EXPECT_NEAR(o.FieldByName("RENDIMENTO_REAL").AsFloat(), c.rendimentoReal, 1e-9);
        EXPECT_NEAR(o.FieldByName("PESO_LIQUIDO_BALANCAO").AsFloat(), c.balancao, 1e-9);
        EXPECT_NEAR(o.FieldByName("QUEBRA_PESO_VIAGEM_CB").AsFloat(), c.quebraViagem, 1e-9);
        EXPECT_NEAR(o.FieldByName("QUEBRA_SOBRA_CB").AsFloat(), c.quebraSobra, 1e-9);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ordem, PesoVivoOrdem,
    ::testing::Values(
        // 5400 kg of carcass from 10000 kg: 54%; (10000 - 9820) / 18 lost on the trip; 52% of
        // 10000 is 200 kg under the carcasses, 11.11 per head.
        CasoPesoVivo{"YieldAndLossesPerHead", 1003, 10000, 52, 54, 9820, 10, -11.11},
        // The yield rounds to whole percents before it multiplies: 52.4% counts as 52%.
        CasoPesoVivo{"NegotiatedYieldRoundsToWholePercents", 1003, 10000, 52.4, 54, 9820, 10, -11.11},
        CasoPesoVivo{"NoFarmWeightGivesNoYield", 1003, 0, 52, 0, 9820, -545.56, -300},
        CasoPesoVivo{"OrderWithoutWeighingsGivesZeros", 2003, 10000, 52, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
