#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/Interaction.h"

namespace ui {

class Form;

// A text outline of a window: caption, visible controls with their captions and texts,
// tab pages, and the first rows of each grid under its column titles. With geometry, each
// control's line ends in its place as the layout computed it: "@left,top WxH" within its
// parent.
std::string Outline(const Form& form, bool geometry = false);

// Lays the window out on the screen LintLayout assumes and prints each of its faults as
// "lint: <window>: <fault>", adding them to faults.
void LintWindow(Form& form, std::ostream& out, std::vector<std::string>& faults);

// The interaction of the command-line host: every question gets its default button,
// every message is printed, every window is printed as an outline and a modal one is then
// closed as Esc would (or its close button, when Esc does not close it). File, folder and
// printer dialogs are cancelled; input boxes keep the offered text.
class BatchInteraction : public Interaction {
public:
    explicit BatchInteraction(std::ostream& out);
    // Outlines show where each control is (the window is laid out first).
    void SetGeometry(bool on) { geometry_ = on; }
    // Message boxes print one line each, as a script run prints them.
    void SetMessageLines(bool on) { messageLines_ = on; }
    // Every window shown is laid out and checked as LintLayout does; each fault is printed as
    // "lint: <window>: <fault>" and kept.
    void SetLint(bool on) { lint_ = on; }
    const std::vector<std::string>& LintFaults() const { return lintFaults_; }

    void RunModal(Form& form) override;
    void Shown(Form& form) override;
    ModalResult MessageBox(const MessageRequest& request) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::vector<std::string>> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(const FolderRequest& request) override;
    std::optional<PrintRequest> PrintDialog(const PrintRequest& request) override;

private:
    void Print(Form& form);
    std::ostream& out_;
    bool geometry_ = false;
    bool messageLines_ = false;
    bool lint_ = false;
    std::vector<std::string> lintFaults_;
};

}  // namespace ui
