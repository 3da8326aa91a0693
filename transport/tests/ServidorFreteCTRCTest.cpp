// The bill routines of the server as the list calls them: the bill's note and titles by what
// the call sends, their removal, the cancellation and the next CT-e number.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "server/testing/FreshServer.h"

namespace servidor_frete_ctrc_test {

class TransporteServidor : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    double Numero(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? -1 : rs.rows[0][0].AsFloat();
    }
    // GERA_NOTA on bill 7700 (company 2, number 101, total 1960.40) with the two sides given.
    void GeraNota(const std::string& objetoPagar, const std::string& especie) {
        Sql("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.GERA_NOTA(7700, " + objetoPagar +
            ", 'FRETE DO DIA', TO_DATE('10/01/2027', 'DD/MM/YYYY'), 0, " + especie +
            ", TO_DATE('15/01/2027', 'DD/MM/YYYY'), 'COBRAR', 0, 0); COMMIT; END;");
    }
    double Link(const char* coluna) {
        return Numero(std::string("SELECT ") + coluna + " FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7700");
    }
    server::testing::TestServer host = server::testing::FreshServer();
};

TEST_F(TransporteServidor, GeraNotaFazNotaETitulosPeloQueRecebe) {
    struct Caso {
        const char* nome;
        int gerarTitulo;  // configuration gerar_titulo_frete_ctrc
        const char* objetoPagar;
        const char* especie;
        bool pagar, receber;
    };
    const Caso casos[] = {
        {"sem título algum", 0, "0", "0", false, false},
        {"título a pagar", 1, "NULL", "0", true, false},
        {"só a nota de entrada sem a chave", 0, "NULL", "0", false, false},
        {"título a receber", 0, "0", "'3'", false, true},
        {"os dois", 1, "12", "'3'", true, true},
    };
    for (const Caso& c : casos) {
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERAR_TITULO_FRETE_CTRC = " + std::to_string(c.gerarTitulo));
        GeraNota(c.objetoPagar, c.especie);
        const double nota = Link("SEQUENCIAL_NOTA_ENTRADA");
        ASSERT_GT(nota, 0) << c.nome;
        EXPECT_EQ(Numero("SELECT NUMERO_NOTA FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                         std::to_string(static_cast<int64_t>(nota))),
                  101)
            << c.nome;
        EXPECT_EQ(Link("SEQUENCIAL_TITULO_PAGAR") > 0, c.pagar) << c.nome;
        EXPECT_EQ(Link("SEQUENCIAL_TITULO_RECEBER") > 0, c.receber) << c.nome;
        // one note a bill whatever the calls before
        EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE NUMERO_NOTA = 101 AND CODIGO_FORNECEDOR = 7700"),
                  1)
            << c.nome;
    }
    // the last one: the receivable title goes to the receiver's client (QUEMPAGA 1), due as sent
    EXPECT_EQ(Numero("SELECT R.CODIGO_CLIENTE FROM ORVEX_FIN.TITULO_RECEBER R, ORVEX_PEC.FRETE_CTRC F"
                     " WHERE F.ID_FRETE_CTRC = 7700 AND R.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER"),
              7701);
    EXPECT_EQ(Numero("SELECT P.VALOR FROM ORVEX_FIN.TITULO_PAGAR P, ORVEX_PEC.FRETE_CTRC F"
                     " WHERE F.ID_FRETE_CTRC = 7700 AND P.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
              1960.4);
}

TEST_F(TransporteServidor, DesfazerNotaTiraNotaETitulos) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET GERAR_TITULO_FRETE_CTRC = 1");
    GeraNota("12", "'3'");
    const double pagar = Link("SEQUENCIAL_TITULO_PAGAR");
    Sql("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(7700); COMMIT; END;");
    EXPECT_EQ(Link("SEQUENCIAL_NOTA_ENTRADA"), -1);
    EXPECT_EQ(Link("SEQUENCIAL_TITULO_RECEBER"), -1);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = " +
                     std::to_string(static_cast<int64_t>(pagar))),
              0);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE NUMERO_NOTA = 101 AND CODIGO_FORNECEDOR = 7700"), 0);
}

TEST_F(TransporteServidor, GeraNotaSemFornecedorRecusa) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = NULL WHERE CODIGO_EMPRESA = 2");
    try {
        GeraNota("0", "0");
        FAIL() << "sem fornecedor";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Fornecedor Nota/Título não configurado para a empresa 2."),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Link("SEQUENCIAL_NOTA_ENTRADA"), -1);
}

TEST_F(TransporteServidor, CancelaENumeroCTe) {
    Sql("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(7701); COMMIT; END;");
    auto rs = Sql("SELECT SITUACAO, USUARIO_CANCELAMENTO FROM ORVEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 7701");
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsString(), "C");
    EXPECT_EQ(rs.rows[0][1].AsString(), "FATURISTA");
    // bills 201-203 of company 1, 101-103 of company 2
    EXPECT_EQ(Numero("SELECT ORVEX_MAT.GERAR_NUMERO_CTE(1) FROM DUAL"), 204);
    EXPECT_EQ(Numero("SELECT ORVEX_MAT.GERAR_NUMERO_CTE(2) FROM DUAL"), 104);
    EXPECT_EQ(Numero("SELECT ORVEX_MAT.GERAR_NUMERO_CTE(9) FROM DUAL"), 1);
}

}  // namespace servidor_frete_ctrc_test
