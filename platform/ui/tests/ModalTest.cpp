#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

// A confirmation dialog: an edit, OK (ModalResult mrOk) and Cancel buttons, Esc in the
// window's pop-up menu closing it.
struct Dialog : Form {
    Edit* edit;
    Button* ok;
    Button* cancel;
    explicit Dialog(Component* owner) : Form(owner) {
        SetName("F_Dialogo");
        SetCaption("Diálogo");
        edit = new Edit(this);
        edit->SetName("EdNome");
        edit->SetParent(this);
        ok = new Button(this);
        ok->SetName("BOk");
        ok->SetCaption("&OK");
        ok->SetModalResult(mrOk);
        ok->SetParent(this);
        cancel = new Button(this);
        cancel->SetName("BCancela");
        cancel->SetCaption("&Cancela");
        cancel->SetParent(this);
        cancel->OnClick = [this](Component*) { Close(); };
        auto* menu = new PopupMenu(this);
        SetPopupMenu(menu);
        menu->AddItem("Sair1", "&Sair", "Esc", [this](Component*) { Close(); });
    }
    ORVEX_CLASS("TF_Dialogo", Form)
};

}  // namespace

TEST(Modal, ScriptDrivesTheWindowUntilItCloses) {
    WindowFixture w;
    auto* dlg = Create<Dialog>(&w.app);
    Log events;
    dlg->OnShow = [&](Component*) { events.push_back("show"); };
    dlg->OnActivate = [&](Component*) { events.push_back("activate"); };
    dlg->OnCloseQuery = [&](Component*, bool&) { events.push_back("closequery"); };
    dlg->OnClose = [&](Component*, CloseAction& a) {
        events.push_back("close");
        EXPECT_EQ(a, CloseAction::caHide);
    };
    dlg->OnHide = [&](Component*) { events.push_back("hide"); };
    w.script.OnModal("F_Dialogo", [](Form& f) {
        auto& d = static_cast<Dialog&>(f);
        EXPECT_EQ(f.ActiveControl(), d.edit);
        EXPECT_TRUE(Dispatch::Type(*d.edit, "Maria"));
        EXPECT_TRUE(Dispatch::Click(*d.ok));
        // The window is closed: nothing reaches it any more.
        EXPECT_FALSE(Dispatch::Click(*d.ok));
    });
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(dlg->edit->Text(), "Maria");
    EXPECT_FALSE(dlg->Visible());
    EXPECT_EQ(events, (Log{"show", "activate", "closequery", "close", "hide"}));
    dlg->Free();
}

TEST(Modal, CloseQueryAndCloseActionCanKeepTheWindowOpen) {
    WindowFixture w;
    auto* dlg = Create<Dialog>(&w.app);
    int queries = 0;
    dlg->OnCloseQuery = [&](Component*, bool& canClose) { canClose = ++queries > 1; };
    int closes = 0;
    dlg->OnClose = [&](Component*, CloseAction& a) {
        if (++closes == 1) a = CloseAction::caNone;
    };
    w.script.OnModal("TF_Dialogo", [&](Form& f) {
        auto& d = static_cast<Dialog&>(f);
        Dispatch::Key(f, VK_ESCAPE);  // refused by OnCloseQuery
        EXPECT_FALSE(f.ModalEnded());
        EXPECT_EQ(f.GetModalResult(), mrNone);
        Dispatch::Click(*d.cancel);  // refused by OnClose's caNone
        EXPECT_FALSE(f.ModalEnded());
        Dispatch::Click(*d.cancel);
        EXPECT_TRUE(f.ModalEnded());
    });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    EXPECT_EQ(queries, 3);
    EXPECT_EQ(closes, 2);
    dlg->Free();
}

TEST(Modal, NestedModalWindowsAndMessagesRunInOrder) {
    WindowFixture w;
    auto* outer = Create<Dialog>(&w.app);
    outer->SetName("F_Fora");
    outer->ok->SetModalResult(mrNone);
    outer->ok->OnClick = [&](Component*) {
        auto* inner = Create<Dialog>(outer);
        if (inner->ShowModal() == mrOk &&
            MessageDlg("Gravar " + inner->edit->Text() + "?", MsgDlgType::mtConfirmation, mbYesNo, &w.app) == mrYes)
            outer->edit->SetText(inner->edit->Text());
        inner->Release();
    };
    w.script.OnModal("F_Fora", [&](Form& f) {
        Dispatch::Click(*static_cast<Dialog&>(f).ok);
        // While the inner window was up the outer one took no input; now it does.
        EXPECT_TRUE(Dispatch::Key(f, VK_ESCAPE));
    });
    w.script.OnModal("F_Dialogo", [&](Form& f) {
        auto& d = static_cast<Dialog&>(f);
        EXPECT_FALSE(Dispatch::Click(*outer->cancel));
        Dispatch::Type(*d.edit, "João");
        Dispatch::Click(*d.ok);
    });
    w.script.ExpectMessage("Gravar João?", mrYes);
    EXPECT_EQ(outer->ShowModal(), mrCancel);
    EXPECT_EQ(outer->edit->Text(), "João");
    // Edit, two buttons, the menu and its item: the released inner window is gone.
    EXPECT_EQ(outer->ComponentCount(), 5);
    outer->Free();
}

TEST(Modal, UnexpectedPromptsAndLeftoversFailWithTheirText) {
    ui::Application app;
    std::vector<std::string> failures;
    {
        ui::testing::ScriptedInteraction script;
        script.OnFailure = [&](const std::string& m) { failures.push_back(m); };
        script.ExpectMessage("Outra pergunta", mrYes);
        script.ExpectMessage("Nunca mostrada", mrOk);
        // Does not match the next expectation: fails, answers the default button.
        EXPECT_EQ(MessageDlg("Deseja excluir registro?", MsgDlgType::mtConfirmation, mbYesNo, &app, mrNo), mrNo);
        auto* dlg = Create<Dialog>(&app);
        EXPECT_EQ(dlg->ShowModal(), mrCancel);  // unscripted window: fails, run cancelled
        dlg->Free();
        script.OnModal("F_Dialogo", [](Form&) {});  // leaves the window open
        dlg = Create<Dialog>(&app);
        EXPECT_EQ(dlg->ShowModal(), mrCancel);
        dlg->Free();
    }
    ASSERT_EQ(failures.size(), 6u);
    EXPECT_NE(failures[0].find("Deseja excluir registro?"), std::string::npos);
    EXPECT_NE(failures[1].find("F_Dialogo"), std::string::npos);
    EXPECT_NE(failures[2].find("F_Dialogo"), std::string::npos);  // modal expectation blocked by the messages
    EXPECT_NE(failures[3].find("Outra pergunta"), std::string::npos);
    EXPECT_NE(failures[4].find("Nunca mostrada"), std::string::npos);
    EXPECT_NE(failures[5].find("modal window \"F_Dialogo\" was never shown"), std::string::npos);
}

TEST(Dispatching, AbortIsSilentAndOtherFailuresReachTheHandler) {
    WindowFixture w;
    auto* b = w.Add<Button>("B1");
    w.form->Show();
    struct Case {
        const char* what;
        std::function<void()> raise;
        bool handled;
    };
    const Case cases[] = {
        {"silent abort", [] { core::SysAbort(); }, false},
        {"system error", [] { throw core::Exception("Falha na gravação"); }, true},
        {"database error", [] { throw core::DatabaseError(1, "ORA-00001: unique constraint violated"); }, true},
        {"library failure", [] { throw std::out_of_range("vector"); }, true},
    };
    std::vector<std::string> handled;
    w.app.OnException = [&](Component* sender, const std::exception& e) {
        EXPECT_EQ(sender, b);
        handled.push_back(e.what());
    };
    for (const auto& c : cases) {
        handled.clear();
        b->OnClick = [&](Component*) {
            w.app.GetScreen().SetCursor(crHourGlass);
            c.raise();
        };
        EXPECT_FALSE(Dispatch::Click(*b)) << c.what;
        EXPECT_EQ(handled.size(), c.handled ? 1u : 0u) << c.what;
        EXPECT_EQ(w.app.GetScreen().GetCursor(), crDefault) << c.what;  // the wait cursor does not stay
    }
    b->OnClick = [](Component*) {};
    EXPECT_TRUE(Dispatch::Click(*b));
}

TEST(Dispatching, DefaultHandlerShowsTheErrorAndAFailingHandlerIsShownInstead) {
    WindowFixture w;
    auto* b = w.Add<Button>("B1");
    w.form->Show();
    b->OnClick = [](Component*) { throw core::Exception("Sequence SQ_X não existe!"); };
    w.script.ExpectMessage("Sequence SQ_X não existe!", mrOk);
    Dispatch::Click(*b);
    b->OnClick = [](Component*) { throw core::Exception("Erro de gravação"); };
    w.app.OnException = [](Component*, const std::exception&) { throw core::Exception("Tradutor falhou"); };
    w.script.ExpectMessage("Tradutor falhou.", mrOk);
    Dispatch::Click(*b);
    EXPECT_EQ(w.script.Prompts().back().icon, MessageIcon::Error);
}

TEST(Dispatching, DisabledOrHiddenControlsDoNotReceiveEvents) {
    WindowFixture w;
    auto* panel = w.Add<Panel>("P");
    auto* b = w.Add<SpeedButton>("SB", panel);
    int clicks = 0;
    b->OnClick = [&](Component*) { ++clicks; };
    EXPECT_FALSE(Dispatch::Click(*b));  // the window is not shown
    w.form->Show();
    EXPECT_TRUE(Dispatch::Click(*b));
    b->SetEnabled(false);
    EXPECT_FALSE(Dispatch::Click(*b));
    b->SetEnabled(true);
    panel->SetEnabled(false);
    EXPECT_FALSE(Dispatch::Click(*b));
    panel->SetEnabled(true);
    panel->SetVisible(false);
    EXPECT_FALSE(Dispatch::Click(*b));
    b->Click();  // by code a click runs whatever the state
    EXPECT_EQ(clicks, 2);
}

TEST(Dispatching, ReleasedWindowLivesUntilItsEventEnds) {
    WindowFixture w;
    auto* b = w.Add<Button>("B1");
    bool destroyed = false;
    w.form->OnDestroy = [&](Component*) { destroyed = true; };
    b->OnClick = [&](Component*) {
        w.form->Release();
        EXPECT_FALSE(destroyed);
        b->SetCaption("still here");
    };
    w.form->Show();
    Dispatch::Click(*b);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(w.app.GetScreen().FormCount(), 0);
}

// A close refused by OnCloseQuery leaves the next one free to close: modal, from a handler or
// called directly between messages, and modeless.
TEST(Modal, ASecondCloseAfterARefusedOneCloses) {
    WindowFixture w;
    auto* dlg = Create<Dialog>(&w.app);
    int queries = 0;
    dlg->OnCloseQuery = [&](Component*, bool& canClose) { canClose = ++queries > 1; };
    w.script.OnModal("TF_Dialogo", [&](Form& f) {
        Dispatch::Run(&f, [&] { f.Close(); });
        EXPECT_FALSE(f.ModalEnded());
        Dispatch::Run(&f, [&] { f.Close(); });
        EXPECT_TRUE(f.ModalEnded());
    });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    EXPECT_EQ(queries, 2);
    queries = 0;
    dlg->Show();
    Dispatch::Run(dlg, [&] { dlg->Close(); });
    EXPECT_TRUE(dlg->Visible());
    Dispatch::Run(dlg, [&] { dlg->Close(); });
    EXPECT_FALSE(dlg->Visible());
    queries = 0;
    w.script.OnModal("TF_Dialogo", [&](Form& f) {
        f.Close();
        Dispatch::Run(&f, [] {});
        EXPECT_FALSE(f.ModalEnded());
        f.Close();
        Dispatch::Run(&f, [] {});
        EXPECT_TRUE(f.ModalEnded());
    });
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
    dlg->Free();
}
