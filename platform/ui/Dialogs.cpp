#include "platform/ui/Dialogs.h"

#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

Interaction& CommonDialog::GetInteraction() const {
    for (Component* o = Owner(); o; o = o->Owner()) {
        if (auto* a = dynamic_cast<Application*>(o)) return a->GetInteraction();
        if (auto* f = dynamic_cast<Form*>(o); f && f->GetApplication()) return f->GetApplication()->GetInteraction();
    }
    if (Interaction* i = Interaction::Current()) return *i;
    throw core::Exception("No interaction is installed");
}

bool OpenDialog::Execute() {
    FileDialogRequest r;
    r.kind = Kind();
    r.title = title_;
    r.filter = filter_;
    r.defaultExt = defaultExt_;
    r.initialDir = initialDir_;
    r.fileName = fileName_;
    r.multiSelect = multiSelect_;
    auto answer = GetInteraction().FileDialog(r);
    if (!answer || answer->empty()) return false;
    files_ = *answer;
    fileName_ = files_.front();
    return true;
}

bool PrintDialog::Execute() {
    PrintRequest r;
    r.copies = copies_;
    r.printer = printer_;
    auto answer = GetInteraction().PrintDialog(r);
    if (!answer) return false;
    copies_ = answer->copies;
    printer_ = answer->printer;
    return true;
}

bool PrinterSetupDialog::Execute() {
    PrintRequest r;
    r.setupOnly = true;
    r.printer = printer_;
    auto answer = GetInteraction().PrintDialog(r);
    if (!answer) return false;
    printer_ = answer->printer;
    return true;
}

namespace {
Interaction& CurrentInteraction() {
    if (Interaction* i = Interaction::Current()) return *i;
    throw core::Exception("No interaction is installed");
}
}  // namespace

std::string Clipboard::AsText() { return CurrentInteraction().ClipboardText(); }
void Clipboard::SetAsText(const std::string& text) { CurrentInteraction().SetClipboardText(text); }

}  // namespace ui
