#pragma once
// A text document in flat OpenDocument form: one XML file (.fodt) holding styles and body.
// Word-processor templates are kept this way; the writer's automation objects search and
// replace in it, save it and lay it out on A4 pages.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/print/Document.h"

namespace print {

// What a paragraph shows, as the layout reads it: runs of one font each; '\t' is a tab and
// '\n' a line break inside a run.
struct OdtRun {
    std::string text;
    Font font;
};

struct OdtParagraph {
    std::vector<OdtRun> runs;
    Font font;  // the paragraph's own, which an empty paragraph's height follows
    Alignment alignment = Alignment::Left;
    int heading = 0;    // outline level of a heading, 0 for a body paragraph
    int listLevel = 0;  // depth inside lists; its first paragraph carries the bullet
    bool bullet = false;
    bool pageBreak = false;  // starts a new page
    std::string Text() const;
};

struct OdtTable {
    int columns = 0;
    // the columns' shares of the table's width, as its column styles give them; empty: equal
    std::vector<double> widths;
    // rows of cells of paragraphs
    std::vector<std::vector<std::vector<OdtParagraph>>> rows;
};

using OdtBlock = std::variant<OdtParagraph, OdtTable>;

class FlatOdt {
public:
    // Fails with core::Exception when the file cannot be read or is not a flat text document.
    static FlatOdt Load(const std::string& path);
    static FlatOdt Parse(const std::string& xml, const std::string& name = "");

    FlatOdt(FlatOdt&&) noexcept;
    FlatOdt& operator=(FlatOdt&&) noexcept;
    ~FlatOdt();

    std::string Xml() const;
    void Save(const std::string& path) const;

    // Replaces the first occurrence at or after (paragraph, offset) in document order; on a
    // match the place moves past the value written. A match never crosses a paragraph, a tab
    // or a line break, but may span several runs (spans) of one paragraph.
    struct Place {
        size_t paragraph = 0;
        size_t offset = 0;
    };
    bool ReplaceNext(const std::string& find, const std::string& replace, bool matchCase, Place& from);
    // Every occurrence, the values written never searched again; the number replaced.
    int ReplaceAll(const std::string& find, const std::string& replace, bool matchCase);

    std::vector<OdtBlock> Blocks() const;
    // The paragraphs' texts, one per line (table cells included, in order).
    std::string PlainText() const;

private:
    FlatOdt();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The document laid out on A4 pages: paragraphs, headings, tabs, bold and italic runs, lists
// and simple tables.
Document LayoutOdt(const FlatOdt& odt, const std::string& title = "");
void RenderOdtPdf(const FlatOdt& odt, const std::string& path, const std::string& title = "");

}  // namespace print
