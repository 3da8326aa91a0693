#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Types.h"

namespace ui {

class Form;

enum class MessageIcon { None, Error, Question, Warning, Information };

// One message box as the person sees it: text, caption, icon and buttons (each button is
// the result it gives: mrOk, mrYes, ...).
struct MessageRequest {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    std::vector<ModalResult> buttons;
    ModalResult defaultButton = mrNone;
};

// A check box under a question's text (its caption, and its place when the window gives one);
// checked goes in as offered and comes back as the person left it.
struct CheckBoxRequest {
    std::string caption;
    bool checked = false;
    int left = 0, top = 0, width = 0;
};

struct InputRequest {
    std::string caption;
    std::string prompt;
    std::string value;  // the text offered
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;  // "Texto|*.txt|Todos|*.*"
    std::string defaultExt;
    std::string initialDir;
    std::string fileName;
    bool multiSelect = false;
};

struct FolderRequest {
    std::string caption;
    std::string root;
    std::string directory;
};

struct PrintRequest {
    bool setupOnly = false;  // the printer set-up dialog
    int copies = 1;
    std::string printer;
};

// The one seam between windows and a person. Tests script it, the command-line host
// answers in batch, a desktop front end would show real dialogs.
class Interaction {
public:
    virtual ~Interaction() = default;

    // Runs a modal window: what the person does until it closes. Returns when the window's
    // modal run is over (Form::ModalEnded) or when nothing more will happen.
    virtual void RunModal(Form& form) = 0;
    // A modeless window was shown.
    virtual void Shown(Form& /*form*/) {}

    // Returns the result of the pressed button.
    virtual ModalResult MessageBox(const MessageRequest& request) = 0;
    // A question with a check box; an interaction that cannot show the box leaves it as offered.
    virtual ModalResult MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) {
        (void)box;
        return MessageBox(request);
    }
    // The typed text, or nothing when cancelled.
    virtual std::optional<std::string> InputBox(const InputRequest& request) = 0;
    // The chosen files, or nothing when cancelled.
    virtual std::optional<std::vector<std::string>> FileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SelectFolder(const FolderRequest& request) = 0;
    // The chosen printer settings, or nothing when cancelled.
    virtual std::optional<PrintRequest> PrintDialog(const PrintRequest& request) = 0;

    virtual std::string ClipboardText() { return clipboard_; }
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

    // The process-wide interaction that applications without their own use. The host sets
    // it at start; ScriptedInteraction sets itself for the life of a test.
    static Interaction* Current();
    static void SetCurrent(Interaction* interaction);

private:
    std::string clipboard_;
};

// Makes an interaction current for a scope and restores the previous one.
class InteractionScope {
public:
    explicit InteractionScope(Interaction* interaction);
    ~InteractionScope();
    InteractionScope(const InteractionScope&) = delete;
    InteractionScope& operator=(const InteractionScope&) = delete;

private:
    Interaction* previous_;
};

// The buttons and default of a system message box's flags (MB_YESNO | MB_DEFBUTTON2 ...).
MessageRequest MessageRequestFromFlags(const std::string& text, const std::string& caption, unsigned flags);
// Captions of the buttons for printing: "OK", "Yes", ...
const char* ModalResultName(ModalResult r);
// A display to show windows on: an X or Wayland session, or a Qt platform chosen through
// QT_QPA_PLATFORM (offscreen included).
bool DisplayAvailable();

}  // namespace ui
