#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/MemTable.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/print/Report.h"
#include "platform/print/Xlsx.h"
#include "platform/print/tests/TestFiles.h"
#include "fakes/PdfPictures.h"

namespace {

using namespace print;

// Orders of two cities, items of some orders: a listing grouped by city with the items of
// each order in a sub-report.
class OrdersReport : public ::testing::Test {
protected:
    void SetUp() override {
        auto& od = orders.GetFieldDefs();
        od.Add("PEDIDO", db::FieldType::Integer);
        od.Add("CIDADE", db::FieldType::String, 30);
        od.Add("CLIENTE", db::FieldType::String, 40);
        od.Add("VALOR", db::FieldType::Float);
        od.Add("SITUACAO", db::FieldType::String, 1);
        orders.CreateDataSet();
        orders.AppendRecord({1, "Barretos", "Frigorífico A", 1500.5, "A"});
        orders.AppendRecord({2, "Barretos", "Frigorífico B", 300.0, "C"});
        orders.AppendRecord({3, "Lins", "Frigorífico C", 99.9, "A"});

        auto& id = items.GetFieldDefs();
        id.Add("PEDIDO", db::FieldType::Integer);
        id.Add("PRODUTO", db::FieldType::String, 30);
        items.CreateDataSet();
        items.AppendRecord({1, "Boi gordo"});
        items.AppendRecord({1, "Vaca"});
        items.AppendRecord({3, "Novilha"});

        report.SetReportTitle("Pedidos por cidade");
        report.SetDataSet(&orders);

        ReportBand& header = report.Band(BandType::PageHeader);
        header.SetHeight(12);
        auto& title = header.Add<ReportSysData>("Titulo");
        title.SetData(SysDataKind::ReportTitle);
        title.SetBounds(0, 0, 190, 8);

        ReportGroup& city = report.AddGroup("GrupoCidade");
        city.SetExpressionField("CIDADE");
        city.SetForceNewPage(true);
        city.SetResetPageNumber(true);
        auto& cityText = city.Header().Add<ReportDBText>("Cidade");
        cityText.SetDataField("CIDADE");
        city.Footer().SetEnabled(true);
        auto& total = city.Footer().Add<ReportLabel>("TotalCidade");
        total.SetBounds(100, 0, 60, 5);
        city.Footer().BeforePrint = [this, &total](ReportBand&, bool&) {
            total.SetCaption("Total: " + core::text::FormatFloat("#,##0.00", cityTotal));
            cityTotal = 0;
        };

        ReportBand& detail = report.Band(BandType::Detail);
        detail.SetHeight(6);
        detail.Add<ReportDBText>("Cliente").SetDataField("CLIENTE");
        auto& valor = detail.Add<ReportDBText>("Valor");
        valor.SetDataField("VALOR");
        valor.SetBounds(100, 0, 40, 5);
        valor.SetAlignment(Alignment::Right);
        auto& cancelado = detail.Add<ReportLabel>("Cancelado");
        cancelado.SetLeft(150);
        cancelado.SetCaption("CANCELADO");
        // Element handler: only cancelled orders show the mark.
        cancelado.BeforePrint = [this](ReportElement&, bool& printIt) {
            printIt = orders.FieldByName("SITUACAO").AsString() == "C";
        };
        // Band handler: each order filters its items and adds to the city total.
        detail.BeforePrint = [this](ReportBand& band, bool&) {
            items.SetFilter("PEDIDO = " + orders.FieldByName("PEDIDO").AsString());
            items.SetFiltered(true);
            cityTotal += orders.FieldByName("VALOR").AsFloat();
            band.SetHeight(orders.FieldByName("PEDIDO").AsInteger() == 3 ? 10 : 6);
        };

        SubReport& sub = report.AddSubReport("Itens");
        sub.SetDataSet(&items);
        sub.Header().SetEnabled(true);
        sub.Header().Add<ReportLabel>("TituloItens").SetCaption("Itens do pedido");
        sub.Detail().Add<ReportDBText>("Produto").SetDataField("PRODUTO");

        ReportBand& footer = report.Band(BandType::PageFooter);
        footer.SetHeight(8);
        auto& page = footer.Add<ReportSysData>("Pagina");
        page.SetText("Página: ");
        page.SetData(SysDataKind::PageNumber);
        auto& pages = footer.Add<ReportSysData>("Paginas");
        pages.SetText("de ");
        pages.SetData(SysDataKind::PageCount);
        pages.SetLeft(40);
        report.Band(BandType::Summary).Add<ReportLabel>("Fim").SetCaption("Fim do relatório");

        report.BeforePrint = [this](Report&, bool&) { cityTotal = 0; };
    }

    static std::vector<std::string> TextsNamed(const Page& p, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& item : p.items)
            if (const auto* t = std::get_if<TextItem>(&item); t && t->name == name) out.push_back(t->text);
        return out;
    }

    db::MemTable orders, items;
    Report report;
    double cityTotal = 0;
};

TEST_F(OrdersReport, GroupsSubReportsAndHandlersShapeTheDocument) {
    Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 2);  // each city on its own page
    const Page& p1 = doc.Pages[0];
    const Page& p2 = doc.Pages[1];

    EXPECT_EQ(TextsNamed(p1, "Titulo"), std::vector<std::string>{"Pedidos por cidade"});
    EXPECT_EQ(TextsNamed(p1, "Cidade"), std::vector<std::string>{"Barretos"});
    EXPECT_EQ(TextsNamed(p1, "Cliente"), (std::vector<std::string>{"Frigorífico A", "Frigorífico B"}));
    EXPECT_EQ(TextsNamed(p1, "Cancelado"), std::vector<std::string>{"CANCELADO"});  // order 2 only
    // Order 1 has two items under the sub-report header; order 2 has none and shows no header.
    EXPECT_EQ(TextsNamed(p1, "Produto"), (std::vector<std::string>{"Boi gordo", "Vaca"}));
    EXPECT_EQ(TextsNamed(p1, "TituloItens").size(), 1u);
    EXPECT_EQ(TextsNamed(p1, "TotalCidade"), std::vector<std::string>{"Total: 1.800,50"});

    EXPECT_EQ(TextsNamed(p2, "Cidade"), std::vector<std::string>{"Lins"});
    EXPECT_EQ(TextsNamed(p2, "Produto"), std::vector<std::string>{"Novilha"});
    EXPECT_EQ(TextsNamed(p2, "TotalCidade"), std::vector<std::string>{"Total: 99,90"});
    EXPECT_TRUE(TextsNamed(p2, "Cancelado").empty());
    EXPECT_EQ(TextsNamed(p2, "Fim"), std::vector<std::string>{"Fim do relatório"});

    // The page number restarts with the group; the page count is the report's.
    EXPECT_EQ(TextsNamed(p1, "Pagina"), std::vector<std::string>{"Página: 1"});
    EXPECT_EQ(TextsNamed(p2, "Pagina"), std::vector<std::string>{"Página: 1"});
    EXPECT_EQ(TextsNamed(p2, "Paginas"), std::vector<std::string>{"de 2"});

    // The detail band's handler made order 3 taller: its items start 10 mm below it.
    const TextItem* client3 = p2.FindText("Cliente");
    const TextItem* item3 = p2.FindText("TituloItens");
    ASSERT_TRUE(client3 && item3);
    EXPECT_DOUBLE_EQ(item3->y - client3->y, 10);
    // The page footer sits at the bottom margin.
    EXPECT_DOUBLE_EQ(p1.FindText("Pagina")->y, 297 - 10 - 8);
    // Values print with the page's margins: left 10 mm.
    EXPECT_DOUBLE_EQ(p1.FindText("Valor")->x, 110);
    EXPECT_EQ(p1.FindText("Valor")->text, "1500,5");
}

TEST_F(OrdersReport, RendersToPdfWithItsPagesAndText) {
    testfiles::TempDir dir;
    report.ExportToPdf(dir.File("pedidos.pdf"));
    EXPECT_EQ(PdfPageCount(dir.File("pedidos.pdf")), 2);
    std::string text = testfiles::PdfText(dir.File("pedidos.pdf"));
    for (const char* s : {"Pedidos por cidade", "Barretos", "Frigorífico B", "CANCELADO", "Boi gordo", "Total: 1.800,50",
                          "Lins", "Novilha", "Página: 1", "de 2", "Fim do relatório"})
        EXPECT_NE(text.find(s), std::string::npos) << s << " not in:\n" << text;
    // Laying out twice (page count) did not double the totals.
    EXPECT_EQ(text.find("Total: 3.601,00"), std::string::npos);
}

TEST_F(OrdersReport, PdfPagesPaintAsTheirPlainDrawing) {
    testfiles::TempDir dir;
    Document doc = report.Prepare();
    RenderPdf(doc, dir.File("pedidos.pdf"));
    PdfSink plain(dir.File("simples.pdf"), true);
    plain.BeginDocument(doc.Title);
    for (const Page& p : doc.Pages) plain.AddPage(p);
    plain.EndDocument();
    EXPECT_EQ(fakes::DifferentPictures(dir.File("pedidos.pdf"), dir.File("simples.pdf"), 100, 64), "");
}

TEST_F(OrdersReport, DetailsFlowOntoNewPagesWithHeadersAndFooters) {
    report.AddGroup("x");  // a second, constant group level leaves the layout as it is
    report.FindBand(BandType::Detail)->BeforePrint = nullptr;
    report.FindBand(BandType::Detail)->SetHeight(60);  // four fit between header and footer
    for (int i = 4; i < 12; ++i) orders.AppendRecord({i, "Lins", "Cliente " + std::to_string(i), 1.0, "A"});
    Document doc = report.Prepare();
    int details = 0;
    for (const Page& p : doc.Pages) {
        EXPECT_EQ(TextsNamed(p, "Titulo").size(), 1u);
        EXPECT_EQ(TextsNamed(p, "Pagina").size(), 1u);
        details += static_cast<int>(TextsNamed(p, "Cliente").size());
        for (const auto& item : p.items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (t && t->name == "Cliente") {
                EXPECT_LE(t->y + 60, 297 - 10 - 8 + 1e-9);
            }
        }
    }
    EXPECT_EQ(details, 11);
    EXPECT_GE(doc.PageCount(), 4);
}

TEST_F(OrdersReport, EmptyDatasetFollowsPrintIfEmpty) {
    orders.EmptyDataSet();
    report.SetPrintIfEmpty(false);
    EXPECT_EQ(report.Prepare().PageCount(), 0);
    report.SetPrintIfEmpty(true);
    Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(TextsNamed(doc.Pages[0], "Cliente").empty());
    EXPECT_EQ(TextsNamed(doc.Pages[0], "Titulo").size(), 1u);
}

TEST(ReportPage, OrientationAndCustomPaper) {
    Report r;
    r.Band(BandType::Detail).Add<ReportLabel>("L").SetCaption("x");
    r.Page().orientation = PageOrientation::Landscape;
    Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);  // no dataset: the detail prints once
    EXPECT_EQ(doc.Pages[0].width, 297);
    EXPECT_EQ(doc.Pages[0].height, 210);
    r.Page().paperSize = PaperSize::Custom;
    r.Page().paperWidth = 100;
    r.Page().paperHeight = 150;
    r.Page().orientation = PageOrientation::Portrait;
    doc = r.Prepare();
    EXPECT_EQ(doc.Pages[0].width, 100);
    EXPECT_EQ(doc.Pages[0].height, 150);
}

TEST(ReportImages, PictureFromABlobField) {
    // A 1x1 PNG.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R', 0, 0,
                                 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0, 0x90, 0x77, 0x53, 0xDE, 0, 0, 0, 0x0C, 'I', 'D',
                                 'A', 'T', 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0, 0, 0x03, 0x01, 0x01, 0x00, 0x18,
                                 0xDD, 0x8D, 0xB0, 0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    db::MemTable t;
    t.GetFieldDefs().Add("LOGO", db::FieldType::Blob);
    t.CreateDataSet();
    t.AppendRecord({core::Blob(png, png + sizeof png)});
    t.AppendRecord({core::Variant()});
    Report r;
    r.SetDataSet(&t);
    auto& logo = r.Band(BandType::Detail).Add<ReportImage>("Logo");
    logo.SetDataField("LOGO");
    logo.SetBounds(0, 0, 38, 12);
    Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    int images = 0;
    for (const auto& item : doc.Pages[0].items)
        if (const auto* im = std::get_if<ImageItem>(&item)) {
            ++images;
            EXPECT_EQ(im->data.size(), sizeof png);
            EXPECT_EQ(im->width, 38);
        }
    EXPECT_EQ(images, 1);  // the Null blob leaves its box empty
    testfiles::TempDir dir;
    RenderPdf(doc, dir.File("logo.pdf"));
    EXPECT_EQ(PdfPageCount(dir.File("logo.pdf")), 1);
}

TEST_F(OrdersReport, DataSetExportsWithTypedCells) {
    orders.FieldByName("VALOR").SetDisplayLabel("Valor (R$)");
    orders.Last();
    Sheet s = DataSetToSheet(orders, "Relatório");
    ASSERT_EQ(s.columns.size(), 5u);
    EXPECT_EQ(s.columns[3].title, "Valor (R$)");
    EXPECT_EQ(s.columns[0].kind, CellKind::Integer);
    EXPECT_EQ(s.columns[3].kind, CellKind::Number);
    EXPECT_EQ(s.columns[1].kind, CellKind::Text);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.rows[0][3], core::Variant(1500.5));
    EXPECT_EQ(s.rows[2][2], core::Variant("Frigorífico C"));
    EXPECT_EQ(orders.FieldByName("PEDIDO").AsInteger(), 3);  // position kept
    testfiles::TempDir dir;
    WriteXlsx({s}, dir.File("pedidos.xlsx"));
    std::string sheet = testfiles::ZipEntry(dir.File("pedidos.xlsx"), "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"D2\"><v>1500.5</v></c>"), std::string::npos) << sheet;
}

}  // namespace

namespace {

// A coloured band is filled behind its elements across the printable width, once per print;
// a band without a colour adds nothing, so other reports keep their documents as they were.
TEST(ReportBandColor, FilledBehindTheElementsAndDrawnInThePicture) {
    db::MemTable t;
    t.GetFieldDefs().Add("NOME", db::FieldType::String, 10);
    t.CreateDataSet();
    t.AppendRecord({"a"});
    t.AppendRecord({"b"});
    Report r;
    r.SetDataSet(&t);
    ReportBand& titulos = r.Band(BandType::ColumnHeader);
    titulos.SetName("Titulos");
    titulos.SetHeight(8);
    titulos.SetColor(0xC0C0C0);
    titulos.Add<ReportLabel>("Titulo").SetCaption("Nome");
    ReportBand& detalhe = r.Band(BandType::Detail);
    detalhe.SetHeight(6);
    detalhe.Add<ReportDBText>("Nome").SetDataField("NOME");
    Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const auto& items = doc.Pages[0].items;
    ASSERT_GE(items.size(), 2u);
    const auto* fundo = std::get_if<RectItem>(&items[0]);
    ASSERT_NE(fundo, nullptr) << "the background comes before the band's text";
    EXPECT_EQ(fundo->name, "Titulos");
    EXPECT_TRUE(fundo->filled);
    EXPECT_EQ(fundo->fillColor, 0xC0C0C0u);
    EXPECT_EQ(fundo->penWidth, 0);
    EXPECT_DOUBLE_EQ(fundo->x, 10);
    EXPECT_DOUBLE_EQ(fundo->y, 10);
    EXPECT_DOUBLE_EQ(fundo->width, 190);
    EXPECT_DOUBLE_EQ(fundo->height, 8);
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const Item& i) { return std::holds_alternative<RectItem>(i); }),
              1)
        << "the uncoloured detail band stays transparent";

    int w = 0, h = 0;
    std::vector<uint32_t> px = RenderPixels(doc.Pages[0], 25.4, w, h);  // 1 pixel per mm
    ASSERT_EQ(w, 210);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y * w + x)]; };
    EXPECT_EQ(at(150, 14), 0xC0C0C0u) << "inside the band, right of its text";
    EXPECT_EQ(at(5, 14), 0xFFFFFFu) << "the margin stays white";
    EXPECT_EQ(at(150, 21), 0xFFFFFFu) << "the detail below is not filled";
}

// A slip's band: many elements, looked up by name in any case while the layout fills them.
TEST(BandNames, FindTheFirstElementOfANameInAnyCaseAfterAddsAndRenames) {
    ReportBand band("Boleto", BandType::Detail);
    for (int i = 0; i < 40; ++i) band.Add<ReportLabel>("txtCampo" + std::to_string(i));
    ReportElement& first = band.Add<ReportLabel>("txtNossoNumero");
    band.Add<ReportLabel>("TXTNOSSONUMERO");  // a second of the same name never wins
    const auto at = [&](size_t i) { return band.Elements()[i].get(); };
    struct Case {
        const char* name;
        ReportElement* found;
    };
    for (const Case& c : {Case{"txtnossonumero", &first}, Case{"TxtCampo7", at(7)}, Case{"txtCampo40", nullptr},
                          Case{"", nullptr}})
        EXPECT_EQ(band.FindElement(c.name), c.found) << c.name;
    // Added and renamed since the last look-up.
    ReportElement& added = band.Add<ReportLabel>("lblSacado");
    EXPECT_EQ(band.FindElement("LBLSACADO"), &added);
    at(3)->SetName("txtValor");
    EXPECT_EQ(band.FindElement("txtCampo3"), nullptr);
    EXPECT_EQ(band.FindElement("TXTVALOR"), at(3));
    first.SetName("txtAntigo");
    EXPECT_EQ(band.FindElement("txtNossoNumero"), at(41));
    // Names beyond ASCII compare in any case as well.
    at(5)->SetName("lblCódigo");
    EXPECT_EQ(band.FindElement("LBLCÓDIGO"), at(5));
    EXPECT_EQ(band.FindElement("txtCampo6"), at(6));
}

}  // namespace
