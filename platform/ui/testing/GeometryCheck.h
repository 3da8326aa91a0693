#pragma once
// What a person would see wrong in a laid-out window: a visible control of no size, one
// outside its parent, two visible siblings on top of each other.
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace ui::testing {

// One line per fault ("B_Novo: zero size 0x25"); pages of a page control are checked one
// after the other, as a person turning the tabs sees them.
std::vector<std::string> GeometryFaults(const Form& form);

}  // namespace ui::testing
