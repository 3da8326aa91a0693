// What the billed-invoice list asks of the server, on both storage engines: its own query,
// undoing the billing of an order, the position of a text and the
// blocks a print procedure marks a printed invoice with.
#include "invoices/outgoing/NotaFaturada.h"
#include "invoices/outgoing/tests/ServidorNotaSaida.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"

namespace servidor_notas_faturadas_test {

TEST_F(NotaSaidaServidor, TheBilledListShowsItsDerivedColumns) {
    auto* l = ui::Create<faturadas::TF_Nota_Faturada>(&ModuleApplication());
    struct Libera {
        faturadas::TF_Nota_Faturada* l;
        ~Libera() { l->Free(); }
    } libera{l};
    l->romaneio = LeRomaneioFaturamento(7401);
    l->Show();
    db::Query& q = l->Q_Nota_Fiscal;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", core::Variant(7405.0)));
    EXPECT_EQ(q.FieldByName("LINHA").AsFloat(), 6);
    EXPECT_EQ(q.FieldByName("MAIOR_NOTA").AsFloat(), 7403);
    EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO").AsString(), "Impressa");
    EXPECT_EQ(q.FieldByName("DUPLICATA").AsString(), "Sim");
    EXPECT_EQ(q.FieldByName("TIPO_MERCADO").AsString(), "I");
    EXPECT_EQ(q.FieldByName("CNPJ").AsString(), "47231085000182");
    EXPECT_EQ(q.FieldByName("EXISTE_TITULO").AsFloat(), 0);
    EXPECT_EQ(l->Label4->Caption(), "9.605,90");
}

TEST_F(NotaSaidaServidor, UndoingTheBillingTakesTheOrdersGeneratedInvoicesAndFreesItsBatches) {
    Bloco("ORVEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio => 7402, sequencial_pedido => 7407)");
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7407"), 0);
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 7407"), 0);
    EXPECT_EQ(NumeroDe("SELECT DISTRIBUIDO FROM ORVEX_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 7407"), 0);
    EXPECT_EQ(NumeroDe("SELECT NVL(SEQUENCIAL_NOTA_SAIDA, 0) FROM ORVEX_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ITEM_ROMANEIO = 7407"), 0);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7407").AsString(), "A");
    // the other order of the romaneio keeps its invoice
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7408"), 1);
}

TEST_F(NotaSaidaServidor, AnOrderWithAPrintedInvoiceCannotBeUndone) {
    try {
        Bloco("ORVEX_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(7401, 7404)");
        FAIL() << "undone";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("O pedido 7404 possui nota impressa no romaneio 7401."), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(NumeroDe("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 7404"), 1);
}

TEST_F(NotaSaidaServidor, ThePositionOfAText) {
    const std::pair<const char*, double> casos[] = {{"ORVEX.POS('-', '7401-2')", 5},
                                                    {"ORVEX.POS('-', '7401')", 0},
                                                    {"ORVEX.POS('-', 'Ação-1')", 5},
                                                    {"NVL(ORVEX.POS('-', NULL), -1)", -1}};
    for (const auto& [expressao, esperado] : casos)
        EXPECT_EQ(NumeroDe(std::string("SELECT ") + expressao + " FROM DUAL"), esperado) << expressao;
}

TEST_F(NotaSaidaServidor, MarkingAnInvoicePrintedRenumbersItsTitlesAndAdvancesTheNumbering) {
    // titles of order 7401: two instalments of its invoice, one of the order alone, an advance,
    // and one of another invoice of the order
    struct Titulo {
        int chave;
        const char* numero;
        const char* nota;
        int adiantamento;
    };
    const Titulo titulos[] = {{7430, "7401-1", "7401", 0},
                              {7431, "7401-2", "7401", 0},
                              {7432, "7401", "NULL", 0},
                              {7433, "7401-9", "7401", 1},
                              {7434, "7402-1", "7402", 0}};
    for (const Titulo& x : titulos) {
        const std::string k = std::to_string(x.chave);
        Sql("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, VALOR,"
            " TITULO_ADIANTAMENTO) VALUES (" + k + ", '" + x.numero + "', 1, 100, " + std::to_string(x.adiantamento) + ")");
        Sql("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA,"
            " SEQUENCIAL_PEDIDO) VALUES (" + k + ", " + x.nota + ", 7401)");
    }
    auto numeros = [&] {
        std::string s;
        for (const auto& r : Sql("SELECT NUMERO_TITULO FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER"
                                 " BETWEEN 7430 AND 7434 ORDER BY SEQUENCIAL_TITULO_RECEBER")
                                 .rows)
            s += (s.empty() ? "" : " ") + r[0].AsString();
        return s;
    };
    auto* l = ui::Create<faturadas::TF_Nota_Faturada>(&ModuleApplication());
    struct Libera {
        faturadas::TF_Nota_Faturada* l;
        ~Libera() { l->Free(); }
    } libera{l};
    struct Caso {
        db::Query* bloco;
        const char* numeros;
        const char* nota;  // number, series, species and state afterwards
    };
    const Caso casos[] = {
        // an advance keeps its number; a title without "-" is the number alone
        {l->Q_Atualiza_Nota, "4103-1 4103-2 4103 7401-9 7402-1", "4103 1 NF I"},
        {l->Q_Atualiza_NotaC, "4104-1 4104-2 4104 4104-9 7402-1", "4104 2 NFE I"},
        {l->Q_Atualiza_Titulo, "4105-1 4105-2 4105 4105-9 7402-1", "4104 2 NFE I"}};
    double numero = 4103;
    for (const Caso& c : casos) {
        db::Query& q = *c.bloco;
        q.ParamByName("NOTA_SAIDA").SetAsFloat(numero);
        q.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(7401);
        q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(7401);
        if (c.bloco != l->Q_Atualiza_Titulo) q.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        if (c.bloco == l->Q_Atualiza_NotaC) {
            q.ParamByName("SERIE").SetAsString("2");
            q.ParamByName("ESPECIE").SetAsString("NFE");
        }
        q.ExecSQL();
        EXPECT_EQ(numeros(), c.numeros) << q.Name();
        EXPECT_EQ(Valor("SELECT NOTA_SAIDA || ' ' || SERIE || ' ' || ESPECIE || ' ' || SITUACAO FROM ORVEX_MAT.NOTA_SAIDA"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = 7401")
                      .AsString(),
                  c.nota)
            << q.Name();
        numero += 1;
    }
    // the blocks that mark the invoice set the company's last printed number
    EXPECT_EQ(NumeroDe("SELECT SEQUENCIA_NOTA FROM ORVEX_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"), 4104);
    EXPECT_FALSE(Valor("SELECT DATA_IMPRESSAO_NOTA FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7401").IsNull());
}

TEST_F(NotaSaidaServidor, TheFourDuplicataBasesTakeTheirOwnRows) {
    // titles of order 7401 (one of its invoice by duplicata, one of the order alone by slip)
    // and one of order 7403's invoice by duplicata; order 7401 pays in 30/60/90 days
    const char* const titulos[][5] = {{"7435", "7401-1", "3302", "7401", "7401"},
                                      {"7436", "7401-2", "3301", "NULL", "7401"},
                                      {"7437", "7403-1", "3302", "7403", "7403"}};
    for (const auto& t : titulos) {
        Sql(std::string("INSERT INTO ORVEX_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA,"
                        " CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (") +
            t[0] + ", '" + t[1] + "', " + t[2] + ", 1, 7201, 100, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30)");
        Sql(std::string("INSERT INTO ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA,"
                        " SEQUENCIAL_PEDIDO) VALUES (") + t[0] + ", " + t[3] + ", " + t[4] + ")");
    }
    Sql("UPDATE ORVEX_VEN.PEDIDO SET CODIGO_CONDICAO_PAGAMENTO = 7290 WHERE SEQUENCIAL_PEDIDO = 7401");
    Sql("DELETE FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0");
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7401)");
    Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 7403)");
    auto* l = ui::Create<faturadas::TF_Nota_Faturada>(&ModuleApplication());
    struct Libera {
        faturadas::TF_Nota_Faturada* l;
        ~Libera() { l->Free(); }
    } libera{l};
    struct Caso {
        db::Query* base;
        const char* linhas;  // number and value of each duplicata, in invoice order
    };
    const Caso casos[] = {
        // the invoice's or the order's duplicata-species titles
        {&l->Q_Impressao_Duplicata, "7401-1/100 7403-1/100"},
        // every title of the order naming the invoice or none
        {l->Q_Impressao_Duplicata_MetodoC, "7401-1/100 7401-2/100 7403-1/100"},
        // each title of the invoice, as the invoice with its total
        {l->Q_Duplicata_Marchant, "7401-1/1850 7401-1/1850 7403-1/960 7403-1/960"},
        // the payment condition's instalments, as the invoice with its total
        {&l->Q_DuplicataSemTitulo, "7401/1850 7401/1850 7401/1850"}};
    for (const Caso& c : casos) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(c.base->SQL().Text() +
                        " and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) "
                        "order by nf.nota_saida, numero_titulo");
        q.Open();
        std::string linhas;
        for (; !q.Eof(); q.Next())
            linhas += (linhas.empty() ? "" : " ") + q.FieldByName("NUMERO_TITULO").AsString() + "/" +
                      q.FieldByName("VALOR").AsString();
        EXPECT_EQ(linhas, c.linhas) << c.base->Name();
    }
}

}  // namespace servidor_notas_faturadas_test
