// The manager's CF-e SAT operations on the SAT terminal's coupon 3: the send with its log, a
// refusal kept in the answer, the re-send that asks the SAT first, and the cancellation that
// commits only on the SAT's confirmation.
#include <gtest/gtest.h>

#include <string>

#include "fakes/SatFake.h"
#include "fiscal/edoc/SAT.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/tests/AmbienteSat.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/testing/ScriptedInteraction.h"

namespace cupom_sat_test {

const char* const kChave = "35261247231085000182599000010000010000003";

// The SAT terminal's coupon 3, as the point-of-sale program hands it over its own connection.
class CupomSat : public AmbienteSat {
protected:
    void SetUp() override {
        AmbienteSat::SetUp();
        manager->FtipoConexao = tcDBE;
    }
    std::string Cupom(const char* coluna) { return AmbienteSat::Cupom(coluna, 3); }
    static TFormaEmissao Normal() {
        TFormaEmissao f;
        f.codigo = 1;
        f.descricao = "Normal";
        return f;
    }

    ui::RichEdit log{nullptr};
    os::RecordingShellSink shell;
    os::ScopedShellSink comShell{shell};
};

TEST_F(CupomSat, TheSendAuthorisesTheCouponWithItsLog) {
    TRetornoManager r;
    manager->EnviarCFeSAT(&log, Normal(), r, TeCFE, 3);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(Cupom("SITUACAO"), "A");
    EXPECT_NE(log.Text().find("Início do Envio da CFe ao SAT"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("   Autorizado o uso da CFe"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Término do Envio da CFe ao SAT"), std::string::npos) << log.Text();
}

TEST_F(CupomSat, ARefusalOfTheSatIsLoggedAndKeptInTheAnswer) {
    sat.SetCenario(fakes::CenarioSat::Recusar);
    TRetornoManager r;
    manager->EnviarCFeSAT(&log, Normal(), r, TeCFE, 3);
    EXPECT_NE(r.descricaoRetorno.find("06010"), std::string::npos) << r.descricaoRetorno;
    EXPECT_EQ(Cupom("SITUACAO"), "P");
    EXPECT_NE(log.Text().find("Problema ao Enviar CFe ao SAT"), std::string::npos) << log.Text();
}

TEST_F(CupomSat, AResendOfACouponTheSatCancelledIsTrueWithoutASend) {
    sat.AdicionaCupom({"3", "", kChave, "000003", "SAT3", true});
    Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 3");
    EXPECT_TRUE(manager->ReenviarCFe(&log, Normal(), TeCFE, "CAIXA1", 3));
    EXPECT_EQ(sat.Cupons().size(), 1u) << "nothing posted";
    EXPECT_NE(log.Text().find("Atualização realizada!"), std::string::npos) << log.Text();
}

TEST_F(CupomSat, AResendOfACouponTheSatDoesNotKnowSendsIt) {
    Sql("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'P' WHERE ID_CUPOM = 3");
    sat.SetCenario(fakes::CenarioSat::NaoEncontrado);
    EXPECT_FALSE(manager->ReenviarCFe(&log, Normal(), TeCFE, "CAIXA1", 3));
    ASSERT_EQ(sat.Cupons().size(), 1u) << "sent again";
    EXPECT_EQ(sat.Cupons()[0].idIntegracao, "3");
    EXPECT_NE(log.Text().find("Início do Envio da CFe ao SAT"), std::string::npos) << log.Text();
}

TEST_F(CupomSat, TheCancellationCommitsOnlyOnTheSatsConfirmation) {
    sat.AdicionaCupom({"3", "", kChave, "000003", "SAT3", false});
    Sql(std::string("UPDATE ORVEX_PDV.CUPOM SET SITUACAO = 'A', CHAVE_ACESSO = '") + kChave + "' WHERE ID_CUPOM = 3");
    sat.SetCenario(fakes::CenarioSat::Recusar);
    manager->CancelarCFe(kChave, "Cliente desistiu da compra", TeCFE, "CAIXA1", &log, 3);
    EXPECT_EQ(Cupom("SITUACAO"), "A") << log.Text();
    EXPECT_NE(log.Text().find("07007"), std::string::npos) << log.Text();
    sat.SetCenario(fakes::CenarioSat::Emitir);
    log.SetText("");
    manager->CancelarCFe(kChave, "Cliente desistiu da compra", TeCFE, "CAIXA1", &log, 3);
    EXPECT_EQ(Cupom("SITUACAO"), "C") << log.Text();
    EXPECT_EQ(Cupom("CANCELAMENTO_MOTIVO"), "Cliente desistiu da compra");
    EXPECT_NE(log.Text().find("   Evento Registrado e Vinculado a CFe!"), std::string::npos) << log.Text();
    EXPECT_FALSE(manager->ConexaoPDV().InTransaction());
    // the SAT takes no justification
    EXPECT_EQ(sat.Requests().back().body.find("Cliente"), std::string::npos) << sat.Requests().back().body;
}

TEST_F(CupomSat, OnlyAnAuthorisedCouponIsCancelled) {
    ui::testing::ScriptedInteraction respostas;
    respostas.ExpectMessage("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    manager->CancelarCFe(kChave, "Cliente desistiu da compra", TeCFE, "CAIXA1", &log, 3);
    EXPECT_EQ(Cupom("SITUACAO"), "D");
    EXPECT_EQ(sat.RequestCount(), 0u);
}

}  // namespace cupom_sat_test
