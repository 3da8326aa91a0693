// The receipt's payment date: an empty date or one the receipts could not filter by is refused.
#include "finance/payables/TituloPagarDataPagamento.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "framework/ORVEX.h"
#include "platform/ui/Controls.h"

namespace {

struct CasoData {
    const char* nome;
    core::DateTime data;
    bool valida;
};
const core::DateTime kHoje = core::DateTime::FromDate(2026, 12, 18);
class DataRecibo : public ::testing::TestWithParam<CasoData> {};

TEST_P(DataRecibo, LiesBetween1970AndTenYearsAhead) {
    EXPECT_EQ(pagar::DataReciboValida(GetParam().data, kHoje), GetParam().valida);
}
INSTANTIATE_TEST_SUITE_P(
    Datas, DataRecibo,
    ::testing::Values(CasoData{"VesperaDe1970", core::DateTime::FromDate(1969, 12, 31), false},
                      CasoData{"Primeiro1970", core::DateTime::FromDate(1970, 1, 1), true},
                      CasoData{"Hoje", kHoje, true},
                      CasoData{"DezAnosComHora", core::DateTime(kHoje.Value() + 3650.75), true},
                      CasoData{"DezAnosEUmDia", core::DateTime(kHoje.Value() + 3651), false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AmbientePagar, PaymentDateDialogRefusesEmptyAndFarDatesAndClosesWithOkOnAGoodOne) {
    ListaOculta();
    ASSERT_NE(F_Titulo_Pagar_DataPagamento, nullptr);
    TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
    EXPECT_EQ(d.Owner(), &ListaOculta());
    EXPECT_EQ(d.v_lista_valor_liquidado, "N");
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento", [&](ui::Form&) {
        d.data_pagamento->SetText("");
        pessoa.ExpectMessage("Informe uma data válida !");
        EXPECT_FALSE(ui::Dispatch::Click(*d.B_OK));
        EXPECT_TRUE(d.Visible());
        d.data_pagamento->SetDate(core::DateTime(DataServidor().Value() + 4000));
        pessoa.ExpectMessage("Informe uma data válida !");
        EXPECT_FALSE(ui::Dispatch::Click(*d.B_OK));
        EXPECT_TRUE(d.Visible());
        d.data_pagamento->SetDate(DataServidor());
        EXPECT_TRUE(ui::Dispatch::Click(*d.B_OK));
    });
    EXPECT_EQ(d.ShowModal(), ui::mrOk);
    pessoa.Verify();
}

}  // namespace
