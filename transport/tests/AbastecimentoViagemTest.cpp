// The trip fuelling report the CT-e documents dialog asks for: the ticked CT-e under IN-list key
// 5, their trips' fuelling orders printed, and the warning when the trips have none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fiscal/edoc/DocumentosTransporte.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/os/Os.h"
#include "transport/TransporteEDoc.h"

namespace abastecimento_viagem_test {

class AbastecimentoViagem : public ServidorEDocDemo {
protected:
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        edoc::RegistraTransporte(&transporte::TransporteEDocDoModulo());
    }
    void TearDown() override {
        delete janela;
        edoc::RegistraTransporte(nullptr);
        ServidorEDocDemo::TearDown();
    }
    // The trip tab on trip 7800, both its CT-e ticked, the actions run while it shows.
    void NaViagem(const std::function<void(TF_eDoc&)>& acoes) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 14");
        Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 7800)");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        transporte::gerenciarViagem(*janela);
        pessoa.Verify();
    }
    TF_eDoc* janela = nullptr;
};

TEST_F(AbastecimentoViagem, TheTripsFuellingOrdersGoToThePrinterForTheTickedCTe) {
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    NaViagem([&](TF_eDoc& j) { edoc::Transporte()->PreviewAbastecimentoViagem(j, true); });
    EXPECT_EQ(Valor("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 5")
                  .AsString(),
              "7801,7802");
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_TRUE(std::filesystem::exists(shell.requests[0].file)) << shell.requests[0].file;
}

TEST_F(AbastecimentoViagem, ATripWithoutFuellingWarnsAndPrintsNothing) {
    Sql("DELETE FROM ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO");
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell(shell);
    NaViagem([&](TF_eDoc& j) {
        pessoa.ExpectMessage("Não foi Encontrado Dados para a Impressão!");
        edoc::Transporte()->PreviewAbastecimentoViagem(j, true);
    });
    EXPECT_TRUE(shell.requests.empty());
}

}  // namespace abastecimento_viagem_test
