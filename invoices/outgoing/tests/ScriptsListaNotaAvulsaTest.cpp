// The acceptance script of the manual invoice list, run in the test process on the list as the
// host opens it: the same file orvex-host run --script reads.
#include "invoices/outgoing/NotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteListaNotaAvulsa.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"

namespace scripts_lista_nota_avulsa_test {

class ScriptsNotaSaida : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_Nota_Avulsa) F_Nota_Avulsa->Free();
        F_Nota_Avulsa = nullptr;
        ModuloCarregadoTest::TearDown();
    }
    std::string Roda(const std::string& arquivo) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo, [&](ui::ScriptInteraction& s) {
            F_Nota_Avulsa = ui::Create<TF_Nota_Avulsa>(&ModuleApplication());
            F_Nota_Avulsa->Show();
            s.Shown(*F_Nota_Avulsa);
        });
    }
};

TEST_F(ScriptsNotaSaida, TheListByStatusAndTheManagerOfAnInvoiceWithoutDocument) {
    EXPECT_EQ(Roda("ListaNotasAvulsas.script"),
              "message: Information: Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente! -> Ok\n");
}

}  // namespace scripts_lista_nota_avulsa_test
