// The read-only tabs of a receivable title: settlement history, bordero, conversions and
// cancelled settlements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/tests/AmbienteReceber.h"
#include "platform/db/Field.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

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

TEST_F(Informacoes, PendingInvoiceSettlementWaitsBesideTheApprovedOnes) {
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3392, 3311, TRUNC(SYSDATE) - 1, 700, 700)");
    NoDetalhe(3311, [](Detalhe& d) {
        EXPECT_EQ(Baixas(d), (std::vector<std::string>{"FAT/7802-1/500/495", "FAT/7802-1/700/700"}));
        std::vector<std::string> situacoes;
        for (d.Q_Baixa->First(); !d.Q_Baixa->Eof(); d.Q_Baixa->Next())
            situacoes.push_back(d.Q_Baixa->FieldByName("SITUACAO").AsString());
        EXPECT_EQ(situacoes, (std::vector<std::string>{"Aguardando Aprovação", "Aprovação"}));
        d.Q_Baixa->First();
        EXPECT_EQ(d.Q_Baixa->FieldByName("NUMERO_FATURA").AsString(), "FT-3301");
        EXPECT_DOUBLE_EQ(d.Q_Baixa->FieldByName("DESCONTOS").AsFloat(), 5);
    });
}

void Aba(Detalhe& d, ui::TabSheet* aba) {
    d.PageControl1->SetActivePage(aba);
    d.PageControl1Change(d.PageControl1);
}

TEST_F(Informacoes, CreditBureauTabListsTheSlipNoticesOnly) {
    NoDetalhe(3301, [](Detalhe& d) {
        Aba(d, d.tsSerasa);
        EXPECT_EQ(Chaves(*d.Q_OrigemSerasa), std::vector<int>{3301});
        ASSERT_EQ(d.Q_BoletoSerasa->RecordCount(), 1);
        EXPECT_EQ(d.Q_BoletoSerasa->FieldByName("NUMERO_REMESSA").AsInteger(), 17);
        EXPECT_TRUE(d.btnVisualizaBoletoSerasa->Enabled());
    });
    NoDetalhe(3302, [](Detalhe& d) {
        Aba(d, d.tsSerasa);
        EXPECT_TRUE(d.Q_OrigemSerasa->IsEmpty());
        EXPECT_FALSE(d.btnVisualizaBoletoSerasa->Enabled());
    });
}

TEST_F(Informacoes, CommissionTabShowsTheAgentsEntries) {
    NoDetalhe(3302, [](Detalhe& d) {
        ASSERT_EQ(d.Q_Comissao->RecordCount(), 1);
        EXPECT_EQ(d.Q_Comissao->FieldByName("RAZAO_SOCIAL").AsString(), "Rogério Tavares Representações");
        EXPECT_EQ(d.Q_Comissao->FieldByName("VALOR_COMISSAO").DisplayText(), "30,00");
        EXPECT_EQ(d.Q_Comissao->FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "Recebimento");
    });
}

struct CasoTransferida {
    const char* nome;
    int chave;
    const char* preparo;
    const char* titulos;  // empty: the panel stays collapsed
};

class ComissaoTransferida : public Informacoes, public ::testing::WithParamInterface<CasoTransferida> {};

TEST_P(ComissaoTransferida, PanelNamesTheNewTitles) {
    const CasoTransferida& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    NoDetalhe(c.chave, [&c](Detalhe& d) {
        Aba(d, d.tsComissao);
        const bool mostra = *c.titulos != 0;
        EXPECT_EQ(d.Pnl_ComissaoConversao->GetAlign(), mostra ? ui::Align::alClient : ui::Align::alNone);
        if (mostra) EXPECT_EQ(d.Lbl_TituloConversao->Caption(), c.titulos);
        else EXPECT_EQ(d.Pnl_ComissaoConversao->Height(), 0);
        Aba(d, d.tsDocumento);
        EXPECT_EQ(d.Pnl_ComissaoConversao->Height(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Informacoes, ComissaoTransferida,
    ::testing::Values(CasoTransferida{"OriginOfAReversingConversion", 3303, "", "4210-1C, chave 3305\r"},
                      CasoTransferida{"DestinationOnly", 3305, "", ""},
                      CasoTransferida{"ConversionKeepingTheCommission", 3303,
                                      "UPDATE ORVEX_FIN.TIPO_BAIXA SET GERAR_ESTORNO_COMISSAO = 1 WHERE CODIGO_TIPO_BAIXA = 3302",
                                      ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Informacoes, GainsAndLossesTabFollowsTheConfiguration) {
    NoDetalhe(3301, [](Detalhe& d) { EXPECT_FALSE(d.tsLucroPerda->TabVisible()); });
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CONTROLA_LUCRO_PERDA = 1");
    NoDetalhe(3301, [](Detalhe& d) { EXPECT_TRUE(d.tsLucroPerda->TabVisible()); });
}

TEST_F(Informacoes, GainOrLossIsTheOpenValueAtTheIndexOfTheDueDate) {
    Sql("INSERT INTO ORVEX_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) "
        "SELECT 2, DATA_VENCIMENTO, 5.25 FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3301");
    NoDetalhe(3301, [](Detalhe& d) {
        d.MainTable->Edit();
        d.MainTable->FieldByName("CODIGO_INDICE_LUCRO_PERDA").SetAsInteger(2);
        d.DBLookupComboBox3Exit(nullptr);
        EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_LUCRO_PERDA").AsFloat(), 98437.5);
    });
}

// The foreign rows of the settlement totals, the open row's place and the panel's height.
struct CasoPaineis {
    const char* nome;
    const char* preparo;
    const char* estrangeira1;  // caption, empty when the row is hidden
    const char* estrangeira2;
    int topoAberto, topoValores, altura;
};

class PaineisMoeda : public Informacoes, public ::testing::WithParamInterface<CasoPaineis> {};

TEST_P(PaineisMoeda, RowsAndPlaces) {
    const CasoPaineis& c = GetParam();
    Sql("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3391, 'Euro', 'M', 'EUR')");
    Sql("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3392, 'Peso', 'M', 'ARS')");
    for (const std::string& s : core::text::Split(c.preparo, ';'))
        if (!s.empty()) Sql(s);
    NoDetalhe(3302, [&c](Detalhe& d) {
        const auto linha = [&d](ui::Label* l, const char* valor) {
            return l->Visible() && d.Find<ui::Control>(valor)->Visible() ? l->Caption() : std::string();
        };
        EXPECT_EQ(linha(d.LbEstrangeira1, "DBText_VALOR_LIQUIDO_DOLAR1"), c.estrangeira1);
        EXPECT_EQ(linha(d.LbEstrangeira2, "DBText_VALOR_LIQUIDO_DOLAR2"), c.estrangeira2);
        EXPECT_EQ(d.lbEmAberto->Top(), c.topoAberto);
        EXPECT_EQ(d.Find<ui::Control>("DBText_VALOR_ABERTO")->Top(), c.topoValores);
        EXPECT_EQ(d.Panel4->Height(), c.altura);
        EXPECT_EQ(d.lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
    });
}

constexpr const char* kRecebeEmDuas =
    "UPDATE ORVEX.CONFIG_ORVEX SET CONTA_MOEDA_INTERNACIONAL = 1;"
    "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
    "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE_RECEBIMENTO) "
    "VALUES (3393, 3302, 3393, TRUNC(SYSDATE), 40, 40, 3392);"
    "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
    "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE_RECEBIMENTO) "
    "VALUES (3392, 3302, 3392, TRUNC(SYSDATE), 30, 30, 3391)";

INSTANTIATE_TEST_SUITE_P(
    Informacoes, PaineisMoeda,
    ::testing::Values(
        CasoPaineis{"ConfiguredForeignCurrencies", "", "Liquidado (US$) ", "Liquidado () ", 76, 78, 93},
        CasoPaineis{"NoForeignCurrency", "UPDATE ORVEX.CONFIG_ORVEX SET MOEDA_ESTRANGEIRA1 = NULL", "", "", 58, 58, 74},
        CasoPaineis{"ReceivedInTwoCurrencies", kRecebeEmDuas, "Liquidado (EUR) ", "Liquidado (ARS) ", 87, 87, 104},
        CasoPaineis{"ReceivedInOneCurrency",
                    "UPDATE ORVEX.CONFIG_ORVEX SET CONTA_MOEDA_INTERNACIONAL = 1;"
                    "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, "
                    "DATA, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_INDICE_RECEBIMENTO) "
                    "VALUES (3392, 3302, TRUNC(SYSDATE), 30, 30, 3391)",
                    "Liquidado (EUR) ", "", 73, 73, 87},
        CasoPaineis{"CountedByReceiptWithoutForeignOnes", "UPDATE ORVEX.CONFIG_ORVEX SET CONTA_MOEDA_INTERNACIONAL = 1", "",
                    "", 60, 60, 80}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Informacoes, ReceiptsInTheirOwnCurrencyAreSummedByReceipt) {
    Sql("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3391, 'Euro', 'M', 'EUR')");
    Sql("INSERT INTO ORVEX_FIN.INDICE (CODIGO_INDICE, DESCRICAO, TIPO, CIFRA) VALUES (3392, 'Peso', 'M', 'ARS')");
    for (const std::string& s : core::text::Split(kRecebeEmDuas, ';')) Sql(s);
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_DOUBLE_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDO_N").AsFloat(), 1000);
        EXPECT_DOUBLE_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDO_E1").AsFloat(), 30);
        EXPECT_DOUBLE_EQ(d.Q_Resumo->FieldByName("VALOR_LIQUIDO_E2").AsFloat(), 40);
    });
}

TEST_F(Informacoes, ForeignTitleShowsTheQuotationAndForeignPanels) {
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_FALSE(d.pMoedaEstrangeira->Visible());
        EXPECT_EQ(d.pMoedaNacional->Width(), 608);
    });
    Sql("UPDATE ORVEX_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 3302");
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_TRUE(d.pMoedaEstrangeira->Visible());
        EXPECT_TRUE(d.pCotacao->Visible());
        EXPECT_EQ(d.pMoedaNacional->Width(), 409);
        EXPECT_EQ(d.pMoedaEstrangeira->Left(), 680);
        EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), "US$");
    });
}

TEST_F(Informacoes, ClosingRestoresTheRowCaptions) {
    NoDetalhe(3302, [](Detalhe&) {});
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_EQ(d.LbEstrangeira1->Caption(), "Liquidado (US$) ");
        EXPECT_EQ(d.lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
    });
}

// Received net: bank 1.000,00 + cheque 8.740,00, and the invoice settlement of a type "N" only
// when gains and losses are kept apart.
struct CasoRecebido {
    const char* nome;
    int controlaLucroPerda;
    const char* tipo;
    double recebido;
};

class ValorRecebido : public Informacoes, public ::testing::WithParamInterface<CasoRecebido> {};

TEST_P(ValorRecebido, SumsTheKindsThatCount) {
    const CasoRecebido& c = GetParam();
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET CONTROLA_LUCRO_PERDA = " + std::to_string(c.controlaLucroPerda));
    Sql(std::string("UPDATE ORVEX_FIN.TIPO_BAIXA SET TIPO = '") + c.tipo + "' WHERE CODIGO_TIPO_BAIXA = 3304");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
        "DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3391, 3302, TRUNC(SYSDATE) - 2, 8750, 8740)");
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, "
        "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3391, 3302, 3304, TRUNC(SYSDATE) - 1, 500, 500)");
    NoDetalhe(3302, [&c](Detalhe& d) {
        for (d.Q_Baixa->First(); !d.Q_Baixa->Eof(); d.Q_Baixa->Next())
            EXPECT_DOUBLE_EQ(d.Q_Baixa->FieldByName("VALOR_RECEBIDO").AsFloat(), c.recebido);
    });
}

INSTANTIATE_TEST_SUITE_P(Informacoes, ValorRecebido,
                         ::testing::Values(CasoRecebido{"CashTypeCounts", 0, "D", 10240},
                                           CasoRecebido{"OtherTypeLeftOut", 0, "N", 9740},
                                           CasoRecebido{"EveryTypeWhenGainsAreKept", 1, "N", 10240}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Informacoes, TitleClickSortsTheHistoryByThatColumn) {
    Sql("INSERT INTO ORVEX_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3392, 3302, TRUNC(SYSDATE) - 1, 700, 700)");
    NoDetalhe(3302, [](Detalhe& d) {
        EXPECT_EQ(Baixas(d), (std::vector<std::string>{"DEP/4388/1000/1000", "FAT/4388-2/700/700"}));
        auto* grade = d.Find<ui::DBGrid>("DBGrid1");
        ui::Column* valor = grade->ColumnByFieldName("VALOR");
        ASSERT_NE(valor, nullptr);
        grade->OnTitleClick(grade, valor);
        EXPECT_EQ(Baixas(d), (std::vector<std::string>{"FAT/4388-2/700/700", "DEP/4388/1000/1000"}));
    });
}

}  // namespace

namespace {

// The accounting transaction shown by each history row: the one its settlement kind was
// posted with for the title, or for a cheque receipt the one its cheque was posted with.
struct CasoTransacao {
    const char* nome;
    const char* preparo;
    int titulo;
    const char* codigos;  // "ESPECIE=code" per row, blank code when none
};

class TransacaoDaBaixa : public Informacoes, public ::testing::WithParamInterface<CasoTransacao> {};

TEST_P(TransacaoDaBaixa, HistoryRowsShowTheTransaction) {
    const CasoTransacao& c = GetParam();
    for (const std::string& s : core::text::Split(c.preparo, ';'))
        if (!s.empty()) Sql(s);
    NoDetalhe(c.titulo, [&c](Detalhe& d) {
        std::string codigos;
        db::Query& q = *d.Q_Baixa;
        for (q.First(); !q.Eof(); q.Next())
            codigos += q.FieldByName("ESPECIE").AsString() + "=" + q.FieldByName("ID_TRANSACAO_LIQUIDACAO").AsString() + " ";
        EXPECT_EQ(codigos, c.codigos);
        const ui::Column* coluna = d.Find<ui::DBGrid>("DBGrid1")->ColumnByFieldName("ID_TRANSACAO_LIQUIDACAO");
        ASSERT_NE(coluna, nullptr);
        EXPECT_EQ(coluna->Title().Caption, "Código Transação");
        EXPECT_EQ(coluna->Index(), 10);
    });
}

constexpr const char* kChequeDe3301 =
    "INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_BANCO, NUMERO_CHEQUE, VALOR) VALUES (3391, 1, '000123', 500);"
    "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
    "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3391, 3301, 3303, TRUNC(SYSDATE), 500, 500);"
    "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
    "VALUES (3391, 3391, 500);";
constexpr const char* kChequePostado =
    "INSERT INTO ORVEX_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_BANCO, NUMERO_CHEQUE, VALOR) VALUES (3391, 1, '000123', 500);"
    "INSERT INTO ORVEX_FIN.RECEBIMENTO_TITULO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, "
    "CODIGO_TIPO_BAIXA, DATA, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (3391, 3301, 3303, TRUNC(SYSDATE), 500, 500);"
    "INSERT INTO ORVEX_FIN.LINK_RECEBIMENTO_CHEQUE (SEQUENCIAL_RECEBIMENTO_CHEQUE, SEQUENCIAL_CHEQUE_PRE, VALOR) "
    "VALUES (3391, 3391, 500);"
    "INSERT INTO ORVEX_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_BAIXAS_EFETUADAS, ID_TRANSACAO_TIPO_BAIXA, "
    "SEQUENCIAL_CHEQUE_PRE, DATA) VALUES (3391, 3302, 3391, TRUNC(SYSDATE))";

INSTANTIATE_TEST_SUITE_P(
    Informacoes, TransacaoDaBaixa,
    ::testing::Values(
        CasoTransacao{"BankReceipt", "", 3302, "DEP=5101 "},
        CasoTransacao{"DirectSettlement", "", 3303, "BAI=5101 "},
        CasoTransacao{"LatestOfTheKindWins",
                      "INSERT INTO ORVEX_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_TIPO_BAIXA, CODIGO_EMPRESA, TIPO, "
                      "CODIGO_TRANSACAO) VALUES (3391, 1, 'B', 5199);"
                      "INSERT INTO ORVEX_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_BAIXAS_EFETUADAS, "
                      "ID_TRANSACAO_TIPO_BAIXA, SEQUENCIAL_TITULO_RECEBER, DATA) VALUES (3391, 3391, 3302, TRUNC(SYSDATE))",
                      3302, "DEP=5199 "},
        CasoTransacao{"OtherKindIsNotTheSettlements",
                      "UPDATE ORVEX_FIN.TRANSACAO_BAIXAS_EFETUADAS SET ID_TRANSACAO_TIPO_BAIXA = 3302 "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = 3302",
                      3302, "DEP= "},
        CasoTransacao{"ChequeByItsCheque",
                      kChequePostado,
                      3301, "PRE=5103 "},
        CasoTransacao{"ChequeNotPosted", kChequeDe3301, 3301, "PRE= "}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
