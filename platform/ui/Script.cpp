#include "platform/ui/Script.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/os/SerialPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptControls.h"

namespace ui {

namespace {

struct Verb {
    const char* name;
    size_t minArgs, maxArgs;
};

constexpr Verb kVerbs[] = {
    {"window", 1, 1}, {"click", 1, 1}, {"dblclick", 1, 1}, {"set", 2, 2},   {"key", 1, 1},
    {"select", 2, 2}, {"answer", 1, 1}, {"input", 1, 1},   {"file", 1, 1},  {"folder", 1, 1},
    {"cancel", 0, 0}, {"print", 0, 1}, {"expect", 1, 1}, {"value", 2, 2},   {"outline", 0, 0}, {"serial", 1, 2},
    {"lint", 0, 0}, {"screenshot", 1, 1}, {"button", 1, 1}, {"check", 1, 1},
};

struct ButtonName {
    const char* name;
    ModalResult result;
};

constexpr ButtonName kButtons[] = {{"Ok", mrOk},         {"Yes", mrYes},       {"No", mrNo},        {"Cancel", mrCancel},
                                   {"Abort", mrAbort}, {"Retry", mrRetry}, {"Ignore", mrIgnore}};

struct KeyName {
    const char* name;
    Word key;
};

constexpr KeyName kKeys[] = {{"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},  {"Tab", VK_TAB},       {"Del", VK_DELETE},
                             {"Ins", VK_INSERT},   {"Left", VK_LEFT},   {"Right", VK_RIGHT},   {"Up", VK_UP},
                             {"Down", VK_DOWN},    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Home", VK_HOME},
                             {"End", VK_END},      {"Space", VK_SPACE}, {"Backspace", VK_BACK}};

bool ButtonByName(const std::string& name, ModalResult& result) {
    for (const auto& b : kButtons)
        if (core::text::SameText(name, b.name)) {
            result = b.result;
            return true;
        }
    return false;
}

std::string ButtonText(ModalResult r) {
    for (const auto& b : kButtons)
        if (b.result == r) return b.name;
    return ModalResultName(r);
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits one line into its words. Double quotes, anywhere in a word, keep blanks in it
// (FIELD="A B"); inside them \" and \\ stand for the character.
std::vector<std::string> SplitLine(std::string_view line, int number) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (Blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        while (i < line.size() && !Blank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;
            bool closed = false;
            while (i < line.size() && !closed) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    continue;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw ScriptSyntaxError(number, "only \\\" and \\\\ may follow a backslash");
                    c = line[i++];
                }
                word += c;
            }
            if (!closed) throw ScriptSyntaxError(number, "a double quote is not closed");
        }
        words.push_back(word);
    }
    return words;
}

void CheckArguments(const ScriptStep& step) {
    const std::string& a = step.args.empty() ? std::string() : step.args[0];
    if (step.verb == "key") {
        Word key = 0;
        ShiftState shift = 0;
        if (!ParseKeyName(a, key, shift)) throw ScriptSyntaxError(step.line, "unknown key " + a);
    } else if (step.verb == "answer") {
        ModalResult r = mrNone;
        if (!ButtonByName(a, r))
            throw ScriptSyntaxError(step.line, "unknown button " + a + " (Ok, Yes, No, Cancel, Abort, Retry, Ignore)");
    } else if (step.verb == "check") {
        if (a != "on" && a != "off") throw ScriptSyntaxError(step.line, "check takes on or off");
    } else if (step.verb == "select") {
        const std::string& where = step.args[1];
        int64_t row = 0;
        const auto eq = where.find('=');
        if (eq == std::string::npos ? !core::text::TryStrToInt(where, row) || row < 1 : eq == 0)
            throw ScriptSyntaxError(step.line, "select takes a row number from 1 or FIELD=VALUE");
    }
}

// A message breaks its lines with CR, LF or both; each break becomes one blank.
std::string OneLine(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\n' || text[i] == '\r' ? ' ' : text[i];
    }
    return out;
}

std::string WithoutHotKey(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
        out += caption[i];
    }
    return out;
}

// A step that cannot be taken.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

bool ParseKeyName(const std::string& name, Word& key, ShiftState& shift) {
    std::string rest = name;
    shift = 0;
    const std::pair<const char*, ShiftState> modifiers[] = {{"Ctrl+", ssCtrl}, {"Shift+", ssShift}, {"Alt+", ssAlt}};
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, state] : modifiers) {
            const size_t n = std::char_traits<char>::length(prefix);
            if (rest.size() > n && core::text::SameText(rest.substr(0, n), prefix)) {
                shift |= state;
                rest = rest.substr(n);
                found = true;
            }
        }
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        key = static_cast<Word>(std::toupper(static_cast<unsigned char>(rest[0])));
        return true;
    }
    for (const auto& k : kKeys)
        if (core::text::SameText(rest, k.name)) {
            key = k.key;
            return true;
        }
    int64_t n = 0;
    if ((rest[0] == 'F' || rest[0] == 'f') && core::text::TryStrToInt(rest.substr(1), n) && n >= 1 && n <= 12) {
        key = static_cast<Word>(VK_F1 + n - 1);
        return true;
    }
    return false;
}

std::vector<ScriptStep> ParseScript(std::string_view text) {
    std::vector<ScriptStep> steps;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // A comment is not split: its quotes need not pair.
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::vector<std::string> words = SplitLine(line, number);
        if (words.empty()) continue;
        ScriptStep step{number, words[0], {words.begin() + 1, words.end()}};
        const Verb* verb = nullptr;
        for (const auto& v : kVerbs)
            if (step.verb == v.name) verb = &v;
        if (!verb) throw ScriptSyntaxError(number, "unknown step " + step.verb);
        if (step.args.size() < verb->minArgs || step.args.size() > verb->maxArgs)
            throw ScriptSyntaxError(number, step.verb + " takes " + std::to_string(verb->maxArgs) +
                                                (verb->maxArgs == 1 ? " argument" : " arguments"));
        CheckArguments(step);
        steps.push_back(std::move(step));
    }
    return steps;
}

// ---- running

struct ScriptInteraction::Runner {
    enum class AnswerKind { Button, Input, File, Folder, Print, Cancel, Check };
    struct Answer {
        AnswerKind kind;
        ModalResult button = mrNone;
        std::string text;
        int line = 0;
    };

    ScriptInteraction& self;
    std::vector<ScriptStep> steps;
    size_t next = 0;
    std::ostream& out;
    bool geometry = false;
    // Set once the steps ran out and the windows are being closed: what nothing answers then is
    // declined, as after a failure, so leaving saves nothing by default.
    bool ending = false;
    bool lintShown = false;
    std::function<void(Form&, const std::string&)> photographer;
    std::vector<std::string> lintFaults;
    std::vector<Application*> applications;
    std::vector<Form*> windows;  // in the order they were shown
    std::deque<Answer> answers;
    std::vector<std::string> messages;  // since the previous expect

    Runner(ScriptInteraction& s, std::vector<ScriptStep> st, std::ostream& o) : self(s), steps(std::move(st)), out(o) {}

    bool Alive(const Form* f) const {
        for (Application* app : applications) {
            const auto& forms = app->GetScreen().AllForms();
            if (std::find(forms.begin(), forms.end(), f) != forms.end()) return true;
        }
        return false;
    }
    bool Open(const Form* f) const { return Alive(f) && f->Visible() && !f->ModalEnded(); }

    void Track(Form& f) {
        if (Application* app = f.GetApplication();
            app && std::find(applications.begin(), applications.end(), app) == applications.end())
            applications.push_back(app);
        std::erase(windows, &f);
        windows.push_back(&f);
    }

    Form* Active() {
        std::erase_if(windows, [this](Form* f) { return !Alive(f); });
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (Open(*it)) return *it;
        return nullptr;
    }

    void Fail(int line, const std::string& why) {
        if (self.failedLine_ != 0) return;
        self.failedLine_ = line;
        self.failure_ = why;
        answers.clear();
    }

    void RunSteps(const std::function<bool()>& stop) {
        while (!self.Failed() && next < steps.size() && !stop()) {
            const ScriptStep& step = steps[next++];
            try {
                Execute(step);
            } catch (const std::exception& e) {
                Fail(step.line, e.what());
            }
        }
    }

    // Esc first; a window that Esc does not close gets its close button.
    void Close(Form& f) {
        if (!Open(&f)) return;
        ending = true;
        Dispatch::Key(f, VK_ESCAPE);
        if (Open(&f)) Dispatch::CloseWindow(f);
        if (Open(&f) && f.Modal()) out << "(window " << f.Name() << " did not close; cancelled)\n";
    }

    void CloseAll() {
        std::vector<Form*> tried;
        while (Form* f = Active()) {
            if (std::find(tried.begin(), tried.end(), f) != tried.end()) break;
            tried.push_back(f);
            Close(*f);
        }
    }

    // A question's check box takes only a check step.
    std::optional<Answer> TakeCheck() {
        for (auto it = answers.begin(); it != answers.end(); ++it)
            if (it->kind == AnswerKind::Check) {
                Answer a = *it;
                answers.erase(it);
                return a;
            }
        return std::nullopt;
    }

    std::optional<Answer> Take(AnswerKind kind) {
        for (auto it = answers.begin(); it != answers.end(); ++it)
            if (it->kind == kind || it->kind == AnswerKind::Cancel) {
                Answer a = *it;
                answers.erase(it);
                return a;
            }
        return std::nullopt;
    }

    // ---- finding what a step names

    Form* WindowNamed(const std::string& name) {
        Active();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (Open(*it) && ((*it)->Name() == name || (*it)->ClassName() == name)) return *it;
        return nullptr;
    }

    Form& RequireActive() {
        Form* f = Active();
        if (!f) throw StepError("no window is open");
        return *f;
    }

    static Component* FindIn(const Component& owner, const std::string& name) {
        if (Component* c = owner.FindComponent(name)) return c;
        for (Component* c : owner.OwnedComponents())
            if (Component* found = FindIn(*c, name)) return found;
        return nullptr;
    }

    // [WINDOW.]NAME; rest gets what follows NAME after a further dot (a grid's field).
    Component& Find(const std::string& ref, std::string* rest = nullptr) {
        Form* window = &RequireActive();
        std::string name = ref;
        if (auto dot = name.find('.'); dot != std::string::npos) {
            if (Form* w = WindowNamed(name.substr(0, dot))) {
                window = w;
                name = name.substr(dot + 1);
            }
        }
        if (rest) {
            if (auto dot = name.find('.'); dot != std::string::npos) {
                *rest = name.substr(dot + 1);
                name = name.substr(0, dot);
            }
        }
        Component* c = FindIn(*window, name);
        if (!c) throw StepError("no control " + name + " in window " + window->Name());
        return *c;
    }

    // "PageControl1/Faturamento": a page named as the person sees it, for a page whose
    // component name the outline does not show.
    TabSheet* PageByCaption(const std::string& ref) {
        const size_t slash = ref.find('/');
        Component* owner = nullptr;
        try {
            owner = &Find(ref.substr(0, slash));
        } catch (const StepError&) {
            return nullptr;
        }
        auto* pc = dynamic_cast<PageControl*>(owner);
        if (!pc) return nullptr;
        const std::string caption = ref.substr(slash + 1);
        // A visible page first: a hidden one of the same caption is not what a person clicks.
        TabSheet* oculta = nullptr;
        for (int i = 0; i < pc->PageCount(); ++i) {
            TabSheet* p = pc->Pages(i);
            if (WithoutHotKey(p->Caption()) != caption) continue;
            if (p->TabVisible()) return p;
            if (!oculta) oculta = p;
        }
        if (oculta) return oculta;
        throw StepError("no page " + caption + " in " + ref.substr(0, slash));
    }

    MenuItem* MenuPath(const std::string& path) {
        Form& f = RequireActive();
        for (Menu* menu : {static_cast<Menu*>(f.Menu()), static_cast<Menu*>(f.GetPopupMenu())}) {
            if (!menu) continue;
            MenuItem* item = &menu->Items();
            for (const auto& caption : core::text::Split(path, '/')) {
                MenuItem* found = nullptr;
                for (int i = 0; i < item->Count() && !found; ++i)
                    if (WithoutHotKey(item->Items(i)->Caption()) == caption) found = item->Items(i);
                item = found;
                if (!item) break;
            }
            if (item && item != &menu->Items()) return item;
        }
        return nullptr;
    }

    static void CheckUsable(Control& c) {
        if (Dispatch::Reachable(c)) return;
        for (const Control* p = &c; p; p = p->Parent())
            if (!p->Enabled()) throw StepError(c.Name() + " is disabled");
        if (!c.Showing()) throw StepError(c.Name() + " is hidden");
        throw StepError(c.Name() + " is not on the active window");
    }

    Control& FindControl(const std::string& ref) {
        auto* c = dynamic_cast<Control*>(&Find(ref));
        if (!c) throw StepError(ref + " is not a control");
        CheckUsable(*c);
        return *c;
    }

    DBGrid& FindGrid(Component& c) {
        auto* g = dynamic_cast<DBGrid*>(&c);
        if (!g) throw StepError(c.Name() + " is not a grid");
        return *g;
    }

    // The view a grid pack control shows (named by the grid or by its view), or nullptr.
    static cxGridDBTableView* ViewOf(Component& c) {
        if (auto* g = dynamic_cast<cxGrid*>(&c)) return g->ActiveView();
        return dynamic_cast<cxGridDBTableView*>(&c);
    }

    static cxGridDBColumn& ViewColumn(cxGridDBTableView& view, const std::string& ref, const std::string& field) {
        cxGridDBColumn* col = view.GetColumnByFieldName(field);
        if (!col || !col->Visible()) throw StepError(ref + " has no column " + field);
        return *col;
    }

    cxGrid& ViewGrid(cxGridDBTableView& view, const std::string& ref) {
        if (!view.Grid()) throw StepError(ref + " is not shown by a grid");
        CheckUsable(*view.Grid());
        return *view.Grid();
    }

    void SelectInView(cxGridDBTableView& view, const std::string& ref, const std::string& where) {
        cxGrid& g = ViewGrid(view, ref);
        db::DataSet* ds = view.DataSet();
        const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
        int row = 0;
        if (auto eq = where.find('='); eq != std::string::npos) {
            cxGridDBColumn& col = ViewColumn(view, ref, where.substr(0, eq));
            for (int r = 1; r <= rows && row == 0; ++r)
                if (view.DisplayText(r, col) == where.substr(eq + 1)) row = r;
            if (row == 0) throw StepError("no row of " + ref + " shows " + where);
        } else {
            row = static_cast<int>(core::text::StrToInt(where));
            if (row < 1 || row > rows) throw StepError(ref + " has " + std::to_string(rows) + " rows");
        }
        if (g.CanFocus()) Dispatch::Focus(g);
        Dispatch::Act(g, [&] { view.FocusRecord(row); });
        if (ds->RecNo() != row) throw StepError(ref + " did not move to row " + std::to_string(row));
    }

    void SetInView(cxGridDBTableView& view, const std::string& ref, const std::string& field, const std::string& text) {
        cxGrid& g = ViewGrid(view, ref);
        cxGridDBColumn& col = ViewColumn(view, ref, field);
        const int row = view.FocusedRecordIndex() + 1;
        if (row < 1) throw StepError(ref + " has no rows");
        if (!Dispatch::Focus(g)) throw StepError(g.Name() + " cannot take the focus");
        bool taken = false;
        if (!Dispatch::Act(g, [&] { taken = view.EditText(row, col, text); }) || !taken)
            throw StepError(ref + " refused \"" + text + "\"");
    }

    // ---- steps

    void Click(const std::string& ref) {
        Component* c = nullptr;
        try {
            c = &Find(ref);
        } catch (const StepError&) {
            if (ref.find('/') == std::string::npos) throw;
            c = PageByCaption(ref);
            if (!c) c = MenuPath(ref);
            if (!c) throw StepError("no menu item " + ref + " in window " + RequireActive().Name());
        }
        if (auto* item = dynamic_cast<MenuItem*>(c)) {
            for (MenuItem* p = item; p; p = p->Parent())
                if (!p->Enabled() || !p->Visible()) throw StepError(ref + " is " + (p->Enabled() ? "hidden" : "disabled"));
            Dispatch::Click(*item);
            return;
        }
        if (auto* page = dynamic_cast<TabSheet*>(c)) {
            PageControl* pc = page->GetPageControl();
            if (!pc || !page->TabVisible()) throw StepError(ref + " is hidden");
            CheckUsable(*pc);
            Dispatch::Act(*pc, [&] { pc->SelectTab(page); });
            if (pc->ActivePage() != page) throw StepError("the page " + ref + " did not open");
            return;
        }
        auto* control = dynamic_cast<Control*>(c);
        if (!control) throw StepError(ref + " is not a control");
        CheckUsable(*control);
        Dispatch::Click(*control);
    }

    void Select(const std::string& ref, const std::string& where) {
        if (cxGridDBTableView* view = ViewOf(Find(ref))) return SelectInView(*view, ref, where);
        DBGrid& g = FindGrid(Find(ref));
        CheckUsable(g);
        db::DataSet* ds = g.DataSet();
        const int rows = ds && ds->Active() ? ds->RecordCount() : 0;
        int row = 0;
        if (auto eq = where.find('='); eq != std::string::npos) {
            const std::string field = where.substr(0, eq), value = where.substr(eq + 1);
            int column = -1;
            for (int i = 0; i < g.ColumnCount(); ++i)
                if (core::text::SameText(g.Columns(i)->FieldName(), field)) column = i;
            if (column < 0) throw StepError(ref + " has no column " + field);
            for (int r = 1; r <= rows && row == 0; ++r)
                if (g.CellText(r, column) == value) row = r;
            if (row == 0) throw StepError("no row of " + ref + " shows " + field + " = \"" + value + "\"");
        } else {
            row = static_cast<int>(core::text::StrToInt(where));
            if (row > rows) throw StepError(ref + " has " + std::to_string(rows) + " rows");
        }
        // A click on a cell puts the focus in the grid, so keys that follow go to it.
        if (g.CanFocus()) Dispatch::Focus(g);
        Dispatch::Act(g, [&] { g.ClickCell(row, std::max(g.SelectedIndex(), 0)); });
        if (ds->RecNo() != row) throw StepError(ref + " did not move to row " + std::to_string(row));
    }

    // GRID.FIELD types into that cell of the current row, as a person types into an editable grid.
    void SetText(const std::string& ref, const std::string& text) {
        std::string field;
        Component& c = Find(ref, &field);
        if (field.empty()) {
            if (std::string why = EnterText(FindControl(ref), text); !why.empty()) throw StepError(why);
            return;
        }
        if (cxGridDBTableView* view = ViewOf(c)) return SetInView(*view, ref, field, text);
        DBGrid& g = FindGrid(c);
        CheckUsable(g);
        int column = -1;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (core::text::SameText(g.Columns(i)->FieldName(), field)) column = i;
        if (column < 0) throw StepError(ref + " has no column " + field);
        if (!Dispatch::Focus(g)) throw StepError(g.Name() + " cannot take the focus");
        Dispatch::Act(g, [&] { g.SetSelectedIndex(column); });
        if (!Dispatch::Type(g, text + "\n")) throw StepError(ref + " refused \"" + text + "\"");
    }

    // GRID.FIELD presses the button of that column's cell in the grid's current row.
    void PressCellButton(const std::string& ref) {
        std::string field;
        Component& c = Find(ref, &field);
        if (field.empty()) throw StepError(ref + " names no grid column (GRID.FIELD)");
        DBGrid& g = FindGrid(c);
        CheckUsable(g);
        int column = -1;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (core::text::SameText(g.Columns(i)->FieldName(), field) && g.Columns(i)->Visible()) column = i;
        if (column < 0) throw StepError(ref + " has no column " + field);
        const Column& col = *g.Columns(column);
        if (!col.HasButton()) throw StepError(ref + " shows no button");
        if (!col.ButtonEnabled()) throw StepError(ref + " has its button disabled");
        db::DataSet* ds = g.DataSet();
        const int row = ds && ds->Active() ? ds->RecNo() : 0;
        if (row < 1) throw StepError(ref + " has no rows");
        if (g.CanFocus()) Dispatch::Focus(g);
        Dispatch::Act(g, [&] { g.ClickEditButton(row, column); });
    }

    void Value(const std::string& ref, const std::string& expected) {
        std::string field;
        Component& c = Find(ref, &field);
        std::string shown;
        if (cxGridDBTableView* view = field.empty() ? nullptr : ViewOf(c)) {
            const int row = view->FocusedRecordIndex() + 1;
            shown = row < 1 ? std::string() : view->DisplayText(row, ViewColumn(*view, ref, field));
        } else if (!field.empty()) {
            shown = ShownCell(FindGrid(c), field);
        } else if (auto* control = dynamic_cast<Control*>(&c)) {
            shown = ShownText(*control);
        } else {
            throw StepError(ref + " is not a control");
        }
        if (shown != expected) throw StepError(ref + " shows \"" + shown + "\", not \"" + expected + "\"");
    }

    void Expect(const std::string& text) {
        const bool seen = std::any_of(messages.begin(), messages.end(),
                                      [&](const std::string& m) { return m.find(text) != std::string::npos; });
        messages.clear();
        if (!seen) throw StepError("no message box since the previous expect said \"" + text + "\"");
    }

    void Queue(AnswerKind kind, const ScriptStep& step) {
        Answer a{kind, mrNone, step.args.empty() ? std::string() : step.args[0], step.line};
        if (kind == AnswerKind::Button) ButtonByName(a.text, a.button);
        answers.push_back(a);
    }

    void Execute(const ScriptStep& step) {
        const std::string& a = step.args.empty() ? std::string() : step.args[0];
        const std::string& b = step.args.size() > 1 ? step.args[1] : std::string();
        const std::string& v = step.verb;
        if (v == "window") {
            Form& f = RequireActive();
            if (f.Name() != a && f.ClassName() != a)
                throw StepError("the active window is " + f.Name() + " (" + f.ClassName() + "), not " + a);
        } else if (v == "click") {
            Click(a);
        } else if (v == "dblclick") {
            Dispatch::DblClick(FindControl(a));
        } else if (v == "set") {
            SetText(a, b);
        } else if (v == "key") {
            Word key = 0;
            ShiftState shift = 0;
            ParseKeyName(a, key, shift);
            Dispatch::Key(RequireActive(), key, shift);
        } else if (v == "select") {
            Select(a, b);
        } else if (v == "button") {
            PressCellButton(a);
        } else if (v == "value") {
            Value(a, b);
        } else if (v == "expect") {
            Expect(a);
        } else if (v == "serial") {
            // A line in memory stands for the named port; a text comes as a reader sends a line.
            auto linha = os::MemorySerialSource::Plug(a);
            if (step.args.size() > 1) linha->Feed(b + "\r\n");
        } else if (v == "outline") {
            Form& form = RequireActive();
            if (geometry) LayOut(form);
            out << Outline(form, geometry) << std::flush;
        } else if (v == "lint") {
            LintWindow(RequireActive(), out, lintFaults);
        } else if (v == "screenshot") {
            Form& form = RequireActive();
            if (!photographer) throw StepError("this host was built without the desktop front end (Qt 6)");
            photographer(form, a);
        } else {
            const std::pair<const char*, AnswerKind> kinds[] = {{"answer", AnswerKind::Button},
                                                                {"input", AnswerKind::Input},
                                                                {"file", AnswerKind::File},
                                                                {"folder", AnswerKind::Folder},
                                                                {"print", AnswerKind::Print},
                                                                {"check", AnswerKind::Check},
                                                                {"cancel", AnswerKind::Cancel}};
            for (const auto& [name, kind] : kinds)
                if (v == name) Queue(kind, step);
        }
    }
};

std::string MessageLine(const MessageRequest& request, ModalResult answer) {
    return "message: " + request.caption + ": " + OneLine(request.text) + " -> " + ButtonText(answer);
}

ScriptInteraction::ScriptInteraction(std::vector<ScriptStep> steps, std::ostream& out)
    : runner_(std::make_unique<Runner>(*this, std::move(steps), out)) {}

ScriptInteraction::~ScriptInteraction() = default;

std::string ScriptInteraction::FailureMessage() const {
    return Failed() ? "script line " + std::to_string(failedLine_) + ": " + failure_ : std::string();
}

Form* ScriptInteraction::ActiveWindow() const { return runner_->Active(); }

void ScriptInteraction::SetGeometry(bool on) { runner_->geometry = on; }

void ScriptInteraction::SetLint(bool on) { runner_->lintShown = on; }

void ScriptInteraction::SetPhotographer(std::function<void(Form&, const std::string&)> photographer) {
    runner_->photographer = std::move(photographer);
}

const std::vector<std::string>& ScriptInteraction::LintFaults() const { return runner_->lintFaults; }

void ScriptInteraction::RunModal(Form& form) {
    Runner& r = *runner_;
    r.Track(form);
    if (r.lintShown) LintWindow(form, r.out, r.lintFaults);
    r.RunSteps([&] { return !r.Open(&form); });
    r.Close(form);
}

void ScriptInteraction::Shown(Form& form) {
    runner_->Track(form);
    if (runner_->lintShown) LintWindow(form, runner_->out, runner_->lintFaults);
}

void ScriptInteraction::Finish() {
    Runner& r = *runner_;
    r.RunSteps([] { return false; });
    r.CloseAll();
    if (!r.answers.empty()) {
        const int line = r.answers.front().line;
        r.answers.clear();
        r.Fail(line, "nothing asked what this step answers");
    }
}

ModalResult ScriptInteraction::MessageBox(const MessageRequest& request) {
    Runner& r = *runner_;
    ModalResult answer = request.defaultButton != mrNone ? request.defaultButton
                         : request.buttons.empty()        ? mrOk
                                                          : request.buttons.front();
    auto offers = [&](ModalResult b) {
        return std::find(request.buttons.begin(), request.buttons.end(), b) != request.buttons.end();
    };
    if (auto a = r.Take(Runner::AnswerKind::Button)) {
        const ModalResult wanted = a->kind == Runner::AnswerKind::Cancel ? mrCancel : a->button;
        if (offers(wanted) || (request.buttons.empty() && wanted == mrOk))
            answer = wanted;
        else
            r.Fail(a->line, "the message box \"" + OneLine(request.text) + "\" has no button " + ButtonText(wanted));
    } else if (r.ending) {
        answer = offers(mrNo) ? mrNo : offers(mrCancel) ? mrCancel : answer;
    }
    // After a failure nothing is confirmed: a half-done change is not saved on the way out.
    if (Failed()) answer = offers(mrNo) ? mrNo : offers(mrCancel) ? mrCancel : answer;
    r.out << MessageLine(request, answer) << "\n" << std::flush;
    r.messages.push_back(OneLine(request.text));  // as the transcript shows it, so a script can name it
    return answer;
}

ModalResult ScriptInteraction::MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) {
    if (auto a = runner_->TakeCheck()) box.checked = a->text == "on";
    // the box shows on the transcript's line after the text, ticked or not
    MessageRequest mostrada = request;
    mostrada.text += std::string("\n[") + (box.checked ? "x" : " ") + "] " + box.caption;
    return MessageBox(mostrada);
}

std::optional<std::string> ScriptInteraction::InputBox(const InputRequest& request) {
    std::optional<std::string> answer = request.value;
    if (auto a = runner_->Take(Runner::AnswerKind::Input))
        answer = a->kind == Runner::AnswerKind::Cancel ? std::nullopt : std::optional<std::string>(a->text);
    runner_->out << "input: " << request.caption << ": " << OneLine(request.prompt) << " -> "
                 << (answer ? "\"" + *answer + "\"" : std::string("Cancel")) << "\n";
    return answer;
}

std::optional<std::vector<std::string>> ScriptInteraction::FileDialog(const FileDialogRequest& request) {
    std::optional<std::vector<std::string>> answer;
    if (auto a = runner_->Take(Runner::AnswerKind::File); a && a->kind == Runner::AnswerKind::File)
        answer = std::vector<std::string>{a->text};
    runner_->out << (request.kind == FileDialogKind::Open ? "open" : "save") << " dialog: " << request.title << " -> "
                 << (answer ? answer->front() : std::string("Cancel")) << "\n";
    return answer;
}

std::optional<std::string> ScriptInteraction::SelectFolder(const FolderRequest& request) {
    std::optional<std::string> answer;
    if (auto a = runner_->Take(Runner::AnswerKind::Folder); a && a->kind == Runner::AnswerKind::Folder)
        answer = a->text;
    runner_->out << "folder dialog: " << request.caption << " -> " << answer.value_or("Cancel") << "\n";
    return answer;
}

std::optional<PrintRequest> ScriptInteraction::PrintDialog(const PrintRequest& request) {
    // confirmed as offered only when a step said so; after a failure nothing more is printed
    const auto a = runner_->Take(Runner::AnswerKind::Print);
    const bool confirmed = a && a->kind == Runner::AnswerKind::Print && !Failed();
    runner_->out << (request.setupOnly ? "printer set-up" : "print") << " dialog -> " << (confirmed ? "Ok" : "Cancel")
                 << "\n";
    if (!confirmed) return std::nullopt;
    // "print N" confirms with N copies
    PrintRequest answered = request;
    if (!a->text.empty()) answered.copies = std::stoi(a->text);
    return answered;
}

}  // namespace ui
