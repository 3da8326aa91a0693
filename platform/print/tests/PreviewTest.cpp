#include <gtest/gtest.h>

#include "platform/print/Preview.h"

namespace preview_test {

using namespace print;

uint32_t Be32(const std::vector<unsigned char>& d, size_t p) {
    return uint32_t(d[p]) << 24 | uint32_t(d[p + 1]) << 16 | uint32_t(d[p + 2]) << 8 | d[p + 3];
}

TEST(Preview, NavigationStaysInsideTheDocument) {
    Document doc;
    for (int i = 0; i < 3; ++i) doc.AddPage();
    PreviewModel pv(doc);
    EXPECT_EQ(pv.PageNo(), 1);
    EXPECT_FALSE(pv.CanPrior());
    pv.Prior();
    EXPECT_EQ(pv.PageNo(), 1);
    pv.Next();
    pv.Next();
    pv.Next();
    EXPECT_EQ(pv.PageNo(), 3);
    EXPECT_FALSE(pv.CanNext());
    pv.First();
    EXPECT_EQ(pv.CurrentPage(), &doc.Pages[0]);
    pv.SetPageNo(99);
    EXPECT_EQ(pv.PageNo(), 3);
}

TEST(Preview, EmptyDocumentHasNoCurrentPage) {
    Document doc;
    PreviewModel pv(doc);
    EXPECT_EQ(pv.PageNo(), 0);
    EXPECT_EQ(pv.CurrentPage(), nullptr);
    EXPECT_TRUE(pv.RenderCurrent().empty());
}

TEST(Preview, ZoomModesAndRenderedSize) {
    Document doc;
    doc.AddPage();  // A4: 794 x 1123 at 100 %
    PreviewModel pv(doc);
    pv.SetZoom(50);
    std::vector<unsigned char> png = pv.RenderCurrent();
    EXPECT_EQ(Be32(png, 16), 397u);
    pv.SetZoom(5000);
    EXPECT_EQ(pv.Zoom(), 800);
    pv.SetViewSize(397, 2000);
    pv.SetZoomMode(ZoomMode::PageWidth);
    EXPECT_NEAR(pv.Zoom(), 50, 0.1);
    pv.SetViewSize(2000, 1123);
    pv.SetZoomMode(ZoomMode::WholePage);
    EXPECT_NEAR(pv.Zoom(), 100, 0.1);
    pv.ZoomIn();
    EXPECT_EQ(pv.Mode(), ZoomMode::Percent);
    EXPECT_NEAR(pv.Zoom(), 125, 0.1);
}

}  // namespace
