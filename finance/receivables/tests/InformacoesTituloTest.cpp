// The read-only tabs of a receivable title: settlement history, bordero, conversions and
// cancelled settlements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/db/Field.h"
#include "platform/ui/Controls.h"

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

class Informacoes : public AmbienteReceber {
protected:
    // "ESPECIE/DOCUMENTO/VALOR/VALOR_LIQUIDO" of each settlement row.
    static std::vector<std::string> Baixas(Detalhe& d) {
        std::vector<std::string> r;
        db::Query& q = *d.Q_Baixa;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(q.FieldByName("ESPECIE").AsString() + "/" + q.FieldByName("DOCUMENTO").AsString() + "/" +
                        q.FieldByName("VALOR").AsString() + "/" + q.FieldByName("VALOR_LIQUIDO").AsString());
        return r;
    }
    static std::vector<int> Chaves(db::Query& q) {
        std::vector<int> r;
        for (q.First(); !q.Eof(); q.Next()) r.push_back(static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger()));
        return r;
    }
};

TEST_F(Informacoes, TitleSettledWithoutReceiptsShowsOneDirectRow) {
    NoDetalhe(3303, [](Detalhe& d) {
        EXPECT_EQ(Baixas(d), std::vector<std::string>{"BAI/4210-1/9400/9400"});
        EXPECT_EQ(d.Q_HistCancelamentoBaixa->RecordCount(), 1);
        EXPECT_EQ(d.Q_HistCancelamentoBaixa->FieldByName("VALOR").AsFloat(), 9400);
    });
}

TEST_F(Informacoes, BankReceiptShowsItsMovementAndCountsAsReceived) {
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_EQ(Baixas(d), std::vector<std::string>{"DEP/4388/1000/1000"});
        EXPECT_EQ(d.Q_Baixa->FieldByName("BANCO").AsInteger(), 341);
        EXPECT_DOUBLE_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsFloat(), 1000);
    });
}

TEST_F(Informacoes, ChequeAndInvoiceSettlementsReplaceTheDirectRow) {
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE), VALOR_RECEBIDO = 18750 "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    Sql("INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, "
        "NUMERO_CHEQUE, VALOR) VALUES (3391, 1, '0431', '77120', '000123', 8750)");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, DESCONTO1) VALUES (3391, 3301, TRUNC(SYSDATE) - 2, 8750, 8740, 5, 15)");
    Sql("INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
        "VALUES (3391, 3391, 8750)");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, NUMERO_FATURA) VALUES (3391, 3301, TRUNC(SYSDATE) - 1, 10000, 10000, 'FT-9')");
    NoDetalhe(3301, [](Detalhe& d) {
        EXPECT_EQ(Baixas(d), (std::vector<std::string>{"PRE/000123/8750/8740", "FAT/4501-1/10000/10000"}));
        d.Q_Baixa->First();
        EXPECT_DOUBLE_EQ(d.Q_Baixa->FieldByName("ACRESCIMOS").AsFloat(), 5);
        EXPECT_DOUBLE_EQ(d.Q_Baixa->FieldByName("DESCONTOS").AsFloat(), 15);
        EXPECT_DOUBLE_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsFloat(), 18740);
    });
}

struct CasoBordero {
    const char* nome;
    const char* preparo;
    bool banco, factoring;
};

class BorderoDoTitulo : public Informacoes, public ::testing::WithParamInterface<CasoBordero> {};

TEST_P(BorderoDoTitulo, TabAndWhoHoldsTheBatch) {
    const CasoBordero& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    NoDetalhe(3304, [&c](Detalhe& d) {
        EXPECT_TRUE(d.tsNegociacao->TabVisible());
        EXPECT_EQ(d.Q_Bordero->FieldByName("QTD_TITULOS").AsInteger(), 1);
        EXPECT_EQ(d.cxRB_Banco->Checked(), c.banco);
        EXPECT_EQ(d.cxRB_Factoring->Checked(), c.factoring);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Informacoes, BorderoDoTitulo,
    ::testing::Values(CasoBordero{"Bank", "", true, false},
                      CasoBordero{"Factoring",
                                  "UPDATE ORVEX_FIN.BORDERO SET CODIGO_BANCO = NULL, CODIGO_FACTORING = 7 "
                                  "WHERE SEQUENCIAL_BORDERO = 3301",
                                  false, true},
                      CasoBordero{"AffiliatedCompany",
                                  "UPDATE ORVEX_FIN.BORDERO SET CODIGO_EMPRESA_COLIGADA = 2 WHERE SEQUENCIAL_BORDERO = 3301",
                                  false, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Informacoes, TitleWithoutBorderoHasNoNegotiationTab) {
    NoDetalhe(3301, [](Detalhe& d) { EXPECT_FALSE(d.tsNegociacao->TabVisible()); });
}

class ConversaoDoTitulo : public Informacoes, public ::testing::WithParamInterface<int> {};

TEST_P(ConversaoDoTitulo, OriginAndDestinationSeeTheSameConversion) {
    NoDetalhe(GetParam(), [](Detalhe& d) {
        d.PageControl1->SetActivePage(d.tsConversao);
        d.PageControl1Change(d.PageControl1);
        ASSERT_EQ(d.Q_Conversao->RecordCount(), 1);
        EXPECT_EQ(d.Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO").AsInteger(), 3301);
        EXPECT_EQ(Chaves(*d.Q_Origem), std::vector<int>{3303});
        EXPECT_EQ(Chaves(*d.Q_Destino), std::vector<int>{3305});
    });
}

INSTANTIATE_TEST_SUITE_P(Informacoes, ConversaoDoTitulo, ::testing::Values(3303, 3305),
                         [](const auto& info) { return info.param == 3303 ? "FromTheOrigin" : "FromTheDestination"; });

TEST_F(Informacoes, TitleOutsideConversionsListsNone) {
    NoDetalhe(3301, [](Detalhe& d) {
        d.PageControl1->SetActivePage(d.tsConversao);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Conversao->RecordCount(), 0);
        EXPECT_EQ(d.Q_Origem->RecordCount(), 0);
        EXPECT_EQ(d.Q_Destino->RecordCount(), 0);
    });
}

}  // namespace
