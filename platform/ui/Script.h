#pragma once
// Scripts that drive windows from outside, one step a line, as a person would: the host's
// run --script and the module tests run the same files.
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Interaction.h"

namespace ui {

class Application;
class Control;
class Form;

// A step as written: the verb, its arguments unquoted, and its line in the file (1-based).
struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// A line that is not a step; what() says why, without the line number.
class ScriptSyntaxError : public std::runtime_error {
public:
    ScriptSyntaxError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

// Reads a script (UTF-8, one step a line, '#' comments, blanks between arguments, double
// quotes around an argument with blanks, \" and \\ inside them). Every step is checked
// before anything runs: unknown verbs, wrong argument counts, unknown keys and buttons.
std::vector<ScriptStep> ParseScript(std::string_view text);

// The line a script run prints for a message box and its answer:
// "message: CAPTION: TEXT -> ANSWER", the text on one line (each line break a blank).
std::string MessageLine(const MessageRequest& request, ModalResult answer);

// The key a `key` step names ("Ctrl+F3", "Enter", "a"); false when it names none.
bool ParseKeyName(const std::string& name, Word& key, ShiftState& shift);

// The interaction that runs a script: each step acts on the active window (the topmost one
// still open) through ui::Dispatch. A modal window takes the steps until it closes; what
// is left runs on the windows still open when Finish is called. Message boxes print
// "message: CAPTION: TEXT -> ANSWER" and take the queued answer or their default. A step
// that cannot be taken stops the script; the windows then close as Esc would, and every box
// shown from then on is answered No (else Cancel, else its default), so nothing half-done is
// confirmed.
class ScriptInteraction : public Interaction {
public:
    ScriptInteraction(std::vector<ScriptStep> steps, std::ostream& out);
    ~ScriptInteraction() override;

    // Runs the steps left on the windows still open, then closes them as Esc would.
    void Finish();
    bool Failed() const { return failedLine_ != 0; }
    int FailedLine() const { return failedLine_; }
    const std::string& Failure() const { return failure_; }
    // "script line N: why", or "" when the script did not fail.
    std::string FailureMessage() const;

    void RunModal(Form& form) override;
    void Shown(Form& form) override;
    ModalResult MessageBox(const MessageRequest& request) override;
    ModalResult MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::vector<std::string>> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(const FolderRequest& request) override;
    std::optional<PrintRequest> PrintDialog(const PrintRequest& request) override;

    // The topmost window still open, nullptr when none.
    Form* ActiveWindow() const;

    // The `outline` step lays the window out and shows where each control is.
    void SetGeometry(bool on);
    // Every window is checked as LintLayout does when it first shows, as a `lint` step checks
    // the active one; the faults of both are printed ("lint: <window>: <fault>") and kept.
    void SetLint(bool on);
    // What the `screenshot DIR` step calls on the active window; without it the step cannot
    // be taken (a host without the desktop front end).
    void SetPhotographer(std::function<void(Form& form, const std::string& dir)> photographer);
    const std::vector<std::string>& LintFaults() const;

private:
    struct Runner;
    std::unique_ptr<Runner> runner_;
    int failedLine_ = 0;
    std::string failure_;
};

}  // namespace ui
