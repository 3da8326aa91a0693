// The incoming-invoice list: its kinds, the number of a new invoice, cancelling and printing.
#include <set>

#include "invoices/incoming/NotaEntrada.h"
#include "invoices/incoming/tests/AmbienteNFe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"

namespace {

class ListaNotaEntrada : public AmbienteNFe {
protected:
    void SetUp() override {
        AmbienteNFe::SetUp();
        Sql("UPDATE ORVEX_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE CODIGO_EMPRESA = 1");
    }
    void TearDown() override {
        if (F_NotaEntrada) F_NotaEntrada->Free();
        F_NotaEntrada = nullptr;
        AmbienteNFe::TearDown();
    }
    TF_NotaEntrada& Lista() {
        if (!F_NotaEntrada) {
            F_NotaEntrada = ui::Create<TF_NotaEntrada>(&ModuleApplication());
            F_NotaEntrada->Show();
        }
        return *F_NotaEntrada;
    }
    std::set<int> Chaves() {
        std::set<int> r;
        db::Query& q = *Lista().MainTable;
        for (q.First(); !q.Eof(); q.Next()) {
            const int k = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
            if (k >= 4100 && k <= 4199) r.insert(k);
        }
        return r;
    }
    // Selects the row of the key in the grid, as a click with Ctrl does.
    void Seleciona(int chave) {
        db::Query& q = *Lista().MainTable;
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_ENTRADA", core::Variant(static_cast<int64_t>(chave))));
        Lista().DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    }
};

TEST_F(ListaNotaEntrada, EachKindListsItsInvoicesAndOnlyServiceInvoicesMayBeCreated) {
    struct Caso {
        ui::RadioButton* TF_NotaEntrada::*botao;
        std::set<int> chaves;
        bool novo, cancela;
    };
    const Caso casos[] = {{&TF_NotaEntrada::RadioButton1, {4101}, true, true},
                          {&TF_NotaEntrada::RadioButton2, {4102}, false, true},
                          {&TF_NotaEntrada::RadioButton3, {4103}, true, false},
                          {&TF_NotaEntrada::RbDenegadas, {4104}, true, false}};
    for (const auto& c : casos) {
        ASSERT_TRUE(ui::Dispatch::Click(*(Lista().*c.botao)));
        EXPECT_EQ(Chaves(), c.chaves);
        EXPECT_EQ(Lista().B_Novo->Enabled(), c.novo);
        EXPECT_EQ(Lista().SpeedButton2->Enabled(), c.cancela);
    }
}

struct CasoNumero {
    const char* nome;
    const char* ajuste;  // SQL run before the new row
    double esperado;
};
class NumeroNotaEntrada : public ListaNotaEntrada, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroNotaEntrada, ANewInvoiceTakesTheNextNumberOfItsSpeciesAndSeries) {
    Sql("UPDATE ORVEX_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1 WHERE CODIGO_EMPRESA = 1");
    Sql(GetParam().ajuste);
    db::Query& m = *Lista().MainTable;
    m.Insert();
    EXPECT_EQ(m.FieldByName("NOTA_ENTRADA").AsFloat(), GetParam().esperado);
    EXPECT_EQ(m.FieldByName("SERIE").AsString(), "6");
    EXPECT_EQ(m.FieldByName("ESPECIE").AsString(), "NFE");
    EXPECT_EQ(m.FieldByName("TIPO_FRETE").AsString(), "F");
    EXPECT_EQ(m.FieldByName("ORIGEM").AsString(), "F");
    EXPECT_GT(m.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 10000);
    m.Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Numeracao, NumeroNotaEntrada,
    ::testing::Values(
        CasoNumero{"DepoisDaMaior", "UPDATE ORVEX_MAT.NOTA_ENTRADA SET SERIE = '1' WHERE SEQUENCIAL_NOTA_ENTRADA = 4104",
                   2000001},
        CasoNumero{"SeisZerosPulados",
                   "UPDATE ORVEX_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NOTA_ENTRADA - 1000001 WHERE SERIE = '6'", 1000001},
        CasoNumero{"NotaDeSaidaMaior",
                   "UPDATE ORVEX_MAT.NOTA_SAIDA SET ESPECIE = 'nfe', SERIE = '6', NOTA_SAIDA = 2500000"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = 4101",
                   2500001}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ListaNotaEntrada, CancellingServiceInvoicesDeletesTheirTitles) {
    Lista();
    Seleciona(4101);
    pessoa.ExpectMessageContaining("Deseja realmente cancelar", ui::mrYes);
    pessoa.ExpectMessage("Nota(s) cancelada(s) com sucesso!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "C");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsInteger(), 0);
    EXPECT_EQ(Chaves(), std::set<int>{});
}

TEST_F(ListaNotaEntrada, AnInvoiceWithASettledTitleIsNotCancelled) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET VALOR_PAGO = 400 WHERE SEQUENCIAL_TITULO_PAGAR = 4101");
    Lista();
    Seleciona(4101);
    pessoa.ExpectMessage(
        "Atenção! Existem títulos liquidados para a(s) nota(s) selecionada(s). Cancelamento não permitido!");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsString(), "F");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 4101").AsInteger(), 1);
}

TEST_F(ListaNotaEntrada, ASettlementInvoiceIsCancelledThroughTheSettlementForTheCurrentRowOnly) {
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().RadioButton2));
    Seleciona(4102);
    pessoa.ExpectMessage("Gerar uma nova nota para reimpressão?", ui::mrNo);
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().SpeedButton2));
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsString(), "C");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE SEQUENCIAL_NOTA_ENTRADA = 4102").AsInteger(), 0);
}

TEST_F(ListaNotaEntrada, PrintingAnAutomaticInvoiceWritesItsNFeFileThenReportsTheMissingPrintProcedure) {
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().RadioButton2));
    Seleciona(4102);
    pessoa.ExpectMessageContaining("gerado com sucesso!");
    pessoa.ExpectMessage("Não foi possível executar a impressão da(s) nota(s)!");
    ASSERT_TRUE(ui::Dispatch::Click(*Lista().B_Print));
    std::string nome;
    EXPECT_NE(Arquivo(&nome).find("B|50|000004102|"), std::string::npos);
    EXPECT_EQ(nome, "NFe_2000000-2000000_FATURISTA_17122026140509.txt");
}

TEST_F(ListaNotaEntrada, PrintingWithoutASelectionOrTaxationIsRefused) {
    Lista();
    pessoa.ExpectMessage("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Print));
    Sql("DELETE FROM ORVEX_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 4101");
    Seleciona(4101);
    pessoa.ExpectMessage("Não foi incluído a Tributação de ICMS/IPI para a nota 88123. Verifique!");
    EXPECT_FALSE(ui::Dispatch::Click(*Lista().B_Print));
    EXPECT_TRUE(PastaVazia());
}

}  // namespace
