#include "platform/ui/testing/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"

namespace ui::testing {

ScriptedInteraction::ScriptedInteraction() : previous_(Interaction::Current()) {
    Interaction::SetCurrent(this);
    OnFailure = [](const std::string& message) { ADD_FAILURE() << message; };
}

ScriptedInteraction::~ScriptedInteraction() {
    Verify();
    if (Interaction::Current() == this) Interaction::SetCurrent(previous_);
}

void ScriptedInteraction::Fail(const std::string& message) {
    if (OnFailure) OnFailure(message);
}

const char* ScriptedInteraction::KindName(Prompt::Kind kind) {
    switch (kind) {
        case Prompt::Kind::Message: return "message box";
        case Prompt::Kind::Input: return "input box";
        case Prompt::Kind::FileDialog: return "file dialog";
        case Prompt::Kind::Folder: return "folder dialog";
        case Prompt::Kind::Print: return "print dialog";
        case Prompt::Kind::Modal: return "modal window";
        case Prompt::Kind::Shown: return "window";
    }
    return "prompt";
}

ScriptedInteraction& ScriptedInteraction::ExpectMessage(const std::string& match, ModalResult answer) {
    expected_.push_back(Expectation{Prompt::Kind::Message, match, false, answer, {}, true, 1, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectMessageContaining(const std::string& fragment, ModalResult answer) {
    expected_.push_back(Expectation{Prompt::Kind::Message, fragment, true, answer, {}, true, 1, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectMessageWithCheck(const std::string& match, ModalResult answer,
                                                                bool checked) {
    expected_.push_back(Expectation{Prompt::Kind::Message, match, false, answer, {}, true, 1, {}, checked});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectInput(const std::string& match, std::optional<std::string> answer) {
    expected_.push_back(Expectation{Prompt::Kind::Input, match, false, mrNone, std::move(answer), true, 1, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectFileDialog(std::optional<std::string> file) {
    expected_.push_back(Expectation{Prompt::Kind::FileDialog, "", false, mrNone, std::move(file), true, 1, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectFolder(std::optional<std::string> folder) {
    expected_.push_back(Expectation{Prompt::Kind::Folder, "", false, mrNone, std::move(folder), true, 1, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectPrintDialog(bool accept, int copies) {
    expected_.push_back(Expectation{Prompt::Kind::Print, "", false, mrNone, {}, accept, copies, {}, {}});
    return *this;
}

ScriptedInteraction& ScriptedInteraction::OnModal(const std::string& match, std::function<void(Form&)> actions) {
    expected_.push_back(Expectation{Prompt::Kind::Modal, match, false, mrNone, {}, true, 1, std::move(actions), {}});
    return *this;
}

std::vector<std::string> ScriptedInteraction::Messages() const {
    std::vector<std::string> out;
    for (const auto& p : prompts_)
        if (p.kind == Prompt::Kind::Message) out.push_back(p.text);
    return out;
}

bool ScriptedInteraction::Pending() const { return !expected_.empty(); }

void ScriptedInteraction::Verify() {
    while (!expected_.empty()) {
        Expectation e = std::move(expected_.front());
        expected_.pop_front();
        Fail(std::string("expected ") + KindName(e.kind) + (e.match.empty() ? "" : " \"" + e.match + "\"") +
             " was never shown");
    }
}

std::optional<ScriptedInteraction::Expectation> ScriptedInteraction::Take(
    Prompt::Kind kind, const std::string& description, const std::function<bool(const Expectation&)>& matches) {
    if (expected_.empty()) {
        Fail(std::string("unexpected ") + KindName(kind) + ": " + description);
        return std::nullopt;
    }
    const Expectation& next = expected_.front();
    if (next.kind != kind || !matches(next)) {
        Fail(std::string("unexpected ") + KindName(kind) + ": " + description + " (next expected: " +
             KindName(next.kind) + (next.match.empty() ? "" : " \"" + next.match + "\"") + ")");
        return std::nullopt;
    }
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    return e;
}

ModalResult ScriptedInteraction::MessageBox(const MessageRequest& request) {
    Prompt p{Prompt::Kind::Message, request.text, request.caption, request.icon, request.buttons, request.defaultButton, mrNone};
    auto e = Take(Prompt::Kind::Message, "\"" + request.text + "\" (caption \"" + request.caption + "\")",
                  [&](const Expectation& x) {
                      if (x.contains) return request.text.find(x.match) != std::string::npos;
                      return x.match == request.text || x.match == request.caption;
                  });
    ModalResult answer = request.defaultButton != mrNone ? request.defaultButton
                         : request.buttons.empty()        ? mrOk
                                                          : request.buttons.front();
    if (e) {
        answer = e->answer;
        bool offered = request.buttons.empty();
        for (ModalResult b : request.buttons) offered = offered || b == answer;
        if (!offered)
            Fail(std::string("answer ") + ModalResultName(answer) + " is not a button of \"" + request.text + "\"");
    }
    p.answer = answer;
    prompts_.push_back(std::move(p));
    return answer;
}

ModalResult ScriptedInteraction::MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) {
    const bool comCaixa = !expected_.empty() && expected_.front().kind == Prompt::Kind::Message &&
                          expected_.front().checked.has_value();
    const bool marcada = comCaixa ? *expected_.front().checked : box.checked;
    const ModalResult answer = MessageBox(request);
    box.checked = marcada;
    checkBoxes_.push_back(box);
    return answer;
}

std::optional<std::string> ScriptedInteraction::InputBox(const InputRequest& request) {
    prompts_.push_back(Prompt{Prompt::Kind::Input, request.prompt, request.caption, MessageIcon::None, {}, mrNone, mrNone});
    auto e = Take(Prompt::Kind::Input, "\"" + request.prompt + "\" (caption \"" + request.caption + "\")",
                  [&](const Expectation& x) { return x.match == request.prompt || x.match == request.caption; });
    if (!e) return std::nullopt;
    return e->text;
}

std::optional<std::vector<std::string>> ScriptedInteraction::FileDialog(const FileDialogRequest& request) {
    prompts_.push_back(Prompt{Prompt::Kind::FileDialog, request.title, request.title, MessageIcon::None, {}, mrNone, mrNone});
    auto e = Take(Prompt::Kind::FileDialog, "\"" + request.title + "\"", [](const Expectation&) { return true; });
    if (!e || !e->text) return std::nullopt;
    return std::vector<std::string>{*e->text};
}

std::optional<std::string> ScriptedInteraction::SelectFolder(const FolderRequest& request) {
    prompts_.push_back(Prompt{Prompt::Kind::Folder, request.caption, request.caption, MessageIcon::None, {}, mrNone, mrNone});
    auto e = Take(Prompt::Kind::Folder, "\"" + request.caption + "\"", [](const Expectation&) { return true; });
    if (!e) return std::nullopt;
    return e->text;
}

std::optional<PrintRequest> ScriptedInteraction::PrintDialog(const PrintRequest& request) {
    prompts_.push_back(Prompt{Prompt::Kind::Print, request.setupOnly ? "printer set-up" : "print", "", MessageIcon::None, {}, mrNone, mrNone});
    auto e = Take(Prompt::Kind::Print, request.setupOnly ? "printer set-up" : "print", [](const Expectation&) { return true; });
    if (!e || !e->accept) return std::nullopt;
    PrintRequest answer = request;
    answer.copies = e->copies;
    return answer;
}

void ScriptedInteraction::Shown(Form& form) {
    prompts_.push_back(Prompt{Prompt::Kind::Shown, form.Name(), form.Caption(), MessageIcon::None, {}, mrNone, mrNone});
}

void ScriptedInteraction::RunModal(Form& form) {
    prompts_.push_back(Prompt{Prompt::Kind::Modal, form.Name(), form.Caption(), MessageIcon::None, {}, mrNone, mrNone});
    auto e = Take(Prompt::Kind::Modal, "'" + form.Name() + "' (" + form.ClassName() + ", \"" + form.Caption() + "\")",
                  [&](const Expectation& x) { return x.match == form.Name() || x.match == form.ClassName(); });
    if (!e) return;  // the run ends cancelled
    if (e->actions) e->actions(form);
    // A ModalResult set directly by the actions ends the run as the next message would.
    if (!form.ModalEnded() && form.GetModalResult() != mrNone) Dispatch::Run(&form, [] {});
    if (!form.ModalEnded())
        Fail("window '" + form.Name() + "' (\"" + form.Caption() + "\") was still open after its actions");
}

}  // namespace ui::testing
