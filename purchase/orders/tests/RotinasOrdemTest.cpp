// The server functions the order list reads: situation texts, the CNPJ mask, the
// monitoring state, the farm distances and the forecast state of a slaughter day; the closing
// of a lot's weighing and its carcass prices after a reclassification.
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

// Closing the weighing of order 1003's lot 2201 (18 weighings), opened again for the test.
struct CasoEncerramento {
    const char* nome;
    const char* preparo;  // run before the closing
    const char* erro;     // nullptr: the lot is closed
};

class EncerraPesagem : public RotinasOrdem, public ::testing::WithParamInterface<CasoEncerramento> {};

TEST_P(EncerraPesagem, ClosesOnlyAnOpenLotWithWeighings) {
    host.session->Execute("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = NULL, USUARIO_ENCERRAMENTO = NULL "
                          "WHERE ID_LOTE_ABATE = 2201");
    if (*GetParam().preparo) host.session->Execute(GetParam().preparo);
    const char* bloco = "BEGIN ORVEX_PEC.pkg_lote_abate.encerrar_pesagem(2201, 1); END;";
    if (GetParam().erro) {
        try {
            host.session->Execute(bloco);
            ADD_FAILURE() << "closed";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(GetParam().erro), std::string::npos) << e.what();
        }
        return;
    }
    host.session->Execute(bloco);
    EXPECT_NE(Texto("SELECT DATA_ENCERRAMENTO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201"), "");
    EXPECT_NE(Texto("SELECT USUARIO_ENCERRAMENTO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2201"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lote, EncerraPesagem,
    ::testing::Values(CasoEncerramento{"OpenLotWithWeighings", "", nullptr},
                      CasoEncerramento{"LotWithoutWeighings",
                                       "DELETE FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201",
                                       "Lote sem pesagens"},
                      CasoEncerramento{"LotAlreadyClosed",
                                       "UPDATE ORVEX_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = SYSDATE WHERE "
                                       "ID_LOTE_ABATE = 2201",
                                       "Lote já encerrado"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RotinasOrdem, CarcassPriceRowsFollowTheirReclassifiedWeighings) {
    // Two carcasses leave the row's class for quality 2; a row of that class takes them.
    host.session->Execute("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET ID_QUALIDADE_CARCACA = 2, PESO1 = 100, PESO2 = 110 "
                          "WHERE ID_CARCACA_PESAGEM IN (2204, 2205)");
    host.session->Execute(
        "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, PESO, "
        "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO) "
        "VALUES (2290, 2201, 1, 0, 0, 2201, 2201, 2, 'M')");
    // A live row of the same class is not the weighings' business.
    host.session->Execute(
        "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, PESO, "
        "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, TIPO_PESO) "
        "VALUES (2291, 2201, 1, 5, 700, 2201, 2201, 2, 'V')");
    host.session->Execute("BEGIN ORVEX_PEC.pkg_carcaca_pesagem.atualiza_bonus_tipificacao(2201, 1); END;");
    const auto linha = [&](int id) {
        return Texto("SELECT QUANTIDADE || '/' || PESO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE_PRECO = " +
                     std::to_string(id));
    };
    EXPECT_EQ(linha(2201), "16/4800");
    EXPECT_EQ(linha(2290), "2/420");
    EXPECT_EQ(linha(2291), "5/700");
}

}  // namespace
