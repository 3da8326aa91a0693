#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/print/Document.h"

namespace print {

// Renders a document to a PDF file (text stays text, so it can be searched and extracted).
void RenderPdf(const Document& doc, const std::string& path);
// Renders one page to a PNG file or to PNG bytes, at the given resolution.
void RenderPng(const Page& page, const std::string& path, double dpi = 96);
std::vector<unsigned char> RenderPngBytes(const Page& page, double dpi = 96);
// One page as RGB pixels (0xRRGGBB), row by row, for checks and viewers that paint pixels.
std::vector<uint32_t> RenderPixels(const Page& page, double dpi, int& width, int& height);

// The lines a word-wrapped text box of the font and width (mm) shows the text in, as the
// printed page breaks it.
std::vector<std::string> WrapText(const std::string& text, const Font& font, double widthMm);

// How a PDF lays out a text that does not wrap: each glyph, its position from the text's origin
// and its advance (pango units) and the byte of the text it begins at; its size and ink box
// (points). Quick, as a document lays out a plain line of Latin from its characters; otherwise
// as pango's full layout does, which the quick way must match glyph for glyph.
struct LaidOutLine {
    struct Glyph {
        uint32_t id;
        int x, y, advance, byte;
        bool operator==(const Glyph&) const = default;
    };
    std::vector<Glyph> glyphs;
    double width = 0, height = 0, inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    // Pango's layout; one run shaped whole; the run from its characters.
    enum class Way { Layout, Run, Characters } way = Way::Layout;
};
LaidOutLine LayOutLine(const TextItem& t, bool quick);

// Prints a document: writes it as a PDF in the temporary folder and hands the file to the
// shell's print (os::ShellPrint, which tests record). Returns the file written.
std::string PrintDocument(const Document& doc);

// Writes pages to a PDF file as they arrive; memory stays flat however many pages come.
// Texts are shaped once per document and the items that consecutive pages share are drawn
// once; plain draws every item of every page anew (the same pictures, a larger file), the
// reference the shared drawing is checked against.
class PdfSink : public PageSink {
public:
    explicit PdfSink(std::string path, bool plain = false);
    ~PdfSink() override;
    void BeginDocument(const std::string& title) override;
    void AddPage(Page page) override;
    void EndDocument() override;
    int PageCount() const { return pages_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    int pages_ = 0;
};

}  // namespace print
