// Scripts that drive windows: the parser's refusals and the steps on a small window.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Script.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;

namespace {

struct Refusal {
    const char* name;
    const char* text;
    int line;
    const char* why;
};

class ScriptRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ScriptRefusal, NamesTheLineAndWhy) {
    const Refusal& r = GetParam();
    try {
        ParseScript(r.text);
        FAIL() << "accepted: " << r.text;
    } catch (const ScriptSyntaxError& e) {
        EXPECT_EQ(e.Line(), r.line);
        EXPECT_EQ(std::string(e.what()), r.why);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parser, ScriptRefusal,
    ::testing::Values(
        Refusal{"UnknownStep", "window F_X\nclik B_Ok\n", 2, "unknown step clik"},
        Refusal{"TooFewArguments", "# comment\n\nset E_Nome\n", 3, "set takes 2 arguments"},
        Refusal{"TooManyArguments", "click B_Ok B_Sair", 1, "click takes 1 argument"},
        Refusal{"ArgumentsToOutline", "outline now", 1, "outline takes 0 arguments"},
        Refusal{"ArgumentsToLint", "lint now", 1, "lint takes 0 arguments"},
        Refusal{"ScreenshotWithoutFolder", "screenshot", 1, "screenshot takes 1 argument"},
        Refusal{"UnclosedQuote", "set E_Nome \"Maria", 1, "a double quote is not closed"},
        Refusal{"BadEscape", "set E_Nome \"a\\nb\"", 1, "only \\\" and \\\\ may follow a backslash"},
        Refusal{"UnclosedQuoteInsideWord", "select G NOME=\"Maria", 1, "a double quote is not closed"},
        Refusal{"EmptyQuotesAreOneArgument", "click \"\" x", 1, "click takes 1 argument"},
        Refusal{"UnknownKey", "key Ctrl+Enterr", 1, "unknown key Ctrl+Enterr"},
        Refusal{"FunctionKeyOutOfRange", "key F13", 1, "unknown key F13"},
        Refusal{"UnknownButton", "answer Talvez", 1,
                "unknown button Talvez (Ok, Yes, No, Cancel, Abort, Retry, Ignore)"},
        Refusal{"RowZero", "select DBGrid1 0", 1, "select takes a row number from 1 or FIELD=VALUE"},
        Refusal{"RowWithoutField", "select DBGrid1 =1", 1, "select takes a row number from 1 or FIELD=VALUE"}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST(ScriptParser, ReadsQuotedArgumentsAndSkipsCommentsAndBlankLines) {
    auto steps = ParseScript("# a comment\r\n\n  set F_X.E_Nome \"Maria \\\"da\\\" Silva\\\\\"\r\nkey Ctrl+Shift+f4\n"
                             "select G CODIGO=\"1 2\"\ncancel\n");
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].verb, "set");
    EXPECT_EQ(steps[0].args, (std::vector<std::string>{"F_X.E_Nome", "Maria \"da\" Silva\\"}));
    EXPECT_EQ(steps[2].args, (std::vector<std::string>{"G", "CODIGO=1 2"}));
    EXPECT_EQ(steps[3].line, 6);
    EXPECT_TRUE(steps[3].args.empty());
}

TEST(ScriptParser, CommentsAreNotSplitIntoWords) {
    auto steps = ParseScript("# the seller's \"farm\n  #\tan odd \" quote\nclick B_Ok\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].verb, "click");
}

TEST(ScriptParser, KeyNames) {
    struct Case {
        const char* name;
        Word key;
        ShiftState shift;
    };
    const Case cases[] = {{"Enter", 13, 0},          {"esc", 27, 0},         {"F1", 112, 0},     {"F12", 123, 0},
                          {"Ctrl+F3", 114, ssCtrl},  {"Shift+Tab", 9, ssShift}, {"Alt+x", 'X', ssAlt},
                          {"PageDown", 34, 0},       {"Del", 46, 0},         {"Ins", 45, 0},     {"7", '7', 0},
                          {"Ctrl+Alt+Del", 46, ssCtrl | ssAlt}, {"Up", 38, 0}};
    for (const auto& c : cases) {
        Word key = 0;
        ShiftState shift = 0;
        ASSERT_TRUE(ParseKeyName(c.name, key, shift)) << c.name;
        EXPECT_EQ(key, c.key) << c.name;
        EXPECT_EQ(shift, c.shift) << c.name;
    }
}

// A dialog with a name edit, a disabled field, a check box, a combo, a menu and OK; OK asks
// before closing, and so does closing otherwise with a name typed.
struct Janela : Form {
    Edit* nome;
    Edit* bloqueado;
    CheckBox* ativo;
    Button* ok;
    ComboBox* uf;
    PageControl* paginas;
    std::string saidas;
    std::string impressoes;
    bool gravado = false;
    explicit Janela(Component* owner) : Form(owner) {
        // Closing with a typed name and without OK asks whether to keep it.
        OnCloseQuery = [this](Component*, bool& podeFechar) {
            if (GetModalResult() == mrOk || nome->Text().empty()) return;
            const ModalResult r =
                MessageDlg("Gravar alterações?", MsgDlgType::mtConfirmation, mbYesNoCancel, GetApplication());
            gravado = r == mrYes;
            podeFechar = r != mrCancel;
        };
        SetName("F_Janela");
        SetCaption("Janela");
        nome = Add<Edit>("E_Nome");
        nome->OnExit = [this](Component*) { saidas += "nome;"; };
        bloqueado = Add<Edit>("E_Bloqueado");
        bloqueado->SetEnabled(false);
        ativo = Add<CheckBox>("C_Ativo");
        uf = Add<ComboBox>("CB_UF");
        uf->Items().Add("GO");
        uf->Items().Add("TO");
        auto* menu = new MainMenu(this);
        SetMenu(menu);
        MenuItem* arquivo = menu->AddItem("Arquivo1", "&Arquivo");
        auto* sair = new MenuItem(this);
        sair->SetName("Sair1");
        sair->SetCaption("&Sair");
        sair->OnClick = [this](Component*) { Close(); };
        arquivo->Add(sair);
        auto* bloqueado = new MenuItem(this);
        bloqueado->SetName("Bloqueado1");
        bloqueado->SetCaption("&Bloqueado");
        bloqueado->SetEnabled(false);
        arquivo->Add(bloqueado);
        paginas = Add<PageControl>("PageControl1");
        for (const char* nome : {"tsDados", "tsEnderecoAntigo", "tsEndereco"}) {
            auto* pagina = new TabSheet(this);
            pagina->SetName(nome);
            pagina->SetPageControl(paginas);
        }
        paginas->Pages(0)->SetCaption("&Dados");
        // A hidden page of the caption a visible one shows: a person only sees the latter.
        paginas->Pages(1)->SetCaption("Endereço");
        paginas->Pages(1)->SetTabVisible(false);
        paginas->Pages(2)->SetCaption("Endereço");
        auto* imprime = Add<Button>("B_Imprime");
        imprime->OnClick = [this](Component*) {
            PrintDialog dialogo(this);
            dialogo.SetCopies(2);
            impressoes += dialogo.Execute() ? std::to_string(dialogo.Copies()) + " copies;" : "none;";
        };
        ok = Add<Button>("B_Ok");
        ok->SetCaption("&OK");
        ok->OnClick = [this](Component*) {
            if (MessageDlg("Gravar " + nome->Text() + "?", MsgDlgType::mtConfirmation, mbYesNoCancel,
                           GetApplication()) == mrYes)
                SetModalResult(mrOk);
        };
    }
    template <class T>
    T* Add(const std::string& name) {
        auto* c = new T(this);
        c->SetName(name);
        c->SetParent(this);
        return c;
    }
    ORVEX_CLASS("TF_Janela", Form)
};

struct Resultado {
    ModalResult result = mrNone;
    std::string out;
    std::string failure;
    std::string nome;
    bool ativo = false;
    std::string uf;
    std::string pagina;
    std::string saidas;
    std::string impressoes;
    bool gravado = false;
};

Resultado RunScript(const std::string& text, bool geometry = false) {
    Application app;
    app.SetTitle("Orvex");
    std::ostringstream out;
    ScriptInteraction script(ParseScript(text), out);
    script.SetGeometry(geometry);
    InteractionScope scope(&script);
    auto* j = Create<Janela>(&app);
    Resultado r;
    r.result = j->ShowModal();
    script.Finish();
    r.out = out.str();
    r.failure = script.FailureMessage();
    r.nome = j->nome->Text();
    r.ativo = j->ativo->Checked();
    r.uf = j->uf->Text();
    r.pagina = j->paginas->ActivePage() ? j->paginas->ActivePage()->Name() : "";
    r.saidas = j->saidas;
    r.impressoes = j->impressoes;
    r.gravado = j->gravado;
    j->Free();
    return r;
}

TEST(ScriptRun, StepsActOnTheModalWindowAndMessagesTakeTheirAnswers) {
    Resultado r = RunScript(
        "window TF_Janela\n"
        "set E_Nome \"Maria José\"\n"
        "set F_Janela.C_Ativo 1\n"
        "set CB_UF TO\n"
        "value E_Nome \"Maria José\"\n"
        "value C_Ativo 1\n"
        "answer No\n"
        "click B_Ok\n"
        "expect \"Gravar Maria\"\n"
        "answer Yes\n"
        "click B_Ok\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.result, mrOk);
    EXPECT_EQ(r.nome, "Maria José");
    EXPECT_TRUE(r.ativo);
    EXPECT_EQ(r.uf, "TO");
    EXPECT_EQ(r.saidas, "nome;");  // the edit was left, so its exit ran
    EXPECT_EQ(r.out,
              "message: Confirm: Gravar Maria José? -> No\n"
              "message: Confirm: Gravar Maria José? -> Yes\n");
}

TEST(ScriptRun, StepsThatCannotBeTakenStopTheScriptAndTheWindowClosesAsEscWould) {
    struct Case {
        const char* name;
        std::string script;
        std::string failure;
    };
    const Case cases[] = {
        {"DisabledControl", "set E_Nome x\nset E_Bloqueado y\nset E_Nome z\n",
         "script line 2: E_Bloqueado is disabled"},
        {"UnknownControl", "click B_Nada\n", "script line 1: no control B_Nada in window F_Janela"},
        {"WrongWindow", "\nwindow F_Outra\n",
         "script line 2: the active window is F_Janela (TF_Janela), not F_Outra"},
        {"ExpectNotMet", "answer Cancel\nclick B_Ok\nexpect Excluir\n",
         "script line 3: no message box since the previous expect said \"Excluir\""},
        {"ValueNotShown", "set E_Nome Ana\nvalue E_Nome Maria\n",
         "script line 2: E_Nome shows \"Ana\", not \"Maria\""},
        {"NoSuchItem", "set CB_UF SP\n", "script line 1: CB_UF has no item \"SP\""},
        {"CheckBoxTakesOneOrZero", "set C_Ativo sim\n", "script line 1: C_Ativo is a check box: set it to 1 or 0"},
        {"AnswerNobodyAsked", "answer Yes\n", "script line 1: nothing asked what this step answers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Resultado r = RunScript(c.script);
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_NE(r.result, mrOk);
        EXPECT_NE(r.nome, "z");  // nothing after the failed step ran
    }
}

// A justification memo, optionally with a code edit whose exit refuses "x", and a tool button.
struct Justificativa : Form {
    Memo* texto;
    Edit* codigo = nullptr;
    Justificativa(Component* owner, bool comCodigo) : Form(owner) {
        SetName("F_Justificativa");
        texto = new Memo(this);
        texto->SetName("M_Texto");
        texto->SetParent(this);
        if (comCodigo) {
            codigo = new Edit(this);
            codigo->SetName("E_Codigo");
            codigo->SetParent(this);
            codigo->OnExit = [this](Component*) {
                if (codigo->Text() == "x") throw core::Abort();
            };
        }
        auto* ok = new SpeedButton(this);
        ok->SetName("B_Ok");
        ok->SetParent(this);
        ok->OnClick = [this](Component*) { SetModalResult(mrOk); };
    }
    ORVEX_CLASS("TF_Justificativa", Form)
};

TEST(ScriptRun, TheOnlyFieldOfAWindowKeepsTheFocusAndItsTextButAnExitThatRefusesFails) {
    struct Case {
        const char* name;
        bool comCodigo;
        std::string script;
        std::string failure;
        ModalResult result;
    };
    const Case cases[] = {
        {"OnlyField", false, "set M_Texto \"Cliente pediu\"\nclick B_Ok\n", "", mrOk},
        {"ExitRefused", true, "set E_Codigo x\nclick B_Ok\n", "script line 1: E_Codigo refused \"x\" (the focus stayed on it)",
         mrCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application app;
        std::ostringstream out;
        ScriptInteraction script(ParseScript(c.script), out);
        InteractionScope scope(&script);
        auto* j = new Justificativa(&app, c.comCodigo);
        const ModalResult r = j->ShowModal();
        script.Finish();
        EXPECT_EQ(script.FailureMessage(), c.failure);
        EXPECT_EQ(r == mrOk, c.result == mrOk);
        if (!c.comCodigo) {
            EXPECT_EQ(j->texto->Text(), "Cliente pediu");
        }
        j->Free();
    }
}

TEST(ScriptRun, AnAnswerTheBoxDoesNotOfferFailsAndNothingIsConfirmed) {
    Resultado r = RunScript("answer Ok\nclick B_Ok\nset E_Nome z\n");
    EXPECT_EQ(r.failure, "script line 1: the message box \"Gravar ?\" has no button Ok");
    EXPECT_EQ(r.out, "message: Confirm: Gravar ? -> No\n");
    EXPECT_NE(r.result, mrOk);
    EXPECT_EQ(r.nome, "");
}

TEST(ScriptRun, AfterAFailureBoxesAnswerNoOrCancelOnTheWayOut) {
    // Esc on the window asks the same question; after the failure it is not confirmed.
    Resultado r = RunScript("set E_Nome Ana\nvalue E_Nome Maria\nset E_Nome z\n");
    EXPECT_EQ(r.failure, "script line 2: E_Nome shows \"Ana\", not \"Maria\"");
    EXPECT_NE(r.result, mrOk);
    EXPECT_EQ(r.nome, "Ana");
    EXPECT_FALSE(r.gravado);
    EXPECT_EQ(r.out, "message: Confirm: Gravar alterações? -> No\n");
}

TEST(ScriptRun, PrintDialogsAreCancelledUnlessAPrintStepConfirmsTheNextOne) {
    Resultado r = RunScript("click B_Imprime\nprint\nclick B_Imprime\nclick B_Imprime\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.impressoes, "none;2 copies;none;");
    EXPECT_EQ(r.out, "print dialog -> Cancel\nprint dialog -> Ok\nprint dialog -> Cancel\n");
}

TEST(ScriptRun, APrintStepThatNoDialogTakesFails) {
    Resultado r = RunScript("print\nset E_Nome z\n");
    EXPECT_EQ(r.failure, "script line 1: nothing asked what this step answers");
    EXPECT_EQ(r.impressoes, "");
}

TEST(ScriptRun, AtTheEndTheWindowClosesAsEscWouldAndOutlineIsPrinted) {
    Resultado r = RunScript("set E_Nome Ana\noutline\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.result, mrCancel);
    // A script that ran to its end declines what the closing asks: nothing is saved by default.
    EXPECT_FALSE(r.gravado);
    EXPECT_NE(r.out.find("message: Confirm: Gravar alterações? -> No\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("== Janela [F_Janela: TF_Janela] ==\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TEdit E_Nome = \"Ana\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TEdit E_Bloqueado = \"\" (disabled)"), std::string::npos) << r.out;
}

TEST(ScriptRun, AnAnswerLeftForTheClosingIsTaken) {
    Resultado r = RunScript("set E_Nome Ana\nanswer Yes\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_TRUE(r.gravado);
    EXPECT_EQ(r.out, "message: Confirm: Gravar alterações? -> Yes\n");
}

TEST(ScriptRun, OutlineShowsWhereEachControlIsOnlyWithGeometry) {
    const std::regex placed(R"(TEdit E_Nome = "Ana" @\d+,\d+ [1-9]\d*x[1-9]\d*\n)");
    EXPECT_TRUE(std::regex_search(RunScript("set E_Nome Ana\noutline\n", true).out, placed));
    EXPECT_FALSE(std::regex_search(RunScript("set E_Nome Ana\noutline\n").out, placed));
}

TEST(ScriptRun, LintStepChecksTheActiveWindowWhereTheWalkIs) {
    Application app;
    std::ostringstream out;
    ScriptInteraction script(ParseScript("lint\n"), out);
    InteractionScope scope(&script);
    Form* f = Create<Form>(&app);
    f->SetName("F_Lint");
    // Two fields the window places itself on top of each other.
    for (const char* name : {"E_A", "E_B"}) {
        auto* e = new Edit(f);
        e->SetName(name);
        e->SetParent(f);
        e->SetLeft(8);
        e->SetTop(8);
    }
    f->Show();
    script.Finish();
    EXPECT_EQ(script.FailureMessage(), "");
    ASSERT_EQ(script.LintFaults().size(), 1u) << out.str();
    EXPECT_EQ(script.LintFaults()[0].rfind("F_Lint: E_A @8,8 ", 0), 0u) << script.LintFaults()[0];
    EXPECT_NE(out.str().find("lint: " + script.LintFaults()[0] + "\n"), std::string::npos) << out.str();
    f->Free();
}

TEST(ScriptRun, ASoundWindowPassesTheLintStep) {
    Resultado r = RunScript("lint\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.out.find("lint: "), std::string::npos) << r.out;
}

TEST(ScriptRun, ScreenshotStepHandsTheActiveWindowToThePhotographer) {
    Application app;
    std::ostringstream out;
    std::vector<std::string> shots;
    ScriptInteraction script(ParseScript("screenshot fotos\n"), out);
    script.SetPhotographer([&](Form& form, const std::string& dir) { shots.push_back(form.Name() + " " + dir); });
    InteractionScope scope(&script);
    Form* f = Create<Form>(&app);
    f->SetName("F_Foto");
    f->Show();
    script.Finish();
    EXPECT_EQ(script.FailureMessage(), "");
    EXPECT_EQ(shots, std::vector<std::string>{"F_Foto fotos"});
    f->Free();

    ScriptInteraction semCamera(ParseScript("screenshot fotos\n"), out);
    InteractionScope outro(&semCamera);
    Form* g = Create<Form>(&app);
    g->Show();
    semCamera.Finish();
    EXPECT_EQ(semCamera.FailureMessage(), "script line 1: this host was built without the desktop front end (Qt 6)");
    g->Free();
}

TEST(ScriptRun, MenuItemsByNameOrByTheirPathOfCaptions) {
    Resultado r = RunScript("click \"Arquivo/Sair\"\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.result, mrCancel);
    EXPECT_EQ(RunScript("click Sair1\nclick B_Ok\n").failure, "script line 2: no window is open");
    EXPECT_EQ(RunScript("click Arquivo/Nada\n").failure, "script line 1: no menu item Arquivo/Nada in window F_Janela");
    EXPECT_EQ(RunScript("click Arquivo/Bloqueado\n").failure, "script line 1: Arquivo/Bloqueado is disabled");
}

TEST(ScriptRun, PagesByNameOrByTheirPageControlAndCaption) {
    EXPECT_EQ(RunScript("click tsEndereco\n").pagina, "tsEndereco");
    Resultado r = RunScript("click \"PageControl1/Endereço\"\noutline\n");
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.pagina, "tsEndereco") << "the visible page of that caption";
    EXPECT_NE(r.out.find("pages: &Dados [Endereço]"), std::string::npos) << r.out;
    // The hot key's ampersand is not part of the caption a person reads.
    EXPECT_EQ(RunScript("click tsEndereco\nclick PageControl1/Dados\n").pagina, "tsDados");
    EXPECT_EQ(RunScript("click PageControl1/Contatos\n").failure, "script line 1: no page Contatos in PageControl1");
}

TEST(ScriptRun, StepsLeftAfterTheLastWindowClosedFail) {
    Resultado r = RunScript("answer Yes\nclick B_Ok\nclick B_Ok\n");
    EXPECT_EQ(r.result, mrOk);
    EXPECT_EQ(r.failure, "script line 3: no window is open");
}

// B_Ok posts the row being edited and closes the window with OK.
void BotaoQuePosta(Form& janela, db::DataSet& linhas) {
    auto* ok = new Button(&janela);
    ok->SetName("B_Ok");
    ok->SetParent(&janela);
    ok->OnClick = [&janela, &linhas](Component*) {
        if (linhas.State() == db::DataSetState::Edit) linhas.Post();
        janela.SetModalResult(mrOk);
    };
}

// Runs the script on a new window J shown modally; confere sees the window and the failure.
template <class J>
void RodaNaJanela(const char* texto, const std::function<void(J&, const std::string&)>& confere) {
    Application app;
    std::ostringstream out;
    ScriptInteraction script(ParseScript(texto), out);
    InteractionScope scope(&script);
    auto* j = Create<J>(&app);
    j->ShowModal();
    script.Finish();
    confere(*j, script.FailureMessage());
    j->Free();
}

// An editable grid over one row: a person types into its cells.
struct JanelaGrade : Form {
    db::MemTable tabela;
    db::DataSource fonte{&tabela};
    DBGrid* grade;
    explicit JanelaGrade(Component* owner) : Form(owner) {
        SetName("F_Grade");
        tabela.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
        tabela.GetFieldDefs().Add("VALOR", db::FieldType::Float, 0);
        tabela.CreateDataSet();
        tabela.AppendRecord({core::Variant(std::string("Ana")), core::Variant(1.0)});
        grade = new DBGrid(this);
        grade->SetName("G");
        grade->SetParent(this);
        grade->SetDataSource(&fonte);
        BotaoQuePosta(*this, tabela);
    }
    ORVEX_CLASS("TF_Grade", Form)
};

TEST(ScriptRun, GridCellsTakeTypedText) {
    struct Case {
        const char* script;
        const char* failure;
        const char* nome;
        double valor;
    };
    const Case cases[] = {
        {"set G.NOME Bia\nset G.VALOR 12,50\nvalue G.NOME Bia\nclick B_Ok\n", "", "Bia", 12.5},
        {"set G.CODIGO 3\n", "script line 1: G.CODIGO has no column CODIGO", "Ana", 1},
        {"set G.VALOR abc\n", "script line 1: G.VALOR refused \"abc\"", "Ana", 1},
    };
    for (const auto& c : cases)
        RodaNaJanela<JanelaGrade>(c.script, [&](JanelaGrade& j, const std::string& failure) {
            EXPECT_EQ(failure, c.failure) << c.script;
            EXPECT_EQ(j.tabela.FieldByName("NOME").AsString(), c.nome) << c.script;
            EXPECT_DOUBLE_EQ(j.tabela.FieldByName("VALOR").AsFloat(), c.valor) << c.script;
        });
}

// A grid whose name column has a button that fills the current row's name, as a lookup would.
struct JanelaGradeBotao : Form {
    db::MemTable tabela;
    db::DataSource fonte{&tabela};
    DBGrid* grade;
    explicit JanelaGradeBotao(Component* owner) : Form(owner) {
        SetName("F_GradeBotao");
        tabela.GetFieldDefs().Add("NOME", db::FieldType::String, 20);
        tabela.GetFieldDefs().Add("VALOR", db::FieldType::Float, 0);
        tabela.GetFieldDefs().Add("CODIGO", db::FieldType::Integer, 0);
        tabela.CreateDataSet();
        tabela.AppendRecord({core::Variant(std::string("Ana")), core::Variant(1.0), core::Variant(1)});
        tabela.AppendRecord({core::Variant(std::string("Bia")), core::Variant(2.0), core::Variant(2)});
        tabela.First();
        grade = new DBGrid(this);
        grade->SetName("G");
        grade->SetParent(this);
        grade->SetDataSource(&fonte);
        grade->AddColumn("NOME", "Nome")->SetButtonStyle(ColumnButtonStyle::cbsEllipsis);
        grade->AddColumn("VALOR", "Valor");
        Column* codigo = grade->AddColumn("CODIGO", "Código");
        codigo->SetButtonStyle(ColumnButtonStyle::cbsEllipsis);
        codigo->SetButtonEnabled(false);
        grade->OnEditButtonClick = [this](Component*) {
            tabela.Edit();
            tabela.FieldByName("NOME").SetAsString("Escolhido em " + grade->SelectedField()->FieldName());
            tabela.Post();
        };
        BotaoQuePosta(*this, tabela);
    }
    ORVEX_CLASS("TF_GradeBotao", Form)
};

TEST(ScriptRun, AButtonStepPressesTheCellButtonOfTheCurrentRow) {
    struct Case {
        const char* script;
        const char* failure;
        const char* primeiro;  // the names of both rows afterwards
        const char* segundo;
    };
    const Case cases[] = {
        {"select G 2\nbutton G.NOME\nclick B_Ok\n", "", "Ana", "Escolhido em NOME"},
        {"button G.VALOR\n", "script line 1: G.VALOR shows no button", "Ana", "Bia"},
        {"button G.CODIGO\n", "script line 1: G.CODIGO has its button disabled", "Ana", "Bia"},
        {"button G\n", "script line 1: G names no grid column (GRID.FIELD)", "Ana", "Bia"},
    };
    for (const auto& c : cases)
        RodaNaJanela<JanelaGradeBotao>(c.script, [&](JanelaGradeBotao& j, const std::string& failure) {
            EXPECT_EQ(failure, c.failure) << c.script;
            j.tabela.First();
            EXPECT_EQ(j.tabela.FieldByName("NOME").AsString(), c.primeiro) << c.script;
            j.tabela.Next();
            EXPECT_EQ(j.tabela.FieldByName("NOME").AsString(), c.segundo) << c.script;
        });
}

TEST(ScriptRun, CtrlEnterPressesTheButtonAndTheOutlineMarksButtonColumns) {
    Application app;
    auto* j = Create<JanelaGradeBotao>(&app);
    j->Show();
    ASSERT_TRUE(Dispatch::Focus(*j->grade));
    Dispatch::Key(*j, VK_RETURN, ssCtrl);
    EXPECT_EQ(j->tabela.FieldByName("NOME").AsString(), "Escolhido em NOME");
    j->grade->SetSelectedIndex(1);
    Dispatch::Key(*j, VK_RETURN, ssCtrl);  // no button on that column: nothing happens
    EXPECT_EQ(j->tabela.FieldByName("NOME").AsString(), "Escolhido em NOME");
    std::vector<std::string> lines;
    j->grade->OutlineDetails(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Nome [...] | Valor | Código [...] disabled");
    j->Free();
}

// A grid pack view whose species column is a list of descriptions over the species keys.
struct JanelaLista : Form {
    db::MemTable lotes, especies;
    db::DataSource fonte{&lotes}, fonteEspecies{&especies};
    cxGridDBTableView* vista;
    explicit JanelaLista(Component* owner) : Form(owner) {
        SetName("F_Lista");
        especies.GetFieldDefs().Add("ID", db::FieldType::Integer, 0);
        especies.GetFieldDefs().Add("DESCRICAO", db::FieldType::String, 20);
        especies.CreateDataSet();
        especies.AppendRecord({1, "Boi"});
        especies.AppendRecord({2, "Vaca"});
        lotes.GetFieldDefs().Add("LOTE", db::FieldType::Integer, 0);
        lotes.GetFieldDefs().Add("ESPECIE", db::FieldType::Integer, 0);
        lotes.CreateDataSet();
        lotes.AppendRecord({10, 1});
        lotes.AppendRecord({11, 1});
        lotes.First();
        auto* grade = new cxGrid(this);
        grade->SetName("G");
        grade->SetParent(this);
        vista = new cxGridDBTableView(this);
        vista->SetName("GV");
        vista->SetDataSource(&fonte);
        grade->SetActiveView(vista);
        vista->CreateColumn("GVLote", "LOTE", "Lote")->SetEditable(false);
        cxGridDBColumn* especie = vista->CreateColumn("GVEspecie", "ESPECIE", "Espécie");
        especie->SetEditKind(ColumnEditKind::Lookup);
        especie->SetListSource(&fonteEspecies);
        especie->SetKeyFieldNames("ID");
        especie->SetListFieldNames("DESCRICAO");
        BotaoQuePosta(*this, lotes);
    }
    ORVEX_CLASS("TF_Lista", Form)
};

TEST(ScriptRun, ListColumnsOfTheGridPackAreSetAndReadByTheirTexts) {
    struct Case {
        const char* nome;
        const char* script;
        const char* failure;
        std::vector<long long> especies;
    };
    const Case cases[] = {
        {"second row to a cow", "select G 2\nset G.ESPECIE Vaca\nvalue G.ESPECIE Vaca\nvalue GV.LOTE 11\nclick B_Ok\n", "", {1, 2}},
        {"row found by the text it shows", "set G.ESPECIE Vaca\nselect G ESPECIE=Boi\nvalue G.LOTE 11\nclick B_Ok\n", "", {2, 1}},
        {"text the list lacks", "set G.ESPECIE Touro\n", "script line 1: G.ESPECIE refused \"Touro\"", {1, 1}},
        {"value the cell does not show", "value G.ESPECIE 1\n", "script line 1: G.ESPECIE shows \"Boi\", not \"1\"", {1, 1}},
        {"column the view lacks", "set G.PRECO 3\n", "script line 1: G.PRECO has no column PRECO", {1, 1}},
        {"read-only column", "set G.LOTE 3\n", "script line 1: G.LOTE refused \"3\"", {1, 1}},
    };
    for (const auto& c : cases)
        RodaNaJanela<JanelaLista>(c.script, [&](JanelaLista& j, const std::string& failure) {
            EXPECT_EQ(failure, c.failure) << c.nome;
            std::vector<long long> especies;
            for (int r = 1; r <= j.lotes.RecordCount(); ++r)
                especies.push_back(j.lotes.RowValue(r, j.lotes.FieldByName("ESPECIE")).AsInteger());
            EXPECT_EQ(especies, c.especies) << c.nome;
        });
}

}  // namespace

namespace {

// A window whose button asks a question with a check box offered ticked or not.
bool caixaOferecida = true;
struct JanelaPergunta : Form {
    CheckBoxRequest caixa;
    ModalResult resposta = mrNone;
    explicit JanelaPergunta(Component* owner) : Form(owner) {
        SetName("F_Pergunta");
        auto* b = new Button(this);
        b->SetName("B_Pergunta");
        b->SetParent(this);
        b->OnClick = [this](Component*) {
            MessageRequest pergunta;
            pergunta.caption = "Reimpressão";
            pergunta.text = "Reimprimir?";
            pergunta.buttons = {mrYes, mrNo};
            caixa = CheckBoxRequest{"Rascunho", caixaOferecida};
            resposta = GetApplication()->FindInteraction()->MessageBoxWithCheck(pergunta, caixa);
        };
    }
    ORVEX_CLASS("TF_Pergunta", Form)
};

// A check step leaves the box as it says before the answer, the transcript shows it after the
// text, and without the step the box stays as offered.
TEST(ScriptRun, CheckStepSetsTheBoxOfTheNextQuestion) {
    struct Case {
        const char* script;
        bool oferecida, marcada;
        ModalResult resposta;
        const char* linha;
    };
    const Case cases[] = {
        {"check off\nanswer Yes\nclick B_Pergunta\n", true, false, mrYes, "message: Reimpressão: Reimprimir? [ ] Rascunho -> Yes"},
        {"check on\nanswer No\nclick B_Pergunta\n", false, true, mrNo, "message: Reimpressão: Reimprimir? [x] Rascunho -> No"},
        {"answer Yes\nclick B_Pergunta\n", true, true, mrYes, "message: Reimpressão: Reimprimir? [x] Rascunho -> Yes"},
    };
    for (const auto& c : cases) {
        caixaOferecida = c.oferecida;
        Application app;
        std::ostringstream out;
        ScriptInteraction script(ParseScript(c.script), out);
        InteractionScope scope(&script);
        auto* j = Create<JanelaPergunta>(&app);
        j->ShowModal();
        script.Finish();
        EXPECT_EQ(script.FailureMessage(), "") << c.script;
        EXPECT_EQ(j->caixa.checked, c.marcada) << c.script;
        EXPECT_EQ(j->resposta, c.resposta) << c.script;
        EXPECT_NE(out.str().find(c.linha), std::string::npos) << out.str();
        j->Free();
    }
    EXPECT_THROW(ParseScript("check sim\n"), ScriptSyntaxError);
}

}  // namespace
