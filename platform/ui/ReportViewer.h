#pragma once
#include "platform/ui/Control.h"

namespace print {
class PreviewModel;
}

namespace ui {

// The report engine's viewer: shows the current page of a preview model at its zoom. The
// window that owns it moves pages and zoom through the model; a front end paints the page.
class ReportViewer : public CustomControl {
public:
    explicit ReportViewer(Component* owner) : CustomControl(owner) { SetColor(clGray); }
    ORVEX_CLASS("TppViewer", CustomControl)
    print::PreviewModel* Preview() const { return preview_; }
    void SetPreview(print::PreviewModel* preview) { preview_ = preview; }

private:
    print::PreviewModel* preview_ = nullptr;
};

}  // namespace ui
