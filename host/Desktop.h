#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Form;
class Interaction;
}  // namespace ui

namespace host {

// The desktop front end (Qt), loaded from its library the first time a command shows a window
// on it: the other commands never map Qt.
class Desktop {
public:
    // Whether this build has the front end.
    static bool Built();
    // Loads the library when needed; core::Exception naming it when it cannot be loaded.
    explicit Desktop(const std::string& screenshotDir = {});
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    ui::Interaction* Interaction() const { return desktop_; }
    // As ui::desktop::DesktopInteraction's members of the same names.
    void RunUntilClosed();
    std::vector<std::string> ScreenshotFaults();
    std::vector<std::string> Photograph(ui::Form& form, const std::string& dir);

private:
    ui::Interaction* desktop_ = nullptr;
};

}  // namespace host
