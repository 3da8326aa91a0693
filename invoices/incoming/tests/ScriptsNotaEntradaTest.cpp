// The acceptance script of the incoming-invoice list, run in the test process on the list as
// the host opens it: the same file orvex-host run --script reads.
#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace {

class ScriptsNotaEntrada : public AmbienteNFe {
protected:
    void TearDown() override {
        if (F_NotaEntrada) F_NotaEntrada->Free();
        F_NotaEntrada = nullptr;
        AmbienteNFe::TearDown();
    }
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            F_NotaEntrada = ui::Create<TF_NotaEntrada>(&ModuleApplication());
            F_NotaEntrada->Show();
            s.Shown(*F_NotaEntrada);
        });
    }
};

TEST_F(ScriptsNotaEntrada, KindsOfInvoicesAndASettlementInvoiceCancelled) {
    // Company 1's cattle parameters carry an ICMS group: the list opens without a warning.
    EXPECT_EQ(Roda("CaminhoPrincipal.script"), "message: Confirm: Gerar uma nova nota para reimpressão? -> No\n");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsString(), "C");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "F");
}

}  // namespace
