#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Errors.h"
#include "platform/ui/tests/Fixture.h"

using namespace ui;
using uitest::WindowFixture;
using Log = std::vector<std::string>;

namespace {

// Panel1 { Edit1, Edit2 }, GroupBox1 { Edit3 }, Button1, all tracked.
struct FocusWindow : WindowFixture {
    Panel* panel = Add<Panel>("Panel1");
    Edit* edit1 = Add<Edit>("Edit1", panel);
    Edit* edit2 = Add<Edit>("Edit2", panel);
    GroupBox* group = Add<GroupBox>("GroupBox1");
    Edit* edit3 = Add<Edit>("Edit3", group);
    Button* button = Add<Button>("Button1");

    FocusWindow() {
        for (WinControl* c : std::vector<WinControl*>{panel, edit1, edit2, group, edit3, button}) Track(c);
        form->Show();
    }
};

}  // namespace

TEST(Focus, EnterAndExitRunInContainerOrderAsFocusMoves) {
    FocusWindow w;
    // Showing the window focuses the first control in tab order.
    EXPECT_EQ(w.TakeLog(), (Log{"enter Panel1", "enter Edit1"}));
    EXPECT_EQ(w.form->ActiveControl(), w.edit1);

    struct Step {
        const char* what;
        std::function<void()> act;
        Log expected;
        WinControl* focused;
    };
    std::vector<Step> steps = {
        {"Tab inside the panel", [&] { Dispatch::Key(*w.form, VK_TAB); }, {"exit Edit1", "enter Edit2"}, w.edit2},
        {"Tab leaves the panel", [&] { Dispatch::Key(*w.form, VK_TAB); },
         {"exit Edit2", "exit Panel1", "enter GroupBox1", "enter Edit3"}, w.edit3},
        {"Shift+Tab goes back", [&] { Dispatch::Key(*w.form, VK_TAB, ssShift); },
         {"exit Edit3", "exit GroupBox1", "enter Panel1", "enter Edit2"}, w.edit2},
        {"click on the button", [&] { Dispatch::Click(*w.button); }, {"exit Edit2", "exit Panel1", "enter Button1"},
         w.button},
        {"Tab wraps to the first control", [&] { Dispatch::Key(*w.form, VK_TAB); },
         {"exit Button1", "enter Panel1", "enter Edit1"}, w.edit1},
        {"active control set to none", [&] { w.form->SetActiveControl(nullptr); }, {"exit Edit1", "exit Panel1"},
         nullptr},
    };
    for (auto& s : steps) {
        s.act();
        EXPECT_EQ(w.TakeLog(), s.expected) << s.what;
        EXPECT_EQ(w.form->ActiveControl(), s.focused) << s.what;
    }
}

TEST(Focus, TabSkipsControlsThatCannotTakeTheFocus) {
    WindowFixture w;
    auto* a = w.Add<Edit>("A");
    auto* disabled = w.Add<Edit>("Disabled");
    auto* hidden = w.Add<Edit>("Hidden");
    auto* noStop = w.Add<Edit>("NoStop");
    auto* pages = w.Add<PageControl>("Pages");
    auto* page1 = new TabSheet(w.form);
    page1->SetPageControl(pages);
    auto* page2 = new TabSheet(w.form);
    page2->SetPageControl(pages);
    auto* onPage1 = w.Add<Edit>("OnPage1", page1);
    auto* onPage2 = w.Add<Edit>("OnPage2", page2);
    auto* b = w.Add<Edit>("B");
    disabled->SetEnabled(false);
    hidden->SetVisible(false);
    noStop->SetTabStop(false);
    pages->SetTabStop(false);
    w.form->Show();
    ASSERT_EQ(w.form->ActiveControl(), a);

    Dispatch::Key(*w.form, VK_TAB);
    EXPECT_EQ(w.form->ActiveControl(), onPage1);  // the hidden page's edit is skipped
    Dispatch::Key(*w.form, VK_TAB);
    EXPECT_EQ(w.form->ActiveControl(), b);
    EXPECT_FALSE(onPage2->CanFocus());
    EXPECT_FALSE(disabled->CanFocus());
    EXPECT_THROW(hidden->SetFocus(), core::Exception);

    // Switching the page by code moves what can be focused.
    pages->SetActivePage(page2);
    EXPECT_TRUE(onPage2->CanFocus());
    EXPECT_FALSE(onPage1->CanFocus());
}

TEST(Focus, FailingExitKeepsTheFocusAndReachesTheHandler) {
    FocusWindow w;
    w.TakeLog();
    w.edit1->OnExit = [](Component*) { throw core::Exception("Valor inválido"); };
    w.script.ExpectMessage("Valor inválido.", mrOk);
    EXPECT_FALSE(Dispatch::Key(*w.form, VK_TAB));
    EXPECT_EQ(w.form->ActiveControl(), w.edit1);
    EXPECT_TRUE(w.TakeLog().empty());
    ASSERT_EQ(w.script.Prompts().size(), 2u);  // the window shown, then the error
    EXPECT_EQ(w.script.Prompts()[1].icon, MessageIcon::Error);
    EXPECT_EQ(w.script.Prompts()[1].caption, "Orvex");
}

// An exit handler that warns and gives the focus back to its own control keeps it there
// without failing the event; one that lets the focus go changes nothing.
TEST(Focus, ExitHandlerThatRefocusesItsControlKeepsTheFocus) {
    FocusWindow w;
    w.TakeLog();
    bool devolve = true;
    int saidas = 0;
    w.edit1->OnExit = [&](Component*) {
        ++saidas;
        if (devolve) w.edit1->SetFocus();
    };
    EXPECT_TRUE(Dispatch::Key(*w.form, VK_TAB));
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(w.form->ActiveControl(), w.edit1);
    EXPECT_TRUE(w.edit1->Focused());
    EXPECT_TRUE(w.TakeLog().empty()) << "Edit2 was never entered";

    devolve = false;
    EXPECT_TRUE(Dispatch::Key(*w.form, VK_TAB));
    EXPECT_EQ(saidas, 2);
    EXPECT_EQ(w.form->ActiveControl(), w.edit2);
}

// An exit handler that sends the focus somewhere else runs once for that change, and the
// focus ends where it sent it; the next change out of the control runs it again.
TEST(Focus, ExitHandlerThatMovesTheFocusElsewhereRunsOnce) {
    struct Case {
        const char* what;
        std::function<WinControl*(FocusWindow&)> target;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"to the control Tab was going to", [](FocusWindow& w) -> WinControl* { return w.edit2; }, {"exit Edit1", "enter Edit2"}},
        {"out of the panel", [](FocusWindow& w) -> WinControl* { return w.edit3; }, {"exit Edit1", "exit Panel1", "enter GroupBox1", "enter Edit3"}},
        {"to the button", [](FocusWindow& w) -> WinControl* { return w.button; }, {"exit Edit1", "exit Panel1", "enter Button1"}},
    };
    for (const auto& c : cases) {
        FocusWindow w;
        w.TakeLog();
        WinControl* target = c.target(w);
        int saidas = 0;
        w.edit1->OnExit = [&](Component*) {
            ++saidas;
            w.log.push_back("exit Edit1");
            target->SetFocus();
        };
        EXPECT_TRUE(Dispatch::Key(*w.form, VK_TAB)) << c.what;
        EXPECT_EQ(saidas, 1) << c.what;
        EXPECT_EQ(w.TakeLog(), c.expected) << c.what;
        EXPECT_EQ(w.form->ActiveControl(), target) << c.what;
        EXPECT_TRUE(target->Focused()) << c.what;

        w.edit1->SetFocus();
        w.TakeLog();
        EXPECT_TRUE(Dispatch::Key(*w.form, VK_TAB)) << c.what;
        EXPECT_EQ(saidas, 2) << c.what << ": a later change runs it again";
        EXPECT_EQ(w.form->ActiveControl(), target) << c.what;
    }
}

TEST(Keys, EnterGoesThroughKeyPreviewAndCanMoveToTheNextControl) {
    WindowFixture w;
    auto* e1 = w.Add<Edit>("E1");
    auto* memo = w.Add<Memo>("M1");
    auto* e2 = w.Add<Edit>("E2");
    // The window's key-press handler moves on with Enter unless a memo has the focus.
    w.form->SetKeyPreview(true);
    w.form->OnKeyPress = [&](Component*, Char& key) {
        if (key != '\r' || w.form->ActiveControl() == memo) return;
        key = 0;
        w.form->SelectNext(w.form->ActiveControl(), true, true);
    };
    w.form->Show();
    Dispatch::Type(*e1, "abc");
    Dispatch::Key(*w.form, VK_RETURN);
    EXPECT_EQ(w.form->ActiveControl(), memo);
    EXPECT_EQ(e1->Text(), "abc");  // the consumed Enter did not reach the edit
    Dispatch::Type(*memo, "linha 1");
    Dispatch::Key(*w.form, VK_RETURN);
    Dispatch::Type(*memo, "linha 2");
    EXPECT_EQ(w.form->ActiveControl(), memo);
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], "linha 2");
    w.form->SetKeyPreview(false);
    Dispatch::Focus(*e2);
    Dispatch::Key(*w.form, VK_RETURN);
    EXPECT_EQ(w.form->ActiveControl(), e2);  // without the preview Enter does nothing in an edit
}

TEST(Keys, KeyDownCanSwallowTheKeyBeforeTheControlSeesIt) {
    WindowFixture w;
    auto* e = w.Add<Edit>("E1");
    e->SetText("abc");
    w.form->SetKeyPreview(true);
    w.form->OnKeyDown = [&](Component*, Word& key, ShiftState) {
        w.log.push_back("form " + std::to_string(key));
        if (key == VK_F3) key = 0;
    };
    e->OnKeyDown = [&](Component*, Word& key, ShiftState) { w.log.push_back("edit " + std::to_string(key)); };
    w.form->Show();
    Dispatch::Key(*w.form, VK_F3);
    Dispatch::Key(*w.form, VK_F4);
    EXPECT_EQ(w.TakeLog(), (Log{"form 114", "form 115", "edit 115"}));
}

TEST(Keys, ApplicationKeyHookSeesTheKeyBeforeMenusAndTheWindow) {
    WindowFixture w;
    auto* e = w.Add<Edit>("E1");
    auto* menu = new PopupMenu(w.form);
    w.form->SetPopupMenu(menu);
    menu->AddItem("Localiza1", "Localiza", "F3", [&w](Component*) { w.log.push_back("menu F3"); });
    w.form->SetKeyPreview(true);
    w.form->OnKeyDown = [&](Component*, Word& key, ShiftState) { w.log.push_back("form " + std::to_string(key)); };
    w.app.OnKeyMessage = [&](Component* target, Word& key, ShiftState) {
        w.log.push_back("hook " + target->Name() + " " + std::to_string(key));
        if (key == VK_F4) key = 0;
        if (key == VK_F5) key = VK_F3;
    };
    w.form->Show();
    Dispatch::Focus(*e);
    Dispatch::Key(*w.form, VK_F4);
    Dispatch::Key(*w.form, VK_F5);
    Dispatch::Key(*w.form, VK_F6);
    EXPECT_EQ(w.TakeLog(), (Log{"hook E1 115", "hook E1 116", "menu F3", "hook E1 117", "form 117"}));
    w.app.OnKeyMessage = nullptr;
    Dispatch::Key(*w.form, VK_F4);
    EXPECT_EQ(w.TakeLog(), (Log{"form 115"})) << "removed, the hook sees nothing";
}

TEST(Keys, MenuShortcutsRunTheirItems) {
    WindowFixture w;
    auto* edit = w.Add<Edit>("E1");
    auto* menu = new PopupMenu(w.form);
    w.form->SetPopupMenu(menu);
    struct Case {
        const char* item;
        const char* shortcut;
        Word key;
        ShiftState shift;
    };
    const Case cases[] = {
        {"Novo1", "Ins", VK_INSERT, 0},           {"Exclui1", "Ctrl+Del", VK_DELETE, ssCtrl},
        {"Altera1", "Alt+Enter", VK_RETURN, ssAlt}, {"Grava1", "Ctrl+S", 'S', ssCtrl},
        {"Sair1", "Esc", VK_ESCAPE, 0},           {"Localiza1", "F3", VK_F3, 0},
        {"Marca1", "Ctrl+Shift+M", 'M', ssCtrl | ssShift},
    };
    for (const auto& c : cases)
        menu->AddItem(c.item, c.item, c.shortcut, [&w](Component* s) { w.log.push_back(s->Name()); });
    w.form->Show();
    for (const auto& c : cases) {
        Dispatch::Key(*w.form, c.key, c.shift);
        EXPECT_EQ(w.TakeLog(), (Log{c.item})) << c.shortcut;
    }
    // A disabled item lets the key through to the control.
    Dispatch::Type(*edit, "x");
    w.form->Find<MenuItem>("Grava1")->SetEnabled(false);
    edit->OnKeyDown = [&](Component*, Word& key, ShiftState) { w.log.push_back("key " + std::to_string(key)); };
    Dispatch::Key(*w.form, 'S', ssCtrl);
    EXPECT_EQ(w.TakeLog(), (Log{"key 83"}));
    // Shortcuts of the focused control's own menu come before the window's.
    auto* own = new PopupMenu(w.form);
    own->AddItem("Proprio1", "Proprio", "F3", [&w](Component* s) { w.log.push_back(s->Name()); });
    edit->SetPopupMenu(own);
    Dispatch::Key(*w.form, VK_F3);
    EXPECT_EQ(w.TakeLog(), (Log{"Proprio1"}));
}

TEST(Keys, ShortCutTextRoundTrips) {
    const std::pair<const char*, ShortCut> cases[] = {
        {"Ins", VK_INSERT},
        {"Ctrl+Del", static_cast<ShortCut>(VK_DELETE | scCtrl)},
        {"Alt+Enter", static_cast<ShortCut>(VK_RETURN | scAlt)},
        {"Ctrl+S", static_cast<ShortCut>('S' | scCtrl)},
        {"Esc", VK_ESCAPE},
        {"F3", VK_F3},
        {"Shift+Ctrl+A", static_cast<ShortCut>('A' | scCtrl | scShift)},
        {"Alt+F4", static_cast<ShortCut>(VK_F4 | scAlt)},
    };
    for (const auto& [text, sc] : cases) {
        EXPECT_EQ(TextToShortCut(text), sc) << text;
        EXPECT_EQ(ShortCutToText(sc), text);
    }
    EXPECT_EQ(TextToShortCut("Ctrl+Shift+A"), TextToShortCut("Shift+Ctrl+A"));
    EXPECT_THROW(TextToShortCut("Ctrl+Nada"), core::Exception);
}

TEST(Keys, DefaultAndCancelButtonsTakeEnterAndEsc) {
    WindowFixture w;
    auto* edit = w.Add<Edit>("E1");
    auto* ok = w.Add<Button>("BOk");
    auto* cancel = w.Add<Button>("BCancel");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    ok->OnClick = [&](Component*) { w.log.push_back("ok"); };
    cancel->OnClick = [&](Component*) { w.log.push_back("cancel"); };
    w.form->Show();
    Dispatch::Focus(*edit);
    Dispatch::Key(*w.form, VK_RETURN);
    Dispatch::Key(*w.form, VK_ESCAPE);
    cancel->SetEnabled(false);
    Dispatch::Key(*w.form, VK_ESCAPE);  // a disabled cancel button does not take it
    EXPECT_EQ(w.TakeLog(), (Log{"ok", "cancel"}));
}
