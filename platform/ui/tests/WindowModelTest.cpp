#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Translation.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

// A module's own button class: an exact class-name test must tell it from the toolkit's.
class ToolbarButton : public SpeedButton {
public:
    using SpeedButton::SpeedButton;
    ORVEX_CLASS("TToolbarButton", SpeedButton)
};

class EditorBase : public Form {
public:
    using Form::Form;
    ORVEX_CLASS("TF_DetailGrid5", Form)
};

class ConcreteEditor : public EditorBase {
public:
    using EditorBase::EditorBase;
    ORVEX_CLASS("TF_OrdemCompraDetalhe", EditorBase)
};

template <class T>
T* Named(Component* owner, const std::string& name) {
    auto* c = new T(owner);
    c->SetName(name);
    return c;
}

}  // namespace

TEST(ClassNames, ClassNameIsExactAndInheritsFromWalksTheChain) {
    ui::Application app;
    auto* f = Create<ConcreteEditor>(&app);
    struct Case {
        Component* c;
        const char* className;
        std::vector<const char*> ancestors;
        std::vector<const char*> strangers;
    };
    const Case cases[] = {
        {f, "TF_OrdemCompraDetalhe", {"TF_DetailGrid5", "TForm", "TCustomForm", "TWinControl", "tcomponent"}, {"TPanel"}},
        {new ToolbarButton(f), "TToolbarButton", {"TSpeedButton", "TGraphicControl", "TControl"}, {"TWinControl"}},
        {new Edit(f), "TEdit", {"TCustomEdit", "TWinControl"}, {"TCustomMemo", "TCustomMaskEdit"}},
        {new Memo(f), "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
        {new DateEdit(f), "TDateEdit", {"TCustomComboEdit", "TCustomMaskEdit", "TCustomEdit"}, {"TEdit"}},
        {new CheckBox(f), "TCheckBox", {"TCustomCheckBox", "TButtonControl"}, {"TButton"}},
        {new BitBtn(f), "TBitBtn", {"TButton", "TButtonControl"}, {"TSpeedButton"}},
        {new MenuItem(f), "TMenuItem", {"TComponent"}, {"TControl"}},
        {new PopupMenu(f), "TPopupMenu", {"TMenu"}, {"TMainMenu"}},
        {new Timer(f), "TTimer", {"TComponent"}, {"TControl"}},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.c->ClassName(), c.className);
        EXPECT_TRUE(c.c->InheritsFrom(c.className));
        for (const char* a : c.ancestors) EXPECT_TRUE(c.c->InheritsFrom(a)) << c.className << " from " << a;
        for (const char* s : c.strangers) EXPECT_FALSE(c.c->InheritsFrom(s)) << c.className << " from " << s;
    }
    f->Free();
}

TEST(ClassNames, WalkOverOwnedComponentsDisablesByExactClassAndRestores) {
    // The record editor's read-only mode: every "TSpeedButton" but B_Sair and every
    // "TMenuItem" but Sair1 is disabled, in the window's component order, and given back.
    ui::Application app;
    auto* f = Create<Form>(&app);
    auto* bNovo = Named<SpeedButton>(f, "B_Novo");
    auto* bSair = Named<SpeedButton>(f, "B_Sair");
    auto* custom = Named<ToolbarButton>(f, "B_Custom");
    auto* menu = Named<PopupMenu>(f, "PopupMenu1");
    MenuItem* novo1 = menu->AddItem("Novo1", "&Novo", "Ins");
    MenuItem* sair1 = menu->AddItem("Sair1", "&Sair", "Esc");
    auto* edit = Named<Edit>(f, "DBEdit1");
    auto* bGrava = Named<SpeedButton>(f, "B_Grava");
    bGrava->SetEnabled(false);  // its earlier state comes back, not "enabled"

    struct Saved {
        Component* c;
        std::string cls;
        bool enabled;
    };
    std::vector<Saved> saved;
    for (int i = 0; i < f->ComponentCount(); ++i) {
        Component* c = f->Components(i);
        std::string cls = c->ClassName();
        if (cls == "TSpeedButton" && c->Name() != "B_Sair") {
            auto* b = static_cast<SpeedButton*>(c);
            saved.push_back({c, cls, b->Enabled()});
            b->SetEnabled(false);
        } else if (cls == "TMenuItem" && c->Name() != "Sair1") {
            auto* m = static_cast<MenuItem*>(c);
            saved.push_back({c, cls, m->Enabled()});
            m->SetEnabled(false);
        }
    }
    std::vector<std::string> order;
    for (const auto& s : saved) order.push_back(s.c->Name());
    EXPECT_EQ(order, (Log{"B_Novo", "Novo1", "B_Grava"}));
    EXPECT_FALSE(bNovo->Enabled());
    EXPECT_FALSE(novo1->Enabled());
    EXPECT_TRUE(bSair->Enabled());
    EXPECT_TRUE(sair1->Enabled());
    EXPECT_TRUE(custom->Enabled());
    EXPECT_TRUE(edit->Enabled());
    for (const auto& s : saved) {
        if (s.cls == "TSpeedButton") static_cast<SpeedButton*>(s.c)->SetEnabled(s.enabled);
        else static_cast<MenuItem*>(s.c)->SetEnabled(s.enabled);
    }
    EXPECT_TRUE(bNovo->Enabled());
    EXPECT_TRUE(novo1->Enabled());
    EXPECT_FALSE(bGrava->Enabled());
    EXPECT_EQ(f->FindComponent("b_novo"), bNovo);
    EXPECT_EQ(f->FindComponent("Nada"), nullptr);
    EXPECT_THROW(Named<Edit>(f, "B_NOVO"), core::Exception);  // names are unique per owner
    f->Free();
}

TEST(ClassNames, FreeingAnOwnerFreesOwnedAndChildControlsOnce) {
    ui::Application app;
    auto* f = Create<Form>(&app);
    auto* panel = Named<Panel>(f, "P");
    panel->SetParent(f);
    // Owned by the application but placed on the window: it goes with its parent.
    auto* foreign = new Edit(&app);
    foreign->SetParent(panel);
    auto* mine = Named<Edit>(f, "E");
    mine->SetParent(panel);
    f->Show();
    f->SetActiveControl(foreign);
    int before = app.ComponentCount();
    delete mine;  // leaves the panel and the owner's list
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(f->FindComponent("E"), nullptr);
    f->Free();
    EXPECT_EQ(app.ComponentCount(), before - 2);  // the window and the foreign edit
}

TEST(Translation, SwitchingTheLanguageRewritesCaptionsAndStrings) {
    ui::Application app;
    auto* dispatcher = new LangDispatcher(&app);
    dispatcher->SetName("siLangDispatcher_Main");
    app.SetLangDispatcher(dispatcher);
    auto* f = Create<Form>(&app);
    f->SetName("F_EntryGrid5");
    f->SetCaption("EntryGrid5");
    auto* bNovo = Named<SpeedButton>(f, "B_Novo");
    bNovo->SetCaption("&Novo");
    bNovo->SetHint("Cria um novo registro");
    auto* bGrava = Named<SpeedButton>(f, "B_Grava");
    bGrava->SetCaption("&Grava");
    auto* menu = Named<PopupMenu>(f, "PopupMenu1");
    MenuItem* novo1 = menu->AddItem("Novo1", "&Novo");
    auto* lang = Named<Lang>(f, "siLang_F_EntryGrid5");
    lang->AddCaption("B_Novo", {"&Novo", "&Nuevo", "&New"});
    lang->AddCaption("Novo1", {"&Novo", "&Nuevo", "&New"});
    lang->AddProperty("B_Novo", "Hint", {"Cria um novo registro", "", "Creates a new record"});
    lang->AddCaption("F_EntryGrid5", {"", "", "Entry"});
    lang->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
    lang->AddString("IDS_9", {"Só português"});
    lang->AddDialogCaptions(1, {"Advertência", "Erro", "Informação", "Confirmação"});
    lang->SetLangDispatcher(dispatcher);

    struct Case {
        int language;
        const char* button;
        const char* hint;
        const char* caption;
        const char* ids0;
        const char* ids9;
        const char* ids9OrDefault;
    };
    const Case cases[] = {
        {1, "&Novo", "Cria um novo registro", "EntryGrid5", "Listagem ", "Só português", "Só português"},
        {3, "&New", "Creates a new record", "Entry", "Report", "", "Só português"},
        {2, "&Nuevo", "Creates a new record", "Entry", "Listado", "", "Só português"},  // empty texts keep the value
    };
    for (const auto& c : cases) {
        app.SetLanguage(c.language);
        EXPECT_EQ(bNovo->Caption(), c.button) << c.language;
        EXPECT_EQ(novo1->Caption(), c.button) << c.language;
        EXPECT_EQ(bNovo->Hint(), c.hint) << c.language;
        EXPECT_EQ(f->Caption(), c.caption) << c.language;
        EXPECT_EQ(bGrava->Caption(), "&Grava");  // not translated: keeps its Portuguese caption
        EXPECT_EQ(lang->GetText("IDS_0"), c.ids0);
        EXPECT_EQ(lang->GetText("IDS_9"), c.ids9);
        EXPECT_EQ(lang->GetTextOrDefault("IDS_9"), c.ids9OrDefault);
    }
    app.SetLanguage(1);
    EXPECT_EQ(app.GetDialogCaptions().confirmation, "Confirmação");
    // A window created later takes the active language when it binds.
    app.SetLanguage(3);
    auto* g = Create<Form>(&app);
    auto* b2 = Named<SpeedButton>(g, "B_Sair");
    auto* lang2 = Named<Lang>(g, "siLang2");
    lang2->AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
    lang2->SetLangDispatcher(dispatcher);
    EXPECT_EQ(b2->Caption(), "E&xit");
    g->Free();
    f->Free();
}

TEST(Timers, FireFromTheClockNotFromSleeping) {
    core::ScopedClock clock(core::DateTime::FromDateTime(2024, 5, 10, 8, 0, 0));
    ui::Application app;
    auto* t = new Timer(&app);
    t->SetInterval(180000);
    int fired = 0;
    t->OnTimer = [&](Component*) { ++fired; };
    const double second = 1.0 / 86400;
    struct Step {
        double advanceSeconds;
        bool enabled;
        int expectedTotal;
    };
    const Step steps[] = {
        {179, true, 0},  // not yet
        {1, true, 1},    // exactly the interval
        {600, true, 2},  // several intervals late: one firing
        {179, true, 2},
        {1, true, 3},
        {500, false, 3},  // disabled
    };
    for (const auto& s : steps) {
        t->SetEnabled(s.enabled);
        core::Clock::Advance(s.advanceSeconds * second);
        app.ProcessMessages();
        EXPECT_EQ(fired, s.expectedTotal) << s.advanceSeconds;
    }
    // Enabling restarts the interval from now.
    t->SetEnabled(true);
    core::Clock::Advance(100 * second);
    app.ProcessMessages();
    EXPECT_EQ(fired, 3);
    // A failing timer handler reaches the application's handler.
    std::string failure;
    app.OnException = [&](Component*, const std::exception& e) { failure = e.what(); };
    t->OnTimer = [](Component*) { throw core::Exception("timer falhou"); };
    core::Clock::Advance(80 * second);
    app.ProcessMessages();
    EXPECT_EQ(failure, "timer falhou");
}

TEST(Batch, OutlinesMaskPasswordFields) {
    ui::Application app;
    auto* f = Create<Form>(&app);
    f->SetName("F_Senha");
    f->SetCaption("Senha");
    auto* user = Named<Edit>(f, "Usuario");
    user->SetParent(f);
    user->SetText("FATURISTA");
    auto* password = Named<Edit>(f, "Senha");
    password->SetParent(f);
    password->SetPasswordChar('*');
    password->SetText("fatura-çã");
    const std::string outline = Outline(*f);
    EXPECT_NE(outline.find("TEdit Usuario = \"FATURISTA\""), std::string::npos) << outline;
    EXPECT_NE(outline.find("TEdit Senha = \"*********\""), std::string::npos) << outline;
    EXPECT_EQ(outline.find("fatura"), std::string::npos) << outline;
}

// A reader of the page list knows where each caption ends: one of several words is quoted.
TEST(Batch, PageListQuotesTheCaptionsOfSeveralWords) {
    ui::Application app;
    auto* f = Create<Form>(&app);
    auto* pages = Named<PageControl>(f, "PageControl1");
    pages->SetParent(f);
    for (const char* caption : {"Geral", "Natureza da Operação / Categoria", "&Dados Gerais"}) {
        auto* p = Create<TabSheet>(f);
        p->SetCaption(caption);
        p->SetPageControl(pages);
    }
    const std::string outline = Outline(*f);
    EXPECT_NE(outline.find("pages: [Geral] \"Natureza da Operação / Categoria\" \"&Dados Gerais\"\n"),
              std::string::npos)
        << outline;
    f->Free();
}

TEST(Batch, PrintsWindowsAsOutlinesAnswersDefaultsAndClosesWithEsc) {
    std::ostringstream out;
    BatchInteraction batch(out);
    InteractionScope scope(&batch);
    ui::Application app;
    auto* f = Create<Form>(&app);
    f->SetName("F_Batch");
    f->SetCaption("Parâmetros");
    auto* label = Named<Label>(f, "Label1");
    label->SetParent(f);
    label->SetCaption("Empresa");
    auto* edit = Named<Edit>(f, "Edit1");
    edit->SetParent(f);
    edit->SetText("1");
    auto* hidden = Named<Edit>(f, "Oculto");
    hidden->SetParent(f);
    hidden->SetVisible(false);
    auto* pages = Named<PageControl>(f, "PageControl1");
    pages->SetParent(f);
    auto* p1 = Named<TabSheet>(f, "TabSheet1");
    p1->SetCaption("Geral");
    p1->SetPageControl(pages);
    auto* p2 = Named<TabSheet>(f, "TabSheet2");
    p2->SetCaption("Impostos");
    p2->SetPageControl(pages);
    auto* onP2 = Named<CheckBox>(f, "CheckBox1");
    onP2->SetParent(p2);
    auto* menu = Named<PopupMenu>(f, "PopupMenu1");
    f->SetPopupMenu(menu);
    bool closing = false;
    menu->AddItem("Sair1", "&Sair", "Esc", [&](Component*) {
        closing = true;
        f->Close();
    });
    f->OnCloseQuery = [&](Component*, bool&) {
        EXPECT_EQ(MessageDlg("Deseja sair?", MsgDlgType::mtConfirmation, mbYesNo, &app, mrNo), mrNo);
    };
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_TRUE(closing);
    const std::string text = out.str();
    const std::string outline =
        "== Parâmetros [F_Batch: TForm] ==\n"
        "  TLabel Label1 \"Empresa\"\n"
        "  TEdit Edit1 = \"1\"\n"
        "  TPageControl PageControl1 pages: [Geral] Impostos\n"
        "    TTabSheet TabSheet1 \"Geral\"\n";
    EXPECT_EQ(text.substr(0, outline.size()), outline);
    EXPECT_EQ(text.find("Oculto"), std::string::npos);
    EXPECT_EQ(text.find("CheckBox1"), std::string::npos);  // on the page not shown
    EXPECT_NE(text.find("-- message \"Confirm\" (question):\nDeseja sair?\n-- answered No\n"), std::string::npos);
    f->Free();
}
