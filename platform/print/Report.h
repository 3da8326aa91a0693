#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/print/Document.h"

namespace db {
class DataSet;
}

namespace print {

class Report;

// One printable element of a band. Positions are millimetres from the band's top-left corner.
class ReportElement {
public:
    explicit ReportElement(std::string name) : name_(std::move(name)) {}
    virtual ~ReportElement() = default;
    ReportElement(const ReportElement&) = delete;
    ReportElement& operator=(const ReportElement&) = delete;

    const std::string& Name() const { return name_; }
    // A handler may rename the element, e.g. to tell the rows of a sub-report apart.
    void SetName(const std::string& name);
    double Left() const { return left_; }
    void SetLeft(double v) { left_ = v; }
    double Top() const { return top_; }
    void SetTop(double v) { top_ = v; }
    double Width() const { return width_; }
    void SetWidth(double v) { width_ = v; }
    double Height() const { return height_; }
    void SetHeight(double v) { height_ = v; }
    void SetBounds(double left, double top, double width, double height) {
        left_ = left, top_ = top, width_ = width, height_ = height;
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }

    // Runs before the element prints; clear printIt to leave it out this time.
    std::function<void(ReportElement& sender, bool& printIt)> BeforePrint;

    // Adds the element's items to the page at the band's origin.
    virtual void Emit(Page& page, double x, double y, const Report& report) const = 0;
    // Whether the element shows the page count (the report then lays out twice).
    virtual bool UsesPageCount() const { return false; }

private:
    std::string name_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 5;
    bool enabled_ = true;
};

// A fixed text.
class ReportLabel : public ReportElement {
public:
    using ReportElement::ReportElement;
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& v) { caption_ = v; }
    print::Font& Font() { return font_; }
    const print::Font& Font() const { return font_; }
    print::Alignment Alignment() const { return alignment_; }
    void SetAlignment(print::Alignment v) { alignment_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    void Emit(Page& page, double x, double y, const Report& report) const override;

protected:
    virtual std::string PrintedText(const Report& report) const { (void)report; return caption_; }

private:
    std::string caption_;
    print::Font font_;
    print::Alignment alignment_ = print::Alignment::Left;
    bool wordWrap_ = false;
};

// The display text of a field of the current record.
class ReportDBText : public ReportLabel {
public:
    using ReportLabel::ReportLabel;
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* ds) { dataSet_ = ds; }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& v) { dataField_ = v; }

protected:
    std::string PrintedText(const Report& report) const override;

private:
    db::DataSet* dataSet_ = nullptr;
    std::string dataField_;
};

enum class SysDataKind { PageNumber, PageCount, Date, Time, DateTime, ReportTitle, DetailNo };

// A value of the run: page number, page count, date and time, title. Printed as Text + value.
class ReportSysData : public ReportLabel {
public:
    using ReportLabel::ReportLabel;
    SysDataKind Data() const { return data_; }
    void SetData(SysDataKind v) { data_ = v; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v) { text_ = v; }
    bool UsesPageCount() const override { return data_ == SysDataKind::PageCount; }

protected:
    std::string PrintedText(const Report& report) const override;

private:
    SysDataKind data_ = SysDataKind::PageNumber;
    std::string text_;
};

enum class ShapeKind { HorLine, VertLine, Rectangle };

class ReportShape : public ReportElement {
public:
    using ReportElement::ReportElement;
    ShapeKind Shape() const { return shape_; }
    void SetShape(ShapeKind v) { shape_ = v; }
    double PenWidth() const { return penWidth_; }
    void SetPenWidth(double mm) { penWidth_ = mm; }
    bool Dotted() const { return dotted_; }
    void SetDotted(bool v) { dotted_ = v; }
    void Emit(Page& page, double x, double y, const Report& report) const override;

private:
    ShapeKind shape_ = ShapeKind::HorLine;
    double penWidth_ = 0.2;
    bool dotted_ = false;
};

// A picture (PNG, JPEG or BMP): its own bytes, or a blob field of the current record.
class ReportImage : public ReportElement {
public:
    using ReportElement::ReportElement;
    const std::vector<unsigned char>& Picture() const { return picture_; }
    void SetPicture(std::vector<unsigned char> v) { picture_ = std::move(v); }
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* ds) { dataSet_ = ds; }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& v) { dataField_ = v; }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v) { proportional_ = v; }
    void Emit(Page& page, double x, double y, const Report& report) const override;

private:
    std::vector<unsigned char> picture_;
    db::DataSet* dataSet_ = nullptr;
    std::string dataField_;
    bool proportional_ = false;
};

// A barcode of a fixed text or of a field of the current record, stretched into its box.
class ReportBarcode : public ReportElement {
public:
    using ReportElement::ReportElement;
    BarcodeType Type() const { return type_; }
    void SetType(BarcodeType v) { type_ = v; }
    const std::string& Data() const { return data_; }
    void SetData(const std::string& v) { data_ = v; }
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* ds) { dataSet_ = ds; }
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& v) { dataField_ = v; }
    void Emit(Page& page, double x, double y, const Report& report) const override;

private:
    BarcodeType type_ = BarcodeType::Interleaved2of5;
    std::string data_;
    db::DataSet* dataSet_ = nullptr;
    std::string dataField_;
};

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, SubDetail, GroupFooter, PageFooter, Summary };

class ReportBand {
public:
    ReportBand(std::string name, BandType type) : name_(std::move(name)), type_(type) {}
    ReportBand(const ReportBand&) = delete;
    ReportBand& operator=(const ReportBand&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    BandType Type() const { return type_; }
    // Background (RGB) filled behind the band's elements across the printable width;
    // none leaves the band transparent.
    const std::optional<uint32_t>& Color() const { return color_; }
    void SetColor(std::optional<uint32_t> rgb) { color_ = rgb; }
    double Height() const { return height_; }
    void SetHeight(double mm) { height_ = mm; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    // Starts a new page before the band unless the page has no body yet.
    bool ForceNewPage() const { return forceNewPage_; }
    void SetForceNewPage(bool v) { forceNewPage_ = v; }

    template <class T>
    T& Add(const std::string& name) {
        elements_.push_back(std::make_unique<T>(name));
        return static_cast<T&>(*elements_.back());
    }
    const std::vector<std::unique_ptr<ReportElement>>& Elements() const { return elements_; }
    // The first element of that name, in any case.
    ReportElement* FindElement(const std::string& name) const;

    // Runs before the band prints (after the record is current); clear printBand to skip it.
    // The handler may change the band's height and its elements.
    std::function<void(ReportBand& sender, bool& printBand)> BeforePrint;
    std::function<void(ReportBand& sender, bool printed)> AfterPrint;

private:
    std::string name_;
    BandType type_;
    std::optional<uint32_t> color_;
    double height_ = 6;
    bool enabled_ = true;
    bool forceNewPage_ = false;
    std::vector<std::unique_ptr<ReportElement>> elements_;
    // A slip's layout fills a hundred elements by name: their positions by lower-case name,
    // made again when elements were added or any element renamed since.
    struct NameIndex {
        std::unordered_map<std::string, size_t> at;
        size_t elements = 0;
        uint64_t renames = 0;
        bool usable = false;  // every name ASCII, so that case is ASCII's alone
    };
    mutable NameIndex index_;
};

// Records of another dataset printed after each record of the report (or once, in a report
// without dataset), after each record of its parent sub-report, or at the close of its group
// (after the group's footer). Without rows it prints nothing, its header and footer included,
// unless PrintIfEmpty is set.
class SubReport {
public:
    explicit SubReport(const std::string& name)
        : name_(name), header_(name + "Header", BandType::GroupHeader), detail_(name, BandType::SubDetail),
          footer_(name + "Footer", BandType::GroupFooter) {
        header_.SetEnabled(false);
        footer_.SetEnabled(false);
    }
    SubReport(const SubReport&) = delete;
    SubReport& operator=(const SubReport&) = delete;

    const std::string& Name() const { return name_; }
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* ds) { dataSet_ = ds; }
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }
    // The header prints again on each new page its rows continue on.
    bool ReprintHeader() const { return reprintHeader_; }
    void SetReprintHeader(bool v) { reprintHeader_ = v; }
    ReportBand& Header() { return header_; }
    ReportBand& Detail() { return detail_; }
    ReportBand& Footer() { return footer_; }
    const ReportBand& Header() const { return header_; }
    const ReportBand& Detail() const { return detail_; }
    const ReportBand& Footer() const { return footer_; }

    // Sub-reports printed after each row of this one, in the order added.
    SubReport& AddSubReport(const std::string& name);
    const std::vector<std::unique_ptr<SubReport>>& SubReports() const { return children_; }

    // Runs each time the sub-report is about to print, before its dataset is opened and moved to
    // its first row, so the handler can reopen or refilter it for the current record or group;
    // clear printIt to leave the sub-report out this time.
    std::function<void(SubReport& sender, bool& printIt)> BeforePrint;

private:
    std::string name_;
    db::DataSet* dataSet_ = nullptr;
    bool printIfEmpty_ = false;
    bool reprintHeader_ = false;
    ReportBand header_, detail_, footer_;
    std::vector<std::unique_ptr<SubReport>> children_;
};

// A group of consecutive records with the same expression value: a header before them and an
// optional footer after them.
class ReportGroup {
public:
    explicit ReportGroup(const std::string& name)
        : name_(name), header_(name, BandType::GroupHeader), footer_(name + "Footer", BandType::GroupFooter) {
        footer_.SetEnabled(false);
    }
    const std::string& Name() const { return name_; }
    // The group value: a field name of the report's dataset, or a function of the record.
    const std::string& ExpressionField() const { return expressionField_; }
    void SetExpressionField(const std::string& v) { expressionField_ = v; }
    std::function<core::Variant()> Expression;
    ReportBand& Header() { return header_; }
    ReportBand& Footer() { return footer_; }  // disabled until enabled
    // Each group after the first starts on a new page.
    bool ForceNewPage() const { return header_.ForceNewPage(); }
    void SetForceNewPage(bool v) { header_.SetForceNewPage(v); }
    // The page number starts again at 1 on the page where a new group starts.
    bool ResetPageNumber() const { return resetPageNumber_; }
    void SetResetPageNumber(bool v) { resetPageNumber_ = v; }
    // Sub-reports printed at the close of each group, after its footer, while the group's last
    // record is current.
    SubReport& AddSubReport(const std::string& name);
    const std::vector<std::unique_ptr<SubReport>>& SubReports() const { return subReports_; }

private:
    std::string name_;
    std::string expressionField_;
    ReportBand header_, footer_;
    bool resetPageNumber_ = false;
    std::vector<std::unique_ptr<SubReport>> subReports_;
};

enum class PaperSize { A4, Letter, Legal, Custom };
enum class PageOrientation { Portrait, Landscape };

struct PageSetup {
    PaperSize paperSize = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    double paperWidth = 210, paperHeight = 297;  // mm, used for Custom (portrait sizes)
    double leftMargin = 10, topMargin = 10, rightMargin = 10, bottomMargin = 10;
    double PageWidth() const;   // after orientation
    double PageHeight() const;
};

// The banded report: title, page header, column header, group headers, detail, sub-reports,
// group footers with their sub-reports, page footer, and summary with its sub-reports over a
// dataset, laid out into pages of positioned items. With a page-count element the layout runs
// twice, and the report's BeforePrint runs at the start of each run so handlers can reset their
// totals.
class Report {
public:
    explicit Report(std::string name = "QuickRep1");
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& ReportTitle() const { return title_; }
    void SetReportTitle(const std::string& v) { title_ = v; }
    print::PageSetup& Page() { return page_; }
    const print::PageSetup& Page() const { return page_; }
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* ds) { dataSet_ = ds; }
    // With an empty dataset: print the bands without records (true), or no page at all.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }
    bool FirstPageHeader() const { return firstPageHeader_; }
    void SetFirstPageHeader(bool v) { firstPageHeader_ = v; }
    bool LastPageFooter() const { return lastPageFooter_; }
    void SetLastPageFooter(bool v) { lastPageFooter_ = v; }

    // Bands are made on first use; a band never asked for does not print.
    ReportBand& Band(BandType type);  // Title, PageHeader, ColumnHeader, Detail, PageFooter, Summary
    ReportBand* FindBand(BandType type) const;
    ReportGroup& AddGroup(const std::string& name);  // outermost first
    SubReport& AddSubReport(const std::string& name);
    // Sub-reports printed once after the summary (where it would print when there is none), so
    // lists too long for one band flow across pages under the report's closing figures.
    SubReport& AddSummarySubReport(const std::string& name);
    ReportElement* FindElement(const std::string& name) const;

    std::function<void(Report& sender, bool& printReport)> BeforePrint;

    // Lays the report out into the sink (a Document, or a PdfSink that streams to a file).
    void Prepare(PageSink& sink);
    Document Prepare();
    // Writes the report straight to a PDF file.
    void ExportToPdf(const std::string& path);

    // While laying out (for handlers) and afterwards.
    int PageNumber() const { return pageNumber_; }  // as printed, after resets
    int PageCount() const { return pageCount_; }    // physical pages of the whole report
    int DetailNo() const { return detailNo_; }
    // The dataset of the band being printed: a sub-report's own, else the report's. Elements
    // without a dataset of their own read this one.
    db::DataSet* BandDataSet() const { return bandDataSet_ ? bandDataSet_ : dataSet_; }

private:
    struct Run;
    void Layout(PageSink& sink, bool counting);
    // Every band of the report, those of its groups and of its sub-reports at any depth.
    std::vector<const ReportBand*> AllBands() const;
    bool UsesPageCount() const;

    std::string name_;
    std::string title_;
    print::PageSetup page_;
    db::DataSet* dataSet_ = nullptr;
    bool printIfEmpty_ = true;
    bool firstPageHeader_ = true;
    bool lastPageFooter_ = true;
    std::vector<std::unique_ptr<ReportBand>> bands_;
    std::vector<std::unique_ptr<ReportGroup>> groups_;
    std::vector<std::unique_ptr<SubReport>> subReports_;
    std::vector<std::unique_ptr<SubReport>> summarySubReports_;
    int pageNumber_ = 0;
    int pageCount_ = 0;
    int detailNo_ = 0;
    db::DataSet* bandDataSet_ = nullptr;
};

}  // namespace print
