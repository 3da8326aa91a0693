#pragma once
// Colour values as the toolkit writes them in window descriptions and settings: a name
// ("clRed"), "$00BBGGRR" or a decimal number.
#include <string>
#include <string_view>

#include "platform/ui/Types.h"

namespace ui {

// The name of a named colour, else "$" and eight hexadecimal digits.
std::string ColorToString(Color color);
// A name, "$"-hexadecimal or decimal text; raises core::Exception for anything else.
Color StringToColor(std::string_view text);
// The named colour only; false for anything else.
bool IdentToColor(std::string_view name, Color& color);

}  // namespace ui
