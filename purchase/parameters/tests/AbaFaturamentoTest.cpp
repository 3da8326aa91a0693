// The billing tab of the parameters editor on the demo companies' rows: lookups and their
// checks, the Funrural composition, the funds, the child grids that write at once, the
// locking by mode and the freight-value permission.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridView.h"
#include "purchase/parameters/tests/AmbienteParametros.h"

namespace {

class AbaFaturamentoTest : public AmbienteParametros {
protected:
    void SetUp() override {
        AmbienteParametros::SetUp();
        // Tax type 3 exists and is an entry type, and still may not be used.
        Sql("DELETE FROM ORVEX_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = 3");
        Sql("INSERT INTO ORVEX_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, SAIDA, ENTRADA) "
            "VALUES (3, 'COFINS', 1, 1)");
    }
    void TearDown() override {
        if (editor) {
            if (editor->MainTable && (editor->MainTable->State() == db::DataSetState::Edit ||
                                      editor->MainTable->State() == db::DataSetState::Insert))
                editor->MainTable->Cancel();
            editor->Free();
            editor = nullptr;
        }
        AmbienteParametros::TearDown();
    }

    // The editor over the company's stored row (alter mode), shown as the list shows it.
    TF_ParametrosCompraGadoDetalhe& Editor(int empresa) {
        VaiParaEmpresa(empresa);
        return Mostra([this] { MainTable().Edit(); });
    }
    // The editor over a new row (insert mode).
    TF_ParametrosCompraGadoDetalhe& EditorNovo() {
        return Mostra([this] { MainTable().Insert(); });
    }
    TF_ParametrosCompraGadoDetalhe& Mostra(const std::function<void()>& estado) {
        editor = ui::Create<TF_ParametrosCompraGadoDetalhe>(&Lista());
        F_ParametrosCompraGadoDetalhe = editor;
        editor->MainTable = &MainTable();
        estado();
        editor->Show();
        return *editor;
    }

    db::Field& Campo(const std::string& nome) { return MainTable().FieldByName(nome); }

    // Shows every page the control sits on, up to the window.
    static void MostraAba(ui::Control& c) {
        for (ui::WinControl* p = c.Parent(); p; p = p->Parent())
            if (auto* ts = dynamic_cast<ui::TabSheet*>(p)) ts->GetPageControl()->SetActivePage(ts);
    }
    // Replaces the text of an edit box as typed and leaves it for another control.
    void Digita(ui::WinControl& edit, const std::string& texto, ui::WinControl& depois) {
        MostraAba(edit);
        MostraAba(depois);
        ui::Dispatch::Focus(edit);
        if (auto* e = dynamic_cast<ui::CustomEdit*>(&edit)) e->SelectAll();
        if (texto.empty())
            ui::Dispatch::Key(*edit.ParentForm(), ui::VK_DELETE);
        else
            ui::Dispatch::Type(edit, texto);
        ui::Dispatch::Focus(depois);
    }
    void Clica(ui::Control& c) {
        MostraAba(c);
        ui::Dispatch::Click(c);
    }

    // The person picks the row whose first column is codigo in the next lookup dialog;
    // oferecidos gets the first column of every row offered.
    void Escolhe(const core::Variant& codigo, std::vector<std::string>* oferecidos = nullptr) {
        pessoa.OnModal("F_PesquisaGlobal5", [codigo, oferecidos](ui::Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal5&>(f);
            db::Query& q = *d.Query;
            if (oferecidos)
                for (q.First(); !q.Eof(); q.Next()) oferecidos->push_back(q.Fields(0).AsString());
            ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), codigo)) << codigo.AsString() << " not offered";
            ui::Dispatch::Click(*d.B_OK);
        });
    }

    // The fixture's own entry categories are below 100; other areas' demo categories are no concern here.
    static std::vector<std::string> DoFixture(std::vector<std::string> codigos) {
        std::erase_if(codigos, [](const std::string& c) { return std::stod(c) >= 100; });
        return codigos;
    }

    core::Variant Conta(const std::string& sql) { return Valor("SELECT COUNT(*) FROM " + sql); }

    TF_ParametrosCompraGadoDetalhe* editor = nullptr;
};

// ---- tax types

struct CasoTipoImposto {
    const char* caso;
    ui::DBEdit* AbaFaturamento::*edit;
    const char* coluna;
    const char* descricao;
    const char* digitado;
    const char* mensagem;  // empty: accepted
    bool codigoMantido;
    const char* descricaoFinal;
};

TEST_F(AbaFaturamentoTest, TaxTypeExitChecksRegistrationEntryAndReservedCodes) {
    const CasoTipoImposto casos[] = {
        {"reserved code", &AbaFaturamento::edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", "3",
         "Tipo Imposto inválido !", false, ""},
        {"unknown code", &AbaFaturamento::edtTipoImpostoGilrat, "TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_GILRAT", "99",
         "Tipo Imposto GILRAT não cadastrado !", true, ""},
        {"exit type", &AbaFaturamento::edtTipoImpostoSENAR, "TIPO_IMPOSTO_SENAR", "DESC_TIPO_IMPOSTO_SENAR", "18",
         "Tipo Imposto SENAR não é do tipo entrada !", true, ""},
        {"Fundepec reserved", &AbaFaturamento::edtTipoImpostoFundepec, "TIPO_IMPOSTO_FUNDEPEC",
         "DESCRICAO_IMPOSTO_FUNDEPEC", "3", "Tipo Imposto inválido!", false, ""},
        {"Fundesa keeps a reserved code", &AbaFaturamento::DBEditFundesaTipoImposto, "FUNDESA_CODIGO_TIPO_IMPOSTO",
         "FUNDESA_DESCRICAO_TP_IMPOSTO", "3", "Tipo Imposto inválido!", true, ""},
        {"accepted", &AbaFaturamento::edtTipoImpostoPrevidencia, "TIPO_IMPOSTO_CONTRIBUICAO_PREV",
         "DESC_IMPOSTO_CONTRIBUICAO_PREV", "12", "", true, "Contribuição previdenciária"},
        {"cleared", &AbaFaturamento::dbtTipoImpostoFunrural, "TIPO_IMPOSTO_FUNRURAL", "DESCRICAO_IMPOSTO_FUNRURAL", "",
         "", false, ""},
    };
    auto& f = Editor(1);
    if (!f.DBCheckBoxFundesaCalcular->Checked()) Clica(*f.DBCheckBoxFundesaCalcular);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ui::DBEdit* edit = f.*(c.edit);
        Campo(c.descricao).SetAsString("antiga");
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        Digita(*edit, c.digitado, *f.DBEdit3);
        pessoa.Verify();
        EXPECT_EQ(Campo(c.coluna).IsNull(), !(c.codigoMantido && *c.digitado));
        if (c.codigoMantido && *c.digitado) {
            EXPECT_EQ(Campo(c.coluna).AsString(), c.digitado);
        }
        if (*c.mensagem) {
            EXPECT_EQ(f.ActiveControl(), edit) << "the focus stays in the refused edit";
            if (c.codigoMantido) {
                EXPECT_EQ(Campo(c.descricao).AsString(), "");
            }
            Digita(*edit, "", *f.DBEdit3);
        } else {
            EXPECT_EQ(Campo(c.descricao).AsString(), c.descricaoFinal);
        }
    }
}

// ---- Funrural composition

TEST_F(AbaFaturamentoTest, CompositionTotalsSumTheComponentsLikeTheTypedRate) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PgCFunrural->SetActivePage(f.tsComposicaoAliquota);
    Digita(*f.edtFUNRURAL_PF_GILRAL, "1,2", *f.edtFUNRURAL_PF_CONTRIBUICAO);
    Digita(*f.edtFUNRURAL_PF_CONTRIBUICAO, "0,1", *f.edtFUNRURAL_PF_SENAR);
    Digita(*f.edtFUNRURAL_PF_SENAR, "0,2", *f.edtFUNRURAL_PJ_GILRAL);
    EXPECT_DOUBLE_EQ(Campo("FUNRURAL_PF_TOTAL").AsFloat(), 1.5);

    // 2.0 + 0.1 + 0.2 must equal the typed 2.3 exactly: the list compares the doubles.
    Digita(*f.edtFUNRURAL_PF_GILRAL, "2", *f.edtFUNRURAL_PF_CONTRIBUICAO);
    ui::Dispatch::Focus(*f.edtFUNRURAL_PF_SENAR);
    EXPECT_EQ(Campo("FUNRURAL_PF_TOTAL").AsFloat(), 2.3);

    // Legal persons: an empty component counts as 0.
    Campo("FUNRURAL_PJ_SENAR").Clear();
    Digita(*f.edtFUNRURAL_PJ_GILRAL, "0,5", *f.edtFUNRURAL_PJ_CONTRIBUICAO);
    Digita(*f.edtFUNRURAL_PJ_CONTRIBUICAO, "1", *f.edtFUNRURAL_PF_GILRAL);
    EXPECT_DOUBLE_EQ(Campo("FUNRURAL_PJ_TOTAL").AsFloat(), 1.5);
    EXPECT_DOUBLE_EQ(Campo("FUNRURAL_PF_TOTAL").AsFloat(), 2.3);
}

// ---- Fundepec and Fundeinfra

TEST_F(AbaFaturamentoTest, FundepecFillsOnlyEmptyDefaultsAndBlocksFundeinfra) {
    auto& f = Editor(2);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFundepec);
    Campo("DESCONTAR_FUNDEPEC").SetAsInteger(0);
    Campo("DESCRICAO_CAMPO_FUNDEPEC").Clear();
    Campo("ALIQUOTA_FUNDEPEC").Clear();
    Clica(*f.chkDescontarFundepec);
    EXPECT_EQ(Campo("DESCRICAO_CAMPO_FUNDEPEC").AsString(), "Desc. Fundepec");
    EXPECT_DOUBLE_EQ(Campo("ALIQUOTA_FUNDEPEC").AsFloat(), 0.25);

    Clica(*f.chkDescontarFundepec);  // off
    Campo("DESCRICAO_CAMPO_FUNDEPEC").SetAsString("Fundo pecuário");
    Campo("ALIQUOTA_FUNDEPEC").SetAsFloat(0.3);
    Clica(*f.chkDescontarFundepec);  // on again
    EXPECT_EQ(Campo("DESCRICAO_CAMPO_FUNDEPEC").AsString(), "Fundo pecuário");
    EXPECT_DOUBLE_EQ(Campo("ALIQUOTA_FUNDEPEC").AsFloat(), 0.3);

    f.PageControl3->SetActivePage(f.tsFundeinfra);
    pessoa.ExpectMessage("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra.");
    Clica(*f.ckbDescontarFundeinfra);
    pessoa.Verify();
    EXPECT_FALSE(f.ckbDescontarFundeinfra->Checked());
    ui::Dispatch::Focus(*f.edtDescricaoCampoFundeinfra);
    EXPECT_NE(Campo("DESCONTAR_FUNDEINFRA").AsInteger(), 1);

    f.PageControl3->SetActivePage(f.tsFundepec);
    Clica(*f.chkDescontarFundepec);  // off
    f.PageControl3->SetActivePage(f.tsFundeinfra);
    Campo("DESCRICAO_CAMPO_FUNDEINFRA").Clear();
    Clica(*f.ckbDescontarFundeinfra);
    EXPECT_TRUE(f.ckbDescontarFundeinfra->Checked());
    EXPECT_EQ(Campo("DESCRICAO_CAMPO_FUNDEINFRA").AsString(), "Desc. Fundeinfra");
    EXPECT_TRUE(Campo("ALIQUOTA_FUNDEINFRA").IsNull()) << "the Fundeinfra rate has no default";
}

TEST_F(AbaFaturamentoTest, FundeinfraExemptionsOfferWhatTheCompanyLacksAndWriteAtOnce) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFundeinfra);
    ASSERT_EQ(f.Q_Fundeinfra_Categoria->RecordCount(), 1);
    std::vector<std::string> oferecidas;
    Escolhe(14, &oferecidas);
    Clica(*f.btnInsertCategoriaEntrada);
    pessoa.Verify();
    EXPECT_EQ(DoFixture(oferecidas), (std::vector<std::string>{"10", "11", "14"}))
        << "13 is exempt already; 12 prints no devolution";
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE CODIGO_EMPRESA = 1 AND CATEGORIA_ENTRADA_ISENTA = 14 "
                    "AND ID_PARAMETROS_FUNDEINFRA >= 100")
                  .AsInteger(),
              1);
    EXPECT_EQ(f.Q_Fundeinfra_Categoria->RecordCount(), 2);
    EXPECT_TRUE(f.Q_Fundeinfra_Categoria->Locate("Código", core::Variant(14)));
    EXPECT_EQ(f.Q_Fundeinfra_Categoria->FieldByName("Descrição").AsString(), "Devolução simbólica de gado");

    // Deleting asks first; the last row gone disables the delete button.
    f.pgcFundeinfra->SetActivePage(f.tsFundeinfraFornecedor);
    ASSERT_TRUE(f.btnDeleteFornecedor->Enabled());
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrNo);
    Clica(*f.btnDeleteFornecedor);
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE CODIGO_FORNECEDOR_ISENTO = 101").AsInteger(), 1);
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    Clica(*f.btnDeleteFornecedor);
    pessoa.Verify();
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE CODIGO_FORNECEDOR_ISENTO = 101").AsInteger(), 0);
    EXPECT_FALSE(f.btnDeleteFornecedor->Enabled());
}

TEST_F(AbaFaturamentoTest, AnExemptCategoryOfAnotherCompanyIsStillOffered) {
    auto& f = Editor(2);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFundeinfra);
    std::vector<std::string> oferecidas;
    Escolhe(13, &oferecidas);
    Clica(*f.btnInsertCategoriaEntrada);
    pessoa.Verify();
    oferecidas = DoFixture(oferecidas);
    std::sort(oferecidas.begin(), oferecidas.end());
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"10", "11", "13", "14"}));
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDEINFRA WHERE CODIGO_EMPRESA = 2").AsInteger(), 1);
}

// ---- Fundesa and TFSA

TEST_F(AbaFaturamentoTest, FundesaIndexSetsCaptionQuotationAndValuePerHead) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFundesa);
    if (!f.DBCheckBoxFundesaCalcular->Checked()) Clica(*f.DBCheckBoxFundesaCalcular);

    struct Caso {
        const char* indice;
        const char* legenda;
        const char* descricao;
    } casos[] = {{"2", "Valor US$", "Dólar americano5,25"}, {"3", "Valor Índice", "UPF-RS24,1728"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        Digita(*f.DBEditFundesaIndice, c.indice, *f.DBEditFundesaTipoImposto);
        EXPECT_EQ(f.cxGridFundesaDBTableView1VALOR_INDICE->Caption(), c.legenda);
        EXPECT_EQ(Campo("FUNDESA_DESCRICAO_INDICE_GRID").AsString(), c.legenda);
        EXPECT_EQ(Campo("FUNDESA_DESCRICAO_INDICE").AsString(), c.descricao);
    }
    // An index of 0 changes nothing.
    Digita(*f.DBEditFundesaIndice, "0", *f.DBEditFundesaTipoImposto);
    EXPECT_EQ(f.cxGridFundesaDBTableView1VALOR_INDICE->Caption(), "Valor Índice");
    EXPECT_EQ(Campo("FUNDESA_DESCRICAO_INDICE").AsString(), "UPF-RS24,1728");

    Digita(*f.DBEditFundesaIndice, "2", *f.DBEditFundesaTipoImposto);
    ASSERT_TRUE(f.Q_Fundesa->Locate("ID_GRUPO_ESPECIE", core::Variant(1)));
    f.Q_Fundesa->Edit();
    f.Q_Fundesa->FieldByName("VALOR_INDICE").SetAsFloat(1.00005);
    f.Q_Fundesa->Post();
    EXPECT_DOUBLE_EQ(f.Q_Fundesa->FieldByName("VALOR_CABECA").AsFloat(), 5.2503);
    EXPECT_DOUBLE_EQ(
        Valor("SELECT VALOR_INDICE FROM ORVEX_PEC.PARAMETROS_FUNDESA WHERE ID_PARAMETROS_FUNDESA = 1").AsFloat(),
        1.00005)
        << "the grid writes its row at once";
}

// A child row needs its company row stored: the add saves the new row first, and a row the
// list refuses stops the add.
TEST_F(AbaFaturamentoTest, AddingAFundesaGroupToANewRowStoresTheRowFirst) {
    Sql("INSERT INTO ORVEX_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico Serra Dourada - Goiás')");
    auto& f = EditorNovo();
    Campo("CODIGO_EMPRESA").SetAsInteger(3);
    Campo("RAZAO_SOCIAL").SetAsString("Frigorífico Serra Dourada - Goiás");
    Clica(*f.DBCheckBoxFundesaCalcular);
    ASSERT_TRUE(f.bfundesaGrupoEspecie->Enabled());

    pessoa.ExpectMessageContaining("O Percetual do Funrural Pessoa Física esta diferente");
    Clica(*f.bfundesaGrupoEspecie);
    pessoa.Verify();
    EXPECT_EQ(f.Q_Fundesa->State(), db::DataSetState::Browse);
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 3").AsInteger(), 0);

    Campo("FUNRURAL_PESSOA_FISICA").SetAsFloat(0);
    std::vector<std::string> oferecidos;
    Escolhe(2, &oferecidos);
    Clica(*f.bfundesaGrupoEspecie);
    pessoa.Verify();
    EXPECT_EQ(oferecidos.size(), 3u);
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = 3").AsInteger(), 1);
    EXPECT_EQ(MainTable().State(), db::DataSetState::Edit) << "the row goes back to editing";
    ASSERT_EQ(f.Q_Fundesa->State(), db::DataSetState::Insert);
    EXPECT_EQ(f.Q_Fundesa->FieldByName("CODIGO_EMPRESA").AsInteger(), 3);
    f.Q_Fundesa->FieldByName("VALOR_INDICE").SetAsFloat(1);
    f.Q_Fundesa->Post();
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDESA WHERE CODIGO_EMPRESA = 3 AND ID_GRUPO_ESPECIE = 2").AsInteger(), 1);
    EXPECT_EQ(f.Q_Fundesa->RecordCount(), 1);
}

TEST_F(AbaFaturamentoTest, FundesaOffersOnlyGroupsNotConfiguredAndUncheckingDisablesTheGroup) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFundesa);
    if (!f.DBCheckBoxFundesaCalcular->Checked()) Clica(*f.DBCheckBoxFundesaCalcular);
    std::vector<std::string> oferecidos;
    Escolhe(3, &oferecidos);
    Clica(*f.bfundesaGrupoEspecie);
    pessoa.Verify();
    EXPECT_EQ(oferecidos, std::vector<std::string>{"3"});
    ASSERT_EQ(f.Q_Fundesa->State(), db::DataSetState::Insert);
    EXPECT_EQ(f.Q_Fundesa->FieldByName("DESCRICAO_GRUPO_ESPECIE").AsString(), "Ovinos");
    f.Q_Fundesa->FieldByName("VALOR_INDICE").SetAsFloat(0.4);
    f.Q_Fundesa->Post();
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDESA WHERE CODIGO_EMPRESA = 1 AND ID_GRUPO_ESPECIE = 3").AsInteger(), 1);

    Clica(*f.DBCheckBoxFundesaCalcular);
    EXPECT_FALSE(f.cxGridFundesa->Enabled());
    EXPECT_FALSE(f.bfundesaGrupoEspecie->Enabled());
    EXPECT_EQ(f.DBEditFundesaIndice->GetColor(), ui::clMenu);
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_FUNDESA WHERE CODIGO_EMPRESA = 1").AsInteger(), 3) << "rows are kept";
}

TEST_F(AbaFaturamentoTest, TfsaRowsStartPerAnimalAndOneSpeciesHasOneRate) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsTFSA);
    if (!f.DBCheckBoxUtilizaTFSA->Checked()) Clica(*f.DBCheckBoxUtilizaTFSA);
    Clica(*f.b_Adiciona);
    ASSERT_EQ(f.Q_TFSA->State(), db::DataSetState::Insert);
    EXPECT_EQ(f.Q_TFSA->FieldByName("TIPO").AsString(), "A");
    EXPECT_EQ(f.Q_TFSA->FieldByName("CODIGO_EMPRESA").AsInteger(), 1);

    Escolhe(1);  // Boi has a rate already
    f.cxGridTFSADBTableView1Column1PropertiesButtonClick(nullptr);
    EXPECT_EQ(f.Q_TFSA->FieldByName("Descrição Espécie").AsString(), "Boi");
    f.Q_TFSA->FieldByName("ALIQUOTA").SetAsFloat(0.3);
    pessoa.ExpectMessage("Somente é permitido um parametro para cada Espécie de Gado!");
    ui::Dispatch::Run(&f, [&] { f.Q_TFSA->Post(); });
    pessoa.Verify();
    EXPECT_EQ(f.Q_TFSA->State(), db::DataSetState::Insert);

    Escolhe(3);
    f.cxGridTFSADBTableView1Column1PropertiesButtonClick(nullptr);
    f.Q_TFSA->Post();
    EXPECT_EQ(
        Conta("ORVEX_PEC.PARAMETROS_TFSA WHERE CODIGO_EMPRESA = 1 AND ID_ESPECIE_GADO = 3 AND TIPO = 'A'").AsInteger(),
        1);

    // Editing a stored row keeps its own species.
    ASSERT_TRUE(f.Q_TFSA->Locate("ID_ESPECIE_GADO", core::Variant(2)));
    f.Q_TFSA->Edit();
    f.Q_TFSA->FieldByName("ALIQUOTA").SetAsFloat(0.02);
    f.Q_TFSA->Post();
    EXPECT_DOUBLE_EQ(Valor("SELECT ALIQUOTA FROM ORVEX_PEC.PARAMETROS_TFSA WHERE ID_PARAMETROS_TFSA = 2").AsFloat(),
                     0.02);
}

TEST_F(AbaFaturamentoTest, TfsaOccurrenceMustDeductFromTheSettlement) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsTFSA);
    if (!f.DBCheckBoxUtilizaTFSA->Checked()) Clica(*f.DBCheckBoxUtilizaTFSA);
    pessoa.ExpectMessage("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique");
    Digita(*f.DBEditOcorrencia, "3", *f.DBEditMoeda);
    pessoa.Verify();
    EXPECT_TRUE(Campo("TFSA_CODIGO_OCORRENCIA").IsNull());
    EXPECT_TRUE(Campo("Descrição Ocorrência").IsNull());
    EXPECT_EQ(f.ActiveControl(), f.DBEditOcorrencia);

    Digita(*f.DBEditOcorrencia, "2", *f.DBEditMoeda);
    EXPECT_EQ(Campo("Descrição Ocorrência").AsString(), "Devolução de animais");
}

// ---- operation natures and categories

TEST_F(AbaFaturamentoTest, OtherOperationRowsAreRefusedByTheirChecks) {
    struct Caso {
        const char* caso;
        int categoria;
        int dentro;
        int fora;  // 0: left empty
        const char* mensagem;
    } casos[] = {
        {"incomplete row", 14, 1101, 0, ""},
        {"category already in the grid", 15, 1101, 2101, "Esta Categoria Entrada ja está parametrizada!"},
        {"the A Prazo category", 10, 1101, 2101,
         "Categoria já cadastrada Para Faturamento Entrada - A Prazo. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. "},
        {"the devolution category", 13, 1101, 2101,
         "Categoria já cadastrada Para Devolução - NF Entrada. \rNa Aba Faturamento -  Natureza da Operação / "
         "Categoria - Devolução - Grupo Categoria - NF Entrada. "},
        {"unknown nature", 14, 9999, 2101, "CFOP Dentro do Estado Não Cadastrada! Por Favor Verifique"},
    };
    auto& f = Editor(1);
    ASSERT_EQ(Campo("CATEGORIA_A_PRAZO").AsInteger(), 10);
    ASSERT_EQ(Campo("CATEGORIA_DEVOLUCAO_ENTRADA").AsInteger(), 13);
    db::Query& q = *f.Q_Paramentros_Natureza_Operacao;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        q.Insert();
        q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(c.categoria);
        q.FieldByName("NATUREZA_DENTRO_ESTADO").SetAsInteger(c.dentro);
        if (c.fora) q.FieldByName("NATUREZA_FORA_ESTADO").SetAsInteger(c.fora);
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        EXPECT_FALSE(ui::Dispatch::Run(&f, [&] { q.Post(); }));
        pessoa.Verify();
        EXPECT_EQ(q.State(), db::DataSetState::Insert);
        q.Cancel();
    }
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA < 100").AsInteger(), 1);

    // Editing the stored row without changing its category is no duplicate.
    ASSERT_TRUE(q.Locate("SEQUENCIAL_CATEGORIA_ENTRADA", core::Variant(15)));
    q.Edit();
    q.FieldByName("GERA_FINANCEIRO").SetAsInteger(0);
    q.Post();
    EXPECT_EQ(
        Valor("SELECT GERA_FINANCEIRO FROM ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE ID_PARAMETROS_NAT_OPERACAO = 1")
            .AsInteger(),
        0);
    // A complete new row is stored at once with its key from the sequence.
    q.Insert();
    q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(14);
    q.FieldByName("NATUREZA_DENTRO_ESTADO").SetAsInteger(1101);
    q.FieldByName("NATUREZA_FORA_ESTADO").SetAsInteger(2101);
    q.Post();
    EXPECT_EQ(
        Conta("ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_CATEGORIA_ENTRADA = 14 "
              "AND GERA_FINANCEIRO = 0 AND ID_PARAMETROS_NAT_OPERACAO >= 100")
            .AsInteger(),
        1);
    // The pending row of a closing editor can be dropped instead of stored.
    q.Insert();
    q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(12);
    f.DescartaNaturezaOperacao();
    EXPECT_EQ(q.State(), db::DataSetState::Browse);
    EXPECT_EQ(Conta("ORVEX_PEC.PARAMETROS_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA < 100").AsInteger(), 2);
}

TEST_F(AbaFaturamentoTest, ComplementCategoryMustBeAnActiveComplementCategory) {
    auto& f = EditorNovo();
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsNaturezaOperacaoCategoria);
    f.pgcFaturamentoEntrada->SetActivePage(f.tsFatEntradaComplemento);
    pessoa.ExpectMessage(
        "Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! ");
    Digita(*f.DBEdit2, "10", *f.chkNomenclaturaPadrao);
    pessoa.Verify();
    EXPECT_TRUE(Campo("CATEGORIA_COMPLEMENTO").IsNull());
    EXPECT_EQ(f.ActiveControl(), f.DBEdit2);
    Digita(*f.DBEdit2, "12", *f.chkNomenclaturaPadrao);
    EXPECT_EQ(Campo("DESCRICAO_CATEGORIA_COMPL").AsString(), "Complemento de compra de gado");

    // The standard item follows its check box.
    const bool marcado = f.chkNomenclaturaPadrao->Checked();
    Clica(*f.chkNomenclaturaPadrao);
    EXPECT_EQ(f.edtCodigoItemNfeComplemento->Enabled(), !marcado);
    EXPECT_EQ(f.edtDescricaoItemNfeComplemento->GetColor(), marcado ? ui::clBtnFace : ui::clWhite);
}

// ---- billing header, payable titles, dead animals

TEST_F(AbaFaturamentoTest, UnitOfMeasureDecidesWhetherItemsGroupByUnitValue) {
    struct Caso {
        const char* unidade;
        bool agrupa;
        const char* descricao;
    } casos[] = {{"kg", true, ""}, {"CB", false, "Cabeça"}, {"CX", false, ""}};
    auto& f = EditorNovo();
    f.PageControl1->SetActivePage(f.tsFaturamento);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade);
        Campo("AGRUPAR_ITENS_VALOR_UNITARIO").SetAsInteger(1);
        Digita(*f.DBEditUnidadeMedidaNotaEntrada, c.unidade, *f.edtSerie);
        EXPECT_EQ(f.chkAgruparItensValorUnitario->Enabled(), c.agrupa);
        EXPECT_EQ(Campo("AGRUPAR_ITENS_VALOR_UNITARIO").AsInteger(), c.agrupa ? 1 : 0);
        EXPECT_EQ(Campo("DESCRICAO_UNIDADE_MEDIDA").AsString(), c.descricao);
    }
}

TEST_F(AbaFaturamentoTest, UncheckingWeightDiscountAndOrderValidityZeroesTheirValues) {
    auto& f = EditorNovo();
    f.PageControl1->SetActivePage(f.tsFaturamento);
    Clica(*f.chkUtilizaDescontoPeso);
    ASSERT_TRUE(f.edtPercDescontoAcertoPreco->Enabled());
    Digita(*f.edtPercDescontoAcertoPreco, "3,5", *f.edtSerie);
    Clica(*f.chkUtilizaDescontoPeso);
    EXPECT_FALSE(f.edtPercDescontoAcertoPreco->Enabled());
    EXPECT_EQ(Campo("PERC_DESCONTO_ACERTO_PRECO").AsFloat(), 0);
    Clica(*f.chkUtilizaDescontoPeso);
    EXPECT_EQ(Campo("PERC_DESCONTO_ACERTO_PRECO").AsFloat(), 0) << "checking again leaves 0";

    Clica(*f.chkUtilizaValidadeOC);
    Digita(*f.edtDiasValidadeOC, "15", *f.edtSerie);
    Clica(*f.chkUtilizaValidadeOC);
    EXPECT_FALSE(f.edtDiasValidadeOC->Enabled());
    EXPECT_EQ(Campo("DIAS_VALIDADE_OC").AsInteger(), 0);
}

TEST_F(AbaFaturamentoTest, DevolutionOccurrenceMustBeARegisteredDebit) {
    struct Caso {
        double codigo;
        const char* mensagem;
    } casos[] = {{0, "Ocorrência Acerto não informada!"},
                 {99, "Ocorrência não cadastrada!"},
                 {3, "Ocorrência não permitida! Informe apenas ocorrências do tipo Débito"},
                 {2, ""}};
    auto& f = Editor(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        if (*c.mensagem) pessoa.ExpectMessage(c.mensagem);
        EXPECT_EQ(f.ValidarOcorrenciaAcerto(c.codigo), !*c.mensagem);
        pessoa.Verify();
    }
    ASSERT_FALSE(pessoa.Prompts().empty());
    EXPECT_EQ(pessoa.Prompts().back().caption, "Atenção");
}

TEST_F(AbaFaturamentoTest, DeadAnimalsRefuseRenderingDestinationsAndClearWhenSwitchedOff) {
    auto& f = EditorNovo();
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsAnimaisMortos);
    Clica(*f.DBChk_AnimaisMortos);
    ASSERT_TRUE(f.DBEditDestino->Enabled());

    pessoa.ExpectMessage("Destino não cadastrado ou configurado como \"Graxaria\"!");
    Digita(*f.DBEditDestino, "1", *f.DBEditQualidade);
    pessoa.Verify();
    EXPECT_TRUE(Campo("TIPIFICACAO_MORTOS").IsNull());
    EXPECT_EQ(f.ActiveControl(), f.DBEditDestino);
    Digita(*f.DBEditDestino, "2", *f.DBEditQualidade);
    EXPECT_EQ(Campo("DESCRICAO_DESTINO_MORTOS").AsString(), "Sequestro sanitário");

    pessoa.ExpectMessage("Qualidade não Cadastrada no Sistema!");
    Digita(*f.DBEditQualidade, "9", *f.edtDestinoSequestro);
    pessoa.Verify();
    EXPECT_EQ(Campo("QUALIDADE_MORTOS").AsInteger(), 9) << "an unknown quality keeps its code";
    Digita(*f.DBEditQualidade, "1", *f.edtDestinoSequestro);
    Digita(*f.edtDestinoSequestro, "3", *f.edtQualidadeSequestro);
    Digita(*f.edtQualidadeSequestro, "2", *f.DBEditDestino);

    Clica(*f.DBChk_AnimaisMortos);
    for (const char* c :
         {"TIPIFICACAO_MORTOS", "DESCRICAO_DESTINO_MORTOS", "QUALIDADE_MORTOS", "DESCRICAO_QUALIDADE_MORTOS",
          "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST", "QUALIDADE_SEQUESTRO", "DESCRICAO_QUALIDADE_SEQUEST"})
        EXPECT_TRUE(Campo(c).IsNull()) << c;
    EXPECT_FALSE(f.edtQualidadeSequestro->Enabled());
}

// ---- locking by mode, labels

TEST_F(AbaFaturamentoTest, StoredRowLocksTheBillingSettingsButNotTheFunds) {
    Sql("UPDATE ORVEX_PEC.PARAMETROS SET INFORMAR_ANIMAIS_MORTOS = 1, TIPIFICACAO_MORTOS = 2, QUALIDADE_MORTOS = 1, "
        "TIPIFICACAO_SEQUESTRO = 2, QUALIDADE_SEQUESTRO = 1 WHERE CODIGO_EMPRESA = 1");
    Lista().MainTable->Close();
    Lista().MainTable->Open();
    auto& f = Editor(1);
    EXPECT_TRUE(f.DBEdit3->ReadOnly());
    EXPECT_TRUE(f.DBEdit6->ReadOnly());
    EXPECT_TRUE(f.DBEdit37->ReadOnly());
    EXPECT_FALSE(f.chkImprimeDespesasAcessorias->Enabled());
    EXPECT_TRUE(f.edtRcmMinimo->ReadOnly()) << "bonus locked";
    EXPECT_FALSE(f.cxGrid2->Enabled());
    EXPECT_FALSE(f.SpeedButton17->Enabled());
    EXPECT_FALSE(f.edtFUNRURAL_PF_GILRAL->ReadOnly());
    EXPECT_FALSE(f.dbtTipoImpostoFunrural->ReadOnly());
    EXPECT_TRUE(f.chkDescontarFundepec->Enabled());
    EXPECT_TRUE(f.DBCheckBoxUtilizaTFSA->Enabled());
    EXPECT_FALSE(f.DBChk_AnimaisMortos->Enabled()) << "dead animals on: the group is locked";
    EXPECT_TRUE(f.DBEditDestino->ReadOnly());
    EXPECT_EQ(f.PageControl3->ActivePage(), f.tsFunrural);
    EXPECT_EQ(f.PageControl5->ActivePage(), f.tsFaturamentoEntrada);
    EXPECT_EQ(f.lblEmpenhoFunrural->Caption(), "Empenho FUNRURAL");
}

TEST_F(AbaFaturamentoTest, NewRowUnlocksEverythingAndDeadAnimalsOffLetsTheUserSwitchThemOn) {
    {
        auto& f = Editor(2);
        EXPECT_TRUE(f.DBChk_AnimaisMortos->Enabled()) << "dead animals off in alter mode";
        EXPECT_FALSE(f.DBEditDestino->Enabled());
        f.MainTable->Cancel();
        f.Free();
        editor = nullptr;
    }
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = 1");
    auto& f = EditorNovo();
    EXPECT_FALSE(f.DBEdit3->ReadOnly());
    EXPECT_FALSE(f.DBEdit6->ReadOnly());
    EXPECT_TRUE(f.cxGrid2->Enabled());
    EXPECT_TRUE(f.DBChk_AnimaisMortos->Enabled());
    EXPECT_TRUE(f.chkImprimeDespesasAcessorias->Enabled());
    EXPECT_FALSE(f.edtFUNRURAL_PF_GILRAL->ReadOnly());
    EXPECT_TRUE(f.edtFUNRURAL_PF_TOTAL->ReadOnly()) << "a total is never typed in";
    EXPECT_EQ(f.lblEmpenhoFunrural->Caption(), "C. Contábil FUNRURAL");
}

// ---- header lookups

TEST_F(AbaFaturamentoTest, FunruralAccountSearchOffersOnlyLeafAccountsUnderTheUnifiedChart) {
    struct Caso {
        int unificado;
        std::vector<std::string> oferecidos;
    } casos[] = {{0, {"21", "2101", "2103", "2201", "3101", "3102", "3103", "3301", "3302", "3303"}},
                 {1, {"2101", "2103", "2201"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unificado);
        Sql("UPDATE ORVEX.CONFIG_ORVEX SET PLANO_CONTAS_UNIFICADO = " + std::to_string(c.unificado));
        auto& f = Editor(1);
        std::vector<std::string> oferecidos;
        Escolhe(2101, &oferecidos);
        MostraAba(*f.DBEdit9);
        ui::Dispatch::Focus(*f.DBEdit9);
        ui::Dispatch::Key(f, ui::VK_F3);
        pessoa.Verify();
        // Other areas' demo commitments (billing 2400s, payables 2900s, incoming invoices 4000 and up)
        // are not this area's.
        std::erase_if(oferecidos, [](const std::string& e) {
            const int n = std::stoi(e);
            return n >= 4000 || (n >= 2400 && n < 2500) || (n >= 2900 && n < 3000);
        });
        std::sort(oferecidos.begin(), oferecidos.end());
        EXPECT_EQ(oferecidos, c.oferecidos);
        EXPECT_EQ(Campo("EMPENHO_FUNRURAL").AsInteger(), 2101);
        EXPECT_EQ(Campo("DESCRICAO_EMPENHO_FUNRURAL").AsString(), "ICMS a recolher");
        MainTable().Cancel();
        editor->Free();
        editor = nullptr;
    }
}

TEST_F(AbaFaturamentoTest, BillingCompanyNameWaitsForTheRowsCompany) {
    auto& f = EditorNovo();
    Digita(*f.DBEdit16, "2", *f.chkAgruparTitPessoaJuridica);
    EXPECT_TRUE(Campo("RAZAO_SOCIAL_EMPRESA_COBRANCA").IsNull());
    Campo("RAZAO_SOCIAL").SetAsString("Frigorífico Serra Dourada - Filial Goiás");
    Digita(*f.DBEdit16, "2", *f.chkAgruparTitPessoaJuridica);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA_COBRANCA").AsString(), "Frigorífico Serra Dourada Ltda - Filial Araguaína");
}

TEST_F(AbaFaturamentoTest, IcmsGroupButtonShowsTheGroupsModallyFromTheGroupCode) {
    auto& f = EditorNovo();
    pessoa.OnModal("TF_Grupo_Icms", [](ui::Form& g) { ui::Dispatch::CloseWindow(g); });
    Clica(*f.b_cad_icms);
    pessoa.Verify();
    EXPECT_EQ(f.ActiveControl(), f.DBEdit28);
    EXPECT_TRUE(f.Visible());
}

// ---- DANFE texts

TEST_F(AbaFaturamentoTest, PlaceholderGoesInAtTheCaret) {
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PgCFunrural->SetActivePage(f.tsDadosAdicionaisDanfe);
    f.PgCFunruralChange(f.PgCFunrural);
    ASSERT_EQ(f.PgCObsFunruralDanfe->ActivePage(), f.tsContribuicaoFolha);
    ui::Dispatch::Focus(*f.mmDadosFolha);
    f.mmDadosFolha->SetText("Funrural  retido.");
    f.mmDadosFolha->SetSelStart(9);
    std::vector<std::string> campos;
    Escolhe("<valor_funrural>", &campos);
    Clica(*f.bAdicionaVariavelFolha);
    pessoa.Verify();
    EXPECT_EQ(campos, (std::vector<std::string>{"<aliquota_funrural>", "<valor_funrural>"}));
    EXPECT_EQ(f.mmDadosFolha->Text(), "Funrural <valor_funrural> retido.");
    ui::Dispatch::Focus(*f.DBEdit3);
    EXPECT_EQ(Campo("OBSERVACAO_FUNRURAL_FOLHA").AsString(), "Funrural <valor_funrural> retido.");
}

// ---- freight closing

TEST_F(AbaFaturamentoTest, FreightPermissionIsGrantedPerUserAndRevokedFromEveryListedUser) {
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_VALOR_ADICIONAL_FRETE = 1, ID_ENTIDADE = 7102 "
        "WHERE USERNAME = 'CONSULTA'");
    auto& f = Editor(1);
    f.PageControl1->SetActivePage(f.tsFaturamento);
    f.PageControl3->SetActivePage(f.tsFechamentoFrete);
    ASSERT_TRUE(f.chkUtilizaPermissaoValorAdicionalFrete->Checked());
    EXPECT_EQ(f.Q_UsuarioValorAdicionalFrete->RecordCount(), 2);

    // An inactive entity is refused and nothing is written.
    Sql("UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 7102");
    Sql("UPDATE ORVEX_RH.FUNCIONARIO SET PERMITE_VALOR_ADICIONAL_FRETE = 0 WHERE USERNAME = 'CONSULTA'");
    Escolhe("CONSULTA");
    pessoa.ExpectMessage("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    Clica(*f.btnIncluiUsuarioCCE);
    pessoa.Verify();
    EXPECT_EQ(
        Valor("SELECT PERMITE_VALOR_ADICIONAL_FRETE FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = 'CONSULTA'").AsInteger(),
        0);

    Sql("UPDATE ORVEX_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 7102");
    Escolhe("CONSULTA");
    Clica(*f.btnIncluiUsuarioCCE);
    pessoa.Verify();
    EXPECT_EQ(f.Q_UsuarioValorAdicionalFrete->RecordCount(), 2);

    // Switching off revokes every listed user and empties the list; employees without the
    // right are untouched.
    Clica(*f.chkUtilizaPermissaoValorAdicionalFrete);
    EXPECT_EQ(Conta("ORVEX_RH.FUNCIONARIO WHERE PERMITE_VALOR_ADICIONAL_FRETE = 1").AsInteger(), 0);
    EXPECT_FALSE(f.Q_UsuarioValorAdicionalFrete->Active());
    EXPECT_FALSE(f.btnIncluiUsuarioCCE->Enabled());
}

}  // namespace
