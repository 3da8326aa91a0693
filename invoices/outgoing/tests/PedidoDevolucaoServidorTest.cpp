// What a return order reads of the server: a post-dated cheque's open value, a product's table
// price and whether a material is a composition. Runs on both storage engines.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "server/testing/FreshServer.h"

namespace pedido_devolucao_servidor_test {

class PedidoDevolucaoServidor : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    // The first column of the first row; "null" for Null.
    std::string Valor(const std::string& sql) {
        auto rs = Sql(sql);
        if (rs.rows.empty() || rs.rows[0][0].IsNull()) return "null";
        return std::to_string(rs.rows[0][0].AsFloat());
    }
    static std::string Numero(double v) {
        std::ostringstream out;
        out << std::setprecision(10) << v;
        return out.str();
    }
    server::testing::TestServer host = server::testing::FreshServer();
};

TEST_F(PedidoDevolucaoServidor, AChequeIsOpenWhileInHandAndNotYetDue) {
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* vencimento;
        std::string aberto;
    };
    const Caso casos[] = {
        {"in hand, due later", "A", "05/01/2027", std::to_string(610.5)},
        {"no situation, due on the day", "", "28/12/2026", std::to_string(610.5)},
        {"in hand, already due", "A", "27/12/2026", std::to_string(0.0)},
        {"settled", "L", "05/01/2027", std::to_string(0.0)},
    };
    for (const Caso& c : casos) {
        Sql("DELETE FROM ORVEX_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = 7642");
        Sql(std::string("INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, VALOR, SITUACAO, VENCIMENTO) VALUES (7642, 610.5, '") +
            c.situacao + "', TO_DATE('" + c.vencimento + "', 'DD/MM/YYYY'))");
        EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(7642, TO_DATE('28/12/2026', 'DD/MM/YYYY')) FROM DUAL"),
                  c.aberto)
            << c.nome;
    }
    EXPECT_EQ(Valor("SELECT ORVEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(7643, SYSDATE) FROM DUAL"), "null");
}

TEST_F(PedidoDevolucaoServidor, TablePriceAndComposition) {
    Sql("INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7644, 7645, 26.4)");
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(7644, 7645, 0, 1, 2, 3) FROM DUAL"),
              std::to_string(26.4));
    EXPECT_EQ(Valor("SELECT ORVEX_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(7644, 7646, 0, 1, 2, 3) FROM DUAL"),
              std::to_string(0.0));
    Sql("INSERT INTO ORVEX_MAT.COMPOSICAO (CODIGO_MATERIAL_PAI, CODIGO_MATERIAL_FILHO) VALUES (7647, 7648)");
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.COMPOSICAO_VIRTUAL(7647) FROM DUAL"), std::to_string(1.0));
    EXPECT_EQ(Valor("SELECT ORVEX_MAT.COMPOSICAO_VIRTUAL(7648) FROM DUAL"), std::to_string(0.0));
}

// Table 8901 is priced from base table 8900 (number 31), which lists product 8911 only; 8902 has no
// base. The row is read as the return order's item check selects it.
TEST_F(PedidoDevolucaoServidor, PriceListRowOfAProduct) {
    for (const char* sql : {
             "INSERT INTO ORVEX_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, TABELA_PRECO_BASE) VALUES (8900, 31, 0)",
             "INSERT INTO ORVEX_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, TABELA_PRECO_BASE) VALUES (8901, 32, 8900)",
             "INSERT INTO ORVEX_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA) VALUES (8902, 33)",
             "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (8900, 8911, 21.5)",
             "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_MINIMO, PRECO_LIBERADO,"
             " PRECO_PROMOCAO, PESO_MINIMO_NEGOCIADO) VALUES (8901, 8911, 24, 20.004, 19.5, 18.25, 12.5)",
             "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (8901, 8912, 30)",
             "INSERT INTO ORVEX_VEN.ITEM_PRECO (CODIGO_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (8902, 8911, 26.4)",
         })
        Sql(sql);
    struct Caso {
        int tabela, produto;
        const char* linha;  // PRECO_MINIMO ... PESO_MINIMO_NEGOCIADO joined by '|', empty for no row
    };
    const Caso casos[] = {
        {8901, 8911, "20.004|8900|8911|31|21.5|19.5|18.25|12.5"},
        {8901, 8912, "30|8900|null|31|0|0|0|null"},
        {8902, 8911, "26.4|0|null|null|0|0|0|null"},
        {8902, 8912, ""},
    };
    for (const Caso& c : casos) {
        db::BindList binds;
        for (const char* nome : {"SEQ_TABELA_PRECO", "SEQ_PRODUTO", "CODIGO_EMPRESA", "CODIGO_CLIENTE",
                                 "SEQ_CONDICAO_PAGAMENTO", "DATA", "SEQUENCIAL_LINHA", "SEQUENCIAL_REGIAO_VENDA",
                                 "CODIGO_REPRESENTANTE", "SEQ_ESPECIE_COBRANCA", "ID_SECAO_COMERCIAL", "PESO"})
            binds.push_back({nome, core::Variant(int64_t{1})});
        binds[0].value = core::Variant(int64_t{c.tabela});
        binds[1].value = core::Variant(int64_t{c.produto});
        binds[5].value = core::Variant(core::DateTime(46019));
        const db::ResultSet rs = host.session->Execute(
            "SELECT /*PRG #5122*/ * FROM TABLE(ORVEX_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO,"
            " :CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, :DATA, :SEQUENCIAL_LINHA,"
            " :SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO))",
            binds);
        std::string linha;
        for (const auto& row : rs.rows)
            for (size_t i = 0; i < row.size(); ++i)
                linha += (i ? "|" : "") + (row[i].IsNull() ? std::string("null") : Numero(row[i].AsFloat()));
        EXPECT_EQ(linha, c.linha) << c.tabela << "/" << c.produto;
        ASSERT_EQ(rs.columns.size(), 8u);
        EXPECT_EQ(rs.columns[0].name, "PRECO_MINIMO");
        EXPECT_EQ(rs.columns[7].name, "PESO_MINIMO_NEGOCIADO");
    }
}

}  // namespace pedido_devolucao_servidor_test
