#pragma once
#include <vector>

#include "platform/print/Document.h"

namespace print {

enum class ZoomMode { Percent, PageWidth, WholePage };

// What a report viewer shows: one page of a document at a zoom. The viewer window sits on it;
// it holds no window of its own.
class PreviewModel {
public:
    explicit PreviewModel(const Document& doc) : doc_(&doc) { SetPageNo(1); }

    const Document& GetDocument() const { return *doc_; }
    int PageCount() const { return doc_->PageCount(); }
    int PageNo() const { return pageNo_; }  // from 1; 0 when the document has no page
    void SetPageNo(int page);               // clamped to the document
    void First() { SetPageNo(1); }
    void Prior() { SetPageNo(pageNo_ - 1); }
    void Next() { SetPageNo(pageNo_ + 1); }
    void Last() { SetPageNo(PageCount()); }
    bool CanPrior() const { return pageNo_ > 1; }
    bool CanNext() const { return pageNo_ < PageCount(); }
    const Page* CurrentPage() const;

    // Zoom in percent of the page's natural size at 96 per inch; 10..800.
    ZoomMode Mode() const { return mode_; }
    double Zoom() const;
    void SetZoom(double percent);
    void ZoomIn() { SetZoom(Zoom() * 1.25); }
    void ZoomOut() { SetZoom(Zoom() / 1.25); }
    void SetZoomMode(ZoomMode mode) { mode_ = mode; }
    // The viewer's client area in pixels, for the fitting modes.
    void SetViewSize(int width, int height);

    // The current page as PNG at the current zoom.
    std::vector<unsigned char> RenderCurrent() const;

private:
    const Document* doc_;
    int pageNo_ = 1;
    double zoom_ = 100;
    ZoomMode mode_ = ZoomMode::Percent;
    int viewW_ = 800, viewH_ = 600;
};

}  // namespace print
