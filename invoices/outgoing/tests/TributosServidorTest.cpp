// The server side of a manual invoice's taxation lines and receivable titles, through SQL as the
// editor calls it, on an invoice of the test's own.
#include <string>
#include <vector>

#include "invoices/outgoing/tests/ServidorNotaSaida.h"

namespace tributos_servidor_test {

// The invoice 9701 of these tests and what the routines write for it, on the host's session.
struct NotaDeTeste {
    db::engine::Session& s;

    db::ResultSet Sql(const std::string& sql) { return s.Execute(sql); }
    std::vector<std::string> Linhas(const std::string& sql) {
        std::vector<std::string> r;
        for (const auto& row : Sql(sql).rows) {
            std::string linha;
            for (const auto& v : row) linha += (linha.empty() ? "" : " ") + (v.IsNull() ? std::string("-") : v.AsString());
            r.push_back(linha);
        }
        return r;
    }
    void Nota(const std::string& total, const std::string& condicao) {
        Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, CODIGO_CLIENTE, VALOR_TOTAL,"
            " DATA_EMISSAO, CODIGO_CONDICAO_PAGAMENTO) VALUES (9701, 1, 555, 4120, " + total +
            ", TO_DATE('01/12/2026', 'DD/MM/YYYY'), " + condicao + ")");
    }
    // An item of the invoice: nature, then ICMS, IPI and PIS as base, rate and value.
    void Item(int chave, int natureza, const std::string& icms, const std::string& ipi = "0, 0, 0",
              const std::string& pis = "0, 0, 0") {
        Sql("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
            " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, BASE_CALCULO_IPI,"
            " ALIQUOTA_IPI_NFE, VALOR_IPI_NFE, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE) VALUES (" +
            std::to_string(chave) + ", 9701, " + std::to_string(natureza) + ", " + icms + ", " + ipi + ", " + pis + ")");
    }
    void GeraTributacao() { Sql("BEGIN ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(9701); END;"); }
    void GeraTitulos() { Sql("BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(9701); END;"); }
    std::vector<std::string> Tributacao() {
        return Linhas(
            "SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, TO_CHAR(BASE_CALCULO, 'FM99990.00'),"
            " TO_CHAR(ALIQUOTA, 'FM990.0000'), TO_CHAR(IMPOSTO_DEBITADO, 'FM99990.00'), ORIGEM"
            " FROM ORVEX_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9701"
            " ORDER BY CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, ORIGEM");
    }
    std::vector<std::string> Titulos() {
        return Linhas(
            "SELECT T.NUMERO_TITULO, TO_CHAR(T.VALOR, 'FM99990.00'), TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), T.ORIGEM,"
            " T.CODIGO_CLIENTE FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
            " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = 9701"
            " ORDER BY T.DATA_VENCIMENTO");
    }
};

TEST_F(NotaSaidaServidor, OneLinePerNatureAndTaxWithBasesAndValuesSummed) {
    NotaDeTeste n{*host.session};
    n.Nota("0", "NULL");
    n.Item(1, 5102, "1000, 12, 120", "0, 0, 0", "1000, 1.65, 16.5");
    n.Item(2, 5102, "234.56, 12, 28.15", "234.56, 5, 11.73");
    n.Item(3, 6101, "500, 7, 35");
    n.Item(4, 6101, "0, 0, 0");  // no tax: no line
    n.GeraTributacao();
    EXPECT_EQ(n.Tributacao(), (std::vector<std::string>{"5102 1 1 1234.56 12.0000 148.15 A", "5102 2 1 234.56 5.0000 11.73 A",
                                                      "5102 3 1 1000.00 1.6500 16.50 A", "6101 1 1 500.00 7.0000 35.00 A"}));
}

TEST_F(NotaSaidaServidor, ItemsOfDifferentRatesGiveTheEffectiveRate) {
    NotaDeTeste n{*host.session};
    n.Nota("0", "NULL");
    n.Item(1, 5102, "1000, 12, 120");
    n.Item(2, 5102, "1000, 7, 70");
    n.GeraTributacao();
    EXPECT_EQ(n.Tributacao(), (std::vector<std::string>{"5102 1 1 2000.00 9.5000 190.00 A"}));
}

TEST_F(NotaSaidaServidor, ReprocessingReplacesTheGeneratedLinesAndKeepsTheTypedOnes) {
    NotaDeTeste n{*host.session};
    n.Nota("0", "NULL");
    n.Item(1, 5102, "1000, 12, 120");
    n.Sql("INSERT INTO ORVEX_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,"
        " CODIGO_TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
        " VALUES (9790, 9701, 5102, 21, 1, 1234.56, 12.5, 154.32)");
    n.GeraTributacao();
    n.GeraTributacao();
    EXPECT_EQ(n.Tributacao(), (std::vector<std::string>{"5102 1 1 1000.00 12.0000 120.00 A", "5102 21 1 1234.56 12.5000 154.32 -"}));
    n.Sql("UPDATE ORVEX_MAT.ITEM_NOTA_SERVICO SET BASE_CALCULO_ICMS = 800, VALOR_ICMS_NFE = 96 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 1");
    n.GeraTributacao();
    EXPECT_EQ(n.Tributacao(), (std::vector<std::string>{"5102 1 1 800.00 12.0000 96.00 A", "5102 21 1 1234.56 12.5000 154.32 -"}));
}

TEST_F(NotaSaidaServidor, OneTitlePerInstalmentSummingToTheTotalWithTheRoundingOnTheLast) {
    NotaDeTeste n{*host.session};
    struct Caso {
        const char* total;
        std::vector<std::string> titulos;
    };
    const Caso casos[] = {
        {"1000", {"555/1 333.33 31/12/2026 F 4120", "555/2 333.33 30/01/2027 F 4120", "555/3 333.34 01/03/2027 F 4120"}},
        // the last instalment also takes a rounding down
        {"200", {"555/1 66.67 31/12/2026 F 4120", "555/2 66.67 30/01/2027 F 4120", "555/3 66.66 01/03/2027 F 4120"}},
        {"0", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        n.Sql("DELETE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9701");
        n.Sql("DELETE FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9701");
        n.Sql("DELETE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9701");
        n.Nota(c.total, "7290");
        n.GeraTitulos();
        EXPECT_EQ(n.Titulos(), c.titulos);
        n.GeraTitulos();  // a second run finds the titles and adds none
        EXPECT_EQ(n.Titulos(), c.titulos);
    }
}

TEST_F(NotaSaidaServidor, WithoutAConditionNoTitleIsGenerated) {
    NotaDeTeste n{*host.session};
    n.Nota("1000", "NULL");
    n.GeraTitulos();
    EXPECT_TRUE(n.Titulos().empty());
}

TEST_F(NotaSaidaServidor, AConditionWithoutInstalmentsGivesOneTitleDueAtEmission) {
    NotaDeTeste n{*host.session};
    n.Sql("INSERT INTO ORVEX_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
        " VALUES (9791, 9791, 'À vista')");
    n.Nota("1000", "9791");
    n.GeraTitulos();
    EXPECT_EQ(n.Titulos(), (std::vector<std::string>{"555/1 1000.00 01/12/2026 F 4120"}));
}

TEST_F(NotaSaidaServidor, ATitleIsSettledOnlyWhenWhatWasReceivedCoversItsValue) {
    NotaDeTeste n{*host.session};
    n.Nota("1000", "7290");
    n.GeraTitulos();
    const std::string liquidacao =
        "SELECT TO_CHAR(ORVEX_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER), 'DD/MM/YYYY') FROM ORVEX_FIN.TITULO_RECEBER T"
        " WHERE T.NUMERO_TITULO = '555/1'";
    n.Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TO_DATE('05/01/2027', 'DD/MM/YYYY'), VALOR_RECEBIDO = 100"
        " WHERE NUMERO_TITULO = '555/1'");
    EXPECT_EQ(n.Linhas(liquidacao), (std::vector<std::string>{"-"}));
    n.Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 333.33 WHERE NUMERO_TITULO = '555/1'");
    EXPECT_EQ(n.Linhas(liquidacao), (std::vector<std::string>{"05/01/2027"}));
}

}  // namespace tributos_servidor_test
