#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/GridPackEditors.h"
#include "platform/ui/GridView.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

using Editor = TF_ParametrosCompraGadoDetalhe;

class AbaAbateTest : public AmbienteParametros {
protected:
    // A third company without parameters, for new rows.
    void SetUp() override {
        AmbienteParametros::SetUp();
        Sql("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, ID_PAIS) VALUES (3, 'Frigorífico Teste', 1)");
        Sql("INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, CODIGO_EMPRESA) "
            "VALUES (900, 'Etiqueta carcaça teste', 1, 1)");
        Sql("INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, CODIGO_EMPRESA) "
            "VALUES (901, 'Etiqueta carcaça desativada', 0, 1)");
        Sql("INSERT INTO ORVEX_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (900, 'Tipificador de carcaças')");
        Sql("INSERT INTO ORVEX_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (900, 'Carcaça especial')");
    }

    // Shows a page with every page above it, the outer ones first (as a person clicks).
    static void MostraPagina(ui::TabSheet* pagina) {
        std::vector<ui::TabSheet*> caminho;
        for (ui::Control* c = pagina; c; c = c->Parent())
            if (auto* t = dynamic_cast<ui::TabSheet*>(c)) caminho.insert(caminho.begin(), t);
        for (ui::TabSheet* t : caminho) t->GetPageControl()->SetActivePage(t);
    }

    // The shared lookup dialog, answered with the row whose first column reads escolha (or
    // cancelled when it is empty); what it offered is kept in oferecidos.
    void NaPesquisa(const std::string& escolha) {
        pessoa.OnModal("F_PesquisaGlobal5", [this, escolha](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            oferecidos.clear();
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
                oferecidos.insert(d.Query->Fields(0).AsString());
            if (escolha.empty()) {
                ui::Dispatch::Click(*d.B_Cancela);
                return;
            }
            for (d.Query->First(); !d.Query->Eof() && d.Query->Fields(0).AsString() != escolha;) d.Query->Next();
            ASSERT_FALSE(d.Query->Eof()) << escolha << " is not offered";
            ui::Dispatch::Click(*d.B_OK);
        });
    }

    // Leaves the editor without saving the row (the grids wrote theirs already).
    void SaiSemGravar(Editor& e) {
        if (e.MainTable->UpdatesPending() || DadosAlterados(e.MainTable))
            pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::Click(*e.B_Sair);
    }

    // A new row for company 3 that the list's validation accepts.
    void PreencheNovaLinha(Editor& e) {
        db::Query& q = *e.MainTable;
        q.FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
        q.FieldByName("FUNRURAL_PF_GILRAL").SetAsFloat(2.0);
        q.FieldByName("FUNRURAL_PF_CONTRIBUICAO").SetAsFloat(0.1);
        q.FieldByName("FUNRURAL_PF_SENAR").SetAsFloat(0.2);
        q.FieldByName("FUNRURAL_PF_TOTAL").SetAsFloat(2.0 + 0.1 + 0.2);
        q.FieldByName("FUNRURAL_PESSOA_FISICA").SetAsFloat(2.0 + 0.1 + 0.2);
        q.FieldByName("FUNRURAL_PJ_TOTAL").SetAsFloat(0);
    }

    int64_t Conta(const std::string& sql) { return Valor(sql).AsInteger(); }

    std::set<std::string> oferecidos;
};

// ---------------------------------------------------------------- locking by mode

struct Trava {
    const char* controle;
    bool alteracao;  // expected state in alter mode; insert mode opens everything
};

ui::Control* Controle(Editor& e, const std::string& nome) {
    auto* c = dynamic_cast<ui::Control*>(e.FindComponent(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

// Usable: enabled and, for edits, writable.
bool Utilizavel(ui::Control* c) {
    if (!c->Enabled()) return false;
    if (auto* e = dynamic_cast<ui::CustomEdit*>(c)) return !e->ReadOnly();
    return true;
}

TEST_F(AbaAbateTest, AlterModeLocksTheSettingsButLeavesSummariesGridsAndTheirExceptionsOpen) {
    const Trava casos[] = {
        {"dbeBalanca", false},
        {"dbchkGravaDadosPorta", false},
        {"dblcbPortariaBoletimAbate", false},
        {"DBCheckBox27", false},
        {"dbcbPortaEtqAbate", false},
        {"dbLayoutAbate", false},
        {"dbeLocalRecebimentoAnimais", false},
        {"dbseQuantidadeCabecaAbateHora", false},
        {"dbeHoraInicioAbate", false},
        {"dbeLimiteHorasInicioAbate", false},
        {"cmbTipoLote", false},
        {"dbchkPesagemRastreabilidade", false},
        {"DBEdit34", false},
        {"edtTipoMovimentacao", false},
        {"dbchkHabilitadoUE", false},
        // stay open
        {"dbchkResumoDestino", true},
        {"dbchkResumoClassificacao", true},
        {"cmbFormaEscala", true},
        {"chkEtqSimultaneas", true},
        {"cxDBRadioGroup5", true},
        {"dbmObservacaoChecagemPH", true},
        {"btnInserirTaraPesagem", true},
        {"grdTaraPesagem", true},
        {"B_AdicionaUsuario", true},
        {"btnIncluirProduto", true},
        {"dbrgRemocaoCupim", true},
        {"dbeTaraPesagemCarcaca", true},
    };
    Altera(1, [&](Editor& e) {
        for (const Trava& c : casos) EXPECT_EQ(Utilizavel(Controle(e, c.controle)), c.alteracao) << c.controle << " alter";
        SaiSemGravar(e);
    });
    Novo([&](Editor& e) {
        for (const Trava& c : casos) EXPECT_TRUE(Utilizavel(Controle(e, c.controle))) << c.controle << " insert";
        SaiSemGravar(e);
    });
}

// What stored values unlock in alter mode: reclassification types while empty or 0,
// the final-classification flags and the standard yield while Null.
TEST_F(AbaAbateTest, StoredValuesDecideWhatAlterModeReopens) {
    struct Caso {
        const char* atribuicao;
        const char* controle;
        bool utilizavel;
    };
    const Caso casos[] = {
        {"TIPO_MOVIMENTACAO_CLASS_ENT = 5", "DBEntClass", false},
        {"TIPO_MOVIMENTACAO_CLASS_ENT = 0", "DBEntClass", true},
        {"TIPO_MOVIMENTACAO_CLASS_ENT = NULL", "btnEntClass", true},
        {"TIPO_MOVIMENTACAO_CLASS_SAI = 4", "DBSaiClass", false},
        {"TIPO_MOVIMENTACAO_CLASS_SAI = NULL", "DBSaiClass", true},
        {"SOLICITA_SENHA_CLASS_FINAL = 1", "dbchkSolicitaSenhaClassFinal", false},
        {"SOLICITA_SENHA_CLASS_FINAL = NULL", "dbchkSolicitaSenhaClassFinal", true},
        {"MANTER_FOCO_CLASS_FINAL = NULL", "dbchkManterFocoClassFinal", true},
        {"MANTER_FOCO_CLASS_FINAL = 0", "dbchkManterFocoClassFinal", false},
        {"RENDIMENTO_PADRAO_CARCACA = NULL", "dbeRendimentoPadraoCarcaca", true},
        {"RENDIMENTO_PADRAO_CARCACA = 52", "dbeRendimentoPadraoCarcaca", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atribuicao);
        Sql(std::string("UPDATE ORVEX_PEC.PARAMETROS SET ") + c.atribuicao + " WHERE CODIGO_EMPRESA = 1");
        Lista().B_LocalizaClick(Lista().B_Localiza);
        Altera(1, [&](Editor& e) {
            EXPECT_EQ(Utilizavel(Controle(e, c.controle)), c.utilizavel);
            SaiSemGravar(e);
        });
    }
}

// ---------------------------------------------------------------- schedule

TEST_F(AbaAbateTest, CompanyIdentificationOfTheSchedulePrinting) {
    Novo([&](Editor& e) {
        EXPECT_TRUE(e.rb_outra->Checked()) << "a new row holds 0";
        EXPECT_TRUE(e.dbeIdentificacaoEmpresa->Visible());
        EXPECT_EQ(e.dbeIdentificacaoEmpresa->Text(), "0");
        MostraPagina(e.tsImpressao);
        ui::Dispatch::Click(*e.rb_razao_social);
        EXPECT_FALSE(e.dbeIdentificacaoEmpresa->Visible());
        EXPECT_TRUE(e.MainTable->FieldByName("IDENTIFICACAO_EMPRESA_ESCALA").IsNull());
        ui::Dispatch::Click(*e.rb_outra);
        EXPECT_TRUE(e.dbeIdentificacaoEmpresa->Visible());
        EXPECT_FALSE(e.rb_razao_social->Checked());
        SaiSemGravar(e);
    });
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET IDENTIFICACAO_EMPRESA_ESCALA = NULL WHERE CODIGO_EMPRESA = 2");
    Lista().B_LocalizaClick(Lista().B_Localiza);
    Altera(2, [&](Editor& e) {
        EXPECT_TRUE(e.rb_razao_social->Checked());
        EXPECT_FALSE(e.dbeIdentificacaoEmpresa->Visible());
        const db::Field& f = e.MainTable->FieldByName("IDENTIFICACAO_EMPRESA_ESCALA");
        EXPECT_TRUE(f.IsNull() && f.OldValue().IsNull()) << "showing a stored Null changes nothing";
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, BlankReceptionPlaceWarnsAndKeepsTheFocus) {
    Novo([&](Editor& e) {
        MostraPagina(e.tsEscala);
        ui::Dispatch::Type(*e.dbeLocalRecebimentoAnimais, "   ");
        pessoa.ExpectMessage("Atenção! Informe o Local Recebimento de Animais.");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_TRUE(e.dbeLocalRecebimentoAnimais->Focused());
        e.dbeLocalRecebimentoAnimais->SelectAll();
        ui::Dispatch::Type(*e.dbeLocalRecebimentoAnimais, "Curral 4");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_FALSE(e.dbeLocalRecebimentoAnimais->Focused());
        EXPECT_EQ(e.MainTable->FieldByName("LOCAL_RECEBIMENTO_ANIMAIS").AsString(), "Curral 4");
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, ManualLotsShowTheReservationBoxOnlyWhenTheInstallationAllowsIt) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET LOTES_ABATE_MANUAL_RESERVADOS = 1");
    Novo([&](Editor& e) {
        EXPECT_FALSE(e.chkLoteReservaPecuarista->Visible()) << "a new row's lots are automatic";
        MostraPagina(e.tsLoteAbate);
        ASSERT_TRUE(ui::Dispatch::Act(*e.cmbTipoLote, [&] { e.cmbTipoLote->SelectKey(core::Variant("M")); }));
        EXPECT_TRUE(e.chkLoteReservaPecuarista->Visible());
        ui::Dispatch::Act(*e.cmbTipoLote, [&] { e.cmbTipoLote->SelectKey(core::Variant("A")); });
        EXPECT_FALSE(e.chkLoteReservaPecuarista->Visible());
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET LOTES_ABATE_MANUAL_RESERVADOS = 0");
        ui::Dispatch::Act(*e.cmbTipoLote, [&] { e.cmbTipoLote->SelectKey(core::Variant("M")); });
        EXPECT_FALSE(e.chkLoteReservaPecuarista->Visible());
        SaiSemGravar(e);
    });
}

// ---------------------------------------------------------------- slaughter label

TEST_F(AbaAbateTest, SlaughterLabelLayoutLookupAndInactiveLayout) {
    Novo([&](Editor& e) {
        MostraPagina(e.tsAbateGeral);
        NaPesquisa("900");
        ui::Dispatch::Click(*e.btnLayoutAbate);
        EXPECT_TRUE(oferecidos.count("30")) << "active layouts of every company";
        EXPECT_FALSE(oferecidos.count("901")) << "but only active ones";
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_LAYOUT_ABATE").AsString(), "Etiqueta carcaça teste");
        EXPECT_TRUE(e.dbLayoutAbate->Focused());

        // A typed inactive layout is refused on exit and its old description stays.
        ui::Dispatch::Type(*e.dbLayoutAbate, "901");
        pessoa.ExpectMessage("O Layout (901) encontra-se inativo! Por favor, verifique! ");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_LAYOUT_ABATE").AsString(), "Etiqueta carcaça teste");

        // F3 opens the search; cancelling changes nothing.
        NaPesquisa("");
        ui::Dispatch::Focus(*e.dbLayoutAbate);
        ui::Dispatch::Key(e, ui::VK_F3);
        EXPECT_EQ(e.MainTable->FieldByName("ID_LAYOUT_ETQ_ABATE").AsInteger(), 901);
        e.dbLayoutAbate->SelectAll();
        ui::Dispatch::Type(*e.dbLayoutAbate, "30");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_LAYOUT_ABATE").AsString(), "Etiqueta de carcaça Araguaína");
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, LabelWithoutTraceabilityEnablesWhenToPrint) {
    Novo([&](Editor& e) {
        MostraPagina(e.tsAbateGeral);
        EXPECT_FALSE(e.dblcbQuandoImprimir->Enabled()) << "starts disabled whatever the box holds";
        EXPECT_EQ(e.dblcbQuandoImprimir->GetColor(), ui::clBtnFace);
        ui::Dispatch::Click(*e.DBCheckBox27);
        EXPECT_TRUE(e.dblcbQuandoImprimir->Enabled());
        EXPECT_EQ(e.dblcbQuandoImprimir->GetColor(), ui::clWindow);
        EXPECT_EQ(e.dblcbQuandoImprimir->Text(), "Segunda Carcaça");
        ui::Dispatch::Click(*e.DBCheckBox27);
        EXPECT_FALSE(e.dblcbQuandoImprimir->Enabled());

        // The bulletin's ordinance is stored as its code and shown by its description.
        ASSERT_TRUE(ui::Dispatch::Act(*e.dblcbPortariaBoletimAbate,
                                      [&] { e.dblcbPortariaBoletimAbate->SelectKey(core::Variant(int64_t{1})); }));
        EXPECT_EQ(e.MainTable->FieldByName("PORTARIA_BOLETIM_ABATE").AsInteger(), 1);
        EXPECT_EQ(e.dblcbPortariaBoletimAbate->Text(), "1 - CAT165/11");

        // Coming back to "Geral" shows the tare page.
        e.pgctrlPesagem->SetActivePage(e.tsRemocaoCupim);
        e.PageControl2->SetActivePage(e.tsEscala);
        e.PageControl2->SetActivePage(e.tsAbateGeral);
        EXPECT_EQ(e.pgctrlPesagem->ActivePage(), e.tsTaraPesagem);
        SaiSemGravar(e);
    });
}

// ---------------------------------------------------------------- tare per species group

TEST_F(AbaAbateTest, InsertingATareOnANewRowWritesTheRowFirst) {
    Novo([&](Editor& e) {
        PreencheNovaLinha(e);
        MostraPagina(e.tsTaraPesagem);
        ui::Dispatch::Click(*e.btnInserirTaraPesagem);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 3"), 1);
        EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
        db::Query& tara = *e.qryTaraGrupoEspecie;
        EXPECT_EQ(tara.State(), db::DataSetState::Insert);
        EXPECT_EQ(tara.FieldByName("CODIGO_EMPRESA").AsInteger(), 3);
        EXPECT_EQ(tara.FieldByName("TARA").AsFloat(), 0.0);
        EXPECT_TRUE(e.grdTaraPesagem->Focused());

        NaPesquisa("2");
        ui::Dispatch::Run(&e, [&] { e.grdTaraPesagemDBTableView1Column1PropertiesButtonClick(&e, 0); });
        EXPECT_EQ(oferecidos, (std::set<std::string>{"1", "2", "3"}));
        EXPECT_EQ(tara.FieldByName("GRUPO_DESCRICAO").AsString(), "Bubalinos");
        tara.FieldByName("TARA").SetAsFloat(3.25);
        tara.Post();
        EXPECT_FALSE(tara.UpdatesPending());
        EXPECT_EQ(Valor("SELECT TARA FROM ORVEX_PEC.TARA_GRUPO_ESPECIE WHERE CODIGO_EMPRESA = 3 AND ID_GRUPO_ESPECIE = 2")
                      .AsFloat(),
                  3.25);
        // The row was written and stays editable: a later save updates it, the serial gun
        // flag included.
        e.MainTable->FieldByName("BALANCA").SetAsString("TOLEDO-2");
        ui::Dispatch::Click(*e.dbchkUtilizaPistolaClassificadora);
        ui::Dispatch::Click(*e.B_Grava);
    });
    EXPECT_EQ(Coluna(3, "BALANCA").AsString(), "TOLEDO-2");
    EXPECT_EQ(Coluna(3, "UTILIZA_PISTOLA_CLASSIFICADORA").AsInteger(), 1);
}

TEST_F(AbaAbateTest, ARefusedRowStopsTheTareInsert) {
    Novo([&](Editor& e) {
        PreencheNovaLinha(e);
        e.MainTable->FieldByName("LOCAL_RECEBIMENTO_ANIMAIS").SetAsString("Loc");
        MostraPagina(e.tsTaraPesagem);
        pessoa.ExpectMessageContaining("não poder ser menor que 5 caracteres");
        ui::Dispatch::Click(*e.btnInserirTaraPesagem);
        EXPECT_NE(e.qryTaraGrupoEspecie->State(), db::DataSetState::Insert);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 3"), 0);
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, TareRowsOfTheCompanyAreChangedAndDeletedAtOnce) {
    Altera(1, [&](Editor& e) {
        db::Query& tara = *e.qryTaraGrupoEspecie;
        MostraPagina(e.tsTaraPesagem);
        ASSERT_EQ(tara.RecordCount(), 2) << "only company 1's rows";
        EXPECT_EQ(tara.FieldByName("TARA").DisplayText(), "2,500");
        NaPesquisa("3");
        ui::Dispatch::Run(&e, [&] { e.grdTaraPesagemDBTableView1Column1PropertiesButtonClick(&e, 0); });
        tara.Post();
        EXPECT_EQ(Conta("SELECT ID_GRUPO_ESPECIE FROM ORVEX_PEC.TARA_GRUPO_ESPECIE WHERE ID_TARA_GRUPO_ESPECIE = 1"), 3);
        tara.Last();
        ui::Dispatch::Click(*e.btnExcluirTaraPesagem);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.TARA_GRUPO_ESPECIE WHERE ID_TARA_GRUPO_ESPECIE = 2"), 0);
        EXPECT_EQ(tara.RecordCount(), 1);
        SaiSemGravar(e);
    });
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.TARA_GRUPO_ESPECIE"), 2) << "company 2's row untouched";
}

// ---------------------------------------------------------------- weighing-change users

TEST_F(AbaAbateTest, WeighingChangeUsersAreOfferedOnceAcrossCompaniesAndWrittenAtOnce) {
    Altera(2, [&](Editor& e) {
        EXPECT_TRUE(e.qryUsuario->IsEmpty());
        MostraPagina(e.tsPermissaoPesagem);
        NaPesquisa("BALANCA1");
        ui::Dispatch::Click(*e.B_AdicionaUsuario);
        EXPECT_TRUE(oferecidos.count("FATURISTA"));
        EXPECT_FALSE(oferecidos.count("SUPABATE")) << "authorised at company 1";
        EXPECT_FALSE(oferecidos.count("BALANCA2")) << "not active";
        EXPECT_FALSE(oferecidos.count("")) << "without a user name";
        EXPECT_EQ(Valor("SELECT CODIGO_EMPRESA FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE USUARIO = 'BALANCA1'")
                      .AsInteger(),
                  2);
        EXPECT_GE(Conta("SELECT ID_PARAM_PERMITE_ALT_PESAGEM FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM "
                        "WHERE USUARIO = 'BALANCA1'"),
                  100)
            << "key from the sequence";
        EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit) << "the parameters row is not saved first";

        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
        ui::Dispatch::Click(*e.B_ExcluiUsuario);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE USUARIO = 'BALANCA1'"), 1);
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*e.B_ExcluiUsuario);
        EXPECT_TRUE(e.qryUsuario->IsEmpty());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ORVEX_PEC.PARAMETROS_PERMITE_ALT_PESAGEM WHERE USUARIO = 'BALANCA1'"), 0);

        NaPesquisa("");
        ui::Dispatch::Click(*e.B_AdicionaUsuario);
        EXPECT_TRUE(oferecidos.count("BALANCA1")) << "offered again";
        EXPECT_TRUE(e.qryUsuario->IsEmpty());
        SaiSemGravar(e);
    });
}

// ---------------------------------------------------------------- termite products

TEST_F(AbaAbateTest, TermiteProductsAreMarkedForEveryCompanyAtOnce) {
    auto cupim = [&](const char* codigo) {
        return Conta(std::string("SELECT PRODUTO_CUPIM FROM ORVEX_VEN.PRODUTO WHERE CODIGO_PRODUTO = '") + codigo + "'");
    };
    Altera(2, [&](Editor& e) {
        db::Query& p = *e.Q_Produto;
        ASSERT_EQ(p.RecordCount(), 2);
        EXPECT_EQ(p.FieldByName("DESCRICAO_ESPECIE").AsString(), "Boi");
        MostraPagina(e.tsRemocaoCupim);
        NaPesquisa("10030");
        ui::Dispatch::Click(*e.btnIncluirProduto);
        EXPECT_TRUE(oferecidos.count("10020"));
        EXPECT_FALSE(oferecidos.count("10010")) << "already a termite product";
        EXPECT_EQ(cupim("10030"), 1);
        EXPECT_EQ(p.RecordCount(), 3);

        ASSERT_TRUE(p.Locate("CODIGO_PRODUTO", core::Variant("10011")));
        NaPesquisa("4");
        ui::Dispatch::Run(&e, [&] { e.cxRemocaoCupimIDEspeciePropertiesButtonClick(&e, 0); });
        EXPECT_FALSE(oferecidos.count("5")) << "inactive species are not offered";
        EXPECT_EQ(p.FieldByName("DESCRICAO_ESPECIE").AsString(), "Búfalo");
        EXPECT_FALSE(p.UpdatesPending());
        EXPECT_EQ(Conta("SELECT ID_ESPECIE_GADO_CUPIM FROM ORVEX_VEN.PRODUTO WHERE CODIGO_PRODUTO = '10011'"), 4);

        ASSERT_TRUE(p.Locate("CODIGO_PRODUTO", core::Variant("10010")));
        pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
        ui::Dispatch::Click(*e.btnExcluiProduto);
        EXPECT_EQ(cupim("10010"), 0);
        EXPECT_EQ(p.RecordCount(), 2);
        NaPesquisa("");
        ui::Dispatch::Click(*e.btnIncluirProduto);
        EXPECT_TRUE(oferecidos.count("10010")) << "offered again";
        SaiSemGravar(e);
    });
    // Another company's editor sees the same products.
    Altera(1, [&](Editor& e) {
        EXPECT_EQ(e.Q_Produto->RecordCount(), 2);
        EXPECT_TRUE(e.Q_Produto->Locate("CODIGO_PRODUTO", core::Variant("10030")));
        SaiSemGravar(e);
    });
}

// ---------------------------------------------------------------- traceability and classification

TEST_F(AbaAbateTest, DependentControlsFollowTheirChoices) {
    Novo([&](Editor& e) {
        MostraPagina(e.tsClassificacaoFinal);
        e.PageControl4->SetActivePage(e.tsDadosGerais);
        e.PageControl4->SetActivePage(e.TabSheet10);
        EXPECT_EQ(e.PageControl7->ActivePage(), e.tsPontoControle1) << "showing the control points selects the first";
        EXPECT_TRUE(e.dbseTamanhoCracha->Enabled()) << "badge is the default method";
        ui::Dispatch::Act(*e.DBRadioGroup1, [&] { e.DBRadioGroup1->SelectItem(1); });
        EXPECT_FALSE(e.dbseTamanhoCracha->Enabled());
        ui::Dispatch::Act(*e.DBRadioGroup1, [&] { e.DBRadioGroup1->SelectItem(0); });
        EXPECT_TRUE(e.dbseTamanhoCracha->Enabled());
        ui::Dispatch::Type(*e.dbseTamanhoCracha, "12");
        EXPECT_EQ(e.MainTable->FieldByName("TAMANHO_CRACHA_IDENTIFICACAO").AsInteger(), 12) << "written as it changes";
        EXPECT_TRUE(e.dbseTamanhoCracha->Focused());

        ui::Dispatch::Click(*e.DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1);
        EXPECT_FALSE(e.dbeToleranciaMes->ReadOnly());
        ui::Dispatch::Click(*e.DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1);
        EXPECT_TRUE(e.dbeToleranciaMes->ReadOnly());

        EXPECT_FALSE(e.DBChckConfirmarGeneroClasFinal->Enabled());
        ui::Dispatch::Click(*e.DBChckInformaGeneroPonto1);
        EXPECT_TRUE(e.DBChckConfirmarGeneroClasFinal->Enabled());

        MostraPagina(e.tsClassificacaoFinal);
        struct Modo {
            int item;
            bool localVisivel;
        };
        for (Modo m : {Modo{1, false}, Modo{0, true}, Modo{2, false}}) {
            ui::Dispatch::Act(*e.rdgModoClassificacaoFinal, [&] { e.rdgModoClassificacaoFinal->SelectItem(m.item); });
            EXPECT_EQ(e.rdgLocalImpEtqRastreabilidade->Visible(), m.localVisivel) << m.item;
            EXPECT_EQ(e.dbchkExibirCarcacaForaSequencia->Enabled(), m.localVisivel) << m.item;
        }
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, UncheckingSimultaneousLabelsClearsThePrinterCuts) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET UTILIZA_ETIQUETAS_SIMULTANEAS = 1, IMPRIMIR_P1_TRASEIRO = 1, "
        "IMPRIMIR_P1_PONTA_AGULHA = 1, IMPRIMIR_P2_DIANTEIRO = 1 WHERE CODIGO_EMPRESA = 1");
    const char* cortes[] = {"IMPRIMIR_P1_TRASEIRO", "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA",
                            "IMPRIMIR_P2_TRASEIRO", "IMPRIMIR_P2_DIANTEIRO", "IMPRIMIR_P2_PONTA_AGULHA"};
    Altera(1, [&](Editor& e) {
        EXPECT_TRUE(e.dbchkImprimirP1Traseiro->Enabled()) << "locked tab, but the option is on";
        EXPECT_TRUE(e.dbchkImprimirP1Traseiro->Checked());
        MostraPagina(e.tsClassificacaoFinal);
        ui::Dispatch::Click(*e.chkEtqSimultaneas);
        for (const char* c : cortes) EXPECT_EQ(e.MainTable->FieldByName(c).AsInteger(), 0) << c;
        for (ui::DBCheckBox* c : {e.dbchkImprimirP1Traseiro, e.dbchkImprimirP2PontaAgulha}) {
            EXPECT_FALSE(c->Enabled());
            EXPECT_FALSE(c->Checked());
        }
        ui::Dispatch::Click(*e.B_Grava);
    });
    for (const char* c : cortes) EXPECT_EQ(Coluna(1, c).AsInteger(), 0) << c;
    EXPECT_EQ(Coluna(1, "UTILIZA_ETIQUETAS_SIMULTANEAS").AsInteger(), 0);
}

TEST_F(AbaAbateTest, AutomatedClassificationVersionTwoNeedsAKnownApiAndQuality) {
    Novo([&](Editor& e) {
        MostraPagina(e.tsClassificacaoFinal);
        EXPECT_TRUE(e.edtAPIIntegracaoClassificacaoAutomatica->ReadOnly());
        EXPECT_FALSE(e.btnQualidadePadraoCarcaca->Enabled());
        ui::Dispatch::Act(*e.cxDBRadioGroup5, [&] { e.cxDBRadioGroup5->SelectItem(2); });
        EXPECT_EQ(e.MainTable->FieldByName("UTILIZA_CLASS_AUTO_CARCACA").AsInteger(), 2) << "written at once";
        EXPECT_FALSE(e.edtAPIIntegracaoClassificacaoAutomatica->ReadOnly());

        // Unknown codes are refused and emptied; the focus stays on the edit.
        struct Caso {
            ui::DBEdit* edit;
            const char* coluna;
            const char* mensagem;
        };
        const Caso casos[] = {
            {e.edtAPIIntegracaoClassificacaoAutomatica, "ID_API_CLASS_AUTO_CARCACA",
             "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!"},
            {e.edtQualidadePadraoCarcaca, "ID_QUALIDADE_CARCACA_IA",
             "Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!"},
        };
        for (const Caso& c : casos) {
            ui::Dispatch::Type(*c.edit, "999");
            pessoa.ExpectMessage(c.mensagem);
            ui::Dispatch::Key(e, ui::VK_TAB);
            EXPECT_TRUE(c.edit->Focused()) << c.coluna;
            EXPECT_TRUE(e.MainTable->FieldByName(c.coluna).IsNull()) << c.coluna;
        }
        NaPesquisa("900");
        ui::Dispatch::Click(*e.btnAPIIntegracaoClassificacaoAutomatica);
        EXPECT_EQ(e.MainTable->FieldByName("DESC_API_CLASS_AUTO_CARCACA").AsString(), "Tipificador de carcaças");
        ui::Dispatch::Type(*e.edtQualidadePadraoCarcaca, "900");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_EQ(e.MainTable->FieldByName("DESCR_QUAL_PADRAO_CARCACA").AsString(), "Carcaça especial");

        // Leaving version 2.0 drops the API and the quality.
        ui::Dispatch::Act(*e.cxDBRadioGroup5, [&] { e.cxDBRadioGroup5->SelectItem(0); });
        for (const char* c : {"ID_API_CLASS_AUTO_CARCACA", "DESC_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA",
                              "DESCR_QUAL_PADRAO_CARCACA"})
            EXPECT_TRUE(e.MainTable->FieldByName(c).IsNull()) << c;
        EXPECT_TRUE(e.edtQualidadePadraoCarcaca->ReadOnly());
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, DisqualificationReasonMustBeActive) {
    Sql("INSERT INTO ORVEX_PEC.MOTIVO_DESCLASSIFICACAO (SIGLA, DESCRICAO, ATIVO) VALUES ('NUL', 'Sem situação', NULL)");
    Novo([&](Editor& e) {
        MostraPagina(e.tsPontoControle1);
        ui::Dispatch::Type(*e.DBEdit34, "ANT");
        pessoa.ExpectMessage("Motivo Desclassificação não encontrado, ou não esta ativo!");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_TRUE(e.DBEdit34->Focused());
        EXPECT_TRUE(e.MainTable->FieldByName("MOTIVO_DESCLASSIFICA_CANALETA").IsNull());

        ui::Dispatch::Type(*e.DBEdit34, "NUL");
        ui::Dispatch::Key(e, ui::VK_TAB);
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_MOTIVO_DESCLASSIFICA").AsString(), "Sem situação")
            << "a Null ATIVO counts as active";

        NaPesquisa("HEM");
        ui::Dispatch::Click(*e.btnMotivoDesclassificacao);
        EXPECT_TRUE(oferecidos.count("NUL"));
        EXPECT_FALSE(oferecidos.count("ANT"));
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_MOTIVO_DESCLASSIFICA").AsString(), "Hematoma extenso");
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, LabelLayoutSearchesOfferTheCompanysLayouts) {
    Sql("INSERT INTO ORVEX_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, CODIGO_EMPRESA) "
        "VALUES (31, 'Etiqueta antiga Araguaína', 0, 2)");
    Novo([&](Editor& e) {
        e.MainTable->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        MostraPagina(e.tsClassificacaoFinal);
        NaPesquisa("");
        ui::Dispatch::Click(*e.b_Layout);
        EXPECT_EQ(oferecidos, (std::set<std::string>{"30"})) << "classification: active ones only";
        MostraPagina(e.tsPontoControle1);
        NaPesquisa("31");
        ui::Dispatch::Click(*e.btnEtqIdRastreabilidade);
        EXPECT_EQ(oferecidos, (std::set<std::string>{"30", "31"})) << "identification: inactive ones too";
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_LAYOUT_ID").AsString(), "Etiqueta antiga Araguaína");
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, StockMovementDescriptionsMatchTheirOperation) {
    struct Caso {
        const char* edit;
        const char* codigo;
        const char* exibe;
        const char* descricao;
    };
    const Caso casos[] = {
        {"edtTipoMovimentacao", "1", "DESCRICAO_TIPO_MOVIMENTACAO", "Entrada de abate"},
        {"edtTipoMovimentacao", "2", "DESCRICAO_TIPO_MOVIMENTACAO", ""},  // an exit type
        {"edtTipoMovimentacaoSaida", "2", "DESCRICAO_TIPO_MOV_SAIDA", "Saída de abate"},
        {"dbedtMovSaidaDevolucao", "3", "DESC_MOV_DEV_SAIDA", ""},
        {"edtTipoMovimentacaoEntrada", "99", "DESCRICAO_TIPO_MOV_ENTRADA", ""},
        {"DBEntClass", "3", "DESC_MOV_CL_ENT", "Entrada por classificação"},
        {"DBSaiClass", "4", "DESC_MOV_CL_SAI", "Saída por classificação"},
    };
    Novo([&](Editor& e) {
        MostraPagina(e.tsEstoque);
        for (const Caso& c : casos) {
            auto* edit = dynamic_cast<ui::DBEdit*>(e.FindComponent(c.edit));
            ASSERT_NE(edit, nullptr) << c.edit;
            e.MainTable->FieldByName(c.exibe).SetAsString("antiga");
            ui::Dispatch::Type(*edit, c.codigo);
            ui::Dispatch::Key(e, ui::VK_TAB);
            EXPECT_EQ(e.MainTable->FieldByName(c.exibe).AsString(), c.descricao) << c.edit << " " << c.codigo;
        }
        SaiSemGravar(e);
    });
}

TEST_F(AbaAbateTest, EuropeanUnionQualificationCannotBeWithdrawn) {
    Novo([&](Editor& e) {
        EXPECT_TRUE(e.dbchkHabilitadoUE->Enabled());
        SaiSemGravar(e);
    });
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET HABILITADO_UE = 1 WHERE CODIGO_EMPRESA = 2");
    Lista().B_LocalizaClick(Lista().B_Localiza);
    Altera(2, [&](Editor& e) {
        EXPECT_TRUE(e.dbchkHabilitadoUE->Checked());
        EXPECT_FALSE(e.dbchkHabilitadoUE->Enabled());
        SaiSemGravar(e);
    });
}

}  // namespace
