// The bill list, the manifest list and the manifest editor lay out without faults.
#include <gtest/gtest.h>

#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"
#include "transport/ManifestoCarga.h"
#include "transport/ManifestoCargaDetalhe.h"
#include "transport/tests/AmbienteFretes.h"

namespace layout_fretes_test {

class LayoutFretes : public AmbienteFretes {};

TEST_F(LayoutFretes, ListasEEditorDoManifestoSemFaltas) {
    TF_Fretes_CTRC& l = Lista();
    ui::LayOut(l);
    EXPECT_TRUE(ui::LintLayout(l).empty()) << ::testing::PrintToString(ui::LintLayout(l));

    auto* manifestos = ui::Create<TF_ManifestoCarga>(&ModuleApplication());
    manifestos->Show();
    ui::LayOut(*manifestos);
    EXPECT_TRUE(ui::LintLayout(*manifestos).empty()) << ::testing::PrintToString(ui::LintLayout(*manifestos));
    manifestos->Free();

    std::vector<std::string> faltas{"not shown"};
    pessoa.OnModal("F_ManifestoCargaDetalhe", [&](ui::Form& f) {
        ui::LayOut(f);
        faltas = ui::LintLayout(f);
        ui::Dispatch::CloseWindow(f);
    });
    pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
    Marca({102});
    ASSERT_TRUE(Clica(l.SpeedButton1));
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

}  // namespace layout_fretes_test
