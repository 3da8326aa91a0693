// The manual outgoing invoice's editor opened on the demo invoices: layout by category and
// state, the header field checks, the suggested number, tabs and saving.
#include <string>
#include <vector>

#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/LayoutLint.h"

namespace detalhe_nota_avulsa_test {

TEST_F(DetalheNotaAvulsa, AnOpenInvoiceShowsItsBodyEditable) {
    Abre(7201, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_EQ(e.PageControl1->ActivePage(), e.tsCorpo);
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        EXPECT_TRUE(e.DBEdit22->Enabled());
        Sai(e);
    });
}

}  // namespace detalhe_nota_avulsa_test
