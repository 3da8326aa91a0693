#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/testing/FreshServer.h"

namespace routines_numero_nfe_test {

using server::testing::FreshServer;

struct Pedido {
    double empresa;
    core::Variant tipo;
    double esperado;
};

struct CasoNumeracao {
    const char* nome;
    std::vector<Pedido> pedidos;
};

// Companies 71 and 72 hold no demo notes; company 71 has an incoming note 40 and an outgoing 41.
void NotasDaEmpresa71(db::Connection& c) {
    c.Execute("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA) "
              "VALUES (990071, 71, 40)");
    c.Execute("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA) "
              "VALUES (990071, 71, 41)");
}

double Gera(db::Connection& c, double empresa, const core::Variant& tipo) {
    db::BindList b{{"E", empresa}, {"T", tipo}};
    auto rs = c.Execute("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(:E, :T) FROM DUAL", b);
    return rs.rows.at(0).at(0).AsFloat();
}

class NumeroNfe : public ::testing::TestWithParam<CasoNumeracao> {};

TEST_P(NumeroNfe, CountsPerCompanyAndKind) {
    auto t = FreshServer();
    NotasDaEmpresa71(*t.session);
    for (const Pedido& p : GetParam().pedidos) {
        SCOPED_TRACE(std::to_string(p.empresa) + " " + (p.tipo.IsNull() ? std::string("null") : p.tipo.AsString()));
        EXPECT_DOUBLE_EQ(Gera(*t.session, p.empresa, p.tipo), p.esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroNfe,
    ::testing::Values(
        CasoNumeracao{"FirstNumberFollowsTheCompanysNotes", {{71, "NE", 42}, {71, "NE", 43}, {71, "NE", 44}}},
        CasoNumeracao{"CompanyWithoutNotesStartsAtOne", {{72, "NE", 1}, {72, "NE", 2}}},
        CasoNumeracao{"DevolutionsKeepTheirOwnSeries", {{71, "NE", 42}, {71, "DEM", 42}, {71, "NE", 43}, {71, "DEM", 43}}},
        CasoNumeracao{"CompaniesKeepTheirOwnSeries", {{71, "NE", 42}, {72, "NE", 1}, {71, "NE", 43}}},
        CasoNumeracao{"NullKindIsIncoming", {{71, core::Variant(), 42}, {71, "NE", 43}}},
        CasoNumeracao{"KindIgnoresCase", {{71, "ne", 42}, {71, "NE", 43}, {71, "dem", 42}}}),
    [](const ::testing::TestParamInfo<CasoNumeracao>& info) { return std::string(info.param.nome); });

TEST(NumeroNfeTransacao, RollbackGivesTheNumberBack) {
    auto t = FreshServer();
    NotasDaEmpresa71(*t.session);
    t.session->StartTransaction();
    EXPECT_DOUBLE_EQ(Gera(*t.session, 71, "NE"), 42);
    EXPECT_DOUBLE_EQ(Gera(*t.session, 71, "NE"), 43);
    t.session->Rollback();
    EXPECT_DOUBLE_EQ(Gera(*t.session, 71, "NE"), 42);
}

TEST(NumeroNfeTransacao, CommittedNumberIsSeenByAnotherSession) {
    auto t = FreshServer();
    NotasDaEmpresa71(*t.session);
    t.session->StartTransaction();
    EXPECT_DOUBLE_EQ(Gera(*t.session, 71, "NE"), 42);
    t.session->Commit();
    auto outra = t.Connect(server::kClerkUser);
    EXPECT_DOUBLE_EQ(Gera(*outra, 71, "NE"), 43);
    EXPECT_DOUBLE_EQ(Gera(*t.session, 71, "NE"), 44);
}

}  // namespace
