#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

struct CasoDigitos {
    const char* nome;
    core::Variant texto;
    core::Variant esperado;
};

class SoNumero : public ::testing::TestWithParam<CasoDigitos> {};

TEST_P(SoNumero, KeepsOnlyTheDigitsInOrder) {
    auto t = server::testing::FreshServer();
    db::BindList b{{"T", GetParam().texto}};
    auto rs = t.session->Execute("SELECT ORVEX.SO_NUMERO(:T) FROM DUAL", b);
    EXPECT_EQ(rs.rows.at(0).at(0), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SoNumero,
    ::testing::Values(CasoDigitos{"FormattedCnpj", "12.345.678/0001-90", "12345678000190"},
                      CasoDigitos{"LeadingZerosStay", "007-01", "00701"},
                      CasoDigitos{"PlainDigitsUnchanged", "4321", "4321"},
                      CasoDigitos{"NoDigitsIsNull", "ISENTO", core::Variant()},
                      CasoDigitos{"NullIsNull", core::Variant(), core::Variant()}),
    [](const ::testing::TestParamInfo<CasoDigitos>& info) { return std::string(info.param.nome); });

}  // namespace
