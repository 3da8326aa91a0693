// The payment history of a title: its settlements of every kind, the gross amount settled
// outside the modality rows, the currency symbol and the printed history.
#include <algorithm>
#include <map>

#include "finance/payables/RelHistoricoPagamento.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/print/Document.h"

namespace {

class HistoricoPagamento : public AmbientePagar {
protected:
    void TearDown() override {
        VisualizaHistoricoPagamento = nullptr;
        AmbientePagar::TearDown();
    }
    void NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
        AbreComoChamador(chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     acao(e);
                     if (e.MainTable->State() != db::DataSetState::Browse) e.MainTable->Cancel();
                     ui::Dispatch::CloseWindow(e);
                 });
    }
    // Each row of the history as "estorno|situação|documento|líquido", by document.
    static std::map<std::string, std::string> Linhas(db::Query& q) {
        std::map<std::string, std::string> r;
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string doc = q.FieldByName("DOCUMENTO").AsString();
            r[doc + (q.FieldByName("ESTORNO").AsFloat() == 1 ? " estorno" : "")] =
                q.FieldByName("SITUACAO").AsString() + "|" + q.FieldByName("CONCILIADO").AsString() + "|" +
                q.FieldByName("VALOR_LIQUIDO").AsString();
        }
        return r;
    }
};

TEST_F(HistoricoPagamento, DemoTitleListsPaymentsCompensationsAndTheReversalTwice) {
    std::map<std::string, std::string> linhas;
    bool imprime = false;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        linhas = Linhas(*e.Q_Baixa);
        imprime = e.b_imprimir->Enabled();
    });
    const std::map<std::string, std::string> esperado{
        {"(TED) 55001", "Aprovado|*|20000"},
        {"(DEV-NF: 7788)", "Aprovado||1500"},
        {"(DUP) AC-12", "Aguardando Aprovação||800"},
        {"(TED) 55002", "Aprovado||5000"},
        {"(EST) 55002 estorno", "Aprovado||5000"}};
    EXPECT_EQ(linhas, esperado);
    EXPECT_TRUE(imprime);
}

// The demo configuration has a first foreign currency: its line shows; the second only once
// payments were made in two currencies other than the national one.
TEST_F(HistoricoPagamento, SecondForeignSettledLineShowsWithPaymentsInTwoCurrencies) {
    bool primeira = false, segundaAntes = true, segundaDepois = false;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        primeira = e.LbEstrangeira1->Visible();
        segundaAntes = e.LbEstrangeira2->Visible();
    });
    Sql("UPDATE ORVEX_FIN.PAGAMENTO_TITULO SET MOEDA_PAGAMENTO = 2 WHERE SEQUENCIAL_PAGAMENTO_TITULO = 2901");
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO) "
        "VALUES (2992, 2909, 2999, TRUNC(SYSDATE), 10, 10, 3)");
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { segundaDepois = e.LbEstrangeira2->Visible(); });
    EXPECT_TRUE(primeira);
    EXPECT_FALSE(segundaAntes);
    EXPECT_TRUE(segundaDepois);
}

TEST_F(HistoricoPagamento, GrossSettledNetsTheReversalAndLeavesModalityPaymentsOut) {
    double todos = -1, semModalidade = -1;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { todos = e.ValorBrutoBaixado(); });
    Sql("UPDATE ORVEX_FIN.PAGAMENTO_TITULO SET ID_TITULO_PAGAR_MODALIDADE = 2970 WHERE SEQUENCIAL_PAGAMENTO_TITULO = 2901");
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { semModalidade = e.ValorBrutoBaixado(); });
    EXPECT_DOUBLE_EQ(todos, 20000 + 1500 + 800);
    EXPECT_DOUBLE_EQ(semModalidade, 1500 + 800);
}

TEST_F(HistoricoPagamento, WalletValueIsStoredOnOpenLessWhatWasSettledOutsideTheRows) {
    ASSERT_EQ(Coluna(2909, "VALOR_CARTEIRA").AsFloat(), 0);
    double devido = -1;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { devido = e.CalculaValorDevidoHoje(); });
    EXPECT_DOUBLE_EQ(devido, 61000);
    EXPECT_DOUBLE_EQ(Coluna(2909, "VALOR_CARTEIRA").AsFloat(), 61000 - 20000 - 1500 - 800);
}

TEST_F(HistoricoPagamento, PendingCompensationIsNotCountedAsSettled) {
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_BRUTO, "
        "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (2991, 2901, TRUNC(SYSDATE) - 1, 300, 300, 1)");
    Sql("INSERT INTO ORVEX_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, SITUACAO) VALUES (2991, 2901, 'W-1', TRUNC(SYSDATE), 100, 100, 'P')");
    Sql("INSERT INTO ORVEX_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, SITUACAO) VALUES (2992, 2901, 'W-2', TRUNC(SYSDATE), 50, 50, 'A')");
    double liquidado = -1;
    int linhas = 0;
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        linhas = e.Q_Baixa->RecordCount();
        liquidado = e.Q_Baixa->FieldByName("VALOR_LIQUIDADO").AsFloat();
    });
    EXPECT_EQ(linhas, 2);
    EXPECT_DOUBLE_EQ(liquidado, 300);
}

TEST_F(HistoricoPagamento, CurrencySymbolOfAnIndexOrEmpty) {
    std::string real, nenhum;
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        real = e.RetornaCifraMoeda(core::Variant(1));
        nenhum = e.RetornaCifraMoeda(core::Variant(98765));
    });
    EXPECT_EQ(real, "R$");
    EXPECT_EQ(nenhum, "");
}

TEST_F(HistoricoPagamento, PrintShowsTheTitleTheRowsAndTheOpenValue) {
    std::vector<std::string> textos;
    VisualizaHistoricoPagamento = [&](const print::Document& d) {
        for (const auto& p : d.Pages)
            for (const auto& t : p.Texts()) textos.push_back(t);
    };
    std::string emAberto;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        emAberto = e.Q_Baixa->FieldByName("VALOR_ABERTO").DisplayText();
        e.b_imprimir->Click();
    });
    auto tem = [&](const std::string& t) { return std::find(textos.begin(), textos.end(), t) != textos.end(); };
    for (const char* t : {"Histórico Pagamento", "FOLHA-11", "N° Título:", "(DEV-NF: 7788)", "(EST) 55002", "Em Aberto"})
        EXPECT_TRUE(tem(t)) << t;
    EXPECT_FALSE(emAberto.empty());
    EXPECT_TRUE(tem(emAberto)) << emAberto;
}

TEST_F(HistoricoPagamento, NothingToPrintIsSaidAndTheMenuDoesNothing) {
    bool imprimiu = false;
    VisualizaHistoricoPagamento = [&](const print::Document&) { imprimiu = true; };
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.b_imprimir->Enabled());
        e.ImprimeHistoricoClick(nullptr);
        pessoa.ExpectMessage("Não há Dados para Imprimir! ");
        EXPECT_THROW(e.b_imprimirClick(nullptr), core::Abort);
    });
    pessoa.Verify();
    EXPECT_FALSE(imprimiu);
}

// The summary's captions carry the currency symbols; closing puts the base captions back.
TEST_F(HistoricoPagamento, SettledLinesCarryTheirCurrencySymbols) {
    std::string nacional, estrangeira1, coluna;
    bool segunda = true;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        nacional = e.lbMoedaNacional->Caption();
        estrangeira1 = e.LbEstrangeira1->Caption();
        segunda = e.LbEstrangeira2->Visible();
    });
    EXPECT_EQ(nacional, "Moeda Nacional (R$) ");
    EXPECT_EQ(estrangeira1, "Liquidado (US$) ");
    EXPECT_FALSE(segunda);
    EXPECT_EQ(Editor().lbMoedaNacional->Caption(), "Moeda Nacional");
    EXPECT_EQ(Editor().LbEstrangeira1->Caption(), "Liquidado");

    Sql("UPDATE ORVEX_FIN.INDICE SET CIFRA = 'UPF' WHERE CODIGO_INDICE = 3");
    Sql("UPDATE ORVEX_FIN.PAGAMENTO_TITULO SET MOEDA_PAGAMENTO = 3 WHERE SEQUENCIAL_PAGAMENTO_TITULO = 2901");
    Sql("INSERT INTO ORVEX_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, "
        "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_BRUTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO) "
        "VALUES (2992, 2909, 2999, TRUNC(SYSDATE), 10, 10, 2)");
    std::string estrangeira2;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        estrangeira1 = e.LbEstrangeira1->Caption();
        estrangeira2 = e.LbEstrangeira2->Caption();
        segunda = e.LbEstrangeira2->Visible();
        coluna = e.lbMoedaEstrangeira->Caption();
    });
    EXPECT_EQ(estrangeira1, "Liquidado (UPF) ");
    EXPECT_EQ(estrangeira2, "Liquidado (US$) ");
    EXPECT_TRUE(segunda);
    EXPECT_EQ(coluna, "R$ (UPF) ");
}

TEST_F(HistoricoPagamento, OpenLineMovesIntoThePlaceOfHiddenLines) {
    int semEstrangeira = 0, comEstrangeira = 0, primeira = 0;
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) {
        comEstrangeira = e.LbEmAberto->Left();
        primeira = e.LbEstrangeira1->Left();
    });
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET MOEDA_ESTRANGEIRA1 = NULL");
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { semEstrangeira = e.LbEmAberto->Left(); });
    EXPECT_EQ(semEstrangeira, primeira);
    EXPECT_GT(comEstrangeira, primeira);
}

TEST_F(HistoricoPagamento, CancelledElectronicPaymentsShowNewestFirst) {
    std::vector<std::string> linhas;
    bool aba = false, semHistorico = true;
    NoTitulo(2905, [&](TF_Titulo_Pagar_Detalhe& e) {
        aba = e.TabSheet7->TabVisible();
        db::Query& q = *e.Q_HistoricoCancelamentoPagFor;
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back(q.FieldByName("NUMERO_PAGAMENTO").AsString() + "|" + q.FieldByName("MODALIDADE_PAGAMENTO").AsString() +
                             "|" + q.FieldByName("RETORNO").AsString() + "|" + q.FieldByName("USUARIO_CANCELAMENTO").AsString());
    });
    NoTitulo(2909, [&](TF_Titulo_Pagar_Detalhe& e) { semHistorico = e.TabSheet7->TabVisible(); });
    EXPECT_TRUE(aba);
    EXPECT_EQ(linhas, (std::vector<std::string>{"501|01|Enviado|ORVEX", "501|01|Rejeitado|FATURISTA"}));
    EXPECT_FALSE(semHistorico);
}

}  // namespace
