#include "platform/ui/BatchInteraction.h"

#include <ostream>

#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"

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

// What the screen shows of a control's text: a password field shows its mask character only.
std::string ShownText(const Control& c) {
    const auto* edit = dynamic_cast<const CustomEdit*>(&c);
    if (!edit || edit->PasswordChar() == 0) return c.Text();
    size_t chars = 0;
    for (unsigned char ch : c.Text()) chars += (ch & 0xC0) != 0x80;
    return std::string(chars, edit->PasswordChar());
}

void OutlineControl(const Control& c, int depth, std::string& out) {
    if (!c.Visible()) return;
    if (const auto* t = dynamic_cast<const TabSheet*>(&c); t && !t->TabVisible()) return;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += c.ClassName();
    if (!c.Name().empty()) line += " " + c.Name();
    if (ShowsText(c)) {
        line += " = \"" + ShownText(c) + "\"";
    } else if (!c.Caption().empty()) {
        line += " \"" + c.Caption() + "\"";
    }
    if (!c.Enabled()) line += " (disabled)";
    if (const auto* pc = dynamic_cast<const PageControl*>(&c)) {
        line += " pages:";
        for (int i = 0; i < pc->PageCount(); ++i) {
            const TabSheet* p = pc->Pages(i);
            if (!p->TabVisible()) continue;
            line += (p == pc->ActivePage() ? " [" : " ") + p->Caption() + (p == pc->ActivePage() ? "]" : "");
        }
    }
    out += line + "\n";
    std::vector<std::string> details;
    c.OutlineDetails(details);
    for (const auto& d : details) out += std::string(static_cast<size_t>(depth) * 2 + 4, ' ') + d + "\n";
    if (const auto* pc = dynamic_cast<const PageControl*>(&c)) {
        // Only the active page's controls are on screen.
        if (pc->ActivePage()) OutlineControl(*pc->ActivePage(), depth + 1, out);
        return;
    }
    if (const auto* w = dynamic_cast<const WinControl*>(&c))
        for (Control* child : w->ChildControls()) OutlineControl(*child, depth + 1, out);
}

}  // namespace

std::string Outline(const Form& form) {
    std::string out = "== " + form.Caption() + " [" + form.Name() + ": " + form.ClassName() + "] ==\n";
    for (Control* child : form.ChildControls()) OutlineControl(*child, 1, out);
    return out;
}

BatchInteraction::BatchInteraction(std::ostream& out) : out_(out) {}

void BatchInteraction::RunModal(Form& form) {
    out_ << Outline(form) << std::flush;
    Dispatch::Key(form, VK_ESCAPE);
    if (!form.ModalEnded()) Dispatch::CloseWindow(form);
    if (!form.ModalEnded()) out_ << "(window " << form.Name() << " did not close; cancelled)\n";
}

void BatchInteraction::Shown(Form& form) { out_ << Outline(form) << std::flush; }

ModalResult BatchInteraction::MessageBox(const MessageRequest& request) {
    out_ << "-- message";
    if (!request.caption.empty()) out_ << " \"" << request.caption << "\"";
    if (request.icon != MessageIcon::None) out_ << " (" << IconName(request.icon) << ")";
    out_ << ":\n" << request.text << "\n";
    ModalResult answer = request.defaultButton != mrNone ? request.defaultButton
                         : request.buttons.empty()        ? mrOk
                                                          : request.buttons.front();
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
