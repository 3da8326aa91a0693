// The three windows that use the payables list unshown, replayed step by step: the advance
// of a cattle purchase order, the due dates of an incoming invoice and a merchandise return.
#include "finance/payables/tests/AmbientePagar.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Menus.h"

namespace {

class Chamadores : public AmbientePagar {
protected:
    // Steps 3 of the advance: the list created, never shown, its queries opened with key 1.
    TF_Titulo_Pagar& CriaParaNovoTitulo() {
        TF_Titulo_Pagar& l = ListaOculta();
        l.Q_Empresa->Open();
        l.Q_TituloPagar->Close();
        l.Q_TituloPagar->ParamByName("chave").SetAsFloat(1);
        l.Q_TituloPagar->ParamByName("empresa").SetAsFloat(0);
        l.Q_TituloPagar->ParamByName("Usuario").SetAsString(RetornaUsuario());
        l.Q_TituloPagar->Open();
        l.titulo = true;
        l.Q_TituloPagar->Insert();
        return l;
    }
    void Preenche(db::Query& q, std::initializer_list<std::pair<const char*, core::Variant>> campos) {
        for (const auto& [c, v] : campos) q.FieldByName(c).SetValue(v);
    }
};

TEST_F(Chamadores, AdvanceOfAPurchaseOrderCreatesItsTitleWithTheOpenersLocks) {
    TF_Titulo_Pagar& l = CriaParaNovoTitulo();
    EXPECT_FALSE(l.Visible());
    db::Query& q = *l.Q_TituloPagar;
    const core::DateTime pagamento = core::DateTime(core::Clock::Today().Value() + 12);
    Preenche(q, {{"CODIGO_EMPRESA", 1},
                 {"CODIGO_EMPRESA_LOCAL", 1},
                 {"CODIGO_FORNECEDOR", 2902},
                 {"Razao_Social_Fornecedor", "Embalagens Cerrado S.A."},
                 {"DATA_EMISSAO", core::Variant(DataServidor())},
                 {"DATA_VENCIMENTO_ORIGINAL", core::Variant(pagamento)},
                 {"DATA_VENCIMENTO", core::Variant(pagamento)},
                 {"CODIGO_INDICE", 1},
                 {"ORIGEM", "A"},
                 {"VALOR", 7500.0},
                 {"NUMERO_TITULO", "4711"},
                 {"NUMERO_TITULO_BANCO", "."},
                 {"SEQUENCIAL_ESPECIE_TITULO", 2902},
                 {"Descricao_Especie_Titulo", "Título diverso"},
                 {"codigo_especie", "TIT"},
                 {"COMPRA_GADO_APROVADA", 1}});
    TF_Titulo_Pagar_Detalhe& e = Editor();
    e.AtivaOuDesativa = true;
    TravaComoAdiantamento(e);
    NoEditor([&] { e.ShowModal(); },
             [this](TF_Titulo_Pagar_Detalhe& f) {
                 ConfereTravas(f, true);
                 EXPECT_EQ(f.TabSheet6->TabVisible(), true);
                 ui::Dispatch::Click(*f.B_Grava);
             });
    const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    ASSERT_GT(chave, 10000);
    EXPECT_EQ(Coluna(chave, "ORIGEM").AsString(), "A");
    EXPECT_EQ(Coluna(chave, "VALOR").AsFloat(), 7500);
    EXPECT_EQ(Coluna(chave, "CODIGO_FORNECEDOR").AsFloat(), 2902);
    EXPECT_EQ(Coluna(chave, "COMPRA_GADO_APROVADA").AsFloat(), 1);
    EXPECT_EQ(l.v_origem, "O");
    EXPECT_TRUE(l.titulo);
}

TEST_F(Chamadores, AdvanceTitleLeftUnsavedIsNotWritten) {
    TF_Titulo_Pagar& l = CriaParaNovoTitulo();
    const double chave = l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    Editor().AtivaOuDesativa = true;
    NoEditor([&] { Editor().ShowModal(); },
             [this](TF_Titulo_Pagar_Detalhe& f) {
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::CloseWindow(f);
             });
    EXPECT_EQ(Coluna(static_cast<int>(chave), "COUNT(*)").AsFloat(), 0);
}

TEST_F(Chamadores, AdvanceWithATitleOpensItForChangeThroughTheAlterButton) {
    AbreComoChamador(2907, "S");
    ASSERT_FALSE(Titulos().IsEmpty());
    TF_Titulo_Pagar_Detalhe& e = Editor();
    e.B_Novo->SetVisible(false);
    e.B_Novo->SetCaption("");
    e.Novo1->SetVisible(false);
    e.Novo1->SetEnabled(false);
    e.RG_Origem->SetReadOnly(true);
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [](TF_Titulo_Pagar_Detalhe& f) {
                 EXPECT_EQ(f.MainTable->State(), db::DataSetState::Edit);
                 EXPECT_FALSE(f.B_Novo->Visible());
                 EXPECT_TRUE(f.RG_Origem->ReadOnly());
                 ui::Dispatch::Type(*f.DBEdit11, "ADT-BANCO");
                 ui::Dispatch::Click(*f.B_Grava);
             });
    EXPECT_EQ(Coluna(2907, "NUMERO_TITULO_BANCO").AsString(), "ADT-BANCO");
    EXPECT_EQ(Titulos().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 2907);
}

TEST_F(Chamadores, IncomingInvoiceAddsADueDateTitle) {
    TF_Titulo_Pagar& l = CriaParaNovoTitulo();
    db::Query& q = *l.Q_TituloPagar;
    Preenche(q, {{"SEQUENCIAL_NOTA_ENTRADA", 5501},
                 {"CODIGO_EMPRESA", 1},
                 {"CODIGO_EMPRESA_LOCAL", 1},
                 {"CODIGO_FORNECEDOR", 2901},
                 {"Razao_Social_Fornecedor", "Casa do Pecuarista Ltda"},
                 {"DATA_EMISSAO", core::Variant(core::Clock::Today())},
                 {"CODIGO_INDICE", 1},
                 {"ORIGEM", "M"},
                 {"NUMERO_TITULO_BANCO", "."},
                 {"NUMERO_TITULO", "5501-1"},
                 {"VALOR", 1234.56}});
    Editor().AtivaOuDesativa = true;
    Editor().RG_Origem->SetReadOnly(true);
    NoEditor([&] { Editor().ShowModal(); },
             [](TF_Titulo_Pagar_Detalhe& f) {
                 EXPECT_TRUE(f.RG_Origem->ReadOnly());
                 // An invoice title keeps its company and supplier.
                 EXPECT_FALSE(f.DBEdit20->Enabled());
                 EXPECT_FALSE(f.DBEdit2->Enabled());
                 f.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL")
                     .SetValue(core::Variant(core::DateTime(core::Clock::Today().Value() + 28)));
                 f.MainTable->FieldByName("DATA_VENCIMENTO")
                     .SetValue(core::Variant(core::DateTime(core::Clock::Today().Value() + 28)));
                 ui::Dispatch::Click(*f.B_Grava);
             });
    const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    EXPECT_EQ(Coluna(chave, "SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 5501);
    EXPECT_EQ(Coluna(chave, "ORIGEM").AsString(), "M");
    EXPECT_NEAR(Coluna(chave, "VALOR").AsFloat(), 1234.56, 1e-9);
}

TEST_F(Chamadores, IncomingInvoiceOfAClosedInvoiceModifiesOnlyCostAndModality) {
    TF_Titulo_Pagar& l = ListaOculta();
    l.SQL_INICIAL_Filtro = l.Q_TituloPagar->SQL().Text();
    AbreComoChamador(2901, "S");
    ASSERT_FALSE(Titulos().IsEmpty());
    TF_Titulo_Pagar_Detalhe& e = Editor();
    e.B_Novo->SetEnabled(false);
    e.Novo1->SetVisible(false);
    e.Novo1->SetEnabled(false);
    e.RG_Origem->SetReadOnly(true);
    e.RG_Origem->SetEnabled(false);
    e.v_nota_entrada_fechado = true;
    NoEditor([&] { l.B_Altera->Click(); },
             [](TF_Titulo_Pagar_Detalhe& f) {
                 EXPECT_TRUE(f.DBEdit7->ReadOnly());
                 EXPECT_FALSE(f.AdrockDBCalcEdit4->Enabled());
                 EXPECT_TRUE(f.b_modifica->Enabled());
                 EXPECT_FALSE(f.B_Novo->Enabled());
                 EXPECT_FALSE(f.RG_Origem->Enabled());
                 ui::Dispatch::CloseWindow(f);
             });
}

TEST_F(Chamadores, IncomingInvoiceDeletesThroughItsOwnQuery) {
    TF_Titulo_Pagar& l = ListaOculta();
    AbreComoChamador(2908, "S");
    ASSERT_FALSE(Titulos().IsEmpty());
    db::Query propria;
    propria.SetDatabaseName("Data_Base");
    propria.SQL().SetText("SELECT SEQUENCIAL_TITULO_PAGAR FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 2908");
    propria.SetCachedUpdates(true);
    propria.SetUpdateObject(l.UpdateSQL1);
    propria.Open();
    db::Query* q = &propria;
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    Editor().ExcluiRegistro(q);
    pessoa.Verify();
    // The update object serves one dataset at a time: back to the list's.
    propria.SetUpdateObject(nullptr);
    l.Q_TituloPagar->SetUpdateObject(l.UpdateSQL1);
    EXPECT_EQ(Coluna(2908, "COUNT(*)").AsFloat(), 0);
}

TEST_F(Chamadores, MerchandiseReturnCreatesItsTitleWithoutATransactionOfTheEditor) {
    TF_Titulo_Pagar& l = ListaOculta();
    l.Q_Empresa->Open();
    l.Q_Empresa->First();
    const core::Variant primeira = l.Q_Empresa->FieldByName("CODIGO_EMPRESA").Value();
    EXPECT_EQ(primeira.AsFloat(), 1);
    l.Q_TituloPagar->Close();
    l.Q_TituloPagar->ParamByName("empresa").SetValue(primeira);
    l.Q_TituloPagar->ParamByName("Chave").SetAsFloat(0);
    l.Q_TituloPagar->Open();
    l.utiliza_devolucao = 1;
    l.v_EmpresaDevolucao = 1;
    l.v_ClienteDevolucao = 2903;
    l.v_ValorDevolucao = 845.9;
    TF_Titulo_Pagar_Detalhe& e = Editor();
    e.AtivaOuDesativa = true;
    e.b_parcela->SetEnabled(false);
    l.MainTable->Insert();
    NoEditor([&] { e.ShowModal(); },
             [](TF_Titulo_Pagar_Detalhe& f) {
                 db::Query& t = *f.MainTable;
                 EXPECT_EQ(t.FieldByName("CODIGO_FORNECEDOR").AsFloat(), 2903);
                 EXPECT_EQ(t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Fomento Rural Ltda");
                 EXPECT_NEAR(t.FieldByName("VALOR").AsFloat(), 845.9, 1e-9);
                 EXPECT_FALSE(f.B_Novo->Enabled());
                 EXPECT_FALSE(f.b_parcela->Enabled());
                 EXPECT_FALSE(f.MainTable->GetDatabase().InTransaction());
                 ui::Dispatch::Type(*f.DBEdit1, "DEV-77");
                 t.FieldByName("DATA_VENCIMENTO_ORIGINAL")
                     .SetValue(core::Variant(core::DateTime(core::Clock::Today().Value() + 10)));
                 t.FieldByName("DATA_VENCIMENTO").SetValue(core::Variant(core::DateTime(core::Clock::Today().Value() + 10)));
                 ui::Dispatch::Click(*f.B_Grava);
             });
    const int gerou = static_cast<int>(l.Q_TituloPagar->FieldByName("sequencial_titulo_pagar").AsFloat());
    ASSERT_GT(gerou, 10000);
    EXPECT_EQ(Coluna(gerou, "NUMERO_TITULO").AsString(), "DEV-77");
    EXPECT_EQ(Coluna(gerou, "CODIGO_FORNECEDOR").AsFloat(), 2903);
    EXPECT_NEAR(Coluna(gerou, "VALOR").AsFloat(), 845.9, 1e-9);
    EXPECT_EQ(l.utiliza_devolucao, 1);
}

}  // namespace
