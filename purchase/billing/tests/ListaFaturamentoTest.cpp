// The billing list's totals panel, the colour each row is drawn in, the carcass window of an
// order and the agent and seller codes of the search window, on the demo orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "purchase/billing/ConsultaCarcacas.h"
#include "purchase/billing/FaturamentoDetalhe.h"
#include "purchase/billing/FaturamentoEntrada.h"
#include "purchase/billing/FaturamentoPesquisa.h"
#include "purchase/billing/tests/AmbienteAcerto.h"

namespace {

class ListaFaturamentoJanela : public AmbienteListaFaturamento {
protected:
    // The list of company 1 today, only the order given.
    void Pesquisa(double ordem) {
        CriteriosFaturamento k;
        k.empresa = 1;
        k.ordem = ordem;
        k.inicio = k.fim = DataServidor().DateOf();
        Lista().Pesquisa(k);
    }
};

struct CasoTotais {
    const char* nome;
    const char* preparo;
    double ordem;
    double ordens, bois, vacas, compra, acerto;
    const char* compraNoPainel;
};

class TotaisFaturamento : public ListaFaturamentoJanela, public ::testing::WithParamInterface<CasoTotais> {};

TEST_P(TotaisFaturamento, PanelSumsTheListedOrders) {
    const CasoTotais& c = GetParam();
    if (*c.preparo) Sql(c.preparo);
    if (c.acerto > 0) {
        auto a = NovoAcerto(2450, 2401, 2201);
        faturamento::AdicionaLote(a, 2401);
    }
    Pesquisa(c.ordem);
    db::Query& t = *Lista().Q_TotalOrdemCompra;
    db::Query& g = *Lista().Q_TotalGeral;
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsFloat(), c.ordens);
    EXPECT_EQ(t.FieldByName("TOTAL BOI").AsFloat(), c.bois);
    EXPECT_EQ(t.FieldByName("TOTAL VACA").AsFloat(), c.vacas);
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_TOTAL_COMPRA").AsFloat(), c.compra);
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_TOTAL_ACERTO").AsFloat(), c.acerto);
    // the panel sums the rows the grid lists
    db::Query& m = *Lista().MainTable;
    double compraListada = 0;
    for (m.First(); !m.Eof(); m.Next()) compraListada += m.FieldByName("Valor Total Compra").AsFloat();
    EXPECT_EQ(t.FieldByName("QUANTIDADE").AsFloat(), m.RecordCount());
    EXPECT_DOUBLE_EQ(g.FieldByName("VALOR_TOTAL_COMPRA").AsFloat(), compraListada);
    // the panel shows the money formatted
    EXPECT_EQ(Lista().Find<ui::DBText>("DBText4")->Caption(), c.compraNoPainel);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisFaturamento,
    ::testing::Values(
        // 10 oxen at 20 @ and 300.00, one price row; settled at 88650.00 + 1350.00 Funrural
        CasoTotais{"SettledOrder", "", 2401, 1, 10, 0, 60000, 90000, "60.000,00"},
        // 8 oxen (19 @ at 300.00) and 4 cows (14 @ at 280.00), each item once per price row (two)
        CasoTotais{"ItemsCountOncePerPriceRow", "", 2402, 1, 16, 8, 61280, 0, "61.280,00"},
        // not listed, so not in the panel
        CasoTotais{"NotReleasedForBillingNotCounted",
                   "UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET DATA_LIBERACAO_FAT = NULL WHERE ID_ORDEM_COMPRA_GADO = 2402",
                   2402, 0, 0, 0, 0, 0, "0,00"},
        // listed with its price rows still to be filled: the order and its purchase count, its heads not
        CasoTotais{"ListedWithoutAFilledPriceRowCounts",
                   "UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = NULL WHERE ID_LOTE_ABATE IN "
                   "(SELECT ID_LOTE_ABATE FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 2402)",
                   2402, 1, 0, 0, 61280, 0, "61.280,00"},
        CasoTotais{"PriceRowWithoutUnitValueLeftOut",
                   "UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET VALOR_UNITARIO = NULL WHERE ID_LOTE_ABATE_PRECO = 2403", 2402,
                   1, 8, 4, 61280, 0, "61.280,00"},
        CasoTotais{"WithoutProducerInvoiceNotCounted", "", 2403, 0, 0, 0, 0, 0, "0,00"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoCorGrade {
    const char* nome;
    const char* preparo;
    ui::Color cor;
};

class CorNaGrade : public ListaFaturamentoJanela, public ::testing::WithParamInterface<CasoCorGrade> {};

TEST_P(CorNaGrade, RowIsDrawnInItsLegendsColour) {
    const CasoCorGrade& c = GetParam();
    auto a = NovoAcerto(2450, 2401, 2201);
    faturamento::AdicionaLote(a, 2401);
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM) VALUES (2460, 1, 'F')");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460 WHERE ID_ACERTO = 2450");
    if (*c.preparo) Sql(c.preparo);
    Pesquisa(2401);
    ASSERT_EQ(Lista().MainTable->RecordCount(), 1);
    EXPECT_EQ(Lista().DBGrid1->CellStyleAt(1, 2).Font.FontColor, c.cor);
}

INSTANTIATE_TEST_SUITE_P(
    Legenda, CorNaGrade,
    ::testing::Values(
        CasoCorGrade{"Billed", "", ui::clBlue},
        CasoCorGrade{"Printed",
                     "UPDATE ORVEX_MAT.NOTA_ENTRADA SET USO_INTERNO = 'I' WHERE SEQUENCIAL_NOTA_ENTRADA = 2460",
                     ui::clGreen},
        CasoCorGrade{"Cancelled",
                     "UPDATE ORVEX_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 2460", 277905},
        CasoCorGrade{"SettlementWithoutLotOrValue",
                     "DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = 2450",
                     ui::clBlack}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaFaturamentoJanela, CarcassWindowListsTheOrdersClassifiedCarcasses) {
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET MODIFICADO = 0 WHERE ID_CARCACA_PESAGEM = 2410");
    Pesquisa(2401);
    ASSERT_TRUE(Lista().B_Print->Enabled());
    std::vector<std::string> numeros, totais;
    pessoa.OnModal("F_ConsultaCarcacas", [&](ui::Form& f) {
        db::Query& q = *dynamic_cast<TF_ConsultaCarcacas&>(f).Q_Carcacas;
        for (q.First(); !q.Eof(); q.Next()) {
            numeros.push_back(q.FieldByName("Número Carcaça1").DisplayText());
            totais.push_back(q.FieldByName("Total").DisplayText());
        }
        f.Close();
    });
    ui::Dispatch::Click(*Lista().B_Print);
    pessoa.Verify();
    // ten weighings of 250 to 259 kg, the last one not classified
    ASSERT_EQ(numeros.size(), 9u);
    EXPECT_EQ(numeros.front(), "0001");
    EXPECT_EQ(numeros.back(), "0017");
    EXPECT_EQ(totais.front(), "250,0");
    EXPECT_EQ(totais.back(), "258,0");
}

TEST_F(ListaFaturamentoJanela, CarcassButtonOffWithoutClassifiedCarcasses) {
    Sql("UPDATE ORVEX_PEC.CARCACA_PESAGEM SET MODIFICADO = 0 WHERE ID_LOTE_ABATE = 2401");
    Pesquisa(2401);
    EXPECT_FALSE(Lista().B_Print->Enabled());
    EXPECT_TRUE(Lista().B_Altera->Enabled());
}

struct CasoCodigo {
    const char* nome;
    bool assessorCampo;  // NumEdit4, else NumEdit5
    const char* codigo;
    const char* recusa;  // "" none
    const char* rotulo;
    const char* texto;
};

class CodigoNaPesquisa : public ListaFaturamentoJanela, public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoNaPesquisa, CodeOfAnotherRoleIsRefusedAndCleared) {
    const CasoCodigo& c = GetParam();
    Lista();
    ui::Dispatch::Click(*Lista().B_Pesquisa_Principal);
    TF_FaturamentoPesquisa& p = *F_FaturamentoPesquisa;
    ui::Edit* caixa = c.assessorCampo ? p.NumEdit4 : p.NumEdit5;
    ui::Label* nome = c.assessorCampo ? p.Label6 : p.Label7;
    if (*c.recusa) pessoa.ExpectMessage(c.recusa);
    ui::Dispatch::Focus(*caixa);
    ui::Dispatch::Type(*caixa, c.codigo);
    ui::Dispatch::Focus(*p.NumEdit6);
    pessoa.Verify();
    EXPECT_EQ(nome->Caption(), c.rotulo);
    EXPECT_EQ(caixa->Text(), c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoNaPesquisa,
    ::testing::Values(
        CasoCodigo{"AgentZeroIsEveryone", true, "0", "", "<Todos>", "0"},
        CasoCodigo{"Agent", true, "2210", "", "Carlos Assessoria Pecuária", "2210"},
        CasoCodigo{"SellerIsNoAgent", true, "2201", "O Código selecionado não é um assessor válido! ", "", ""},
        CasoCodigo{"Seller", false, "2201", "", "João Batista Ferreira", "2201"},
        CasoCodigo{"AgentIsNoSeller", false, "2210", "O Código selecionado não é um pecuarista válido! ", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ListaFaturamentoJanela, SellerCodeNarrowsTheSearch) {
    Lista();
    ui::Dispatch::Click(*Lista().B_Pesquisa_Principal);
    TF_FaturamentoPesquisa& p = *F_FaturamentoPesquisa;
    ui::Dispatch::Focus(*p.NumEdit5);
    ui::Dispatch::Type(*p.NumEdit5, "2202");
    ui::Dispatch::Focus(*p.NumEdit6);
    ui::Dispatch::Click(*p.SpeedButton1);
    std::vector<double> ordens;
    db::Query& m = *Lista().MainTable;
    for (m.First(); !m.Eof(); m.Next()) {
        const double o = m.FieldByName("Número Ordem Compra").AsFloat();
        if (o >= 2400 && o <= 2499) ordens.push_back(o);
    }
    EXPECT_EQ(ordens, std::vector<double>{2402});
}

TEST_F(ListaFaturamentoJanela, SettlementListShowsTheDocumentsAndTheCloseButtonFollowsTheState) {
    auto a = NovoAcerto(2450, 2401, 2201);
    faturamento::AdicionaLote(a, 2401);
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, EMITENTE) VALUES (2451, 'C', 0)");
    Sql("INSERT INTO ORVEX_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, EMITENTE) VALUES (2452, 'G', 0)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, NOTA_ENTRADA, "
        "ID_NOTA_FISCAL, VALOR_TOTAL) VALUES (2462, 1, 'F', 773, 2452, 500)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, NOTA_ENTRADA, SITUACAO, "
        "VALOR_TOTAL) VALUES (2460, 1, 'F', 771, 'F', 88650)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ORIGEM, NOTA_ENTRADA, "
        "ID_NOTA_FISCAL, VALOR_TOTAL) VALUES (2461, 1, 'F', 772, 2451, 1350)");
    Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = 2460, SEQUENCIAL_NOTA_COMPLEMENTO = 2461, "
        "SEQ_NOTA_ENTRADA_DEVOLUCAO = 2462 WHERE ID_ACERTO = 2450");
    Pesquisa(2401);
    std::vector<std::string> legendas, notas, valores, botao;
    std::vector<ui::Color> cores, coresLegenda;
    ui::Color acertoAberto = 0, acertoFechado = 0;
    pessoa.OnModal("F_FaturamentoDetalhe", [&](ui::Form& f) {
        auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(f);
        for (ui::Label* l : {d.Label4, d.Label7, d.Label8, d.Label20}) {
            legendas.push_back(l->Caption());
            coresLegenda.push_back(l->GetFont().FontColor);
        }
        db::Query& q = *d.Q_ExibeNF;
        for (q.First(); !q.Eof(); q.Next()) {
            notas.push_back(q.FieldByName("NOTA").AsString() + ":" + q.FieldByName("SITUACAO").AsString());
            valores.push_back(q.FieldByName("VALOR_TOTAL").DisplayText());
        }
        for (int r = 1; r <= q.RecordCount(); ++r) cores.push_back(d.DBGridDevolucoes->CellStyleAt(r, 0).Font.FontColor);
        botao.push_back(d.B_Encerrar->Caption() + "|" + d.B_Encerrar->Hint());
        acertoAberto = d.DBGrid1->CellStyleAt(1, 0).Font.FontColor;
        Sql("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = 1 WHERE ID_ACERTO = 2450");
        d.AtivaQueryAcerto();
        d.AtualizaBotaoEncerrar();
        botao.push_back(d.B_Encerrar->Caption() + "|" + d.B_Encerrar->Hint());
        acertoFechado = d.DBGrid1->CellStyleAt(1, 0).Font.FontColor;
        d.Close();
    });
    ui::Dispatch::Click(*Lista().B_Altera);
    pessoa.Verify();
    EXPECT_EQ(legendas, (std::vector<std::string>{"* Não Emitidas", "* Emitidas", "* Canceladas", "* Denegadas"}));
    EXPECT_EQ(coresLegenda, (std::vector<ui::Color>{ui::clBlack, ui::clGreen, ui::clRed, ui::clPurple}));
    // the settlement's own invoice issued, its return's NF-e denied, its complement's cancelled
    EXPECT_EQ(notas, (std::vector<std::string>{"771:A", "773:G", "772:C"}));
    EXPECT_EQ(valores, (std::vector<std::string>{"88.650,00", "500,00", "1.350,00"}));
    EXPECT_EQ(cores, (std::vector<ui::Color>{ui::clGreen, ui::clPurple, ui::clRed}));
    EXPECT_EQ(botao, (std::vector<std::string>{"&Encerrar|Encerra Acerto", "&Liberar|Libera Acerto"}));
    EXPECT_EQ(acertoAberto, ui::clWindowText);
    EXPECT_EQ(acertoFechado, ui::clGreen);
}

}  // namespace
