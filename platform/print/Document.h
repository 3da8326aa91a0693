#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace print {

// Positions and sizes are millimetres from the page's top-left corner; font sizes are points.
constexpr double kMmPerInch = 25.4;
// Screen units of 96 per inch, as report layouts are often drawn.
inline double PxToMm(double px) { return px * kMmPerInch / 96.0; }
inline double MmToPt(double mm) { return mm * 72.0 / kMmPerInch; }

enum class Alignment { Left, Center, Right };

struct Font {
    std::string family = "DejaVu Sans";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    uint32_t color = 0x000000;  // RGB
    bool operator==(const Font&) const = default;
};

struct TextItem {
    double x = 0, y = 0, width = 0, height = 0;
    std::string text;
    Font font;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    std::string name;  // the report element it came from, "" when none
    bool operator==(const TextItem&) const = default;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double penWidth = 0.2;  // mm
    uint32_t color = 0x000000;
    bool dotted = false;
    std::string name;
    bool operator==(const LineItem&) const = default;
};

struct RectItem {
    double x = 0, y = 0, width = 0, height = 0;
    double penWidth = 0.2;   // 0 draws no frame
    uint32_t color = 0x000000;
    bool filled = false;
    uint32_t fillColor = 0xFFFFFF;
    std::string name;
    bool operator==(const RectItem&) const = default;
};

// A PNG, JPEG or BMP picture, scaled into its box.
struct ImageItem {
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<unsigned char> data;
    bool keepAspect = false;
    std::string name;
    bool operator==(const ImageItem&) const = default;
};

enum class BarcodeType { Interleaved2of5, Code128, Code39, Ean13, QrCode };

// Bars are drawn at render time into the box (stretched).
struct BarcodeItem {
    double x = 0, y = 0, width = 0, height = 0;
    BarcodeType type = BarcodeType::Interleaved2of5;
    std::string data;
    std::string name;
    bool operator==(const BarcodeItem&) const = default;
};

using Item = std::variant<TextItem, LineItem, RectItem, ImageItem, BarcodeItem>;

struct Page {
    double width = 210, height = 297;  // A4 portrait
    std::vector<Item> items;

    // The texts of the page in item order.
    std::vector<std::string> Texts() const;
    // The first text item made by the named element, nullptr when none.
    const TextItem* FindText(const std::string& name) const;
    // Whether some text item holds exactly this text.
    bool HasText(const std::string& text) const;
};

// A laid-out document: pages of positioned items.
class Document {
public:
    std::string Title;
    std::vector<Page> Pages;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    Page& AddPage(double width = 210, double height = 297);
};

// Receives pages one at a time as a layout produces them (a Document, or a renderer that
// streams them to a file so memory does not grow with the page count).
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void BeginDocument(const std::string& /*title*/) {}
    virtual void AddPage(Page page) = 0;
    virtual void EndDocument() {}
};

class DocumentSink : public PageSink {
public:
    explicit DocumentSink(Document& doc) : doc_(doc) {}
    void BeginDocument(const std::string& title) override {
        doc_.Title = title;
        doc_.Pages.clear();
    }
    void AddPage(Page page) override { doc_.Pages.push_back(std::move(page)); }

private:
    Document& doc_;
};

}  // namespace print
