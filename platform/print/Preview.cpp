#include "platform/print/Preview.h"

#include <algorithm>

#include "platform/print/Render.h"

namespace print {

void PreviewModel::SetPageNo(int page) {
    int n = PageCount();
    pageNo_ = n == 0 ? 0 : std::clamp(page, 1, n);
}

const Page* PreviewModel::CurrentPage() const {
    if (pageNo_ < 1 || pageNo_ > PageCount()) return nullptr;
    return &doc_->Pages[static_cast<size_t>(pageNo_ - 1)];
}

void PreviewModel::SetZoom(double percent) {
    zoom_ = std::clamp(percent, 10.0, 800.0);
    mode_ = ZoomMode::Percent;
}

void PreviewModel::SetViewSize(int width, int height) {
    viewW_ = std::max(width, 1);
    viewH_ = std::max(height, 1);
}

double PreviewModel::Zoom() const {
    const Page* p = CurrentPage();
    if (mode_ == ZoomMode::Percent || !p) return zoom_;
    double pw = p->width / kMmPerInch * 96, ph = p->height / kMmPerInch * 96;
    double fitW = viewW_ / pw * 100;
    double z = mode_ == ZoomMode::PageWidth ? fitW : std::min(fitW, viewH_ / ph * 100);
    return std::clamp(z, 10.0, 800.0);
}

std::vector<unsigned char> PreviewModel::RenderCurrent() const {
    const Page* p = CurrentPage();
    if (!p) return {};
    return RenderPngBytes(*p, 96 * Zoom() / 100);
}

}  // namespace print
