// "Imprimir Acerto" of the lot tab: the lots the statement prints, under key 1 of the IN-list,
// on received order 1004 (lots 2231 and 2232 in one settlement) with a third lot 2299 in none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/OrdemCompraDetalhe.h"
#include "purchase/orders/tests/AmbienteOrdens.h"

namespace {

struct CasoLotesAcerto {
    const char* nome;
    bool reciboUnico;
    double focado;
    std::vector<double> impressos;
};

class LotesAcertoImpresso : public AmbienteOrdens, public ::testing::WithParamInterface<CasoLotesAcerto> {};

TEST_P(LotesAcertoImpresso, GoUnderTheInListsFirstKey) {
    const CasoLotesAcerto& c = GetParam();
    Sql("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, SEQUENCIA, DATA) "
        "VALUES (2299, 1004, 9, 3, TRUNC(SYSDATE) - 10)");
    Sql("COMMIT");
    std::vector<double> impressos;
    bool aberta = false;
    pessoa.OnModal("F_OrdemCompraDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_OrdemCompraDetalhe&>(f);
        ASSERT_TRUE(d.Q_LoteAbate->Locate("ID_LOTE_ABATE", core::Variant(c.focado)));
        ui::Dispatch::Run(&d, [&] { d.cbxReciboUnico->SetChecked(c.reciboUnico); });
        EXPECT_TRUE(ui::Dispatch::Click(*d.SpeedButton5));
        // the list is back on the lot the person was on
        EXPECT_EQ(d.Q_LoteAbate->FieldByName("ID_LOTE_ABATE").AsFloat(), c.focado);
        ui::Dispatch::Click(*d.B_Sair);
    });
    pessoa.OnModal("F_OrdemCompraDetalheRelAdiantamento", [&](ui::Form& f) {
        aberta = true;
        auto q = AbreConsulta("SELECT DISTINCT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO", {});
        for (; !q->Eof(); q->Next()) impressos.push_back(q->Fields(0).AsFloat());
        ui::Dispatch::CloseWindow(f);
    });
    AbreOrdemFaturamento(1004, true);
    pessoa.Verify();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(impressos, c.impressos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LotesAcertoImpresso,
    ::testing::Values(CasoLotesAcerto{"TheFocusedLotBringsItsSettlementsLots", false, 2232, {2231, 2232}},
                      CasoLotesAcerto{"ALotInNoSettlementGoesByItself", false, 2299, {2299}},
                      CasoLotesAcerto{"TheSingleReceiptTakesEveryLotOfTheOrder", true, 2299, {2231, 2232, 2299}}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
