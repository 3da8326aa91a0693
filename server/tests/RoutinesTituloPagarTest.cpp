// The amounts of a payable title, whom it pays and the supplier state, on titles made here.
#include <gtest/gtest.h>

#include "server/testing/FreshServer.h"

namespace routines_titulo_pagar_test {

using server::testing::FreshServer;

double Numero(db::Connection& c, const std::string& sql) {
    auto rs = c.Execute(sql);
    EXPECT_EQ(rs.rows.size(), 1u) << sql;
    return rs.rows.empty() || rs.rows[0][0].IsNull() ? -1 : rs.rows[0][0].AsFloat();
}

class Valores : public ::testing::Test {
protected:
    // A title of 1.000,00 due on 10/11/2026, rebate 50, fine 20, daily mora 2, fixed interest 5.
    void SetUp() override {
        t.session->Execute(
            "INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, "
            "ABATIMENTO, MULTA, MORA_DIARIA, VALOR_JUROS, VALOR_PAGO, DATA_VENCIMENTO) VALUES (77001, 1, 2902, 1000, 50, "
            "20, 2, 5, 0, TO_DATE('10/11/2026', 'DD/MM/YYYY'))");
    }
    double Em(const std::string& funcao, const std::string& data) {
        return Numero(*t.session, "SELECT ORVEX_FIN.PKG_TITULO_PAGAR." + funcao + "(77001, TO_DATE('" + data +
                                      "', 'DD/MM/YYYY')) FROM DUAL");
    }
    server::testing::TestServer t = FreshServer();
};

TEST_F(Valores, OpenValueIsValueLessRebateAndPayments) {
    EXPECT_EQ(Em("VALOR_ABERTO", "01/11/2026"), 950);
    t.session->Execute("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
                       "DATA, VALOR_LIQUIDO) VALUES (1, 77001, TO_DATE('05/11/2026', 'DD/MM/YYYY'), 300)");
    EXPECT_EQ(Em("VALOR_ABERTO", "04/11/2026"), 950);
    EXPECT_EQ(Em("VALOR_ABERTO", "05/11/2026"), 650);
    EXPECT_EQ(Em("VALOR_LIQUIDADO", "05/11/2026"), 300);
}

TEST_F(Valores, UpdatedValueAddsFineAndMoraOnlyAfterTheDueDate) {
    EXPECT_EQ(Em("VALOR_ATUALIZADO", "10/11/2026"), 950 + 5);
    EXPECT_EQ(Em("VALOR_ATUALIZADO", "13/11/2026"), 950 + 5 + 20 + 3 * 2);
}

TEST_F(Valores, SettledTitleOwesNothingAndCountsItsPaidValue) {
    t.session->Execute("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('12/11/2026', 'DD/MM/YYYY'), "
                       "VALOR_PAGO = 981 WHERE SEQUENCIAL_TITULO_PAGAR = 77001");
    EXPECT_EQ(Em("VALOR_ATUALIZADO", "13/11/2026"), 0);
    EXPECT_EQ(Em("VALOR_ABERTO", "13/11/2026"), 0);
    EXPECT_EQ(Em("VALOR_LIQUIDADO", "13/11/2026"), 981);
    EXPECT_EQ(Em("VALOR_ABERTO", "11/11/2026"), 950);
    EXPECT_EQ(Numero(*t.session, "SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(77001) FROM DUAL"), 981);
}

TEST_F(Valores, UnknownTitleGivesNull) {
    EXPECT_EQ(Numero(*t.session, "SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1) FROM DUAL"), -1);
    EXPECT_EQ(Numero(*t.session, "SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(1, SYSDATE) FROM DUAL"), -1);
}

TEST(DescricaoTitulo, CustomerThenPayeeThenSupplier) {
    auto t = FreshServer();
    auto nome = [&](const char* extra) {
        t.session->Execute(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR SET ") + extra +
                           " WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
        return t.session->Execute("SELECT ORVEX_FIN.DESCRICAO_TITULO(2901) FROM DUAL").rows[0][0].AsString();
    };
    EXPECT_EQ(nome("CODIGO_FORNECEDOR = 2902"), "Embalagens Cerrado S.A.");
    EXPECT_EQ(nome("RAZAO_SOCIAL_FAVORECIDO = 'Pagador Indicado'"), "Pagador Indicado");
    EXPECT_EQ(nome("CODIGO_CLIENTE = 2901"), "Açougue Central Ltda");
}

TEST(SituacaoFornecedor, OwnStateOrInactiveWhenUnknown) {
    auto t = FreshServer();
    const std::pair<int, const char*> casos[] = {{2901, "A"}, {2904, "I"}, {2905, "B"}, {999999, "I"}};
    for (const auto& [f, s] : casos)
        EXPECT_EQ(t.session->Execute("SELECT ORVEX_MAT.SITUACAO_FORNECEDOR(" + std::to_string(f) + ") FROM DUAL")
                      .rows[0][0]
                      .AsString(),
                  s)
            << f;
}

}  // namespace
