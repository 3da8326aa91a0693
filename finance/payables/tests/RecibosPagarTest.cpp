// The payment receipts of the selected payable titles, laid out from the demo's paid titles:
// 2920 paid in two instalments (ten and five days ago, the second closing it), 2921 closed by
// one payment three days ago, 2922 closed by five payments two days ago, and 2923, the same
// supplier's open title with a part paid that day.
#include <cmath>
#include <initializer_list>

#include "finance/payables/RecibosPagar.h"
#include "finance/payables/TituloPagarDataPagamento.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/print/Document.h"

namespace {

struct CasoFrase {
    const char* nome;
    int baixas;
    bool baixado;
    bool mesmoDia;
    const char* frase;
};
class FraseRecibo : public ::testing::TestWithParam<CasoFrase> {};

TEST_P(FraseRecibo, FollowsTheCountOfPaymentsAndTheDayTheTitleClosed) {
    const CasoFrase& c = GetParam();
    const core::Variant pago(core::DateTime::FromDate(2026, 12, 8));
    const core::Variant baixa = !c.baixado ? core::Variant()
                                           : core::Variant(c.mesmoDia ? core::DateTime::FromDate(2026, 12, 8)
                                                                      : core::DateTime::FromDate(2026, 12, 13));
    EXPECT_EQ(pagar::FraseReferenciaRecibo(c.baixas, baixa, pago), c.frase);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, FraseRecibo,
    ::testing::Values(CasoFrase{"SemBaixas", 0, true, true, ""},
                      CasoFrase{"UnicaQueQuitou", 1, true, true, "referente ao pagamento total do(s):"},
                      CasoFrase{"UnicaDeTituloAberto", 1, false, false, "referente ao pagamento parcial do(s):"},
                      CasoFrase{"UnicaAntesDaBaixa", 1, true, false, "referente ao pagamento parcial do(s):"},
                      CasoFrase{"UltimaQueQuitou", 2, true, true, "referente ao pagamento final do(s):"},
                      CasoFrase{"PrimeiraDeDuas", 2, true, false, "referente ao pagamento parcial do(s):"}),
    [](const auto& i) { return std::string(i.param.nome); });

class RecibosPagarTest : public AmbientePagar {
protected:
    TF_Titulo_Pagar_DataPagamento& Dialogo() {
        ListaOculta();
        return *F_Titulo_Pagar_DataPagamento;
    }
    // Lays out the receipts of the titles in the layout, for the payments of `diasAtras` days
    // ago (no date when negative).
    print::Document Recibo(const char* layout, std::initializer_list<int> titulos, int diasAtras = -1) {
        LimpaClausulaIn(0);
        for (int t : titulos) InsereClausulaIn(0, core::Variant(static_cast<double>(t)));
        TF_Titulo_Pagar_DataPagamento& d = Dialogo();
        if (diasAtras < 0) d.data_pagamento->SetText("");
        else d.data_pagamento->SetDate(core::DateTime(std::floor(DataServidor().Value()) - diasAtras));
        d.Recibos->AbreConsultas(layout, core::Variant(1.0));
        return d.Recibos->Relatorio(layout).Prepare();
    }
    static std::string Texto(const print::Page& p, const std::string& nome) {
        const print::TextItem* t = p.FindText(nome);
        return t ? t->text : "<" + nome + " não impresso>";
    }
};

struct CasoReferencia {
    const char* nome;
    int titulo;
    int diasAtras;
    const char* frase;
    const char* valor;
};
class RecibosPorData : public RecibosPagarTest, public ::testing::WithParamInterface<CasoReferencia> {};

TEST_P(RecibosPorData, LayoutCNamesThePaymentAndItsAmountInBothCopies) {
    const CasoReferencia& c = GetParam();
    const print::Document doc = Recibo("LAYOUT_C", {c.titulo}, c.diasAtras);
    ASSERT_EQ(doc.PageCount(), 1);
    for (const char* via : {"1", "2"}) {
        const std::string s = via;
        EXPECT_EQ(Texto(doc.Pages[0], "Referente" + s), c.frase);
        EXPECT_EQ(Texto(doc.Pages[0], "ValorRecebido" + s), c.valor);
        EXPECT_EQ(Texto(doc.Pages[0], "ValorLiquido" + s), c.valor);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Pagamentos, RecibosPorData,
    ::testing::Values(CasoReferencia{"PrimeiraParcela", 2920, 10, "referente ao pagamento parcial do(s):", "400,00"},
                      CasoReferencia{"ParcelaQueQuitou", 2920, 5, "referente ao pagamento final do(s):", "600,00"},
                      CasoReferencia{"UnicoPagamento", 2921, 3, "referente ao pagamento total do(s):", "500,00"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RecibosPagarTest, LayoutCListsFourOfFivePaymentsOfTheDateAndLayoutDAllFive) {
    const std::string linha = "Pagamento em banco Nº 2923 do Banco 1 - BANCO DO BRASIL S.A. no valor de R$200,00";
    const std::string quatro = linha + "\n" + linha + "\n" + linha + "\n" + linha;
    const print::Document c = Recibo("LAYOUT_C", {2922}, 2);
    ASSERT_EQ(c.PageCount(), 1);
    EXPECT_EQ(Texto(c.Pages[0], "MemoFormas1"), quatro);
    EXPECT_EQ(Texto(c.Pages[0], "MemoFormas2"), quatro);
    EXPECT_EQ(Texto(c.Pages[0], "MemoObs1"), "Lote 1 do sal\nLote 2 do sal\nLote 3 do sal\nLote 4 do sal");
    EXPECT_EQ(Texto(c.Pages[0], "MemoTitulos1"), "Título No. NF-2922: \n \n \n ");
    EXPECT_EQ(Texto(c.Pages[0], "ValorRecebido1"), "1.000,00");
    EXPECT_EQ(Texto(c.Pages[0], "Extenso2"), "(mil reais)");

    const print::Document d = Recibo("LAYOUT_D", {2922}, 2);
    ASSERT_EQ(d.PageCount(), 1);
    EXPECT_EQ(Texto(d.Pages[0], "MemoFormas1"), quatro + "\n" + linha);
    EXPECT_EQ(Texto(d.Pages[0], "Referente1"), "referente ao pagamento final do(s):");
    EXPECT_EQ(Texto(d.Pages[0], "Extenso1"), "(mil reais)");
    EXPECT_EQ(d.Pages[0].FindText("Via2"), nullptr) << "layout D prints one copy";
}

TEST_F(RecibosPagarTest, LayoutBPrintsTheAmountInWordsInParenthesesInBothCopies) {
    const print::Document doc = Recibo("LAYOUT_B", {2920});
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    for (const char* via : {"1", "2"}) {
        const std::string s = via;
        EXPECT_EQ(Texto(p, "Extenso" + s), "(mil reais)");
        EXPECT_EQ(Texto(p, "ValorRecebido" + s), "1.000,00") << "both instalments paid";
        EXPECT_EQ(Texto(p, "NUMERO_TITULO" + s), "NF-2920");
        EXPECT_EQ(Texto(p, "NOME" + s), "Fomento Rural Ltda");
        EXPECT_EQ(Texto(p, "CGC" + s), "34.567.890/0001-30");
        EXPECT_EQ(Texto(p, "Cidade" + s), "Araguaína - TO");
        EXPECT_EQ(Texto(p, "Empresa" + s), "Frigorífico Serra Dourada Ltda");
    }
    EXPECT_TRUE(p.HasText("1ª Via"));
    EXPECT_TRUE(p.HasText("2ª Via"));
    EXPECT_TRUE(p.HasText("DECLARO, para os devidos fins de direito, ter recebido da firma"));
    EXPECT_FALSE(p.HasText("Vencimento(s):"));
}

TEST_F(RecibosPagarTest, LayoutEAddsTheDueDates) {
    const print::Document doc = Recibo("LAYOUT_E", {2920});
    ASSERT_EQ(doc.PageCount(), 1);
    const std::string vencimento =
        core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(std::floor(DataServidor().Value()) - 5));
    EXPECT_TRUE(doc.Pages[0].HasText("Vencimento(s):"));
    EXPECT_EQ(Texto(doc.Pages[0], "VENCIMENTO2"), vencimento);
}

TEST_F(RecibosPagarTest, LayoutFGivesFullDischargeOnlyOnThePayeesLiquidatedTitles) {
    const print::Document doc = Recibo("LAYOUT_F", {2922, 2923});
    ASSERT_EQ(doc.PageCount(), 2) << "one receipt for the liquidated titles, one for the open ones";
    const std::string quitacao =
        "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ";
    EXPECT_EQ(Texto(doc.Pages[0], "NUMERO_TITULO1"), "NF-2922");
    EXPECT_EQ(Texto(doc.Pages[0], "LabelFecho1"), quitacao);
    EXPECT_EQ(Texto(doc.Pages[0], "LabelFecho2"), quitacao);
    EXPECT_EQ(Texto(doc.Pages[1], "NUMERO_TITULO1"), "NF-2923");
    EXPECT_EQ(Texto(doc.Pages[1], "LabelFecho1"), "Por ser verdade, firmo o presente recibo. ");
    EXPECT_EQ(Texto(doc.Pages[1], "Extenso1"), "(mil e oitocentos reais)") << "all the payee's titles";
    EXPECT_EQ(Texto(doc.Pages[0], "ValorLiquido1"), "1.300,00") << "the payee's six payments";
    const std::string primeira = Texto(doc.Pages[0], "MemoFormas1");
    EXPECT_EQ(primeira.substr(0, primeira.find('\n')),
              "Tipo: Pagamento em banco              Documento: (CHE) 2923" + std::string(27, ' ') + "Data: " +
                  core::text::FormatDateTime("dd/mm/yyyy", core::DateTime(std::floor(DataServidor().Value()) - 2)) +
                  "  Valor : 200,00");
    EXPECT_EQ(Texto(doc.Pages[0], "DataCidade2").substr(0, 17), "Campo Grande - MS");
}

TEST_F(RecibosPagarTest, OtherLayoutsPrintOneReceiptPerTitle) {
    const print::Document doc = Recibo("", {2920, 2921});
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    EXPECT_TRUE(p.HasText("R E C I B O"));
    EXPECT_TRUE(p.HasText("Recebemos de FRIGORÍFICO SERRA DOURADA LTDA"));
    EXPECT_TRUE(p.HasText("(mil reais)"));
    EXPECT_TRUE(p.HasText("(quinhentos reais)"));
    EXPECT_TRUE(p.HasText("NF-2921"));
}

// Additions and deductions of the open demo title 2923 (value 800), counted to today or to the
// write-off given: D days after today's date is written D.
struct CasoAjuste {
    const char* nome;
    const char* colunas;
    double juros, multa, desconto, descontoDiario, acrescimos, descontos, liquido;
};
class AjustesRecibo : public RecibosPagarTest, public ::testing::WithParamInterface<CasoAjuste> {};

TEST_P(AjustesRecibo, FollowTheDueDatesAndTheWriteOff) {
    const CasoAjuste& c = GetParam();
    Sql(std::string("UPDATE ORVEX_FIN.TITULO_PAGAR SET ") + c.colunas + " WHERE SEQUENCIAL_TITULO_PAGAR = 2923");
    const std::pair<const char*, double> figuras[] = {
        {"ORVEX_FIN.PKG_TITULO_PAGAR.JUROS_RECIBO", c.juros},
        {"ORVEX_FIN.PKG_TITULO_PAGAR.MULTA_RECIBO", c.multa},
        {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_RECIBO", c.desconto},
        {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTO_DIARIO_RECIBO", c.descontoDiario},
        {"ORVEX_FIN.PKG_TITULO_PAGAR.ACRESCIMOS_RECIBO", c.acrescimos},
        {"ORVEX_FIN.PKG_TITULO_PAGAR.DESCONTOS_RECIBO", c.descontos},
        {"ORVEX_FIN.VALOR_LIQUIDO_PAGAR", c.liquido}};
    for (const auto& [funcao, esperado] : figuras)
        EXPECT_NEAR(Valor(std::string("SELECT ") + funcao + "(2923) FROM DUAL").AsFloat(), esperado, 1e-9) << funcao;
}
INSTANTIATE_TEST_SUITE_P(
    Casos, AjustesRecibo,
    ::testing::Values(
        CasoAjuste{"LateOpenTitleTakesFineDailyInterestAndInterest",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 10, DATA_VENCIMENTO = TRUNC(SYSDATE) - 10, MULTA = 20, "
                   "MORA_DIARIA = 1.5, VALOR_JUROS = 5, DESCONTO = 3",
                   20, 20, 0, 0, 40, 0, 840},
        CasoAjuste{"NoFineOnTheOriginalDueDay",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE), DATA_VENCIMENTO = TRUNC(SYSDATE), MULTA = 20, MORA_DIARIA = 1.5",
                   0, 0, 0, 0, 0, 0, 800},
        CasoAjuste{"PaidEarlyTakesRebateDailyDiscountAndTheRate",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE), DATA_VENCIMENTO = TRUNC(SYSDATE), "
                   "DATA_BAIXA = TRUNC(SYSDATE) - 5, DESCONTO_DIARIO = 2, DESCONTO = 3, ABATIMENTO = 10, MULTA = 20",
                   0, 0, 15, 10, 0, 35, 765},
        CasoAjuste{"TheRateWaitsForAnotherAdjustment",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE), DATA_VENCIMENTO = TRUNC(SYSDATE), "
                   "DATA_BAIXA = TRUNC(SYSDATE) - 5, DESCONTO = 3",
                   0, 0, 0, 0, 0, 0, 800},
        CasoAjuste{"AnExtendedDueDateCountsLatenessFromTheOriginal",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 1, DATA_VENCIMENTO = TRUNC(SYSDATE) + 5, MULTA = 20, "
                   "MORA_DIARIA = 1, DESCONTO = 2, DESCONTO_DIARIO = 4",
                   1, 20, 10, 0, 21, 10, 811},
        CasoAjuste{"AWriteOffAfterTheDueDateStopsTheCount",
                   "DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 10, DATA_VENCIMENTO = TRUNC(SYSDATE) - 10, "
                   "DATA_BAIXA = TRUNC(SYSDATE) - 6, MULTA = 20, MORA_DIARIA = 1.5",
                   6, 20, 0, 0, 26, 0, 826}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RecibosPagarTest, LayoutAPrintsTheTitlesAdditionsAndDeductions) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 10, "
        "DATA_VENCIMENTO = TRUNC(SYSDATE) - 10, MULTA = 20, MORA_DIARIA = 1.5, VALOR_JUROS = 5, ABATIMENTO = 12.5 "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 2923");
    const print::Document doc = Recibo("", {2923});
    ASSERT_EQ(doc.PageCount(), 1);
    const print::Page& p = doc.Pages[0];
    EXPECT_EQ(Texto(p, "ValorVALOR"), "800,00");
    EXPECT_EQ(Texto(p, "ValorACRESCIMOS"), "40,00");
    EXPECT_EQ(Texto(p, "ValorDESCONTOS"), "12,50");
    EXPECT_EQ(Texto(p, "ValorVALOR_LIQUIDO"), "827,50");
}

TEST_F(RecibosPagarTest, ADateOutOfRangePrintsTodayAndAllThePayeesPayments) {
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(2920.0));
    TF_Titulo_Pagar_DataPagamento& d = Dialogo();
    d.data_pagamento->SetDate(core::DateTime::FromDate(1969, 12, 31));
    d.Recibos->AbreConsultas("LAYOUT_C", core::Variant(1.0));
    const print::Document doc = d.Recibos->Relatorio("LAYOUT_C").Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Texto(doc.Pages[0], "ValorRecebido1"), "1.000,00");
    EXPECT_EQ(Texto(doc.Pages[0], "DataCidade1").find("1969"), std::string::npos);
}

TEST_F(RecibosPagarTest, TheLayoutsWithADateProposeTheTitlesLatestPayment) {
    TF_Titulo_Pagar_DataPagamento& d = Dialogo();
    EXPECT_EQ(std::floor(d.Recibos->UltimoPagamento(core::Variant(2920.0)).AsDateTime().Value()),
              std::floor(DataServidor().Value()) - 5);
    EXPECT_TRUE(d.Recibos->UltimoPagamento(core::Variant(2901.0)).IsNull());
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(2920.0));
    pessoa.OnModal("F_Titulo_Pagar_DataPagamento", [&](ui::Form&) {
        EXPECT_EQ(std::floor(d.data_pagamento->Date().Value()), std::floor(DataServidor().Value()) - 5);
        d.data_pagamento->SetDate(core::DateTime(std::floor(DataServidor().Value()) - 10));
        EXPECT_TRUE(ui::Dispatch::Click(*d.B_OK));
    });
    print::Report* r = d.PreparaRecibo("LAYOUT_D", core::Variant(1.0), core::Variant(2920.0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Texto(r->Prepare().Pages.at(0), "Referente1"), "referente ao pagamento parcial do(s):");
    pessoa.Verify();
}

}  // namespace
