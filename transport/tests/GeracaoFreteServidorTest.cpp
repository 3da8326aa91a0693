// The server's freight generation as the "Gerar Frete" window calls it: one pending bill per
// receiver of the invoices under IN-list key 1, the invoices it carries, its number, and the
// values it takes from the call.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Variant.h"
#include "server/testing/FreshServer.h"

namespace geracao_frete_servidor_test {

class TransporteServidorGeracao : public ::testing::Test {
protected:
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    double Numero(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() || rs.rows[0][0].IsNull() ? -1 : rs.rows[0][0].AsFloat();
    }
    void Notas(std::initializer_list<int> notas) {
        Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 1");
        for (int n : notas) Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, " + std::to_string(n) + ")");
    }
    // Romaneio 7730 from the plant (entity 7730), price 7730, chilled beef, paid, carrier 7730,
    // 1320 kg to charge (the invoices' weight) at `valor`, freight type `tipo`.
    void Gera(const std::string& valor, const std::string& tipo) {
        Sql("BEGIN ORVEX_PEC.PKG_FRETE_CTRC.GERAR_FRETE(7730, 7730, 7730, 7730, 0, 'CARGA RESFRIADA', 7730, 1320, " +
            valor + ", 1320, " + tipo + "); COMMIT; END;");
    }
    db::ResultSet Fretes() {
        return Sql(
            "SELECT ID_ENTIDADE_DESTINATARIO, SITUACAO, CODIGO_EMPRESA, NUMERO_CTRC, PESO_FRETE, VALOR_SUBTOTAL,"
            "       VALOR_TOTAL, TIPO_PRECO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_PRECO_FRETE, ID_NATUREZA_CARGA,"
            "       TRANSPORTADORA, OBSERVACAO, UF_DESTINATARIO, TOTAL_FATURA, PLACA,"
            "       (SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC_NOTA N WHERE N.ID_FRETE_CTRC = F.ID_FRETE_CTRC),"
            "       ID_CIDADE_ENTREGA, NVL(ID_CIDADE_COLETA, 0)"
            "  FROM ORVEX_PEC.FRETE_CTRC F WHERE SEQUENCIAL_ROMANEIO = 7730 ORDER BY ID_ENTIDADE_DESTINATARIO");
    }
    server::testing::TestServer host = server::testing::FreshServer();
};

TEST_F(TransporteServidorGeracao, UmFretePendentePorDestinatarioComSuasNotas) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0 WHERE CODIGO_EMPRESA = 1");
    const double ultimo = Numero("SELECT NVL(MAX(NUMERO_CTRC), 0) FROM ORVEX_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA IN"
                                 " (SELECT CODIGO_EMPRESA FROM ORVEX_VEN.PARAMETROS WHERE NVL(CONTROLA_CTRC_EMPRESA, 0) = 0)");
    Notas({7730, 7731, 7732});
    Gera("120", "1");
    auto rs = Fretes();
    ASSERT_EQ(rs.rows.size(), 2u);
    // customer 7731 takes invoices 7730 and 7731 (1000 kg), customer 7732 invoice 7732 (320 kg)
    struct Esperado {
        double destinatario, peso, valor, total_fatura, notas, entrega;
    };
    // delivered in Dourados and Ponta Porã, the customers' towns; collected in Campo Grande
    const Esperado esperados[] = {{7731, 1000, 120.00, 30000, 2, 7730}, {7732, 320, 38.40, 7040, 1, 7731}};
    for (size_t i = 0; i < 2; ++i) {
        const auto& r = rs.rows[i];
        const Esperado& e = esperados[i];
        EXPECT_EQ(r[0].AsFloat(), e.destinatario);
        EXPECT_EQ(r[1].AsString(), "P");
        EXPECT_EQ(r[2].AsFloat(), 1);
        EXPECT_DOUBLE_EQ(r[4].AsFloat(), e.peso);
        EXPECT_DOUBLE_EQ(r[5].AsFloat(), e.valor);
        EXPECT_DOUBLE_EQ(r[6].AsFloat(), e.valor);
        EXPECT_EQ(r[7].AsFloat(), 1);
        EXPECT_EQ(r[8].AsFloat(), 0);
        EXPECT_EQ(r[9].AsFloat(), 7730);
        EXPECT_EQ(r[10].AsFloat(), 7730);
        EXPECT_EQ(r[11].AsFloat(), 7730);
        EXPECT_EQ(r[12].AsFloat(), 7730);
        EXPECT_EQ(r[13].AsString(), "CARGA RESFRIADA");
        EXPECT_EQ(r[14].AsString(), "MS");
        EXPECT_DOUBLE_EQ(r[15].AsFloat(), e.total_fatura);
        EXPECT_EQ(r[16].AsString(), "QRT7730");
        EXPECT_EQ(r[17].AsFloat(), e.notas);
        EXPECT_EQ(r[18].AsFloat(), e.entrega);
        EXPECT_GT(r[19].AsFloat(), 0);
    }
    // numbered on after the shared numbering's highest bill
    EXPECT_EQ(rs.rows[0][3].AsFloat(), ultimo + 1);
    EXPECT_EQ(rs.rows[1][3].AsFloat(), ultimo + 2);
    // the carried invoices are the company's own NF-e with their numbers and values
    auto n = Sql("SELECT MODELO_NF, NOTA_FISCAL_PROPRIA, NUMERO_DOCUMENTO, VALOR_TOTAL_NF FROM ORVEX_PEC.FRETE_CTRC_NOTA"
                 " WHERE SEQUENCIAL_NOTA_SAIDA = 7732");
    ASSERT_EQ(n.rows.size(), 1u);
    EXPECT_EQ(n.rows[0][0].AsString(), "55");
    EXPECT_EQ(n.rows[0][1].AsFloat(), 1);
    EXPECT_EQ(n.rows[0][2].AsFloat(), 7732);
    EXPECT_EQ(n.rows[0][3].AsFloat(), 7040);
}

TEST_F(TransporteServidorGeracao, NotaJaComFreteOuCanceladaNaoGeraDeNovo) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 0 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 7731");
    Notas({7730});
    Gera("120", "1");
    Notas({7730, 7731, 7732});
    Gera("120", "1");
    auto rs = Fretes();
    ASSERT_EQ(rs.rows.size(), 2u);
    EXPECT_EQ(rs.rows[0][17].AsFloat(), 1);  // 7730 alone: 7731 is cancelled
    EXPECT_EQ(rs.rows[1][17].AsFloat(), 1);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC_NOTA WHERE SEQUENCIAL_NOTA_SAIDA = 7730"), 1);
    // a bill cancelled frees its invoices for a new one
    Sql("UPDATE ORVEX_PEC.FRETE_CTRC SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 7730");
    Notas({7730});
    Gera("120", "1");
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.FRETE_CTRC_NOTA WHERE SEQUENCIAL_NOTA_SAIDA = 7730"), 2);
}

TEST_F(TransporteServidorGeracao, AutomaticoRepartePeloPesoOFreteDosPedidos) {
    Notas({7730, 7731, 7732});
    Gera("300", "3");
    auto rs = Fretes();
    ASSERT_EQ(rs.rows.size(), 2u);
    // 300 of freight: 1000/1320 and 320/1320 of it
    EXPECT_DOUBLE_EQ(rs.rows[0][5].AsFloat(), 227.27);
    EXPECT_DOUBLE_EQ(rs.rows[1][5].AsFloat(), 72.73);
    EXPECT_EQ(rs.rows[0][7].AsFloat(), 3);
}

}  // namespace geracao_frete_servidor_test
