#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridPackEditors.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using core::DateTime;
using core::Variant;
using db::FieldType;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

struct PaymentWindow : WindowFixture {
    db::MemTable t;
    db::DataSource ds{&t};
    PaymentWindow() {
        t.GetFieldDefs().Add("VENCIMENTO", FieldType::DateTime);
        t.GetFieldDefs().Add("VALOR", FieldType::Float);
        t.GetFieldDefs().Add("OBS", FieldType::Memo);
        t.CreateDataSet();
        t.AppendRecord({DateTime::FromDate(2024, 4, 10), 150.0, "primeira"});
        t.AppendRecord({DateTime::FromDate(2024, 5, 10), 150.0, Variant()});
        t.First();
    }
};

}  // namespace

TEST(GridPackEditors, DataAwareEditorsWriteOnExitAndHonourPropertiesReadOnly) {
    PaymentWindow w;
    auto* venc = w.Add<cxDBDateEdit>("cxDBDateEdit1");
    venc->SetDataSource(&w.ds);
    venc->SetDataField("VENCIMENTO");
    auto* valor = w.Add<cxDBCalcEdit>("cxDBCalcEdit1");
    valor->SetDataSource(&w.ds);
    valor->SetDataField("VALOR");
    auto* plain = w.Add<cxDateEdit>("cxDateEdit1");
    w.form->Show();
    EXPECT_EQ(venc->Text(), "10/04/2024");
    EXPECT_EQ(valor->Text(), "150");

    Dispatch::Type(*venc, "15/04/2024");
    EXPECT_EQ(w.t.State(), db::DataSetState::Edit);
    EXPECT_EQ(w.t.FieldByName("VENCIMENTO").AsDateTime(), DateTime::FromDate(2024, 4, 10));
    Dispatch::Type(*valor, "175,5");
    EXPECT_EQ(w.t.FieldByName("VENCIMENTO").AsDateTime(), DateTime::FromDate(2024, 4, 15));
    Dispatch::Focus(*plain);
    EXPECT_DOUBLE_EQ(w.t.FieldByName("VALOR").AsFloat(), 175.5);
    w.t.Post();

    valor->Properties().ReadOnly = true;
    Dispatch::Type(*valor, "1");
    EXPECT_EQ(w.t.State(), db::DataSetState::Browse);
    EXPECT_FALSE(valor->InputValue(2.0));
    // A plain editor holds its own value.
    EXPECT_TRUE(plain->InputValue(DateTime::FromDate(2024, 6, 1)));
    EXPECT_EQ(plain->Date(), DateTime::FromDate(2024, 6, 1));
}

TEST(GridPackEditors, ClassNamesAreTheGridPacksNotTheToolkitEdits) {
    ui::Application app;
    auto* f = Create<Form>(&app);
    struct Case {
        Component* c;
        const char* name;
        bool isCustomEdit;
    };
    const Case cases[] = {
        {new cxDateEdit(f), "TcxDateEdit", false},     {new cxDBDateEdit(f), "TcxDBDateEdit", false},
        {new cxDBCalcEdit(f), "TcxDBCalcEdit", false}, {new cxDBMemo(f), "TcxDBMemo", false},
        {new cxDBRadioGroup(f), "TcxDBRadioGroup", false}, {new DBDateEdit(f), "TDBDateEdit", true},
        {new DBEdit(f), "TDBEdit", true},              {new DBMemo(f), "TDBMemo", true},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.c->ClassName(), c.name);
        EXPECT_EQ(c.c->InheritsFrom("TCustomEdit"), c.isCustomEdit) << c.name;
    }
    EXPECT_TRUE(cases[1].c->InheritsFrom("TcxDateEdit"));
    EXPECT_FALSE(cases[4].c->InheritsFrom("TDBRadioGroup"));
    f->Free();
}

TEST(Dialogs, InputFileFolderPrinterAndClipboardGoThroughTheInteraction) {
    WindowFixture w;
    auto* open = new OpenDialog(w.form);
    open->SetTitle("Arquivo de retorno");
    auto* print = new PrintDialog(w.form);
    auto* setup = new PrinterSetupDialog(w.form);
    w.script.ExpectInput("Informe a senha", std::string("1234"))
        .ExpectInput("Informe a senha", std::nullopt)
        .ExpectFileDialog(std::string("/tmp/RET.TXT"))
        .ExpectFileDialog(std::nullopt)
        .ExpectFolder(std::string("/tmp/remessa"))
        .ExpectPrintDialog(true, 2)
        .ExpectPrintDialog(false);
    std::string value = "0";
    EXPECT_TRUE(InputQuery("Senha", "Informe a senha", value, &w.app));
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(InputBox("Senha", "Informe a senha", "padrão", &w.app), "padrão");
    EXPECT_TRUE(open->Execute());
    EXPECT_EQ(open->FileName(), "/tmp/RET.TXT");
    EXPECT_FALSE(open->Execute());
    EXPECT_EQ(open->FileName(), "/tmp/RET.TXT");
    std::string dir;
    EXPECT_TRUE(SelectDirectory("Pasta", "", dir, &w.app));
    EXPECT_EQ(dir, "/tmp/remessa");
    EXPECT_TRUE(print->Execute());
    EXPECT_EQ(print->Copies(), 2);
    EXPECT_FALSE(setup->Execute());
    Clipboard::SetAsText("ORA-00001");
    EXPECT_EQ(Clipboard::AsText(), "ORA-00001");
}

TEST(Dialogs, MessageBoxFlagsGiveButtonsIconAndDefault) {
    WindowFixture w;
    w.script.ExpectMessage("Atenção", mrNo).ExpectMessage("Deseja excluir registro?", mrYes).ExpectMessage("Gravado.", mrOk);
    EXPECT_EQ(w.app.MessageBox("Confirma?", "Atenção", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), mrNo);
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", MsgDlgType::mtConfirmation, mbYesNo, &w.app), mrYes);
    ShowMessage("Gravado.", &w.app);
    const auto& p = w.script.Prompts();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].buttons, (std::vector<ModalResult>{mrYes, mrNo}));
    EXPECT_EQ(p[0].defaultButton, mrNo);
    EXPECT_EQ(p[0].icon, MessageIcon::Question);
    EXPECT_EQ(p[1].defaultButton, mrYes);
    EXPECT_EQ(p[1].caption, "Confirm");
    EXPECT_EQ(p[2].buttons, (std::vector<ModalResult>{mrOk}));
}

namespace {

// A window whose creation and destruction handlers use its own members.
class ListWindow : public Form {
public:
    ListWindow(Component* owner, Log& log) : Form(owner), log_(log) {
        OnCreate = [this](Component*) { log_.push_back("create " + title_); };
        OnDestroy = [this](Component*) { log_.push_back("destroy " + title_); };
    }
    ORVEX_CLASS("TF_Lista", Form)

private:
    Log& log_;
    std::string title_ = "lista";
};

}  // namespace

TEST(FormLife, CreateAndDestroyHandlersRunWithTheWholeWindowAlive) {
    Log log;
    ui::Application app;
    auto* f = Create<ListWindow>(&app, log);
    EXPECT_EQ(log, (Log{"create lista"}));
    f->Free();
    EXPECT_EQ(log, (Log{"create lista", "destroy lista"}));
    // A window freed with its owner gets the same.
    Create<ListWindow>(&app, log);
    {
        ui::Owned<Form> holder(Create<Form>(&app));
        Create<ListWindow>(holder.get(), log);
    }
    EXPECT_EQ(log.back(), "destroy lista");
    EXPECT_EQ(log.size(), 5u);
}

TEST(ControlGrid, PanelsFollowTheRows) {
    PaymentWindow w;
    auto* grid = w.Add<DBCtrlGrid>("DBCtrlGrid1");
    grid->SetDataSource(&w.ds);
    grid->SetRowCount(2);
    Log painted;
    grid->OnPaintPanel = [&](DBCtrlGrid*, int index) {
        painted.push_back(std::to_string(index) + ":" + w.t.FieldByName("VENCIMENTO").AsString());
    };
    w.form->Show();
    EXPECT_TRUE(Dispatch::Act(*grid, [&] { grid->ClickPanel(2); }));
    EXPECT_EQ(grid->PanelIndex(), 1);
    grid->PaintPanels();
    EXPECT_EQ(painted, (Log{"0:10/04/2024", "1:10/05/2024"}));
    EXPECT_EQ(w.t.RecNo(), 2);
}

TEST(FormLife, AFailingDestroyHandlerReachesTheApplicationNotTheCaller) {
    std::vector<std::string> handled;
    ui::Application app;
    app.OnException = [&](Component*, const std::exception& e) { handled.push_back(e.what()); };
    auto* f = Create<Form>(&app);
    f->OnDestroy = [](Component*) { throw core::Exception("falha ao fechar"); };
    EXPECT_NO_THROW(f->Free());
    auto* g = Create<Form>(&app);
    g->OnDestroy = [](Component*) { throw core::Exception("falha no descarregamento"); };
    EXPECT_EQ(handled, (std::vector<std::string>{"falha ao fechar"}));
    // g goes with the application, inside its destructor: still no exception escapes.
}

TEST(Edits, SelTextReplacesTheSelectionAtTheCaretInCharacters) {
    struct Caso {
        int inicio, tamanho;
        const char* texto;
        const char* resultado;
        int cursor;
    } casos[] = {{5, 0, "<x>", "Ação <x> feita", 8},
                 {0, 4, "Obra", "Obra  feita", 4},
                 {50, 3, "!", "Ação  feita!", 12}};
    WindowFixture w;
    auto* memo = w.Add<Memo>("Memo1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resultado);
        memo->SetText("Ação  feita");
        memo->SetSelStart(c.inicio);
        memo->SetSelLength(c.tamanho);
        memo->SetSelText(c.texto);
        EXPECT_EQ(memo->Text(), c.resultado);
        EXPECT_EQ(memo->SelStart(), c.cursor);
        EXPECT_EQ(memo->SelLength(), 0);
    }
    memo->SetReadOnly(true);
    memo->SetSelText("nada");
    EXPECT_EQ(memo->Text(), "Ação  feita!");
}

TEST(Edits, RichEditLinesKeepTheColourTheyWereAddedWith) {
    WindowFixture w;
    auto* log = w.Add<RichEdit>("Log");
    log->AddLine("simples");
    log->AddLine("erro um\r\nerro dois", TextAttributes{clRed, true});
    log->AddLine("feito", TextAttributes{clGreen, false});
    ASSERT_EQ(log->Lines().Count(), 4);
    EXPECT_EQ(log->LineAttributes(0), TextAttributes{});
    EXPECT_EQ(log->LineAttributes(1), (TextAttributes{clRed, true}));
    EXPECT_EQ(log->LineAttributes(2), (TextAttributes{clRed, true})) << "every line of the added text";
    EXPECT_EQ(log->LineAttributes(3), (TextAttributes{clGreen, false}));
    EXPECT_EQ(log->LineAttributes(9), TextAttributes{});
    log->SetText("outro texto");
    EXPECT_EQ(log->LineAttributes(0), TextAttributes{}) << "replaced text drops the colours";
}

TEST(Edits, RichEditOutlineMarksTheColouredLines) {
    WindowFixture w;
    auto* log = w.Add<RichEdit>("Log");
    log->AddLine("passo", TextAttributes{clBlack, false});
    log->AddLine("falhou", TextAttributes{clRed, true});
    log->AddLine("ok", TextAttributes{clGreen, true});
    const std::string outline = Outline(*w.form);
    EXPECT_NE(outline.find("| passo\n"), std::string::npos) << outline;
    EXPECT_NE(outline.find("[clRed bold] falhou\n"), std::string::npos) << outline;
    EXPECT_NE(outline.find("[clGreen bold] ok\n"), std::string::npos) << outline;
}

TEST(Edits, OwnerDrawnComboRefusesItsDisabledItemToThePerson) {
    WindowFixture w;
    auto* modo = w.Add<ComboBox>("comboModo");
    modo->SetStyle(ComboBoxStyle::csOwnerDrawFixed);
    for (const char* item : {"Normal", "FS-DA", "SCAN"}) modo->Items().Add(item);
    modo->SetItemIndex(0);
    modo->SetItemEnabled(1, false);
    int desenhos = 0;
    modo->OnDrawItem = [&](Component*, int, DrawItemState& estado) {
        ++desenhos;
        if (!estado.Enabled) estado.Bold = true;
    };
    modo->SelectItem(1);
    EXPECT_EQ(modo->ItemIndex(), 0) << "a disabled item is not taken";
    modo->SelectItem(2);
    EXPECT_EQ(modo->Text(), "SCAN");
    const DrawItemState cinza = modo->DrawItem(1);
    EXPECT_FALSE(cinza.Enabled);
    EXPECT_EQ(cinza.FontColor, clGrayText);
    EXPECT_TRUE(cinza.Bold) << "the handler draws after the grey";
    EXPECT_TRUE(modo->DrawItem(0).Enabled);
    EXPECT_EQ(desenhos, 2);
    EXPECT_NE(Outline(*w.form).find("items: \"Normal\" \"FS-DA\" (disabled) [\"SCAN\"]"), std::string::npos)
        << Outline(*w.form);
    modo->SetItemIndex(1);
    EXPECT_EQ(modo->Text(), "FS-DA") << "the program may still set it";
    modo->SetStyle(ComboBoxStyle::csDropDownList);
    modo->SelectItem(0);
    modo->SelectItem(1);
    EXPECT_EQ(modo->ItemIndex(), 1) << "a plain box draws nothing disabled";
    EXPECT_TRUE(modo->DrawItem(1).Enabled);
}
