// Deleting settlements: exactly the settlement's rows go (complement invoice included), the
// order's advance titles stay unlinked, a paid title or a failure leaves everything, and the
// scratch advances of other sessions survive.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.h"
#include "purchase/billing/ExclusaoAcerto.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

using namespace faturamento;

class ExclusaoAcerto : public AmbienteAcerto {
protected:
    // Settlement id on order 2401 with invoice id and complement id + 1, and a row in every
    // child table; the order's advance title 2470 is linked to the invoice.
    void Completo(int id) {
        const std::string a = std::to_string(id), n = std::to_string(id), c = std::to_string(id + 1);
        NovoAcerto(id, 2401, 2201);
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = " + n + ", SEQUENCIAL_NOTA_COMPLEMENTO = " + c +
            " WHERE ID_ACERTO = " + a);
        for (const std::string& nota : {n, c}) {
            // the own invoice's electronic record is still being typed; the complement's was sent
            Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (" + nota + ", '" +
                (nota == n ? "D" : "A") + "')");
            Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (" +
                nota + ", 1, " + nota + ")");
            Sql("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (" +
                nota + ", " + nota + ")");
            Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                "VALOR) VALUES (" + nota + ", " + nota + ", 10)");
            Sql("INSERT INTO ORVEX_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA) VALUES (" +
                nota + ", " + nota + ")");
            Sql("INSERT INTO ORVEX_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
                "CODIGO_TIPO_IMPOSTO) VALUES (" + nota + ", " + nota + ", 5)");
            Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA) VALUES (" + nota +
                ", " + nota + ")");
        }
        Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) "
            "VALUES (" + a + ", " + a + ", " + n + ")");
        Sql("INSERT INTO ORVEX_PEC.OCORRENCIA_ACERTO (ID_OCORRENCIA_ACERTO, ID_ACERTO, VALOR) VALUES (" + a + ", " + a +
            ", 5)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_DEVOLUCAO (ID_ACERTO_DEVOLUCAO, ID_ACERTO, QUANTIDADE) VALUES (" + a + ", " +
            a + ", 1)");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (" + a +
            ", " + n + ", 'F')");
        Sql("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) VALUES (" + a + ", " + a +
            ", 2401)");
    }

    // Rows of the settlement and of its two invoices, table by table.
    std::string Restos(int id) {
        const std::string a = std::to_string(id), notas = std::to_string(id) + ", " + std::to_string(id + 1);
        std::string r;
        for (const std::string t : {"ACERTO", "ACERTO_FORMA_PAGAMENTO", "OCORRENCIA_ACERTO", "ACERTO_DEVOLUCAO",
                                    "ACERTO_NOTA_FISCAL", "ACERTO_LOTE"})
            r += t + "=" + std::to_string(static_cast<int>(Conta("ORVEX_PEC." + t + " WHERE ID_ACERTO = " + a))) + " ";
        for (const std::string t : {"ORVEX_MAT.NOTA_ENTRADA", "ORVEX_MAT.VENCIMENTOS_NOTA",
                                    "ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA", "ORVEX_PEC.ITEM_ESPECIE_NOTA",
                                    "ORVEX_MAT.TRIBUTACAO_ENTRADA", "ORVEX_FIN.TITULO_PAGAR"})
            r += t + "=" +
                 std::to_string(static_cast<int>(Conta(t + " WHERE SEQUENCIAL_NOTA_ENTRADA IN (" + notas + ")"))) + " ";
        return r;
    }

    void TituloAdiantamento(int nota) {
        Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA) VALUES (2470, " +
            std::to_string(nota) + ")");
        Sql("UPDATE ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO SET SEQUENCIAL_TITULO_PAGAR = 2470 WHERE ID_ADIANTAMENTO_COMPRA_GADO = 2401");
    }

    const std::string kNada =
        "ACERTO=0 ACERTO_FORMA_PAGAMENTO=0 OCORRENCIA_ACERTO=0 ACERTO_DEVOLUCAO=0 ACERTO_NOTA_FISCAL=0 ACERTO_LOTE=0 "
        "ORVEX_MAT.NOTA_ENTRADA=0 ORVEX_MAT.VENCIMENTOS_NOTA=0 ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA=0 "
        "ORVEX_PEC.ITEM_ESPECIE_NOTA=0 ORVEX_MAT.TRIBUTACAO_ENTRADA=0 ORVEX_FIN.TITULO_PAGAR=0 ";
    const std::string kTudo =
        "ACERTO=1 ACERTO_FORMA_PAGAMENTO=1 OCORRENCIA_ACERTO=1 ACERTO_DEVOLUCAO=1 ACERTO_NOTA_FISCAL=1 ACERTO_LOTE=1 "
        "ORVEX_MAT.NOTA_ENTRADA=2 ORVEX_MAT.VENCIMENTOS_NOTA=2 ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA=2 "
        "ORVEX_PEC.ITEM_ESPECIE_NOTA=2 ORVEX_MAT.TRIBUTACAO_ENTRADA=2 ORVEX_FIN.TITULO_PAGAR=2 ";
};

TEST_F(ExclusaoAcerto, ExactlyTheSettlementsRowsGo) {
    Completo(2450);
    Completo(2460);
    TituloAdiantamento(2450);
    ExcluiAcertoUnico(2450);
    EXPECT_EQ(Restos(2450), kNada);
    EXPECT_EQ(Restos(2460), kTudo);
    // the record in typing goes with its invoice; one already sent stays on the server's books
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (2450, 2451)"), 1);
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 2451 AND SITUACAO = 'A'"), 1);
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (2460, 2461)"), 2);
    // the advance's title stays, no longer on the deleted invoice
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2470 AND SEQUENCIAL_NOTA_ENTRADA IS NULL"), 1);
}

TEST_F(ExclusaoAcerto, PaidTitleRefusesAndKeepsEverything) {
    Completo(2450);
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('2026-12-15', 'YYYY-MM-DD') "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 2450");
    try {
        ExcluiAcertoUnico(2450);
        ADD_FAILURE() << "deleted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar baixados.\r"
                  "Chave     Data Baixa\r2450    15/12/2026\r");
    }
    EXPECT_EQ(Restos(2450), kTudo);
}

TEST_F(ExclusaoAcerto, FailureRollsBackEveryStatement) {
    Completo(2450);
    Sql("COMMIT");
    Dono("DROP TABLE ORVEX_PEC.ITEM_ESPECIE_NOTA");
    try {
        ExcluiAcertoUnico(2450);
        ADD_FAILURE() << "deleted";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao excluir o acerto \r", 0), 0u) << e.what();
    }
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 2450"), 1);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO = 2450"), 1);
}

TEST_F(ExclusaoAcerto, OrderDeletesOnlyItsOpenSettlementsWithoutPaidTitles) {
    Completo(2450);  // open
    Completo(2452);  // closed
    Completo(2454);  // paid title
    Completo(2456);  // open
    Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2452");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_PAGAR = 2454");
    ExcluiAcertosOrdem(2401);
    EXPECT_EQ(Restos(2450), kNada);
    EXPECT_EQ(Restos(2456), kNada);
    EXPECT_EQ(Restos(2452), kTudo);
    EXPECT_EQ(Restos(2454), kTudo);
}

TEST_F(ExclusaoAcerto, OrderDeletionFailingLeavesAllItsSettlements) {
    Completo(2450);
    Completo(2456);
    Sql("COMMIT");
    Dono("DROP TABLE ORVEX_PEC.ACERTO_DEVOLUCAO");
    EXPECT_THROW(ExcluiAcertosOrdem(2401), core::Exception);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO WHERE ID_ACERTO IN (2450, 2456)"), 2);
    EXPECT_EQ(Conta("ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO IN (2450, 2456)"), 2);
}

TEST_F(ExclusaoAcerto, ScratchAdvancesOfOtherSessionsAndOrdersSurvive) {
    auto outra = host.Connect(server::kClerkUser);
    outra->Execute("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, VALOR) VALUES (2401, 7)");
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, VALOR) VALUES (2401, 1)");
    Sql("INSERT INTO ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (ID_ORDEM_COMPRA_GADO, VALOR) VALUES (2402, 2)");
    LimpaAdiantamentosTemporarios(2401);
    EXPECT_EQ(Valor("SELECT SUM(VALOR) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA").AsFloat(), 2);
    EXPECT_EQ(outra->Execute("SELECT SUM(VALOR) FROM ORVEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA").rows[0][0].AsFloat(), 7);
}

}  // namespace
