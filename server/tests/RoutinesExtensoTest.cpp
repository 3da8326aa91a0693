#include <gtest/gtest.h>

#include <string>

#include "server/testing/FreshServer.h"

namespace {

struct CasoExtenso {
    const char* nome;
    const char* funcao;
    core::Variant valor;
    core::Variant indice;  // Null: the call leaves the index out
    core::Variant esperado;
};

class ExtensoNoServidor : public ::testing::TestWithParam<CasoExtenso> {};

// Indexes of this test's own: a guarani by its sign, one by its letters written loosely,
// one that is no currency, reais under another name and dollars.
void IndicesDoTeste(const server::testing::TestServer& t) {
    auto dono = t.Connect(server::kOwnerUser);
    dono->Execute(
        "INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3301, 'Guarani', 'M', '₲')");
    dono->Execute(
        "INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3302, 'Guarani', 'M', ' gs ')");
    dono->Execute("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3303, 'IGP', 'I', NULL)");
    dono->Execute("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3304, 'Moeda', 'M', 'R$')");
    dono->Execute("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3305, 'Dólar', 'M', 'US$')");
    dono->Commit();
}

TEST_P(ExtensoNoServidor, WritesTheAmountWithTheIndexCurrency) {
    auto t = server::testing::FreshServer();
    IndicesDoTeste(t);
    const auto& c = GetParam();
    const std::string sql = std::string("SELECT ORVEX.") + c.funcao + (c.indice.IsNull() ? "(:V)" : "(:V, :I)") + " FROM DUAL";
    db::BindList b{{"V", c.valor}};
    if (!c.indice.IsNull()) b.push_back({"I", c.indice});
    auto rs = t.session->Execute(sql, b);
    EXPECT_EQ(rs.rows.at(0).at(0), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExtensoNoServidor,
    ::testing::Values(
        CasoExtenso{"PortugueseReaisByDefault", "EXTENSO", 12.05, core::Variant(), "doze reais e cinco centavos"},
        CasoExtenso{"PortugueseOneReal", "EXTENSO", 1, 1, "um real"},
        CasoExtenso{"PortugueseDollars", "EXTENSO", 2000000, 3305, "dois milhões de dólares"},
        CasoExtenso{"PortugueseGuaranisBySign", "EXTENSO", 3, 3301, "três guaranis"},
        CasoExtenso{"PortugueseNoCurrencyIsAPlainNumber", "EXTENSO", 41, 3303, "quarenta e um"},
        CasoExtenso{"PortugueseUnknownIndexIsAPlainNumber", "EXTENSO", 7, 99999, "sete"},
        CasoExtenso{"PortugueseSymbolNotTheNameDecides", "EXTENSO", 2, 3304, "dois reais"},
        CasoExtenso{"PortugueseNullIsNull", "EXTENSO", core::Variant(), 1, core::Variant()},
        CasoExtenso{"SpanishGuaraniesBySign", "EXTENSO_ESPANHOL", 21000, 3301, "veintiún mil guaraníes"},
        CasoExtenso{"SpanishGuaraniesByLooseLetters", "EXTENSO_ESPANHOL", 1.5, 3302,
                    "un guaraní con cincuenta céntimos"},
        CasoExtenso{"SpanishReales", "EXTENSO_ESPANHOL", 1000000, 1, "un millón de reales"},
        CasoExtenso{"SpanishByDefaultInReales", "EXTENSO_ESPANHOL", 31, core::Variant(), "treinta y un reales"},
        CasoExtenso{"SpanishNoCurrencyIsAPlainNumber", "EXTENSO_ESPANHOL", 31, 3303, "treinta y uno"},
        CasoExtenso{"SpanishNullIsNull", "EXTENSO_ESPANHOL", core::Variant(), 3301, core::Variant()},
        CasoExtenso{"EnglishReaisAndCents", "EXTENSO_INGLES", 12.05, 1, "twelve reais and five cents"},
        CasoExtenso{"EnglishDollars", "EXTENSO_INGLES", 1121000, 3305, "one million one hundred twenty-one thousand dollars"},
        CasoExtenso{"EnglishOneCent", "EXTENSO_INGLES", 0.01, 1, "one cent"},
        CasoExtenso{"EnglishNoCurrencyIsAPlainNumber", "EXTENSO_INGLES", 41, 3303, "forty-one"},
        CasoExtenso{"EnglishNullIsNull", "EXTENSO_INGLES", core::Variant(), 1, core::Variant()}),
    [](const ::testing::TestParamInfo<CasoExtenso>& info) { return std::string(info.param.nome); });

// A head count spelled the way the contract does it: the currency words taken out.
TEST(ExtensoContagem, HeadCountWithoutTheCurrencyWords) {
    auto t = server::testing::FreshServer();
    db::BindList b{{"C", core::Variant(int64_t{152})}};
    auto rs = t.session->Execute(
        "SELECT TRIM(REPLACE(REPLACE(LOWER(ORVEX.EXTENSO(:C, 1)), 'reais', ''), 'real', '')) FROM DUAL", b);
    EXPECT_EQ(rs.rows.at(0).at(0), core::Variant("cento e cinquenta e dois"));
}

}  // namespace
