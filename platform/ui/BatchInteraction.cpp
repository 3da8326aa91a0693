#include "platform/ui/BatchInteraction.h"

#include <ostream>

#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Script.h"
#include "platform/ui/LayoutLint.h"
#include "platform/ui/ScriptControls.h"

namespace ui {

namespace {

const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return "error";
        case MessageIcon::Question: return "question";
        case MessageIcon::Warning: return "warning";
        case MessageIcon::Information: return "information";
        default: return "";
    }
}

bool ShowsText(const Control& c) {
    // Controls whose value is their text rather than a caption.
    return c.InheritsFrom("TCustomEdit") || c.InheritsFrom("TCustomComboBox") || c.InheritsFrom("TcxCustomEdit") ||
           c.InheritsFrom("TDBLookupComboBox");
}

bool IsActivePage(const TabSheet& t) {
    const auto* pc = dynamic_cast<const PageControl*>(t.Parent());
    return pc && pc->ActivePage() == &t;
}

void OutlineControl(const Control& c, int depth, bool geometry, std::string& out) {
    if (!c.Visible()) return;
    // A page whose tab is hidden is still on screen while it is the active one.
    if (const auto* t = dynamic_cast<const TabSheet*>(&c); t && !t->TabVisible() && !IsActivePage(*t)) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += c.ClassName();
    if (!c.Name().empty()) line += " " + c.Name();
    if (ShowsText(c)) {
        // one line per control: a memo's line breaks are shown as "\n"
        std::string texto;
        for (const char ch : ScreenText(c)) {
            if (ch == '\r') continue;
            texto += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        }
        line += " = \"" + texto + "\"";
    } else if (!c.Caption().empty()) {
        line += " \"" + c.Caption() + "\"";
    }
    if (const auto* s = dynamic_cast<const SpeedButton*>(&c); s && s->Glyph() != ButtonGlyph::glNone)
        line += " <" + std::string(ButtonGlyphName(s->Glyph())) + ">";
    // What a person sees ticked: a box's state, a group's items with the chosen one in brackets.
    if (const auto* b = dynamic_cast<const CustomCheckBox*>(&c))
        line += b->State() == CheckBoxState::cbChecked   ? " [x]"
                : b->State() == CheckBoxState::cbGrayed ? " [-]"
                                                        : " [ ]";
    if (const auto* r = dynamic_cast<const RadioButton*>(&c)) line += r->Checked() ? " (o)" : " ( )";
    if (const auto* g = dynamic_cast<const CustomRadioGroup*>(&c)) {
        line += " items:";
        for (int i = 0; i < g->Items().Count(); ++i) {
            const std::string item = "\"" + g->Items()[i] + "\"";
            line += i == g->ItemIndex() ? " [" + item + "]" : " " + item;
        }
    }
    if (geometry) {
        line += " @" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) +
                "x" + std::to_string(c.Height());
        // What a person scrolls down to is still inside the container.
        if (const auto* w = dynamic_cast<const WinControl*>(&c); w && w->ScrollHeight() > w->Height())
            line += " scrolls " + std::to_string(w->Width()) + "x" + std::to_string(w->ScrollHeight());
    }
    if (!c.Enabled()) line += " (disabled)";
    if (const auto* pc = dynamic_cast<const PageControl*>(&c)) {
        line += " pages:";
        for (int i = 0; i < pc->PageCount(); ++i) {
            const TabSheet* p = pc->Pages(i);
            if (!p->TabVisible()) continue;
            // A caption of several words is quoted, so a reader knows where each page's ends.
            const std::string caption =
                p->Caption().find(' ') == std::string::npos ? p->Caption() : "\"" + p->Caption() + "\"";
            line += (p == pc->ActivePage() ? " [" : " ") + caption + (p == pc->ActivePage() ? "]" : "");
        }
    }
    out += line + "\n";
    std::vector<std::string> details;
    c.OutlineDetails(details);
    for (const auto& d : details) out += std::string(static_cast<size_t>(depth) * 2 + 4, ' ') + d + "\n";
    if (const auto* pc = dynamic_cast<const PageControl*>(&c)) {
        // Only the active page's controls are on screen.
        if (pc->ActivePage()) OutlineControl(*pc->ActivePage(), depth + 1, geometry, out);
        return;
    }
    if (const auto* w = dynamic_cast<const WinControl*>(&c))
        for (Control* child : w->ChildControls()) OutlineControl(*child, depth + 1, geometry, out);
}

}  // namespace

void LintWindow(Form& form, std::ostream& out, std::vector<std::string>& faults) {
    LayOut(form);
    for (const std::string& f : LintLayout(form)) {
        faults.push_back(form.Name() + ": " + f);
        out << "lint: " << faults.back() << "\n";
    }
    out << std::flush;
}

std::string Outline(const Form& form, bool geometry) {
    std::string out = "== " + form.Caption() + " [" + form.Name() + ": " + form.ClassName() + "]";
    if (geometry) out += " " + std::to_string(form.Width()) + "x" + std::to_string(form.Height());
    out += " ==\n";
    for (Control* child : form.ChildControls()) OutlineControl(*child, 1, geometry, out);
    return out;
}

BatchInteraction::BatchInteraction(std::ostream& out) : out_(out) {}

void BatchInteraction::Print(Form& form) {
    if (geometry_ || lint_) LayOut(form);
    out_ << Outline(form, geometry_) << std::flush;
    if (lint_) LintWindow(form, out_, lintFaults_);
}

void BatchInteraction::RunModal(Form& form) {
    Print(form);
    Dispatch::Key(form, VK_ESCAPE);
    if (!form.ModalEnded()) Dispatch::CloseWindow(form);
    if (!form.ModalEnded()) out_ << "(window " << form.Name() << " did not close; cancelled)\n";
}

void BatchInteraction::Shown(Form& form) { Print(form); }

ModalResult BatchInteraction::MessageBox(const MessageRequest& request) {
    const ModalResult answer = request.defaultButton != mrNone ? request.defaultButton
                               : request.buttons.empty()        ? mrOk
                                                                : request.buttons.front();
    if (messageLines_) {
        out_ << MessageLine(request, answer) << "\n" << std::flush;
        return answer;
    }
    out_ << "-- message";
    if (!request.caption.empty()) out_ << " \"" << request.caption << "\"";
    if (request.icon != MessageIcon::None) out_ << " (" << IconName(request.icon) << ")";
    out_ << ":\n" << request.text << "\n";
    out_ << "-- answered " << ModalResultName(answer) << "\n" << std::flush;
    return answer;
}

std::optional<std::string> BatchInteraction::InputBox(const InputRequest& request) {
    out_ << "-- input \"" << request.caption << "\": " << request.prompt << " -> \"" << request.value << "\"\n";
    return request.value;
}

std::optional<std::vector<std::string>> BatchInteraction::FileDialog(const FileDialogRequest& request) {
    out_ << "-- " << (request.kind == FileDialogKind::Open ? "open" : "save") << " dialog \"" << request.title
         << "\" cancelled\n";
    return std::nullopt;
}

std::optional<std::string> BatchInteraction::SelectFolder(const FolderRequest& request) {
    out_ << "-- folder dialog \"" << request.caption << "\" cancelled\n";
    return std::nullopt;
}

std::optional<PrintRequest> BatchInteraction::PrintDialog(const PrintRequest& request) {
    out_ << "-- " << (request.setupOnly ? "printer set-up" : "print") << " dialog cancelled\n";
    return std::nullopt;
}

}  // namespace ui
