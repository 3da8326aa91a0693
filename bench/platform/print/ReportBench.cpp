// Rendering a banded report to PDF: time for 100 pages, and resident memory against page count.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/MemTable.h"
#include "platform/print/Render.h"
#include "platform/print/Report.h"

namespace {

using namespace print;

long ResidentKb() {
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = 0;
    f >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A listing of the shape the framework's automatic listings make: page header with title,
// column header, a group per city with a footer, one 6 mm detail line per record, page footer
// with page number and count.
struct Listing {
    db::MemTable table;
    Report report;

    explicit Listing(int pages) {
        auto& fd = table.GetFieldDefs();
        fd.Add("CIDADE", db::FieldType::String, 30);
        fd.Add("CLIENTE", db::FieldType::String, 40);
        fd.Add("VALOR", db::FieldType::Float);
        fd.Add("VENCIMENTO", db::FieldType::Date);
        table.CreateDataSet();
        const int perPage = 48;  // detail lines that fit a page with the bands above
        for (int i = 0; i < pages * perPage; ++i)
            table.AppendRecord({"Cidade " + std::to_string(i / 200), "Cliente número " + std::to_string(i),
                                1000.0 + i * 0.37, core::DateTime::FromDate(2026, 1 + i % 12, 1 + i % 28)});
        report.SetDataSet(&table);
        report.SetReportTitle("Títulos a receber");
        auto& ph = report.Band(BandType::PageHeader);
        ph.SetHeight(14);
        auto& title = ph.Add<ReportSysData>("Titulo");
        title.SetData(SysDataKind::ReportTitle);
        title.SetBounds(0, 0, 190, 8);
        title.SetAlignment(Alignment::Right);
        title.Font().size = 14;
        auto& line = ph.Add<ReportShape>("Linha");
        line.SetBounds(0, 11, 190, 1);
        auto& ch = report.Band(BandType::ColumnHeader);
        ch.SetHeight(6);
        const char* titles[] = {"Cliente", "Valor", "Vencimento"};
        for (int c = 0; c < 3; ++c) {
            auto& l = ch.Add<ReportLabel>(std::string("T") + titles[c]);
            l.SetCaption(titles[c]);
            l.SetBounds(c * 60, 0, 55, 5);
            l.Font().bold = true;
        }
        auto& g = report.AddGroup("Cidade");
        g.SetExpressionField("CIDADE");
        g.Header().SetHeight(6);
        g.Header().Add<ReportDBText>("NomeCidade").SetDataField("CIDADE");
        auto& d = report.Band(BandType::Detail);
        d.SetHeight(5);
        const char* fields[] = {"CLIENTE", "VALOR", "VENCIMENTO"};
        for (int c = 0; c < 3; ++c) {
            auto& t = d.Add<ReportDBText>(fields[c]);
            t.SetDataField(fields[c]);
            t.SetBounds(c * 60, 0, 55, 5);
            t.Font().size = 9;
        }
        auto& pf = report.Band(BandType::PageFooter);
        pf.SetHeight(8);
        auto& pn = pf.Add<ReportSysData>("Pagina");
        pn.SetText("Página: ");
        pn.SetBounds(150, 2, 20, 5);
        auto& pc = pf.Add<ReportSysData>("Paginas");
        pc.SetText("de ");
        pc.SetData(SysDataKind::PageCount);
        pc.SetBounds(172, 2, 18, 5);
    }
};

void BM_ReportToPdf(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    Listing listing(pages);
    std::string path = std::filesystem::temp_directory_path() / ("bench-report-" + std::to_string(pages) + ".pdf");
    {
        // Warm-up: fonts and caches load on the first document, not per page.
        PdfSink sink(path);
        listing.report.Prepare(sink);
    }
    long before = ResidentKb();
    long peak = before;
    int produced = 0;
    for (auto _ : state) {
        PdfSink sink(path);
        listing.report.Prepare(sink);
        produced = listing.report.PageCount();
        peak = std::max(peak, ResidentKb());
    }
    state.counters["pages"] = produced;
    state.counters["rss_growth_kb"] = static_cast<double>(peak - before);
    state.counters["ms_per_page"] = benchmark::Counter(static_cast<double>(produced),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    std::filesystem::remove(path);
}

BENCHMARK(BM_ReportToPdf)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

// The PDF writer alone, on pages laid out beforehand.
void BM_DocumentToPdf(benchmark::State& state) {
    Listing listing(static_cast<int>(state.range(0)));
    Document doc = listing.report.Prepare();
    std::string path = std::filesystem::temp_directory_path() / "bench-document.pdf";
    for (auto _ : state) RenderPdf(doc, path);
    state.counters["pages"] = doc.PageCount();
    std::filesystem::remove(path);
}

BENCHMARK(BM_DocumentToPdf)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

// The layout alone, pages discarded: separates the report model from the PDF writer.
void BM_ReportLayout(benchmark::State& state) {
    struct Discard : PageSink {
        void AddPage(Page) override {}
    };
    Listing listing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Discard sink;
        listing.report.Prepare(sink);
    }
    state.counters["pages"] = listing.report.PageCount();
}

BENCHMARK(BM_ReportLayout)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
