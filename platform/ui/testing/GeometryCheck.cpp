#include "platform/ui/testing/GeometryCheck.h"

#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui::testing {

namespace {

std::string Name(const Control& c) { return c.Name().empty() ? std::string(c.ClassName()) : c.Name(); }
std::string Box(const Control& c) {
    return "@" + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) + "x" +
           std::to_string(c.Height());
}

bool Overlap(const Control& a, const Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
           b.Top() < a.Top() + a.Height();
}

void Check(const WinControl& parent, std::vector<std::string>& faults) {
    std::vector<const Control*> shown;
    for (const Control* c : parent.ChildControls()) {
        if (!c->Visible()) continue;
        if (dynamic_cast<const TabSheet*>(c)) continue;  // pages are walked one by one below
        shown.push_back(c);
        if (c->Width() <= 0 || c->Height() <= 0) faults.push_back(Name(*c) + ": zero size " + Box(*c));
        const int height = std::max(parent.Height(), parent.ScrollHeight());
        if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > parent.Width() || c->Top() + c->Height() > height)
            faults.push_back(Name(*c) + ": outside " + Name(parent) + " " + Box(*c) + " in " +
                             std::to_string(parent.Width()) + "x" + std::to_string(height));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (Overlap(*shown[i], *shown[j]))
                faults.push_back(Name(*shown[i]) + " " + Box(*shown[i]) + " overlaps " + Name(*shown[j]) + " " +
                                 Box(*shown[j]));
    if (const auto* pc = dynamic_cast<const PageControl*>(&parent))
        for (int i = 0; i < pc->PageCount(); ++i) {
            const TabSheet* p = pc->Pages(i);
            if (!p->TabVisible()) continue;
            if (p->Width() <= 0 || p->Height() <= 0) faults.push_back(Name(*p) + ": zero size " + Box(*p));
            Check(*p, faults);
        }
    for (const Control* c : shown)
        if (const auto* w = dynamic_cast<const WinControl*>(c)) Check(*w, faults);
}

}  // namespace

std::vector<std::string> GeometryFaults(const Form& form) {
    std::vector<std::string> faults;
    Check(form, faults);
    return faults;
}

}  // namespace ui::testing
