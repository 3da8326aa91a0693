#include "platform/ui/Interaction.h"

#include <cstdlib>

namespace ui {

namespace {
Interaction* g_current = nullptr;
}

Interaction* Interaction::Current() { return g_current; }
void Interaction::SetCurrent(Interaction* interaction) { g_current = interaction; }

InteractionScope::InteractionScope(Interaction* interaction) : previous_(Interaction::Current()) {
    Interaction::SetCurrent(interaction);
}
InteractionScope::~InteractionScope() { Interaction::SetCurrent(previous_); }

MessageRequest MessageRequestFromFlags(const std::string& text, const std::string& caption, unsigned flags) {
    MessageRequest r;
    r.text = text;
    r.caption = caption;
    switch (flags & 0x0F) {
        case MB_OKCANCEL: r.buttons = {mrOk, mrCancel}; break;
        case MB_ABORTRETRYIGNORE: r.buttons = {mrAbort, mrRetry, mrIgnore}; break;
        case MB_YESNOCANCEL: r.buttons = {mrYes, mrNo, mrCancel}; break;
        case MB_YESNO: r.buttons = {mrYes, mrNo}; break;
        case MB_RETRYCANCEL: r.buttons = {mrRetry, mrCancel}; break;
        default: r.buttons = {mrOk}; break;
    }
    switch (flags & 0xF0) {
        case MB_ICONERROR: r.icon = MessageIcon::Error; break;
        case MB_ICONQUESTION: r.icon = MessageIcon::Question; break;
        case MB_ICONWARNING: r.icon = MessageIcon::Warning; break;
        case MB_ICONINFORMATION: r.icon = MessageIcon::Information; break;
        default: r.icon = MessageIcon::None; break;
    }
    size_t def = (flags & 0xF00) >> 8;
    if (def >= r.buttons.size()) def = 0;
    r.defaultButton = r.buttons[def];
    return r;
}

const char* ModalResultName(ModalResult r) {
    switch (r) {
        case mrOk: return "OK";
        case mrCancel: return "Cancel";
        case mrAbort: return "Abort";
        case mrRetry: return "Retry";
        case mrIgnore: return "Ignore";
        case mrYes: return "Yes";
        case mrNo: return "No";
        case mrAll: return "All";
        case mrNoToAll: return "NoToAll";
        case mrYesToAll: return "YesToAll";
        case mrClose: return "Close";
        default: return "None";
    }
}

bool DisplayAvailable() {
    for (const char* var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

}  // namespace ui
