#pragma once
// What a script reads from and types into a control: the one place that knows how each kind
// of control shows and takes a value.
#include <string>

namespace ui {

class Control;
class DBGrid;

// The text as the screen shows it: a password field shows its mask character only.
std::string ScreenText(const Control& control);
// The value a `value` step compares: the text of edits, combos and labels, "1"/"0" for a
// check box, the chosen item of a radio group.
std::string ShownText(const Control& control);
// The cell of the grid's current row in the column of the field, as shown.
std::string ShownCell(DBGrid& grid, const std::string& field);

// Puts text into the control as a person would: focus, replace the text as typed (an item by
// its text for lists, 1/0 for a check box), then leave it so its exit and validation run.
// Returns "" when done, else why the control did not take it.
std::string EnterText(Control& control, const std::string& text);

}  // namespace ui
