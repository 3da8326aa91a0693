// The point of sale's routines of its coupons, through SQL on the demo server.
#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace routines_cupom_test {

using server::testing::FreshServer;

std::string Texto(db::Connection& c, const std::string& sql) {
    auto rs = c.Execute(sql);
    return rs.rows.empty() || rs.rows[0][0].IsNull() ? "<null>" : rs.rows[0][0].AsString();
}

TEST(RoutinesCupom, SituationsDatesPaymentAndDigits) {
    auto t = FreshServer();
    const std::pair<const char*, const char*> casos[] = {
        {"SELECT ORVEX_PDV.DESCRICAO_SITUACAO('A') FROM DUAL", "Autorizada"},
        {"SELECT ORVEX_PDV.DESCRICAO_SITUACAO('B') FROM DUAL", "Não Transmitida"},
        {"SELECT ORVEX_PDV.DESCRICAO_SITUACAO('X') FROM DUAL", "<null>"},
        {"SELECT ORVEX_PDV.FORMAT_DATE_NFCE(DATA_EMISSAO) FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = 1",
         "2026-12-28T09:30:00-03:00"},
        {"SELECT ORVEX_PDV.FORMAT_DATE_NFCE(NULL) FROM DUAL", "<null>"},
        {"SELECT ORVEX_PDV.RETORNA_FORMA_PGTO_NFCE(1) FROM DUAL", "0"},
        {"SELECT ORVEX_PDV.SO_NUMERO('47.231.085/0001-82') FROM DUAL", "47231085000182"},
    };
    for (const auto& [sql, esperado] : casos) EXPECT_EQ(Texto(*t.session, sql), esperado) << sql;
    // paid with the store's credit (05): on credit
    t.session->Execute("UPDATE ORVEX_PDV.FORMA_PAGAMENTO SET CODIGO_FORMA_PGTO_SEFAZ = '05' WHERE ID_FORMA_PAGAMENTO = 8300");
    EXPECT_EQ(Texto(*t.session, "SELECT ORVEX_PDV.RETORNA_FORMA_PGTO_NFCE(1) FROM DUAL"), "1");
}

TEST(RoutinesCupom, BatchNumbersGrowOnEachRead) {
    auto t = FreshServer();
    const std::string nfce1 = Texto(*t.session, "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL");
    const std::string nfce2 = Texto(*t.session, "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL");
    EXPECT_EQ(std::stoi(nfce2), std::stoi(nfce1) + 1);
    const std::string nfe1 = Texto(*t.session, "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFE FROM DUAL");
    const std::string nfe2 = Texto(*t.session, "SELECT ORVEX_PDV.SQ_NUMERO_LOTE_NFE FROM DUAL");
    EXPECT_EQ(std::stoi(nfe2), std::stoi(nfe1) + 1);
}

}  // namespace routines_cupom_test
