#include "platform/print/Report.h"

#include <algorithm>
#include <atomic>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/print/Render.h"

namespace print {

// ---- elements ----

void ReportLabel::Emit(Page& page, double x, double y, const Report& report) const {
    TextItem t;
    t.x = x + Left();
    t.y = y + Top();
    t.width = Width();
    t.height = Height();
    t.text = PrintedText(report);
    t.font = font_;
    t.alignment = alignment_;
    t.wordWrap = wordWrap_;
    t.name = Name();
    page.items.emplace_back(std::move(t));
}

std::string ReportDBText::PrintedText(const Report& report) const {
    db::DataSet* ds = dataSet_ ? dataSet_ : report.BandDataSet();
    if (!ds || dataField_.empty() || !ds->Active() || ds->IsEmpty()) return "";
    return ds->FieldByName(dataField_).DisplayText();
}

std::string ReportSysData::PrintedText(const Report& report) const {
    core::DateTime now = core::Clock::Now();
    std::string value;
    switch (data_) {
        case SysDataKind::PageNumber: value = std::to_string(report.PageNumber()); break;
        case SysDataKind::PageCount: value = std::to_string(report.PageCount()); break;
        case SysDataKind::Date: value = core::text::FormatDateTime("dd/mm/yyyy", now); break;
        case SysDataKind::Time: value = core::text::FormatDateTime("hh:nn:ss", now); break;
        case SysDataKind::DateTime: value = core::text::FormatDateTime("dd/mm/yyyy hh:nn:ss", now); break;
        case SysDataKind::ReportTitle: value = report.ReportTitle(); break;
        case SysDataKind::DetailNo: value = std::to_string(report.DetailNo()); break;
    }
    return text_ + value;
}

void ReportShape::Emit(Page& page, double x, double y, const Report&) const {
    double l = x + Left(), t = y + Top();
    switch (shape_) {
        case ShapeKind::HorLine: {
            double my = t + Height() / 2;
            page.items.emplace_back(LineItem{l, my, l + Width(), my, penWidth_, 0, dotted_, Name()});
            break;
        }
        case ShapeKind::VertLine: {
            double mx = l + Width() / 2;
            page.items.emplace_back(LineItem{mx, t, mx, t + Height(), penWidth_, 0, dotted_, Name()});
            break;
        }
        case ShapeKind::Rectangle:
            page.items.emplace_back(RectItem{l, t, Width(), Height(), penWidth_, 0, false, 0xFFFFFF, Name()});
            break;
    }
}

void ReportImage::Emit(Page& page, double x, double y, const Report& report) const {
    ImageItem im;
    im.x = x + Left();
    im.y = y + Top();
    im.width = Width();
    im.height = Height();
    im.keepAspect = proportional_;
    im.name = Name();
    if (!dataField_.empty()) {
        db::DataSet* ds = dataSet_ ? dataSet_ : report.BandDataSet();
        if (!ds || !ds->Active() || ds->IsEmpty()) return;
        db::Field& f = ds->FieldByName(dataField_);
        if (f.IsNull()) return;
        im.data = f.AsBlob();
    } else {
        im.data = picture_;
    }
    if (im.data.empty()) return;
    page.items.emplace_back(std::move(im));
}

void ReportBarcode::Emit(Page& page, double x, double y, const Report& report) const {
    std::string data = data_;
    if (!dataField_.empty()) {
        db::DataSet* ds = dataSet_ ? dataSet_ : report.BandDataSet();
        data = ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(dataField_).AsString() : "";
    }
    if (data.empty()) return;
    page.items.emplace_back(BarcodeItem{x + Left(), y + Top(), Width(), Height(), type_, data, Name()});
}

namespace {
// Renames of any element, so that a band's name index knows when it is stale.
std::atomic<uint64_t> elementRenames{0};

// Below this many elements a walk is as quick as the index.
constexpr size_t kIndexedBand = 16;

bool AsciiLower(const std::string& s, std::string& out) {
    out.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) return false;
        out[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return true;
}
}  // namespace

void ReportElement::SetName(const std::string& name) {
    name_ = name;
    elementRenames.fetch_add(1, std::memory_order_relaxed);
}

ReportElement* ReportBand::FindElement(const std::string& name) const {
    uint64_t renames = elementRenames.load(std::memory_order_relaxed);
    if (elements_.size() >= kIndexedBand && (index_.elements != elements_.size() || index_.renames != renames)) {
        index_.at.clear();
        index_.usable = true;
        std::string key;
        for (size_t i = 0; i < elements_.size() && index_.usable; ++i) {
            index_.usable = AsciiLower(elements_[i]->Name(), key);
            if (index_.usable) index_.at.emplace(key, i);  // the first of a name stays
        }
        index_.elements = elements_.size(), index_.renames = renames;
    }
    std::string key;
    if (elements_.size() >= kIndexedBand && index_.usable && AsciiLower(name, key)) {
        auto it = index_.at.find(key);
        return it == index_.at.end() ? nullptr : elements_[it->second].get();
    }
    for (const auto& e : elements_)
        if (core::text::SameText(e->Name(), name)) return e.get();
    return nullptr;
}

// ---- page set-up ----

namespace {
void PaperMm(const PageSetup& p, double& w, double& h) {
    switch (p.paperSize) {
        case PaperSize::A4: w = 210, h = 297; break;
        case PaperSize::Letter: w = 215.9, h = 279.4; break;
        case PaperSize::Legal: w = 215.9, h = 355.6; break;
        case PaperSize::Custom: w = p.paperWidth, h = p.paperHeight; break;
    }
}
}  // namespace

double PageSetup::PageWidth() const {
    double w = 210, h = 297;
    PaperMm(*this, w, h);
    return orientation == PageOrientation::Landscape ? h : w;
}

double PageSetup::PageHeight() const {
    double w = 210, h = 297;
    PaperMm(*this, w, h);
    return orientation == PageOrientation::Landscape ? w : h;
}

// ---- the report ----

Report::Report(std::string name) : name_(std::move(name)) {}
Report::~Report() = default;

ReportBand& Report::Band(BandType type) {
    if (ReportBand* b = FindBand(type)) return *b;
    static const char* kNames[] = {"TitleBand", "PageHeaderBand", "ColumnHeaderBand", "GroupHeaderBand", "DetailBand",
                                   "SubDetailBand", "GroupFooterBand", "PageFooterBand", "SummaryBand"};
    bands_.push_back(std::make_unique<ReportBand>(kNames[static_cast<int>(type)], type));
    return *bands_.back();
}

ReportBand* Report::FindBand(BandType type) const {
    for (const auto& b : bands_)
        if (b->Type() == type) return b.get();
    return nullptr;
}

ReportGroup& Report::AddGroup(const std::string& name) {
    groups_.push_back(std::make_unique<ReportGroup>(name));
    return *groups_.back();
}

SubReport& Report::AddSubReport(const std::string& name) {
    subReports_.push_back(std::make_unique<SubReport>(name));
    return *subReports_.back();
}

SubReport& Report::AddSummarySubReport(const std::string& name) {
    summarySubReports_.push_back(std::make_unique<SubReport>(name));
    return *summarySubReports_.back();
}

SubReport& SubReport::AddSubReport(const std::string& name) {
    children_.push_back(std::make_unique<SubReport>(name));
    return *children_.back();
}

SubReport& ReportGroup::AddSubReport(const std::string& name) {
    subReports_.push_back(std::make_unique<SubReport>(name));
    return *subReports_.back();
}

namespace {
void AddSubReportBands(const std::vector<std::unique_ptr<SubReport>>& subs, std::vector<const ReportBand*>& all) {
    for (const auto& s : subs) {
        all.push_back(&s->Header());
        all.push_back(&s->Detail());
        all.push_back(&s->Footer());
        AddSubReportBands(s->SubReports(), all);
    }
}
}  // namespace

std::vector<const ReportBand*> Report::AllBands() const {
    std::vector<const ReportBand*> all;
    for (const auto& b : bands_) all.push_back(b.get());
    for (const auto& g : groups_) {
        all.push_back(&g->Header());
        all.push_back(&g->Footer());
        AddSubReportBands(g->SubReports(), all);
    }
    AddSubReportBands(subReports_, all);
    AddSubReportBands(summarySubReports_, all);
    return all;
}

ReportElement* Report::FindElement(const std::string& name) const {
    for (const ReportBand* b : AllBands())
        if (ReportElement* e = b->FindElement(name)) return e;
    return nullptr;
}

bool Report::UsesPageCount() const {
    for (const ReportBand* b : AllBands())
        if (std::any_of(b->Elements().begin(), b->Elements().end(), [](const auto& e) { return e->UsesPageCount(); }))
            return true;
    return false;
}

// One layout pass.
struct Report::Run {
    Run(Report& report, PageSink& s, bool c) : r(report), sink(s), counting(c) {}
    Report& r;
    PageSink& sink;
    bool counting;
    print::Page page;
    bool pageOpen = false;
    int physical = 0;
    double y = 0;
    bool bodyOnPage = false;
    bool resetPending = false;

    double Bottom() const {
        ReportBand* footer = r.FindBand(BandType::PageFooter);
        double h = footer && footer->Enabled() ? footer->Height() : 0;
        return r.page_.PageHeight() - r.page_.bottomMargin - h;
    }

    void StartPage() {
        page = print::Page{};
        page.width = r.page_.PageWidth();
        page.height = r.page_.PageHeight();
        pageOpen = true;
        ++physical;
        r.pageNumber_ = resetPending ? 1 : r.pageNumber_ + 1;
        resetPending = false;
        y = r.page_.topMargin;
        bodyOnPage = false;
        if (ReportBand* h = r.FindBand(BandType::PageHeader); h && (physical > 1 || r.firstPageHeader_)) Print(*h, false);
        if (ReportBand* c = r.FindBand(BandType::ColumnHeader)) Print(*c, false);
    }

    void EndPage(bool last) {
        if (!pageOpen) return;
        if (ReportBand* f = r.FindBand(BandType::PageFooter); f && (!last || r.lastPageFooter_)) {
            y = r.page_.PageHeight() - r.page_.bottomMargin - f->Height();
            Print(*f, false);
        }
        pageOpen = false;
        if (counting) {
            page.items.clear();
        }
        sink.AddPage(std::move(page));
    }

    void NewPage() {
        EndPage(false);
        StartPage();
    }

    // Prints a band at the current position; body bands move to a new page when they do not fit,
    // under the repeated header when one is given.
    void Print(ReportBand& band, bool body, ReportBand* repeatHeader = nullptr) {
        if (!band.Enabled()) return;
        bool printBand = true;
        if (band.BeforePrint) band.BeforePrint(band, printBand);
        if (!printBand) {
            if (band.AfterPrint) band.AfterPrint(band, false);
            return;
        }
        if (body) {
            if (!pageOpen) StartPage();
            bool broke = false;
            if (band.ForceNewPage() && bodyOnPage) NewPage(), broke = true;
            if (y + band.Height() > Bottom() && bodyOnPage) NewPage(), broke = true;
            if (broke && repeatHeader) Print(*repeatHeader, false);
        }
        double x0 = r.page_.leftMargin;
        if (band.Color()) {
            RectItem fundo;
            fundo.x = x0;
            fundo.y = y;
            fundo.width = r.page_.PageWidth() - r.page_.leftMargin - r.page_.rightMargin;
            fundo.height = band.Height();
            fundo.penWidth = 0;
            fundo.filled = true;
            fundo.fillColor = *band.Color();
            fundo.name = band.Name();
            page.items.push_back(std::move(fundo));
        }
        for (const auto& e : band.Elements()) {
            if (!e->Enabled()) continue;
            bool printIt = true;
            if (e->BeforePrint) e->BeforePrint(*e, printIt);
            if (printIt) e->Emit(page, x0, y, r);
        }
        y += band.Height();
        if (body && band.Type() != BandType::Title) bodyOnPage = true;
        if (band.AfterPrint) band.AfterPrint(band, true);
    }

    void PrintSubReport(SubReport& s) {
        bool printIt = true;
        if (s.BeforePrint) s.BeforePrint(s, printIt);
        if (!printIt) return;
        db::DataSet* ds = s.DataSet();
        struct BandData {
            Report& r;
            db::DataSet* saved;
            BandData(Report& rep, db::DataSet* d) : r(rep), saved(rep.bandDataSet_) { r.bandDataSet_ = d; }
            ~BandData() { r.bandDataSet_ = saved; }
        } scope(r, ds);
        ReportBand* repeat = s.ReprintHeader() && s.Header().Enabled() ? &s.Header() : nullptr;
        auto row = [&] {
            Print(s.Detail(), true, repeat);
            for (auto& child : s.SubReports()) PrintSubReport(*child);
        };
        if (!ds) {
            Print(s.Header(), true);
            row();
            Print(s.Footer(), true);
            return;
        }
        if (!ds->Active()) ds->Open();
        ds->First();
        if (ds->IsEmpty() && !s.PrintIfEmpty()) return;
        Print(s.Header(), true);
        for (; !ds->Eof(); ds->Next()) row();
        Print(s.Footer(), true);
    }

    void CloseGroup(ReportGroup& g) {
        Print(g.Footer(), true);
        for (auto& s : g.SubReports()) PrintSubReport(*s);
    }

    core::Variant GroupValue(ReportGroup& g) {
        if (g.Expression) return g.Expression();
        if (!g.ExpressionField().empty() && r.dataSet_) return r.dataSet_->FieldByName(g.ExpressionField()).Value();
        return core::Variant();
    }

    void PrintRecord() {
        ++r.detailNo_;
        if (ReportBand* d = r.FindBand(BandType::Detail)) Print(*d, true);
        for (auto& s : r.subReports_) PrintSubReport(*s);
    }

    void Go() {
        r.pageNumber_ = 0;
        r.detailNo_ = 0;
        bool printReport = true;
        if (r.BeforePrint) r.BeforePrint(r, printReport);
        if (!printReport) return;
        db::DataSet* ds = r.dataSet_;
        if (ds && !ds->Active()) ds->Open();
        bool empty = ds && ds->IsEmpty();
        if (empty && !r.printIfEmpty_) return;

        StartPage();
        if (ReportBand* t = r.FindBand(BandType::Title)) Print(*t, true);

        if (!ds) {
            PrintRecord();
        } else if (!empty) {
            ds->DisableControls();
            try {
                size_t n = r.groups_.size();
                std::vector<core::Variant> values(n);
                ds->First();
                bool first = true;
                while (!ds->Eof()) {
                    std::vector<core::Variant> now(n);
                    for (size_t i = 0; i < n; ++i) now[i] = GroupValue(*r.groups_[i]);
                    size_t changed = n;
                    for (size_t i = 0; i < n; ++i) {
                        if (first || now[i] != values[i]) {
                            changed = i;
                            break;
                        }
                    }
                    for (size_t i = changed; i < n; ++i) {
                        ReportGroup& g = *r.groups_[i];
                        if (!first && (g.ForceNewPage() || g.ResetPageNumber()) && bodyOnPage) {
                            EndPage(false);
                            resetPending = g.ResetPageNumber();
                            StartPage();
                        } else if (first && g.ResetPageNumber()) {
                            r.pageNumber_ = 1;
                        }
                        Print(g.Header(), true);
                    }
                    values = now;
                    first = false;
                    PrintRecord();

                    // Footers print while their last record is still current.
                    db::Bookmark here = ds->GetBookmark();
                    ds->Next();
                    size_t closing = n;
                    if (ds->Eof()) {
                        closing = 0;
                    } else {
                        for (size_t i = 0; i < n; ++i) {
                            if (GroupValue(*r.groups_[i]) != values[i]) {
                                closing = i;
                                break;
                            }
                        }
                    }
                    if (closing < n) {
                        bool atEnd = ds->Eof();
                        db::Bookmark next = atEnd ? 0 : ds->GetBookmark();
                        ds->GotoBookmark(here);
                        for (size_t i = n; i-- > closing;) CloseGroup(*r.groups_[i]);
                        if (atEnd) {
                            ds->Last();
                            ds->Next();  // back at the end
                        } else {
                            ds->GotoBookmark(next);
                        }
                    }
                }
            } catch (...) {
                ds->EnableControls();
                throw;
            }
            ds->EnableControls();
        }
        if (ReportBand* s = r.FindBand(BandType::Summary)) Print(*s, true);
        for (auto& s : r.summarySubReports_) PrintSubReport(*s);
        EndPage(true);
    }
};

namespace {
class CountingSink : public PageSink {
public:
    void AddPage(print::Page) override { ++pages; }
    int pages = 0;
};
}  // namespace

void Report::Layout(PageSink& sink, bool counting) {
    Run run(*this, sink, counting);
    run.Go();
}

void Report::Prepare(PageSink& sink) {
    pageCount_ = 0;
    if (UsesPageCount()) {
        CountingSink counter;
        Layout(counter, true);
        pageCount_ = counter.pages;
    }
    sink.BeginDocument(title_);
    struct Forward : PageSink {
        PageSink& to;
        int pages = 0;
        explicit Forward(PageSink& t) : to(t) {}
        void AddPage(print::Page p) override {
            ++pages;
            to.AddPage(std::move(p));
        }
    } forward(sink);
    Layout(forward, false);
    pageCount_ = forward.pages;
    sink.EndDocument();
}

Document Report::Prepare() {
    Document doc;
    DocumentSink sink(doc);
    Prepare(sink);
    return doc;
}

void Report::ExportToPdf(const std::string& path) {
    PdfSink sink(path);
    Prepare(sink);
}

}  // namespace print
