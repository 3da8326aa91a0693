#include "platform/ui/testing/GeometryCheck.h"

#include "platform/ui/LayoutLint.h"

namespace ui::testing {

std::vector<std::string> GeometryFaults(const Form& form) {
    LintOptions o;
    o.geometryOnly = true;
    return LintLayout(form, o);
}

}  // namespace ui::testing
