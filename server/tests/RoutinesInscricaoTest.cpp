#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

// The state registration as a report prints it: alone, or with the party's type and state.
struct CasoInscricao {
    const char* nome;
    const char* sql;
    core::Variant esperado;
};

class FormataInscricao : public ::testing::TestWithParam<CasoInscricao> {};

TEST_P(FormataInscricao, TheRegistrationLosesItsBlanksWhateverTheArgumentsGiven) {
    auto t = server::testing::FreshServer();
    db::BindList b;
    auto rs = t.session->Execute(std::string("SELECT ") + GetParam().sql + " FROM DUAL", b);
    EXPECT_EQ(rs.rows.at(0).at(0), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormataInscricao,
    ::testing::Values(CasoInscricao{"Alone", "ORVEX.FORMATA_RG_INSCRICAO('28 123 456-7')", "28123456-7"},
                      CasoInscricao{"WithTypeAndState", "ORVEX.FORMATA_RG_INSCRICAO('28 123 456-7', 'J', 'MS')", "28123456-7"},
                      CasoInscricao{"ExemptStays", "ORVEX.FORMATA_RG_INSCRICAO('ISENTO', 'F', 'SP')", "ISENTO"},
                      CasoInscricao{"NullIsNull", "ORVEX.FORMATA_RG_INSCRICAO(NULL, 'J', 'MS')", core::Variant()}),
    [](const ::testing::TestParamInfo<CasoInscricao>& info) { return std::string(info.param.nome); });

}  // namespace
