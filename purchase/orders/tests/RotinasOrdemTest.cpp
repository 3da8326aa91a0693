// The server functions the order list reads: situation texts, the CNPJ mask, the
// monitoring state, the farm distances and the forecast state of a slaughter day.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

class RotinasOrdem : public ::testing::Test {
protected:
    server::testing::TestServer host = server::testing::FreshServer();
    std::string Texto(const std::string& sql) {
        auto rs = host.session->Execute(sql);
        return rs.rows.empty() ? "<none>" : rs.rows[0][0].AsString();
    }
};

struct Caso {
    const char* nome;
    const char* expressao;
    const char* esperado;
};

class RotinasOrdemCasos : public RotinasOrdem, public ::testing::WithParamInterface<Caso> {};

TEST_P(RotinasOrdemCasos, ServerAnswers) {
    EXPECT_EQ(Texto(std::string("SELECT ") + GetParam().expressao + " FROM DUAL"), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Lista, RotinasOrdemCasos,
    ::testing::Values(
        Caso{"PendingText", "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO('PE')", "Pendente"},
        Caso{"ReceivedText", "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO('RE')", "Recebida"},
        Caso{"UnknownCodeKept", "ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO('XX')", "XX"},
        Caso{"CnpjMasked", "ORVEX.FORMATA_CNPJ('11222333000181')", "11.222.333/0001-81"},
        Caso{"CnpjTypedWithMarks", "ORVEX.FORMATA_CNPJ('11.222.333/0001-81')", "11.222.333/0001-81"},
        Caso{"ShortCnpjPadded", "ORVEX.FORMATA_CNPJ('1222333000181')", "01.222.333/0001-81"},
        Caso{"ReleasedMonitoring", "ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(2001)", "Liberado"},
        Caso{"NoMonitoringRequest", "ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(1001)",
             "Não Solicitado"},
        Caso{"DirtRoad", "ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(2201, 1, 'T')", "35"},
        Caso{"Asphalt", "ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(2201, 1, 'A')", "120"},
        Caso{"NoFarmNoDistance", "ORVEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(NULL, 1, 'A')",
             "0"},
        Caso{"ClosedScheduleDay",
             "ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(1, TRUNC(SYSDATE) - 13)", "F"},
        Caso{"OpenForecastDay",
             "ORVEX_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(1, TRUNC(SYSDATE) + 1)", "P"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST_F(RotinasOrdem, ModificationApprovalIsRecordedForTheOrder) {
    host.session->Execute("BEGIN ORVEX_PEC.PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC(2001); END;");
    EXPECT_EQ(Texto("SELECT TIPO FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2001"), "MO");
}

}  // namespace
