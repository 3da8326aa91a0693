#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Interaction.h"

namespace ui {
class Form;
}

namespace ui::testing {

// What the person was shown, in order.
struct Prompt {
    enum class Kind { Message, Input, FileDialog, Folder, Print, Modal, Shown };
    Kind kind = Kind::Message;
    std::string text;     // message text, input prompt, window name
    std::string caption;  // box caption, window caption
    MessageIcon icon = MessageIcon::None;
    std::vector<ModalResult> buttons;
    ModalResult defaultButton = mrNone;
    ModalResult answer = mrNone;
};

// The person of a test. Queue the prompts the test expects, in order, each with its
// answer, and the actions to run when a window shows modally. A prompt nobody expected, a
// prompt that does not match the next expectation, or an expectation left over at the end
// fails the test with the prompt's text. It makes itself the current interaction while it
// lives.
class ScriptedInteraction : public Interaction {
public:
    ScriptedInteraction();
    ~ScriptedInteraction() override;

    // A message box whose text or caption equals match.
    ScriptedInteraction& ExpectMessage(const std::string& match, ModalResult answer = mrOk);
    // A message box whose text contains fragment.
    ScriptedInteraction& ExpectMessageContaining(const std::string& fragment, ModalResult answer = mrOk);
    // A question with a check box whose text or caption equals match: the box is left checked
    // or not before the answer.
    ScriptedInteraction& ExpectMessageWithCheck(const std::string& match, ModalResult answer, bool checked);
    // An input box whose caption or prompt equals match; nothing cancels it.
    ScriptedInteraction& ExpectInput(const std::string& match, std::optional<std::string> answer);
    // File dialogs (open and save); nothing cancels.
    ScriptedInteraction& ExpectFileDialog(std::optional<std::string> file);
    ScriptedInteraction& ExpectFolder(std::optional<std::string> folder);
    ScriptedInteraction& ExpectPrintDialog(bool accept, int copies = 1);
    // Actions to run when the window whose Name or ClassName equals match shows modally.
    // The actions drive it through ui::Dispatch and must leave it closed.
    ScriptedInteraction& OnModal(const std::string& match, std::function<void(Form&)> actions);

    // Everything shown so far, in order.
    const std::vector<Prompt>& Prompts() const { return prompts_; }
    // The check boxes of the questions shown so far, as the person left them.
    const std::vector<CheckBoxRequest>& CheckBoxes() const { return checkBoxes_; }
    // Texts of the message boxes shown so far.
    std::vector<std::string> Messages() const;

    // Fails for every expectation not met yet and forgets them.
    void Verify();
    bool Pending() const;

    // Where failures go; the default is a GoogleTest failure of the running test.
    std::function<void(const std::string& message)> OnFailure;

    void RunModal(Form& form) override;
    void Shown(Form& form) override;
    ModalResult MessageBox(const MessageRequest& request) override;
    ModalResult MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::vector<std::string>> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(const FolderRequest& request) override;
    std::optional<PrintRequest> PrintDialog(const PrintRequest& request) override;

private:
    struct Expectation {
        Prompt::Kind kind;
        std::string match;
        bool contains = false;
        ModalResult answer = mrNone;
        std::optional<std::string> text;
        bool accept = true;
        int copies = 1;
        std::function<void(Form&)> actions;
        std::optional<bool> checked;
    };
    void Fail(const std::string& message);
    std::optional<Expectation> Take(Prompt::Kind kind, const std::string& description,
                                    const std::function<bool(const Expectation&)>& matches);
    static const char* KindName(Prompt::Kind kind);

    std::deque<Expectation> expected_;
    std::vector<Prompt> prompts_;
    std::vector<CheckBoxRequest> checkBoxes_;
    Interaction* previous_ = nullptr;
};

}  // namespace ui::testing
