// What the editor shows a title is tied to: its invoices and their due dates, what an advance
// compensated, the advances that paid it, its conversion; and the currency legend.
#include "finance/payables/TituloPagarVencimentosNotas.h"
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/ui/DBGrid.h"

#include <map>
#include <set>

namespace {

class AbasTitulo : public AmbientePagar {
protected:
    // Runs olha on the editor shown for the title as the other windows show it.
    void NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& olha) {
        AbreComoChamador(chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); },
                 [&](TF_Titulo_Pagar_Detalhe& e) {
                     olha(e);
                     ui::Dispatch::CloseWindow(e);
                 });
    }

    static std::map<int, std::string> Linhas(db::Query& q, const char* coluna) {
        std::map<int, std::string> r;
        for (q.First(); !q.Eof(); q.Next())
            r[static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat())] = q.FieldByName(coluna).AsString();
        return r;
    }
};

TEST_F(AbasTitulo, DueDatesListTheInvoicesRowsAndItsTitlesWithoutRowsButNotTitlesListedForAnotherInvoice) {
    // 2901 carries invoice 2901's key without any due-date row; 2902 carries it too but is an
    // instalment of invoice 2902.
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 2901 WHERE SEQUENCIAL_TITULO_PAGAR IN (2901, 2902)");
    Sql("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
        "VALOR_PAGO) VALUES (2992, 2902, 2902, 0)");
    std::map<int, std::string> origens, abertos;
    std::string formato;
    NoTitulo(2904, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.Q_NotaEntrada->Active());
        ASSERT_FALSE(e.Q_NotaEntrada->IsEmpty());
        EXPECT_EQ(e.Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 2901);
        pessoa.OnModal("F_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](ui::Form& f) {
            auto& v = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f);
            EXPECT_EQ(v.Caption(), "Vencimentos da Nota de Entrada");
            EXPECT_EQ(v.pb_Sequencial_Nota_Entrada, 2901);
            origens = Linhas(*v.Q_VencimentosNotaEntrada, "ORIGEM");
            abertos = Linhas(*v.Q_VencimentosNotaEntrada, "VALOR_ABERTO");
            formato = v.Q_VencimentosNotaEntrada->FieldByName("VALOR").DisplayFormat();
            ui::Dispatch::CloseWindow(f);
        });
        e.PageControl1->SetActivePage(e.TabSheet6);
        EXPECT_TRUE(ui::Dispatch::Click(*e.SpeedButton6));
    });
    pessoa.Verify();
    EXPECT_EQ(origens, (std::map<int, std::string>{{2901, "Outras Despesas"}, {2904, "Notas de Entradas"}}));
    EXPECT_EQ(abertos[2901], Valor("SELECT ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(2901) FROM DUAL").AsString());
    EXPECT_EQ(formato, ",0.00");
}

TEST_F(AbasTitulo, InvoiceKeyZeroOpensNoDueDates) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NUMERO_NOTA, VALOR_TOTAL) "
        "VALUES (0, 2, 1, 10)");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 0 WHERE SEQUENCIAL_TITULO_PAGAR = 2911");
    NoTitulo(2911, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_FALSE(e.Q_NotaEntrada->IsEmpty());
        // A window shown here would be a modal nobody expected.
        e.PageControl1->SetActivePage(e.TabSheet6);
        EXPECT_TRUE(ui::Dispatch::Click(*e.SpeedButton6));
        e.Vencimentos1Click(e.Vencimentos1);
    });
}

struct CasoNota {
    const char* nome;
    int chave;
    std::map<int, double> pagoPorNota;  // invoice number -> paid
    bool anexos;
};

class AbaNota : public AbasTitulo, public ::testing::WithParamInterface<CasoNota> {};

TEST_P(AbaNota, InvoicesOfTheTitle) {
    const CasoNota& c = GetParam();
    std::map<int, double> visto;
    bool anexos = false;
    NoTitulo(c.chave, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.Q_NotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            visto[static_cast<int>(q.FieldByName("NOTA_ENTRADA").AsFloat())] = q.FieldByName("VALOR_PAGO").AsFloat();
        anexos = e.B_AnexosNotaEntrada->Enabled();
        EXPECT_EQ(e.TabSheet6->Caption(), "Nota Entrada");
        EXPECT_FALSE(e.p_Total->Visible());
    });
    EXPECT_EQ(visto, c.pagoPorNota);
    EXPECT_EQ(anexos, c.anexos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbaNota,
    ::testing::Values(CasoNota{"PaidThroughItsDueDateRow", 2904, {{2040, 0.0}}, true},
                      CasoNota{"TiedDirectlyPaysTheInvoiceTotal", 2905, {{2041, 3100.0}}, true},
                      CasoNota{"NoInvoice", 2901, {}, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AbasTitulo, AdvanceShowsWhatItCompensatedAndItsBalance) {
    NoTitulo(2907, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.TabSheet6->Caption(), "Compensação");
        EXPECT_TRUE(e.p_Total->Visible());
        EXPECT_TRUE(e.gbTipoBaixa->Visible());
        EXPECT_EQ(e.gbNotaEntrada->Height(), 132);
        db::Query& t = *e.Q_Total;
        ASSERT_EQ(t.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_ADIANTAMENTO").AsFloat(), 5000);
        EXPECT_DOUBLE_EQ(t.FieldByName("T_COMPENSADO").AsFloat(), 800);
        EXPECT_DOUBLE_EQ(t.FieldByName("T_RESARCIDO").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(t.FieldByName("SALDO").AsFloat(), 4200);
        EXPECT_EQ(t.FieldByName("SALDO").DisplayText(), "4.200,00");
        EXPECT_EQ(Linhas(*e.Q_TipoBaixa, "VALOR_PAGO"), (std::map<int, std::string>{{2903, "800"}}));
    });
}

TEST_F(AbasTitulo, TitlePaidByAnAdvanceShowsTheAdvance) {
    NoTitulo(2903, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.tabTitulosAdiantamento->TabVisible());
        EXPECT_EQ(Linhas(*e.Q_TitulosAdiantamento, "NUMERO_TITULO"), (std::map<int, std::string>{{2907, "ADT-3"}}));
        EXPECT_DOUBLE_EQ(e.Q_TitulosAdiantamento->FieldByName("TOTAL_PAGO").AsFloat(), 800);
    });
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) { EXPECT_FALSE(e.tabTitulosAdiantamento->TabVisible()); });
}

struct CasoConversao {
    const char* nome;
    int chave;
    bool visivel;
};

class AbaConversao : public AbasTitulo, public ::testing::WithParamInterface<CasoConversao> {};

TEST_P(AbaConversao, ListsBothSidesAndTheEditedTitleStandsOut) {
    const CasoConversao& c = GetParam();
    NoTitulo(c.chave, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.tbs_Conversao->TabVisible(), c.visivel);
        if (!c.visivel) return;
        EXPECT_EQ(Linhas(*e.Q_ConversaoOrigem, "VALOR"), (std::map<int, std::string>{{2913, "430"}}));
        EXPECT_EQ(Linhas(*e.Q_ConversaoDestino, "VALOR"), (std::map<int, std::string>{{2914, "615"}}));
        ui::DBGrid* proprio = c.chave == 2913 ? e.dbg_Origem : e.dbg_Destino;
        ui::DBGrid* outro = c.chave == 2913 ? e.dbg_Destino : e.dbg_Origem;
        const ui::CellStyle destaque = proprio->CellStyleAt(1, 0);
        EXPECT_EQ(destaque.Font.FontColor, ui::clNavy);
        EXPECT_TRUE(destaque.Font.Bold);
        const ui::CellStyle comum = outro->CellStyleAt(1, 0);
        EXPECT_EQ(comum.Font.FontColor, ui::clBlack);
        EXPECT_FALSE(comum.Font.Bold);
    });
}

INSTANTIATE_TEST_SUITE_P(Casos, AbaConversao,
                         ::testing::Values(CasoConversao{"OriginTitle", 2913, true},
                                           CasoConversao{"DestinationTitle", 2914, true},
                                           CasoConversao{"UnconvertedTitle", 2901, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AbasTitulo, CurrencyLegendMakesRoomForTheForeignColumns) {
    NoTitulo(2910, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.pCotacao->Visible());
        EXPECT_TRUE(e.pMoedaEstrangeira->Visible());
        EXPECT_EQ(e.pCotacao->Left(), 602);
        EXPECT_EQ(e.pMoedaEstrangeira->Left(), 680);
        EXPECT_EQ(e.pMoedaNacional->Left(), 185);
        EXPECT_EQ(e.pMoedaNacional->Width(), 409);
    });
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.pCotacao->Visible());
        EXPECT_FALSE(e.pMoedaEstrangeira->Visible());
        EXPECT_TRUE(e.pLegenda->Visible());
        EXPECT_EQ(e.pMoedaNacional->Width(), 608);
    });
}

TEST_F(AbasTitulo, InvoiceRowsNameTheDeliveredPurchaseOrders) {
    std::map<int, std::string> ordens;
    NoTitulo(2904, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.Q_NotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            ordens[static_cast<int>(q.FieldByName("NOTA_ENTRADA").AsFloat())] = q.FieldByName("ORDEM_COMPRA").AsString();
    });
    EXPECT_EQ(ordens, (std::map<int, std::string>{{2040, "2907, 2918"}}));
}

// Title 2901 pays a cattle settlement of order 1001 whose two invoices it shows; the invoice
// it also carries directly is left out, since a settlement's payment line is not that invoice's.
TEST_F(AbasTitulo, SettlementPaymentLineShowsTheSettlementsInvoices) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NUMERO_NOTA, SERIE, ESPECIE, "
        "VALOR_TOTAL) VALUES (2993, 1, 7001, '1', 'NFP', 12000)");
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NUMERO_NOTA, SERIE, ESPECIE, "
        "VALOR_TOTAL) VALUES (2994, 1, 7002, '1', 'NFP', 800)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, VALOR_ADIANTAMENTO) VALUES (2991, 1001, 1500)");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2991, 2993, 'A')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (2991, 2994, 'C')");
    Sql("INSERT INTO ORVEX_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR, SITUACAO_PAGAMENTO) VALUES (2991, 2991, 2993, 2901, 1500, 'C')");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 2902 WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    const std::string data = Valor("SELECT TO_CHAR(DATA_COMPRA, 'DD/MM/YYYY') FROM ORVEX_PEC.ORDEM_COMPRA_GADO "
                                   "WHERE ID_ORDEM_COMPRA_GADO = 1001").AsString();
    ASSERT_EQ(data.size(), 10u);
    std::map<int, std::string> linhas;
    NoTitulo(2901, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& q = *e.Q_NotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            linhas[static_cast<int>(q.FieldByName("NOTA_ENTRADA").AsFloat())] =
                q.FieldByName("VALOR_PAGO").AsString() + " | " + q.FieldByName("ADIANTAMENTO").AsString() + " | " +
                q.FieldByName("ORDEM_COMPRA").AsString();
    });
    EXPECT_EQ(linhas, (std::map<int, std::string>{{7001, "12000 | 1500 | 1001 - " + data},
                                                  {7002, "800 | 1500 | 1001 - " + data}}));
}

struct CasoSaldo {
    const char* nome;
    const char* ajuste;  // what differs from the demo advance, besides an invoice it compensated
    double compensado;
};

class SaldoAdiantamento : public AbasTitulo, public ::testing::WithParamInterface<CasoSaldo> {};

// The advance 2907 also compensated 1.000,00 of an invoice's instalment; only an advance
// charged to an existing commitment and no travel advance counts that, while the payment
// made with it (800,00) counts always.
TEST_P(SaldoAdiantamento, OnlySupplierAdvancesChargedToACommitmentCountTheirCompensations) {
    const CasoSaldo& c = GetParam();
    Sql("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
        "VALOR_PAGO) VALUES (2993, 2902, 2907, 1000)");
    if (*c.ajuste) Sql(c.ajuste);
    NoTitulo(2907, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& t = *e.Q_Total;
        ASSERT_EQ(t.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(t.FieldByName("T_COMPENSADO").AsFloat(), c.compensado);
        EXPECT_DOUBLE_EQ(t.FieldByName("SALDO").AsFloat(), 5000 - c.compensado);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoAdiantamento,
    ::testing::Values(
        CasoSaldo{"ChargedToAnExistingCommitment", "", 1800},
        CasoSaldo{"CommitmentThatDoesNotExist",
                  "UPDATE ORVEX_FIN.CUSTO_TITULO_PAGAR SET CODIGO_EMPENHO = 987654 WHERE SEQUENCIAL_TITULO_PAGAR = 2907",
                  800},
        CasoSaldo{"WithoutCostLines", "DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2907", 800},
        CasoSaldo{"TravelAdvance",
                  "INSERT INTO ORVEX_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, SEQUENCIAL_TITULO_PAGAR, VALOR) "
                  "VALUES (2991, 2907, 5000)",
                  800}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
