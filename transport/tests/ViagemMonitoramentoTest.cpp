// The trips of the selected notes' romaneios sent to the fleet-tracking service after the notes,
// and withdrawn after their cancellation: which romaneios go, and what the progress log says.
#include <gtest/gtest.h>

#include "fakes/RastreamentoFake.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/ORVEX.h"
#include "integrations/soap/UnidadesSoap.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "transport/TransporteEDoc.h"

namespace {

class ViagemMonitoramentoTest : public AmbienteEnvio {
protected:
    void SetUp() override {
        // as the module's load does
        IniciaUnidadesSoap();
        AmbienteEnvio::SetUp();
        rastreamento.Start();
        Sql("UPDATE ORVEX_VEN.PARAMETROS SET WEB_SERVICE_URL = '" + rastreamento.Endereco() +
            "' WHERE CODIGO_EMPRESA = 1");
        rastreamento.Responde("ImportarViagem", 4711, "Viagem importada");
        rastreamento.Responde("CancelarViagem", 12, "Viagem cancelada");
    }

    // The window on romaneio 8600 (or the one given) with every note of the romaneio selected;
    // the returned log is what the hook wrote.
    std::string Roda(bool envio, int romaneio = 8600) {
        std::string log;
        delete janela;
        janela = nullptr;
        AbreRomaneio(
            [&](TF_eDoc& j) {
                LimpaClausulaIn(1);
                for (const auto& r : Sql("SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = " +
                                         std::to_string(romaneio))
                                         .rows)
                    InsereClausulaIn(1, r[0]);
                j.RichProgresso->SetText("");
                auto& t = transporte::TransporteEDocDoModulo();
                envio ? t.EnviarViagemMonitoramento(j) : t.CancelarViagemMonitoramento(j);
                log = Log(j);
            },
            {romaneio});
        return log;
    }
    void TearDown() override {
        AmbienteEnvio::TearDown();
        FinalizaUnidadesSoap();
    }
    std::string Status(int romaneio = 8600) {
        return Valor("SELECT STATUS_MONITORAMENTO FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " +
                     std::to_string(romaneio))
            .AsString();
    }

    fakes::RastreamentoFake rastreamento{"serradourada", "demo-frota"};
};

TEST_F(ViagemMonitoramentoTest, OnlyMonitoredRomaneiosWithoutPendingNotesAreSentOrWithdrawn) {
    struct Caso {
        const char* nome;
        bool envio;
        std::string status;  // the romaneio's before the hook
        std::string sql;
        bool chama;
        std::string statusDepois;
    };
    const char* const semAprovadas = "UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 8600";
    const std::vector<Caso> casos = {
        {"to be sent", true, "P", "", true, "A"},
        {"no status yet", true, "", "", true, "A"},
        {"already sent", true, "A", "", false, "A"},
        {"carrier not monitored", true, "P",
         "UPDATE ORVEX_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 0 WHERE SEQUENCIAL_TRANSPORTADORA = 8600",
         false, "P"},
        {"a note still pending", true, "P",
         "UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 8602", false, "P"},
        {"sent, notes cancelled", false, "A", semAprovadas, true, "C"},
        {"accepted by the cancel screen", false, "M", semAprovadas, true, "C"},
        {"an issued note remains", false, "A", "", false, "A"},
        {"never sent", false, "P", semAprovadas, false, "P"},
    };
    for (const Caso& c : casos) {
        Sql("UPDATE ORVEX_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 8600");
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 8600");
        Sql("UPDATE ORVEX_VEN.ROMANEIO SET PROTOCOLO_ENVIO_MONI = 4711, STATUS_MONITORAMENTO = " +
            (c.status.empty() ? std::string("NULL") : "'" + c.status + "'") + " WHERE SEQUENCIAL_ROMANEIO = 8600");
        if (!c.sql.empty()) Sql(c.sql);
        rastreamento.ClearRequests();
        const std::string log = Roda(c.envio);
        EXPECT_EQ(rastreamento.RequestCount(), c.chama ? 1u : 0u) << c.nome;
        EXPECT_EQ(Status(), c.statusDepois) << c.nome;
        if (!c.chama) {
            EXPECT_EQ(log, "") << c.nome << ": nothing is logged";
        }
    }
}

TEST_F(ViagemMonitoramentoTest, TheLogTellsEachStepAndATransshipmentGoesAsItsMaster) {
    EXPECT_EQ(Roda(true), "Iniciando o envio do XML da Viagem... Romaneio: 8600\r\nEnvio do XML Concluído!\r\n"
                          "4711 - Viagem importada");
    EXPECT_EQ(Roda(true, 8602), "Iniciando o envio do XML da Viagem... Romaneio: 8601\r\nEnvio do XML Concluído!\r\n"
                                "4711 - Viagem importada");
    EXPECT_EQ(fakes::RastreamentoFake::Elemento(rastreamento.Requests().back(), "Identificador"), "8601");
    EXPECT_EQ(Status(8601), "A");

    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 8600");
    EXPECT_EQ(Roda(false), "Iniciando o cancelamento da Integração da Viagem...\r\n"
                           "Integração Viagem Cancelada! 12 - Viagem cancelada\r\n12 - Viagem cancelada");

    Sql("UPDATE ORVEX_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P' WHERE SEQUENCIAL_ROMANEIO = 8600");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_ROMANEIO = 8600");
    rastreamento.Responde("ImportarViagem", 0, "Motorista sem cadastro");
    EXPECT_EQ(Roda(true), "Iniciando o envio do XML da Viagem... Romaneio: 8600\r\nErro: 0 - Motorista sem cadastro");
}

}  // namespace
