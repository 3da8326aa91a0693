#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FormatSettings.h"
#include "platform/ui/Component.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Types.h"

namespace db {
class AliasTable;
}

namespace ui {

class Form;
class LangDispatcher;
class WinControl;

using ExceptionEvent = std::function<void(Component* Sender, const std::exception& E)>;

// The toolkit's Screen: cursor and the windows of one application.
class Screen {
public:
    ui::Cursor GetCursor() const { return cursor_; }
    void SetCursor(ui::Cursor c) { cursor_ = c; }
    int FormCount() const { return static_cast<int>(forms_.size()); }
    Form* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
    const std::vector<Form*>& AllForms() const { return forms_; }
    Form* ActiveForm() const { return activeForm_; }
    WinControl* ActiveControl() const;

private:
    friend class Application;
    friend class Form;
    ui::Cursor cursor_ = crDefault;
    std::vector<Form*> forms_;
    Form* activeForm_ = nullptr;
};

// Sets the cursor for a scope and puts the previous one back, also on failure.
class ScopedCursor {
public:
    ScopedCursor(Screen& screen, ui::Cursor cursor) : screen_(screen), previous_(screen.GetCursor()) {
        screen.SetCursor(cursor);
    }
    ~ScopedCursor() { screen_.SetCursor(previous_); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;

private:
    Screen& screen_;
    ui::Cursor previous_;
};

// The toolkit's TApplication, one per module: owner of the module's windows, its exception
// handler, cursor, number formats and interface language.
class Application : public Component {
public:
    explicit Application(Component* owner = nullptr);
    ~Application() override;
    ORVEX_CLASS("TApplication", Component)

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { title_ = t; }

    // The module's window handle, made by DBSync.
    bool HandleAllocated() const { return handleAllocated_; }
    void CreateHandle() { handleAllocated_ = true; }

    // Its own interaction when set, else Interaction::Current(); raises when neither exists.
    Interaction& GetInteraction() const;
    Interaction* FindInteraction() const { return interaction_ ? interaction_ : Interaction::Current(); }
    void SetInteraction(Interaction* interaction) { interaction_ = interaction; }

    // Hands an exception that left an event handler to OnException, or shows it. The silent
    // abort is ignored. Call from inside a catch block, or pass the exception.
    void HandleException(Component* sender);
    void HandleException(Component* sender, std::exception_ptr error);
    // The default presentation: an error message box with the message and a final period.
    void ShowException(const std::exception& e);
    ExceptionEvent OnException;
    // Sees every key-down of the application's windows before the window does (the
    // toolkit's message hook); it may change the key, and a cleared key goes no further.
    std::function<void(Component* target, Word& key, ShiftState shift)> OnKeyMessage;

    // Frees released windows and fires due timers.
    void ProcessMessages();

    ui::Screen& GetScreen() { return screen_; }
    core::FormatSettings& GetFormatSettings() { return formatSettings_; }
    const core::FormatSettings& GetFormatSettings() const { return formatSettings_; }

    // Interface language: 1 Portuguese, 2 Spanish, 3 English. Setting it switches every
    // translation component bound to the application's dispatcher.
    int Language() const { return language_; }
    void SetLanguage(int language);
    LangDispatcher* GetLangDispatcher() const { return langDispatcher_; }
    void SetLangDispatcher(LangDispatcher* d);

    // The module's alias table: every event dispatched to a window of this application runs
    // with it current, also after the module entry that showed the window has returned.
    db::AliasTable* Aliases() const { return aliases_; }
    void SetAliases(db::AliasTable* aliases) { aliases_ = aliases; }

    Form* MainForm() const { return mainForm_; }
    template <class T>
    T* CreateForm(T*& ref) {
        ref = Create<T>(this);
        if (!mainForm_) mainForm_ = ref;
        return ref;
    }

    // Message helpers through the interaction.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

    // Captions of MessageDlg boxes by kind; translation components replace them.
    struct DialogCaptions {
        std::string warning = "Warning";
        std::string error = "Error";
        std::string information = "Information";
        std::string confirmation = "Confirm";
    };
    DialogCaptions& GetDialogCaptions() { return dialogCaptions_; }

protected:
    void Notification(Component* component, Operation operation) override;

private:
    friend class Form;
    void AddForm(Form* f);
    void RemoveForm(Form* f);

    std::string title_;
    bool handleAllocated_ = false;
    Interaction* interaction_ = nullptr;
    ui::Screen screen_;
    core::FormatSettings formatSettings_;
    int language_ = 1;
    LangDispatcher* langDispatcher_ = nullptr;
    db::AliasTable* aliases_ = nullptr;
    Form* mainForm_ = nullptr;
    DialogCaptions dialogCaptions_;
};

// Dialog functions of the toolkit, through the interaction of app (or the current one).
ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons,
                       Application* app = nullptr, ModalResult defaultButton = mrNone);
void ShowMessage(const std::string& text, Application* app = nullptr);
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue,
                     Application* app = nullptr);
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, Application* app = nullptr);
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory,
                     Application* app = nullptr);

}  // namespace ui
