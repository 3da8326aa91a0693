#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Interaction.h"

class QWidget;

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace ui::desktop {

struct DesktopOptions {
    // When set, every window shown is saved as DIR/NN-<window name>.png and closed as Esc
    // would; message boxes are saved too and answered with their default button.
    std::string screenshotDir;
};

// The interaction of a person at a desktop: windows are Qt widgets built from the window
// model, every input goes through ui::Dispatch, dialogs are Qt dialogs. It starts Qt itself
// when no application object exists yet.
class DesktopInteraction : public Interaction {
public:
    explicit DesktopInteraction(DesktopOptions options = {});
    ~DesktopInteraction() override;
    DesktopInteraction(const DesktopInteraction&) = delete;
    DesktopInteraction& operator=(const DesktopInteraction&) = delete;

    // ui::DisplayAvailable.
    static bool DisplayAvailable();

    void RunModal(Form& form) override;
    void Shown(Form& form) override;
    ModalResult MessageBox(const MessageRequest& request) override;
    ModalResult MessageBoxWithCheck(const MessageRequest& request, CheckBoxRequest& box) override;
    std::optional<std::string> InputBox(const InputRequest& request) override;
    std::optional<std::vector<std::string>> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SelectFolder(const FolderRequest& request) override;
    std::optional<PrintRequest> PrintDialog(const PrintRequest& request) override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

    // A message box, with its check box when one is given.
    ModalResult Question(const MessageRequest& request, CheckBoxRequest* checkBox);
    // Runs the event loop until no window is shown any more.
    void RunUntilClosed();
    // Brings every shown window up to date with its model now.
    void Sync();
    // Saves a picture of the shown window as PNG; false when the window is not shown.
    bool SaveScreenshot(const Form& form, const std::string& path);
    // Shows the window as it is now, saves it as DIR/NN-<window>.png and each page of its page
    // controls as NN-<window>-<page>.png (NN counting on over the run), and takes it off the
    // screen again, the window model left open; the faults found as ScreenshotFaults tells them.
    // For a walk driven by another interaction (the script's screenshot step).
    std::vector<std::string> Photograph(Form& form, const std::string& dir);
    // Files written by the screenshot option, in order. Each window is shot as it opens and
    // then once per page of each of its page controls (NN-<window>-<page>.png).
    const std::vector<std::string>& Screenshots() const;
    // What the screenshot run found wrong on the windows as shown: "<window>[-<page>]: <control>:
    // not shown", "... zero size", "... outside its parent ...", "<a> overlaps <b>".
    const std::vector<std::string>& ScreenshotFaults() const;

    // The widget that shows a control (the window's widget for a form); nullptr when the
    // control is not on a shown window.
    QWidget* WidgetOf(const Control& control) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui::desktop
