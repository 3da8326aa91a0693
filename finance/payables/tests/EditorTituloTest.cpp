// The title editor: control states by how it was opened, origins, currency, audit texts.
#include "finance/payables/tests/AmbientePagar.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/Menus.h"

#include <map>

namespace {

// What a test reads of one control.
struct Estado {
    bool habilitado;
    bool somenteLeitura;
};

Estado Le(ui::Control* c) {
    bool leitura = false;
    if (auto* e = dynamic_cast<ui::CustomEdit*>(c)) leitura = e->ReadOnly();
    if (auto* r = dynamic_cast<ui::CustomRadioGroup*>(c)) leitura = r->ReadOnly();
    return {c->Enabled(), leitura};
}

using Controles = std::map<std::string, bool>;  // control name -> enabled

struct CasoRegra {
    const char* nome;
    std::function<void()> prepara;  // run on the host's session first
    bool mostrada;                  // the list is on screen
    int chave;                      // 0: a new title
    Controles esperado;
};

class RegrasEditor : public AmbientePagar, public ::testing::WithParamInterface<CasoRegra> {};

TEST_P(RegrasEditor, ControlStates) {
    const CasoRegra& c = GetParam();
    if (c.prepara) c.prepara();
    Controles visto;
    auto le = [&](TF_Titulo_Pagar_Detalhe& e) {
        for (const auto& [nome, _] : c.esperado) {
            auto* ctl = dynamic_cast<ui::Control*>(e.FindComponent(nome));
            ASSERT_NE(ctl, nullptr) << nome;
            visto[nome] = ctl->Enabled() && !Le(ctl).somenteLeitura;
        }
        if (!c.chave) pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
        ui::Dispatch::CloseWindow(e);
    };
    if (c.mostrada) {
        Pesquisa(true, true, true);
        if (c.chave) {
            ASSERT_TRUE(Titulos().Locate("SEQUENCIAL_TITULO_PAGAR", core::Variant(c.chave)));
        }
        NoEditor([&] { ui::Dispatch::Click(c.chave ? *Lista().B_Altera : *Lista().B_Novo); }, le);
    } else {
        AbreComoChamador(c.chave, "S");
        NoEditor([&] { ListaOculta().B_Altera->Click(); }, le);
    }
    EXPECT_EQ(visto, c.esperado);
}

// a control name and whether a person may change it
INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasEditor,
    ::testing::Values(
        CasoRegra{"NewTitleFromTheList", nullptr, true, 0,
                  {{"RG_Origem", true}, {"DBEdit20", true}, {"DBEdit15", true}, {"DBEdit7", true}, {"DBEdit2", true},
                   {"DBEdit13", true}, {"b_parcela", true}}},
        CasoRegra{"PendingTitleChangedByAnotherWindow", nullptr, false, 2901,
                  {{"DBEdit15", true}, {"DBEdit1", true}, {"DBEdit7", true}, {"DBEdit2", true}, {"DBEdit13", true},
                   {"b_parcela", false}, {"DBEdit8", true}}},
        CasoRegra{"ApprovedTitleWithoutTheCompanysRightIsOnlyShown", nullptr, false, 2904,
                  {{"DBEdit15", false}, {"DBEdit1", false}, {"DBEdit7", false}, {"DBEdit2", false},
                   {"DBEdit13", false}, {"DBEdit8", false}, {"RG_Origem", false}, {"b_parcela", true},
                   {"B_Novo", false}}},
        CasoRegra{"PendingTitleChangedFromTheShownList", nullptr, true, 2901,
                  {{"DBEdit15", false}, {"DBEdit1", false}, {"DBEdit7", false}, {"DBEdit2", false},
                   {"RG_Origem", false}, {"DBEdit8", true}}},
        CasoRegra{"PayrollTitleHasNoEditableHeaderOrValue", nullptr, false, 2909,
                  {{"DBEdit15", false}, {"DBEdit1", false}, {"DBEdit7", false}, {"DBEdit8", false},
                   {"edmObservacao", false}, {"edmObservacaoPagEletronico", true}}},
        CasoRegra{"AdvanceTitleCannotChangeOriginSupplierOrInstalments", nullptr, false, 2907,
                  {{"RG_Origem", false}, {"DBEdit2", false}, {"b_parcela", false}, {"DBEdit7", true}}}),
    [](const auto& i) { return std::string(i.param.nome); });

class EditorTitulo : public AmbientePagar {};

TEST_F(EditorTitulo, SeenTitleOfACompanyAllowingChangesKeepsTheNumberEditable) {
    Sql("INSERT INTO ORVEX_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) "
        "VALUES (2998, 2911, 'V', 'ORVEX', SYSDATE)");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'V' WHERE SEQUENCIAL_TITULO_PAGAR = 2911");
    AbreComoChamador(2911, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [](TF_Titulo_Pagar_Detalhe& e) {
                 EXPECT_TRUE(e.AtivaOuDesativa);
                 EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
                 EXPECT_TRUE(e.DBEdit1->Enabled());
                 EXPECT_FALSE(e.DBEdit7->Enabled());
                 EXPECT_FALSE(e.DBEdit15->Enabled());
                 EXPECT_FALSE(e.RG_Origem->Enabled());
                 // The user's ALTERAR_DISTRIBUICAO lets the cost split change.
                 EXPECT_TRUE(e.altera_distribuicao);
                 EXPECT_TRUE(e.b_modifica->Enabled());
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(EditorTitulo, ClosedInvoiceLocksAllButCostAndModalityAndTheNextTitleStartsWritable) {
    AbreComoChamador(2901, "S");
    NoEditor(
        [&] {
            Editor().v_nota_entrada_fechado = true;
            ListaOculta().B_Altera->Click();
        },
        [](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_TRUE(e.DBEdit7->ReadOnly());
            EXPECT_TRUE(e.DBEdit1->ReadOnly());
            EXPECT_TRUE(e.b_modifica->Enabled());
            EXPECT_FALSE(e.b_adiciona->Enabled());
            EXPECT_FALSE(e.b_parcela->Enabled());
            EXPECT_FALSE(e.AdrockDBCalcEdit4->Enabled());
            ui::Dispatch::CloseWindow(e);
        });
    AbreComoChamador(2911, "S");
    NoEditor(
        [&] {
            Editor().v_nota_entrada_fechado = false;
            ListaOculta().B_Altera->Click();
        },
        [](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_FALSE(e.DBEdit7->ReadOnly());
            EXPECT_FALSE(e.DBEdit1->ReadOnly());
            EXPECT_TRUE(e.DBEdit7->Enabled());
            ui::Dispatch::CloseWindow(e);
        });
}

TEST_F(EditorTitulo, OpenerLocksHoldForThatShowingOnly) {
    AbreComoChamador(1);
    TF_Titulo_Pagar_Detalhe& e = Editor();
    for (bool travado : {true, false}) {
        SCOPED_TRACE(travado ? "locked by the opener" : "next showing");
        Titulos().Insert();
        e.AtivaOuDesativa = true;
        if (travado) TravaComoAdiantamento(e);
        NoEditor([&] { e.ShowModal(); },
                 [this, travado](TF_Titulo_Pagar_Detalhe& f) {
                     ConfereTravas(f, travado);
                     pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                     ui::Dispatch::CloseWindow(f);
                 });
        if (Titulos().State() == db::DataSetState::Insert) Titulos().Cancel();
    }
}

class OrigemNota : public AmbientePagar, public ::testing::WithParamInterface<bool> {};

TEST_P(OrigemNota, InvoiceToOtherExpensesAsksBeforeUnlinking) {
    const bool confirma = GetParam();
    Sql("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NUMERO_NOTA, CODIGO_FORNECEDOR, VALOR_TOTAL) "
        "VALUES (2991, 2, 777, 2903, 980)");
    Sql("INSERT INTO ORVEX_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
        "VALOR_PAGO) VALUES (2991, 2991, 2911, 0)");
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 2991 WHERE SEQUENCIAL_TITULO_PAGAR = 2911");
    AbreComoChamador(2911, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [this, confirma](TF_Titulo_Pagar_Detalhe& e) {
                 pessoa.ExpectMessage("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?",
                                      confirma ? ui::mrYes : ui::mrNo);
                 ASSERT_EQ(e.RG_Origem->ItemIndex(), 0);
                 ui::Dispatch::Focus(*e.RG_Origem);
                 ui::Dispatch::Act(*e.RG_Origem, [&] { e.RG_Origem->SelectItem(3); });
                 EXPECT_EQ(e.RG_Origem->ItemIndex(), confirma ? 3 : 0);
                 // The origin changed is a change of the title; the unlinking is already done.
                 if (confirma) pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::Click(*e.B_Sair);
             });
    pessoa.Verify();
    EXPECT_EQ(Coluna(2911, "SEQUENCIAL_NOTA_ENTRADA").IsNull(), confirma);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = 2911").AsFloat(),
              confirma ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Respostas, OrigemNota, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? std::string("Yes") : std::string("No"); });

class OrigensAcademico : public AmbientePagar, public ::testing::WithParamInterface<bool> {};

TEST_P(OrigensAcademico, ConversionAndPayrollChoicesAreDisabledInBothLayouts) {
    const bool academico = GetParam();
    Sql(std::string("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_ACADEMICO = ") + (academico ? "1" : "0"));
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [academico](TF_Titulo_Pagar_Detalhe& e) {
                 const int conversao = academico ? 6 : 5, folha = academico ? 7 : 6;
                 EXPECT_EQ(e.RG_Origem->Items().Count(), academico ? 8 : 7);
                 EXPECT_EQ(e.RG_Origem->Items()[conversao], "Conversão");
                 EXPECT_EQ(e.RG_Origem->Items()[folha], "Folha Pagamento");
                 EXPECT_FALSE(e.BotaoOrigemHabilitado(conversao));
                 EXPECT_FALSE(e.BotaoOrigemHabilitado(folha));
                 EXPECT_FALSE(e.BotaoOrigemHabilitado(2));
                 EXPECT_TRUE(e.BotaoOrigemHabilitado(3));
                 ui::Dispatch::CloseWindow(e);
             });
}

INSTANTIATE_TEST_SUITE_P(Layouts, OrigensAcademico, ::testing::Values(true, false),
                         [](const auto& i) { return i.param ? std::string("Academic") : std::string("Plain"); });

TEST_F(EditorTitulo, ForeignValueOfANewTitleAtTodaysRate) {
    Sql("INSERT INTO ORVEX_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 5.10)");
    AbreComoChamador(1);
    Titulos().Insert();
    Editor().AtivaOuDesativa = true;
    NoEditor([&] { Editor().ShowModal(); },
             [this](TF_Titulo_Pagar_Detalhe& e) {
                 db::Query& t = *e.MainTable;
                 t.FieldByName("CODIGO_INDICE").SetAsFloat(2);
                 ui::Dispatch::Type(*e.DBEdit7, "100");
                 ui::Dispatch::Focus(*e.DBEdit1);
                 EXPECT_NEAR(t.FieldByName("VALOR_TITULO").AsFloat(), 510.0, 1e-9);
                 EXPECT_NEAR(t.FieldByName("VALOR_ABERTO").AsFloat(), 100.0, 1e-9);
                 EXPECT_NEAR(t.FieldByName("VALOR_TOTAL").AsFloat(), 100.0, 1e-9);
                 EXPECT_NEAR(t.FieldByName("VALOR_ATUALIZADO").AsFloat(), 510.0, 1e-9);
                 EXPECT_NEAR(t.FieldByName("COTACAO_HOJE").AsFloat(), 5.10, 1e-9);
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(EditorTitulo, NationalValueOfANewTitle) {
    AbreComoChamador(1);
    Titulos().Insert();
    Editor().AtivaOuDesativa = true;
    NoEditor([&] { Editor().ShowModal(); },
             [this](TF_Titulo_Pagar_Detalhe& e) {
                 db::Query& t = *e.MainTable;
                 ui::Dispatch::Type(*e.DBEdit7, "100");
                 ui::Dispatch::Focus(*e.DBEdit1);
                 for (const char* c : {"VALOR_TITULO", "VALOR_TOTAL", "VALOR_ATUALIZADO", "VALOR_ABERTO"})
                     EXPECT_NEAR(t.FieldByName(c).AsFloat(), 100.0, 1e-9) << c;
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(EditorTitulo, SaveWithoutNumberIsRefusedFirst) {
    AbreComoChamador(1);
    Titulos().Insert();
    Editor().AtivaOuDesativa = true;
    NoEditor([&] { Editor().ShowModal(); },
             [this](TF_Titulo_Pagar_Detalhe& e) {
                 e.MainTable->FieldByName("CODIGO_ESPECIE").Clear();
                 pessoa.ExpectMessage("Numero do Titulo Precisa Ser Preenchido !");
                 ui::Dispatch::Click(*e.B_Grava);
                 pessoa.Verify();
                 ui::Dispatch::Type(*e.DBEdit1, "X1");
                 pessoa.ExpectMessage("Espécie de Título não permitida para o usuário! Por favor, verifique!");
                 ui::Dispatch::Click(*e.B_Grava);
                 pessoa.Verify();
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::CloseWindow(e);
             });
}

TEST_F(EditorTitulo, NumberTypedWithAccentsIsStoredPlain) {
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [](TF_Titulo_Pagar_Detalhe& e) {
                 ui::Dispatch::Type(*e.DBEdit1, "Ação");
                 ui::Dispatch::Focus(*e.DBEdit8);
                 EXPECT_EQ(e.MainTable->FieldByName("NUMERO_TITULO").AsString(), "Açao");
                 ui::Dispatch::Click(*e.B_Grava);
             });
    EXPECT_EQ(Coluna(2901, "NUMERO_TITULO").AsString(), "Açao");
}

TEST_F(EditorTitulo, AlterTextIsLoggedAfterTheSaveCommittedWithItsQuotesIntact) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'NF''99' WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [](TF_Titulo_Pagar_Detalhe& e) {
                 ui::Dispatch::Type(*e.DBEdit11, "BCO'7");
                 ui::Dispatch::Click(*e.B_Grava);
             });
    EXPECT_EQ(Coluna(2901, "NUMERO_TITULO_BANCO").AsString(), "BCO'7");
    auto log = Sql("SELECT FORM, ACTION, OBSERVACAO FROM ORVEX.LOG_ORVEX WHERE ACTION = 'ALTERAR'");
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0][0].AsString(), "F_Titulo_Pagar");
    EXPECT_EQ(log.rows[0][2].AsString().rfind("Chave: 2901; Emissao: ", 0), 0u) << log.rows[0][2].AsString();
    EXPECT_NE(log.rows[0][2].AsString().find("; Valor: 1.500,00; "), std::string::npos) << log.rows[0][2].AsString();
    EXPECT_NE(log.rows[0][2].AsString().find("; Local de cobrança: 1"), std::string::npos);
    EXPECT_TRUE(ListaOculta().Log_Orvex.empty());
}

TEST_F(EditorTitulo, NothingIsLoggedWhenTheChangeIsLeftUnsaved) {
    AbreComoChamador(2901, "S");
    NoEditor([&] { ListaOculta().B_Altera->Click(); },
             [this](TF_Titulo_Pagar_Detalhe& e) {
                 ui::Dispatch::Type(*e.DBEdit11, "Z");
                 ui::Dispatch::Focus(*e.DBEdit1);
                 pessoa.ExpectMessage("Dados alterados. Deseja gravar o registro?", ui::mrNo);
                 ui::Dispatch::CloseWindow(e);
             });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsFloat(), 0);
}

TEST_F(EditorTitulo, DeleteTextIsLoggedAfterTheDelete) {
    Sql("UPDATE ORVEX_FIN.TITULO_PAGAR SET NUMERO_TITULO = 'NF''5' WHERE SEQUENCIAL_TITULO_PAGAR = 2901");
    AbreComoChamador(2901, "S");
    pessoa.ExpectMessage("Deseja excluir registro?", ui::mrYes);
    ui::Dispatch::Run(&ListaOculta(), [] { F_Titulo_Pagar->B_Exclui->Click(); });
    pessoa.Verify();
    auto log = Sql("SELECT OBSERVACAO FROM ORVEX.LOG_ORVEX WHERE ACTION = 'EXCLUIR'");
    ASSERT_EQ(log.rows.size(), 1u);
    EXPECT_EQ(log.rows[0][0].AsString().rfind("Número: NF'5; Emissao: ", 0), 0u) << log.rows[0][0].AsString();
    EXPECT_EQ(log.rows[0][0].AsString().find("Local de cobrança"), std::string::npos);
}

TEST_F(EditorTitulo, AuditingSwitchedOffKeepsTheText) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET ATIVA_LOG_AUDITORIA = 1");
    std::string texto = "Chave: 1";
    ListaOculta().Registra_Log_Orvex(texto, "ALTERAR", "F_Titulo_Pagar");
    EXPECT_EQ(texto, "Chave: 1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.LOG_ORVEX").AsFloat(), 0);
}

}  // namespace
