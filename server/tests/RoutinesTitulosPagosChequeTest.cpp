// The titles a cheque pays, as its receipt names them, on a movement made here.
#include <gtest/gtest.h>

#include "server/testing/FreshServer.h"

namespace {

class TitulosPagosCheque : public ::testing::Test {
protected:
    void SetUp() override {
        Sql("INSERT INTO ORVEX_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
            "VALUES (77001, 'NFE ', 'NOTA FISCAL')");
        Sql("INSERT INTO ORVEX_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, "
            "CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR) VALUES (77001, 101, 'CHE', '-', 300)");
    }
    // A title of number numero paid by the movement, as payment key.
    void Paga(int chave, const char* numero, const char* especie) {
        const std::string k = std::to_string(chave);
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, "
            "SEQUENCIAL_ESPECIE_TITULO) VALUES (" + k + ", 1, '" + numero + "', " + especie + ")");
        Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_MOVIMENTO_BANCARIO, VALOR_LIQUIDO) VALUES (" + k + ", " + k + ", 77001, 100)");
    }
    core::Variant Lista(const std::string& movimento) {
        return Sql("SELECT ORVEX_FIN.F_TITULOS_PAGOS_CHEQUE(" + movimento + ") FROM DUAL").rows.at(0).at(0);
    }
    db::ResultSet Sql(const std::string& sql) { return t.session->Execute(sql); }
    server::testing::TestServer t = server::testing::FreshServer();
};

TEST_F(TitulosPagosCheque, EspecieENumeroDeCadaTituloNaOrdemDosPagamentos) {
    Paga(77012, " 4410 ", "77001");
    Paga(77011, "4409", "NULL");
    EXPECT_EQ(Lista("77001").AsString(), "4409, NFE 4410");
}

TEST_F(TitulosPagosCheque, ChequeSemTitulosEChaveNulaDaoNulo) {
    EXPECT_TRUE(Lista("77001").IsNull());
    EXPECT_TRUE(Lista("NULL").IsNull());
}

}  // namespace
