// The referenced invoice and coupon panels of the invoice's editor, opened on the list's row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/NotaAvulsaDetalheContainer.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.h"
#include "invoices/outgoing/tests/AmbienteNotaAvulsa.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridView.h"

namespace referencias_editor_nota_saida_test {

// The list as the editor reads it.
class ListaDoTeste : public ListaNotaAvulsa {
public:
    explicit ListaDoTeste(TF_Nota_Avulsa& l) : l_(l) {}
    db::Query& NotasSaida() override { return *l_.Q_Nota_Saida; }
    db::DataSource& FonteNotasSaida() override { return *l_.DS_Nota_Saida; }
    db::Query& Empresas() override { return *l_.Q_Empresa; }
    double EmpresaEscolhida() const override { return l_.Empresa(); }
    db::Query& Parametros() override { return *l_.Q_Parametros; }
    double IncideISS() const override { return l_.Incide_ISS; }
    int UtilizaNFe() const override { return l_.utiliza_nfe; }
    int TipoAmbiente() const override { return l_.tipo_ambiente; }
    void ValidarCategoria_ComValidacao() override { l_.ValidarCategoria_ComValidacao(); }
    void ValidarCategoria_SemValidacao() override { l_.ValidarCategoria_SemValidacao(); }

private:
    TF_Nota_Avulsa& l_;
};

class ReferenciasEditor : public AmbienteNotaAvulsa {
protected:
    void TearDown() override {
        DefineListaNotaAvulsa(nullptr);
        AmbienteNotaAvulsa::TearDown();
    }
    // The editor on the invoice of the key; the actions leave the row and the window closed.
    void Edita(int chave, const std::function<void(TF_Nota_Avulsa_Detalhe&, db::Query&)>& acoes) {
        db::Query& q = NaNota(chave);
        lista = std::make_unique<ListaDoTeste>(Lista());
        DefineListaNotaAvulsa(lista.get());
        auto* e = ui::Create<TF_Nota_Avulsa_Detalhe>(&ModuleApplication());
        bool abriu = false;
        pessoa.OnModal("F_Nota_Avulsa_Detalhe", [&](ui::Form& f) {
            abriu = true;
            acoes(static_cast<TF_Nota_Avulsa_Detalhe&>(f), q);
            q.Cancel();
            q.CancelUpdates();
            f.Close();
        });
        db::Query* tabela = &q;
        e->AlteraRegistro(tabela);
        e->Free();
        EXPECT_TRUE(abriu);
    }
    std::unique_ptr<ListaDoTeste> lista;
};

TEST_F(ReferenciasEditor, LeavingTheReferencedNumberWithoutASeriesStopsOnTheSeries) {
    Edita(7207, [&](TF_Nota_Avulsa_Detalhe& e, db::Query& nota) {
        pessoa.ExpectMessage("A série da nota de referência deve ser informada.");
        ASSERT_TRUE(e.GroupBox2->Visible());
        EXPECT_EQ(nota.FieldByName("NUMERO_NOTA_REFERENCIADA").AsFloat(), 1503);
        nota.FieldByName("SERIE_REFERENCIADA").Clear();
        ASSERT_TRUE(ui::Dispatch::Focus(*e.DBEdtNotaRef));
        EXPECT_FALSE(ui::Dispatch::Focus(*e.DBEdtEspecieRef)) << "the exit ends silently";
        EXPECT_EQ(e.ActiveControl(), e.DBEdtSerieRef);
        pessoa.Verify();
    });
}

TEST_F(ReferenciasEditor, ACouponNumberOfTwoCouponsOpensTheSearchWithTheNumberCleared) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET CUPOM_FISCAL_REFERENCIADO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7209");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PDV = 7291, DATA_EMISSAO_CUPOM_FISCAL = TO_DATE('2026-12-15', 'YYYY-MM-DD')"
        " WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    int cupons = -1;
    bool semNumero = false;
    Edita(7209, [&](TF_Nota_Avulsa_Detalhe& e, db::Query& nota) {
        ASSERT_TRUE(e.pnlCupomFiscal->Visible());
        EXPECT_EQ(e.DBEdit26->Text(), "1");
        pessoa.ExpectMessage("Foram encontrados 2 Cupons Fiscais com o número informado!");
        pessoa.OnModal("F_PesquisaGlobal2", [&](ui::Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal2&>(f);
            cupons = p.Query->RecordCount();
            semNumero = nota.FieldByName("NUMERO_CUPOM_FISCAL").IsNull();
            ASSERT_TRUE(ui::Dispatch::Click(*p.B_Cancela));
        });
        ASSERT_TRUE(ui::Dispatch::Type(*e.DBEdit25, "1501"));
        ui::Dispatch::Focus(*e.cxDBDateEdit1);
        pessoa.Verify();
    });
    // the search offers every coupon of the PDV from the day on, the number no longer narrowing it
    EXPECT_EQ(cupons, 3);
    EXPECT_TRUE(semNumero);
}

TEST_F(ReferenciasEditor, ACouponNumberOfOneCouponNamesItsInvoice) {
    Sql("UPDATE ORVEX_VEN.CATEGORIA_PEDIDO SET CUPOM_FISCAL_REFERENCIADO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 7209");
    Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PDV = 7291, DATA_EMISSAO_CUPOM_FISCAL = TO_DATE('2026-12-16', 'YYYY-MM-DD')"
        " WHERE SEQUENCIAL_NOTA_SAIDA = 7209");
    Edita(7209, [&](TF_Nota_Avulsa_Detalhe& e, db::Query& nota) {
        ASSERT_TRUE(ui::Dispatch::Type(*e.DBEdit25, "1501"));
        ASSERT_TRUE(ui::Dispatch::Focus(*e.cxDBDateEdit1));
        EXPECT_EQ(nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").AsFloat(), 7292);
        EXPECT_EQ(nota.FieldByName("NUMERO_NOTA_REFERENCIADA").AsFloat(), 1501);
        EXPECT_EQ(nota.FieldByName("NUMERO_CUPOM_FISCAL").AsFloat(), 1501);
    });
}

// The rows of a grid's dataset as "a|b" of the two columns.
std::string Linhas(db::DataSet& d, const char* a, const char* b) {
    std::string r;
    for (d.First(); !d.Eof(); d.Next())
        r += (r.empty() ? "" : " ") + d.FieldByName(a).AsString() + "|" + d.FieldByName(b).AsString();
    return r;
}

TEST_F(ReferenciasEditor, TheDocumentsTabListsPickedAndTypedDocumentsAddsThroughThePickerAndDeletes) {
    Edita(7201, [&](TF_Nota_Avulsa_Detalhe& e, db::Query&) {
        ASSERT_TRUE(e.tsDocumentosReferenciados->TabVisible());
        e.PageControl1->SetActivePage(e.tsDocumentosReferenciados);
        db::Query& docs = *e.Q_NotaSaidaDocumentos;
        EXPECT_EQ(Linhas(docs, "TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"), "Saída|7105 Terceiro|4521");
        pessoa.OnModal("F_Nota_Avulsa_Detalhe_Documentos_Referenciados", [&](ui::Form& f) {
            auto& j = static_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados&>(f);
            EXPECT_EQ(j.vSeqeuncialNotaSaida, 7201);
            ASSERT_TRUE(ui::Dispatch::Click(*j.blocaliza));
            ASSERT_TRUE(j.cxGrid1DBTableView1->ToggleCheck(1, *j.cxGrid1DBTableView1SELECIONAR));
            ASSERT_TRUE(ui::Dispatch::Click(*j.bConfirmar));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.bAdicionaDocumentosReferenciados));
        EXPECT_EQ(Linhas(docs, "TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"), "Saída|7105 Terceiro|4521 Saída|1503");
        ASSERT_TRUE(docs.Locate("TIPO_DOCUMENTO", core::Variant(std::string("Terceiro"))));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ASSERT_TRUE(ui::Dispatch::Click(*e.bExcluiDocumentosReferenciados));
        EXPECT_EQ(Linhas(docs, "TIPO_DOCUMENTO", "NUMERO_DOCUMENTO"), "Saída|7105 Saída|1503");
        pessoa.Verify();
    });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_SAIDA = 7201").AsFloat(), 2);
}

TEST_F(ReferenciasEditor, TheContainerTabAddsARowThroughItsEditor) {
    Edita(7206, [&](TF_Nota_Avulsa_Detalhe& e, db::Query&) {
        ASSERT_TRUE(e.tsContainer->TabVisible());
        e.PageControl1->SetActivePage(e.tsContainer);
        EXPECT_TRUE(e.b_ModificaContainer->Enabled());
        pessoa.OnModal("F_Nota_Avulsa_Detalhe_Container", [&](ui::Form& f) {
            auto& c = static_cast<TF_Nota_Avulsa_Detalhe_Container&>(f);
            ASSERT_TRUE(ui::Dispatch::Type(*c.DBEdit1, "OS-2026/0419"));
            ASSERT_TRUE(ui::Dispatch::Type(*c.DBEdit2, "TGHU4471230"));
            ASSERT_TRUE(ui::Dispatch::Act(*c.DBLookupComboBox1, [&] { c.DBLookupComboBox1->SelectKey(core::Variant("40HC")); }));
            ASSERT_TRUE(ui::Dispatch::Click(*c.B_Grava));
        });
        ASSERT_TRUE(ui::Dispatch::Click(*e.b_AddContainer));
        EXPECT_EQ(Linhas(*e.Q_Container, "NUMERO_OS", "TIPO_CONTAINER"), "OS-2026/0418|40RF OS-2026/0419|40HC");
        pessoa.Verify();
    });
}

}  // namespace referencias_editor_nota_saida_test
