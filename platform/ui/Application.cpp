#include "platform/ui/Application.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/Descriptors.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Translation.h"

namespace ui {

WinControl* Screen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

Application::Application(Component* owner) : Component(owner) { formatSettings_ = core::FormatSettings::PtBR(); }

Application::~Application() {
    // Windows owned by the application go first, while it can still be asked for.
    DestroyComponents();
    auto forms = screen_.forms_;
    for (Form* f : forms) f->SetApplication(nullptr);
    screen_.forms_.clear();
}

Interaction& Application::GetInteraction() const {
    if (interaction_) return *interaction_;
    if (Interaction* i = Interaction::Current()) return *i;
    throw core::Exception("No interaction is installed for the application");
}

void Application::AddForm(Form* f) {
    if (std::find(screen_.forms_.begin(), screen_.forms_.end(), f) == screen_.forms_.end()) screen_.forms_.push_back(f);
}

void Application::RemoveForm(Form* f) {
    std::erase(screen_.forms_, f);
    if (screen_.activeForm_ == f) screen_.activeForm_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
}

void Application::Notification(Component* component, Operation operation) {
    Component::Notification(component, operation);
    if (operation == Operation::opRemove && component == langDispatcher_) langDispatcher_ = nullptr;
}

void Application::HandleException(Component* sender) { HandleException(sender, std::current_exception()); }

void Application::HandleException(Component* sender, std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const core::Abort&) {
        return;
    } catch (const std::exception& e) {
        if (OnException) {
            try {
                OnException(sender, e);
                return;
            } catch (const core::Abort&) {
                return;
            } catch (const std::exception& inner) {
                // The handler itself failed: show that failure instead of looping.
                ShowException(inner);
                return;
            } catch (...) {
                return;
            }
        }
        ShowException(e);
    } catch (...) {
        ShowException(core::Exception("Unknown exception"));
    }
}

void Application::ShowException(const std::exception& e) {
    std::string msg = e.what();
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
    MessageRequest r = MessageRequestFromFlags(msg, title_, MB_OK | MB_ICONSTOP);
    try {
        GetInteraction().MessageBox(r);
    } catch (...) {
        // No one to show it to.
    }
}

void Application::ProcessMessages() {
    PollDescriptors();
    Timer::FireDue();
    Dispatch::ProcessPending();
}

void Application::SetLanguage(int language) {
    language_ = language;
    if (langDispatcher_) langDispatcher_->SetActiveLanguage(language);
}

void Application::SetLangDispatcher(LangDispatcher* d) {
    if (langDispatcher_) langDispatcher_->RemoveFreeNotification(this);
    langDispatcher_ = d;
    if (d) {
        d->FreeNotification(this);
        d->SetActiveLanguage(language_);
    }
}

int Application::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return GetInteraction().MessageBox(MessageRequestFromFlags(text, caption, flags));
}

namespace {
Interaction& InteractionOf(Application* app) {
    if (app) return app->GetInteraction();
    if (Interaction* i = Interaction::Current()) return *i;
    throw core::Exception("No interaction is installed");
}
}  // namespace

ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons, Application* app,
                       ModalResult defaultButton) {
    MessageRequest r;
    r.text = text;
    Application::DialogCaptions defaults;
    const Application::DialogCaptions& caps = app ? app->GetDialogCaptions() : defaults;
    switch (type) {
        case MsgDlgType::mtWarning: r.icon = MessageIcon::Warning; r.caption = caps.warning; break;
        case MsgDlgType::mtError: r.icon = MessageIcon::Error; r.caption = caps.error; break;
        case MsgDlgType::mtInformation: r.icon = MessageIcon::Information; r.caption = caps.information; break;
        case MsgDlgType::mtConfirmation: r.icon = MessageIcon::Question; r.caption = caps.confirmation; break;
        case MsgDlgType::mtCustom: r.icon = MessageIcon::None; r.caption = app ? app->Title() : ""; break;
    }
    const std::pair<MsgDlgButtons, ModalResult> order[] = {
        {mbYes, mrYes}, {mbNo, mrNo}, {mbOK, mrOk}, {mbCancel, mrCancel}, {mbAbort, mrAbort},
        {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll}, {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}};
    for (const auto& [flag, result] : order)
        if (buttons & flag) r.buttons.push_back(result);
    if (r.buttons.empty()) r.buttons.push_back(mrOk);
    // The toolkit's default: OK, else Yes, else the first button.
    if (defaultButton != mrNone && std::find(r.buttons.begin(), r.buttons.end(), defaultButton) != r.buttons.end())
        r.defaultButton = defaultButton;
    else if (buttons & mbOK)
        r.defaultButton = mrOk;
    else if (buttons & mbYes)
        r.defaultButton = mrYes;
    else
        r.defaultButton = r.buttons.front();
    return InteractionOf(app).MessageBox(r);
}

void ShowMessage(const std::string& text, Application* app) {
    MessageRequest r;
    r.text = text;
    r.caption = app ? app->Title() : "";
    r.buttons = {mrOk};
    r.defaultButton = mrOk;
    InteractionOf(app).MessageBox(r);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue,
                     Application* app) {
    auto answer = InteractionOf(app).InputBox(InputRequest{caption, prompt, defaultValue});
    return answer ? *answer : defaultValue;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, Application* app) {
    auto answer = InteractionOf(app).InputBox(InputRequest{caption, prompt, value});
    if (!answer) return false;
    value = *answer;
    return true;
}

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory, Application* app) {
    auto answer = InteractionOf(app).SelectFolder(FolderRequest{caption, root, directory});
    if (!answer) return false;
    directory = *answer;
    return true;
}

}  // namespace ui
