// Settlements billed by an automatic incoming invoice: the commitment rows a new settlement
// books, the ICMS of origin every stored change recomputes, and what removing one leaves.
// The rows are posted as the settlement window's save posts them.
#include <string>
#include <utility>
#include <vector>

#include "invoices/incoming/AcertoNota.h"
#include "framework/DetailGrid5.h"
#include "invoices/incoming/tests/AmbienteDetalhe.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"

namespace {

using Empenhos = std::vector<std::pair<std::string, double>>;

class AcertoNotaEntrada : public DetalheNotaEntrada {
protected:
    void SetUp() override {
        DetalheNotaEntrada::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET EMPENHO_ADIANTAMENTO = 777, EMPENHO_FUNRURAL = 888 WHERE CODIGO_EMPRESA = 1");
    }
    // The automatic invoice of the demo settlement, opened from the list's "Automática".
    void AbreAutomatica(Acoes acoes) { Abre(4102, std::move(acoes), &TF_NotaEntrada::RadioButton2); }

    // Posts and stores the current settlement row inside one transaction, as the window's save does.
    static void Grava(TF_NotaEntradaDetalhe& e, const std::function<void(db::DataSet&)>& preenche) {
        db::Query& a = *e.Q_Acerto;
        db::Database& base = a.GetDatabase();
        base.StartTransaction();
        preenche(a);
        a.Post();
        a.ApplyUpdates();
        base.Commit();
        a.CommitUpdates();
    }
    static void NovoAcerto(TF_NotaEntradaDetalhe& e, double ordem, double adiantamento, double funrural) {
        e.novo_acerto = true;
        e.Q_Acerto->Append();
        Grava(e, [&](db::DataSet& a) {
            a.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
            a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(adiantamento);
            a.FieldByName("VALOR_FUNRURAL").SetAsFloat(funrural);
            a.FieldByName("VALOR_BRUTO").SetAsFloat(1);
        });
    }
    Empenhos EmpenhosDaNota() {
        Empenhos r;
        auto rs = Sql(
            "SELECT CODIGO_EMPENHO, VALOR FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102"
            " ORDER BY VALOR DESC");
        for (const auto& row : rs.rows) r.emplace_back(row[0].AsString(), row[1].AsFloat());
        return r;
    }
    double IcmsOrigem() { return Numero("SELECT ICMS_REC_ORIGEM FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102"); }
};

struct CasoEmpenho {
    const char* nome;
    std::vector<std::pair<const char*, double>> adiantamentosDaOrdem;
    double adiantamento;
    double funrural;
    Empenhos esperados;
};
class EmpenhoAcerto : public AcertoNotaEntrada, public ::testing::WithParamInterface<CasoEmpenho> {};

TEST_P(EmpenhoAcerto, ANewSettlementBooksItsAdvancesAndFunrural) {
    const auto& c = GetParam();
    int id = 4150;
    for (const auto& [empenho, valor] : c.adiantamentosDaOrdem)
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPENHO,"
            " VALOR) VALUES (" + std::to_string(id++) + ", 4150, '" + empenho + "', " + std::to_string(valor) + ")");
    // Another order's advance is never booked.
    Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPENHO,"
        " VALOR) VALUES (4159, 4151, 'OUTRA', 99)");
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        NovoAcerto(e, 4150, c.adiantamento, c.funrural);
        Sai(e);
    });
    EXPECT_EQ(EmpenhosDaNota(), c.esperados);
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE SEQUENCIAL_NOTA_ENTRADA = 4102 AND ID_ORDEM_COMPRA_GADO = 4150"
                     " AND SITUACAO_ACERTO = 'C' AND USUARIO IS NOT NULL AND ID_PROPRIEDADE_RURAL = 4101"),
              1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EmpenhoAcerto,
    ::testing::Values(
        CasoEmpenho{"OneRowPerAdvanceOfTheOrder", {{"E600", 600}, {"E400", 400}}, 1000, 0, {{"E600", 600}, {"E400", 400}}},
        CasoEmpenho{"ParametersCommitmentWithoutAdvanceRows", {}, 1000, 250, {{"777", 1000}, {"888", 250}}},
        CasoEmpenho{"FunruralOnly", {{"E600", 600}}, 0, 80, {{"888", 80}}},
        CasoEmpenho{"NothingDeductedNothingBooked", {{"E600", 600}}, 0, 0, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoIcms {
    const char* nome;
    int regimeEspecial;
    const char* notasProdutor;  // null: every producer invoice of the order
    double esperado;
};
class IcmsOrigemAcerto : public AcertoNotaEntrada, public ::testing::WithParamInterface<CasoIcms> {};

// The demo order's producer invoices: 48.000,00 of steers at 7 % (list price without discount)
// and 32.000,00 of cows at 12 % (list price discount 50 %).
TEST_P(IcmsOrigemAcerto, ChangingASettlementRecomputesTheIcmsOfOriginAndBooksNothing) {
    const auto& c = GetParam();
    Sql("UPDATE ORVEX_VEN.ENTIDADE SET REGIME_ESPECIAL = " + std::to_string(c.regimeEspecial) + " WHERE ID_ENTIDADE = 4102");
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        ASSERT_EQ(e.Q_Acerto->FieldByName("ID_ACERTO").AsFloat(), 4101);
        e.novo_acerto = false;
        e.Q_Acerto->Edit();
        Grava(e, [&](db::DataSet& a) {
            if (c.notasProdutor)
                a.FieldByName("NOTA_FISCAL_PRODUTOR").SetAsString(c.notasProdutor);
            else
                a.FieldByName("NOTA_FISCAL_PRODUTOR").Clear();
        });
        Sai(e);
    });
    EXPECT_DOUBLE_EQ(IcmsOrigem(), c.esperado);
    EXPECT_TRUE(EmpenhosDaNota().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IcmsOrigemAcerto,
    ::testing::Values(CasoIcms{"DiscountedForAnOrdinarySeller", 0, nullptr, 3360 + 1920},
                      CasoIcms{"WholeUnderTheSpecialRegime", 1, nullptr, 3360 + 3840},
                      CasoIcms{"OnlyTheListedProducerInvoice", 0, "1572", 1920},
                      CasoIcms{"BothListed", 1, "1571, 1572", 3360 + 3840},
                      CasoIcms{"AnEntryThatIsNoNumberIsLeftOut", 0, "1571,1572 or 1=1", 3360},
                      CasoIcms{"UnknownInvoiceAddsZero", 0, "9999", 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AcertoNotaEntrada, RemovingASettlementKeepsTheCommitmentsOfThoseThatStay) {
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        NovoAcerto(e, 4150, 300, 0);
        // The demo settlement's own rows, as they were booked when it was added.
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_EMPENHO, VALOR) VALUES (4150, 4102, '777', 5000)");
        Sql("INSERT INTO ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
            " CODIGO_EMPENHO, VALOR) VALUES (4151, 4102, '888', 1040.5)");
        ASSERT_EQ(EmpenhosDaNota().size(), 3u);
        e.Q_Acerto->Close();
        e.Q_Acerto->Open();
        ASSERT_TRUE(e.Q_Acerto->Locate("ID_ORDEM_COMPRA_GADO", core::Variant(static_cast<int64_t>(4150))));
        db::Database& base = e.Q_Acerto->GetDatabase();
        base.StartTransaction();
        e.Q_Acerto->Delete();
        e.Q_Acerto->ApplyUpdates();
        base.Commit();
        e.Q_Acerto->CommitUpdates();
        Sai(e);
    });
    EXPECT_EQ(EmpenhosDaNota(), (Empenhos{{"777", 5000}, {"888", 1040.5}}));
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 4150"), 0);
}

TEST_F(AcertoNotaEntrada, TheSettlementTabListsTheInvoicesClosedSettlements) {
    Sql("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_ACERTO, VALOR_LIQUIDO)"
        " VALUES (4160, 4101, 4102, 'R', 10)");
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        db::Query& a = *e.Q_Acerto;
        ASSERT_EQ(a.RecordCount(), 1);
        EXPECT_EQ(a.FieldByName("PROPRIETARIO").AsString(), "José Carlos Almeida");
        EXPECT_EQ(a.FieldByName("INSCRICAO_PRODUTOR").AsString(), "28.777.888-0");
        EXPECT_EQ(a.FieldByName("NOTA_ENTRADA").AsFloat(), 2000000);
        EXPECT_EQ(a.FieldByName("VALOR_LIQUIDO").DisplayText(), "74.359,50");
        Sai(e);
    });
}

// A closed settlement of the invoice, linked by its own invoice or by an invoice row only, is
// listed in the tab and locks the invoice: both read the one link.
TEST_F(AcertoNotaEntrada, ASettlementLinkedEitherWayIsListedAndLocksTheInvoice) {
    struct {
        const char* nome;
        const char* notaDoAcerto;  // ACERTO.SEQUENCIAL_NOTA_ENTRADA
        bool linhaDaNota;          // an ACERTO_NOTA_FISCAL row for the invoice
    } const casos[] = {{"OwnInvoice", "4102", false}, {"InvoiceRowOnly", "NULL", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = 4160");
        Sql("DELETE FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = 4160");
        Sql("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 4102");
        Sql("DELETE FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE SEQUENCIAL_NOTA_ENTRADA = 4102");
        Sql(std::string("INSERT INTO ORVEX_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, "
                        "SITUACAO_ACERTO, ENCERRADO, VALOR_LIQUIDO) VALUES (4160, 4101, ") +
            c.notaDoAcerto + ", 'C', 1, 10)");
        if (c.linhaDaNota)
            Sql("INSERT INTO ORVEX_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES (4160, 4102, 'F')");
        std::vector<double> listados;
        bool bloqueada = false;
        AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
            db::Query& a = *e.Q_Acerto;
            for (a.First(); !a.Eof(); a.Next()) listados.push_back(a.FieldByName("ID_ACERTO").AsFloat());
            bloqueada = e.Bloqueada();
            Sai(e);
        });
        EXPECT_EQ(listados, std::vector<double>{4160});
        EXPECT_TRUE(bloqueada);
    }
}

// The tab's buttons run the settlement window its owners register; a plain record editor stands in
// for it here, saved as a clerk saves it.
TEST_F(AcertoNotaEntrada, TheTabsButtonsAddAndRemoveASettlementThroughTheRegisteredWindow) {
    TF_NotaEntradaDetalhe::RegistraJanelaAcerto([](ui::Component* dono) -> TF_DetailGrid5* {
        return ui::Create<TF_DetailGrid5>(dono);
    });
    struct Desfaz {
        ~Desfaz() { TF_NotaEntradaDetalhe::RegistraJanelaAcerto(nullptr); }
    } desfaz;
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        ASSERT_TRUE(e.B_AdicionaAcerto->Enabled());
        ASSERT_TRUE(ui::Dispatch::Act(*e.PageControl1, [&] { e.PageControl1->SetActivePage(e.TS_Acerto); }));
        pessoa.OnModal("TF_DetailGrid5", [&](ui::Form& f) {
            db::DataSet& a = *e.Q_Acerto;
            EXPECT_EQ(a.FieldByName("SITUACAO_ACERTO").AsString(), "C");
            a.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(4150);
            a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(300);
            a.FieldByName("VALOR_BRUTO").SetAsFloat(1);
            ASSERT_TRUE(ui::Dispatch::Click(*static_cast<TF_DetailGrid5&>(f).B_Grava));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_AdicionaAcerto));
        EXPECT_EQ(e.Q_Acerto->RecordCount(), 2);
        EXPECT_EQ(EmpenhosDaNota(), (Empenhos{{"777", 300}}));
        ASSERT_TRUE(e.Q_Acerto->Locate("ID_ORDEM_COMPRA_GADO", core::Variant(static_cast<int64_t>(4150))));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::Click(*e.B_ExcluiAcerto));
        EXPECT_EQ(e.Q_Acerto->RecordCount(), 1);
        Sai(e);
    });
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 4150"), 0);
    for (const auto& [empenho, valor] : EmpenhosDaNota()) EXPECT_NE(valor, 300) << empenho;
}

TEST_F(AcertoNotaEntrada, WithoutASettlementWindowTheTabOnlyLists) {
    AbreAutomatica([&](TF_NotaEntradaDetalhe& e) {
        for (ui::SpeedButton* b : {e.B_AdicionaAcerto, e.B_ModificaAcerto, e.B_ExcluiAcerto}) EXPECT_FALSE(b->Enabled());
        e.DBG_AcertoDblClick(nullptr);
        EXPECT_EQ(e.Q_Acerto->RecordCount(), 1);
        Sai(e);
    });
}

TEST(NumerosNotasProdutor, OnlyNumbersAreKept) {
    EXPECT_EQ(notas::NumerosNotasProdutor(" 1571, 1572 ,x1,,99"), (std::vector<long long>{1571, 1572, 99}));
    EXPECT_TRUE(notas::NumerosNotasProdutor("").empty());
}

}  // namespace
