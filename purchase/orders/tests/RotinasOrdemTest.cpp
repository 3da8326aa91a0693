// The server functions the order list reads: situation texts, the CNPJ mask, the
// monitoring state, the farm distances and the forecast state of a slaughter day; the closing
// of a lot's weighing with its first price rows, a lot's release for billing and its carcass
// prices after a reclassification.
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

// A lot of its own for the order, weighed by hand: two standard steers, a steer of the
// upper class under a typification discounting 10%, a standard cow.
void LoteComPesagens(server::testing::TestServer& host, int ordem) {
    auto& s = *host.session;
    s.Execute("UPDATE ORVEX_PEC.TIPIFICACAO_GADO SET DESCONTO = 10 WHERE ID_TIPIFICACAO_GADO = 3");
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE, QUANTIDADE_PREVISTA) "
              "VALUES (2299, " + std::to_string(ordem) + ", 99, 4)");
    const char* pesagens[] = {"2291, 2201, 2201, 1, 100, 110", "2292, 2201, 2201, 1, 120, 130",
                              "2293, 3702, 3, 1, 100, 100", "2294, 2202, 2201, 2, 90, 95"};
    for (const char* p : pesagens)
        s.Execute(std::string("INSERT INTO ORVEX_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, "
                              "ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, PESO1, PESO2, ID_QUALIDADE_CARCACA, "
                              "ID_LOTE_ABATE) VALUES (") + p + ", 1, 2299)");
}

std::string Linhas(server::testing::TestServer& host, const std::string& sql) {
    auto rs = host.session->Execute(sql);
    std::string r;
    for (const auto& linha : rs.rows) {
        for (size_t i = 0; i < linha.size(); ++i) r += (i ? "|" : "") + (linha[i].IsNull() ? "-" : linha[i].AsString());
        r += "\n";
    }
    return r;
}

struct CasoPrecos {
    const char* nome;
    int ordem;
    const char* linhas;  // TIPO_PESO|class|typification|species|quality|heads|settled|weight|discount|net|price|invoice|list
};

class PrecosDoEncerramento : public RotinasOrdem, public ::testing::WithParamInterface<CasoPrecos> {};

// Order 1001 buys live (steers at 310, cows at 285 an arroba), order 1003 by carcass
// (steers at 300, no cows).
TEST_P(PrecosDoEncerramento, ClosingMakesTheLotsPriceRowsFromItsWeighings) {
    LoteComPesagens(host, GetParam().ordem);
    host.session->Execute("BEGIN ORVEX_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM(2299, 1); END;");
    EXPECT_EQ(Linhas(host,
                     "SELECT TIPO_PESO, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, "
                     "ID_QUALIDADE_CARCACA, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO, PESO_LIQUIDO, VALOR_UNITARIO, "
                     "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = 2299 "
                     "ORDER BY TIPO_PESO, ID_ESPECIE_GADO, ID_TIPIFICACAO_GADO DESC"),
              GetParam().linhas);
    EXPECT_EQ(Texto("SELECT SITUACAO_LOTE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2299"), "C");
}

INSTANTIATE_TEST_SUITE_P(
    Lote, PrecosDoEncerramento,
    ::testing::Values(CasoPrecos{"LiveWeightOrder", 1001,
                                 "M|2201|2201|1|1|2|2|460|0|460|310|1|1\n"
                                 "M|3702|3|1|1|1|1|200|10|180|310|1|1\n"
                                 "M|2202|2201|2|1|1|1|185|0|185|285|2|2\n"
                                 "V|2201|2201|1|-|2|2|460|0|460|310|1|1\n"
                                 "V|3702|3|1|-|1|1|200|0|200|310|1|1\n"
                                 "V|2202|2201|2|-|1|1|185|0|185|285|2|2\n"},
                      CasoPrecos{"CarcassWeightOrderAndASpeciesNotBought", 1003,
                                 "M|2201|2201|1|1|2|2|460|0|460|300|1|1\n"
                                 "M|3702|3|1|1|1|1|200|10|180|300|1|1\n"
                                 "M|2202|2201|2|1|1|1|185|0|185|-|2|2\n"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RotinasOrdem, ClosingKeepsPriceRowsAndTheSettlementKindALotAlreadyHas) {
    LoteComPesagens(host, 1001);
    host.session->Execute(
        "INSERT INTO ORVEX_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, ID_ESPECIE_GADO, QUANTIDADE, PESO, "
        "TIPO_PESO, VALOR_UNITARIO) VALUES (2298, 2299, 1, 4, 1000, 'V', 305)");
    host.session->Execute("UPDATE ORVEX_PEC.LOTE_ABATE SET SITUACAO_LOTE = 'R' WHERE ID_LOTE_ABATE = 2299");
    host.session->Execute("BEGIN ORVEX_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM(2299, 1); END;");
    EXPECT_EQ(Texto("SELECT SITUACAO_LOTE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2299"), "R");
    EXPECT_EQ(Linhas(host, "SELECT ID_LOTE_ABATE_PRECO, QUANTIDADE, PESO, VALOR_UNITARIO FROM ORVEX_PEC.LOTE_ABATE_PRECO "
                           "WHERE ID_LOTE_ABATE = 2299"),
              "2298|4|1000|305\n");
}

// The billing list shows an order by its own release day: releasing a lot releases its
// order, and the order stays released while any of its lots is.
TEST_F(RotinasOrdem, ReleasingALotReleasesItsOrderUntilNoLotIsReleased) {
    auto& s = *host.session;
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE) VALUES (2297, 1002, 97)");
    s.Execute("INSERT INTO ORVEX_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, NUMERO_LOTE) VALUES (2298, 1002, 98)");
    const auto liberada = [&] {
        return Texto("SELECT NVL2(DATA_LIBERACAO_FAT, 'sim', 'nao') FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                     "WHERE ID_ORDEM_COMPRA_GADO = 1002");
    };
    ASSERT_EQ(liberada(), "nao");
    s.Execute("BEGIN ORVEX_PEC.pkg_lote_abate.liberar_faturamento(2297); END;");
    EXPECT_EQ(liberada(), "sim");
    EXPECT_EQ(Texto("SELECT NVL2(DATA_LIBERACAO_FAT, 'sim', 'nao') FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2297"),
              "sim");
    s.Execute("BEGIN ORVEX_PEC.pkg_lote_abate.liberar_faturamento(2298); END;");
    s.Execute("BEGIN ORVEX_PEC.pkg_lote_abate.desfazer_liberacao_faturamento(2297); END;");
    EXPECT_EQ(liberada(), "sim");
    s.Execute("BEGIN ORVEX_PEC.pkg_lote_abate.desfazer_liberacao_faturamento(2298); END;");
    EXPECT_EQ(liberada(), "nao");
    // another order is left as it was
    EXPECT_EQ(Texto("SELECT NVL2(DATA_LIBERACAO_FAT, 'sim', 'nao') FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                    "WHERE ID_ORDEM_COMPRA_GADO = 1003"),
              "sim");
}

// The demo orders' payment terms are terms the materials register knows, and a closed order
// has all of its value in terms.
TEST_F(RotinasOrdem, DemoOrdersNameKnownTermsAndTheClosedOneIsWhollyCovered) {
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F WHERE NOT EXISTS (SELECT 1 FROM "
                    "ORVEX_MAT.FORMA_PAGAMENTO P WHERE P.CODIGO_FORMA_PAGAMENTO = F.CODIGO_FORMA_PAGAMENTO)"),
              "0");
    EXPECT_EQ(Texto("SELECT SUM(PORCENTAGEM) FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1002"),
              "100");
}

}  // namespace
