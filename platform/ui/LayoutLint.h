#pragma once
// What a clerk would find wrong in a laid-out window, read from the places the layout
// computed (the same the desktop shows): a control of no size, one outside its parent or its
// scroll extent, two siblings on top of each other, a caption or item cut by its place, a
// lookup button away from its field, a grid of fewer than three rows, a page that scrolls
// although the screen has room for it.
#include <string>
#include <vector>

namespace ui {

class Form;

struct LintOptions {
    int screenWidth = 1366;
    int screenHeight = 768;
    // Only sizes, places and overlaps: what any window, laid out by hand or not, must pass.
    bool geometryOnly = false;
};

// One line per fault, "<control>: <what>" (the control's name, else its class); pages of a
// page control are checked one after the other, as a person turning the tabs sees them.
std::vector<std::string> LintLayout(const Form& form, const LintOptions& options = {});

}  // namespace ui
