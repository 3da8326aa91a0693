#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/print/Xlsx.h"
#include "platform/print/tests/TestFiles.h"

namespace {

using namespace print;

TEST(Xlsx, CellsKeepTheirTypes) {
    testfiles::TempDir dir;
    Sheet s;
    s.name = "Relatório";
    s.columns = {{"Título", CellKind::Auto}, {"Valor", CellKind::Auto}, {"Vencimento", CellKind::Auto},
                 {"Qtde", CellKind::Auto}, {"Valor texto", CellKind::Text}};
    s.rows.push_back({core::Variant("NF 123"), core::Variant(1234.5), core::Variant(core::DateTime::FromDate(2026, 3, 10)),
                      core::Variant(7), core::Variant("1.234,50")});
    s.rows.push_back({core::Variant(), core::Variant(-0.25),
                      core::Variant(core::DateTime::FromDateTime(2026, 3, 10, 12, 0, 0)), core::Variant(), core::Variant("x")});
    Sheet empty;
    empty.name = "Planilha2";
    WriteXlsx({s, empty}, dir.File("out.xlsx"));

    std::string wb = testfiles::ZipEntry(dir.File("out.xlsx"), "xl/workbook.xml");
    EXPECT_NE(wb.find("name=\"Relatório\""), std::string::npos) << wb;
    EXPECT_NE(wb.find("name=\"Planilha2\""), std::string::npos);

    std::string sheet = testfiles::ZipEntry(dir.File("out.xlsx"), "xl/worksheets/sheet1.xml");
    std::string strings = testfiles::ZipEntry(dir.File("out.xlsx"), "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.empty());
    // Numbers are number cells (no t attribute), texts are shared strings.
    EXPECT_NE(sheet.find("<c r=\"B2\"><v>1234.5</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"D2\"><v>7</v></c>"), std::string::npos);
    EXPECT_NE(sheet.find("<c r=\"A2\" t=\"s\">"), std::string::npos);
    EXPECT_NE(sheet.find("<c r=\"E2\" t=\"s\">"), std::string::npos);
    EXPECT_NE(strings.find("1.234,50"), std::string::npos);
    // Dates are serial numbers with a date style: 10/03/2026 is day 46091.
    size_t c2 = sheet.find("<c r=\"C2\" s=\"");
    ASSERT_NE(c2, std::string::npos);
    EXPECT_NE(sheet.find("<v>46091</v>", c2), std::string::npos);
    EXPECT_NE(sheet.find("<v>46091.5</v>"), std::string::npos);
    // Null leaves the cell out.
    EXPECT_EQ(sheet.find("<c r=\"A3\""), std::string::npos);
    std::string styles = testfiles::ZipEntry(dir.File("out.xlsx"), "xl/styles.xml");
    EXPECT_NE(styles.find("dd/mm/yyyy"), std::string::npos);
}

TEST(Xlsx, UnwritablePathRaises) {
    Sheet s;
    s.rows.push_back({core::Variant(1)});
    EXPECT_THROW(WriteXlsx({s}, "/no/such/folder/x.xlsx"), core::Exception);
}

class PdfFiles : public ::testing::Test {
protected:
    std::string MakePdf(const std::string& name, int pages) {
        Document doc;
        for (int i = 1; i <= pages; ++i) {
            Page& p = doc.AddPage();
            p.items.push_back(TextItem{10, 10, 0, 0, name + " p" + std::to_string(i), Font{}, Alignment::Left, false, ""});
        }
        std::string path = dir.File(name + ".pdf");
        RenderPdf(doc, path);
        return path;
    }
    testfiles::TempDir dir;
};

TEST_F(PdfFiles, MergeKeepsEveryPageInOrder) {
    std::string a = MakePdf("a", 2), b = MakePdf("b", 3);
    PdfSplitMerge tool;
    tool.Merge({a, b}, dir.File("merged.pdf"));
    EXPECT_EQ(tool.GetNumberOfPages(dir.File("merged.pdf")), 5);
    std::string text = testfiles::PdfText(dir.File("merged.pdf"));
    size_t a2 = text.find("a p2"), b1 = text.find("b p1"), b3 = text.find("b p3");
    ASSERT_NE(b3, std::string::npos);
    EXPECT_LT(a2, b1);
    EXPECT_LT(b1, b3);
}

TEST_F(PdfFiles, SplitGivesOneFilePerPage) {
    std::string a = MakePdf("c", 3);
    auto parts = PdfSplit(a, dir.File("parte"));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[2], dir.File("parte_3.pdf"));
    for (const auto& p : parts) EXPECT_EQ(PdfPageCount(p), 1);
    EXPECT_NE(testfiles::PdfText(parts[1]).find("c p2"), std::string::npos);
}

TEST_F(PdfFiles, BadInputsRaise) {
    std::string a = MakePdf("d", 2);
    EXPECT_THROW(PdfExtractPages(a, 2, 3, dir.File("x.pdf")), core::Exception);
    EXPECT_THROW(PdfExtractPages(a, 0, 1, dir.File("x.pdf")), core::Exception);
    testfiles::WriteFile(dir.File("junk.pdf"), "not a pdf");
    EXPECT_THROW(PdfPageCount(dir.File("junk.pdf")), core::Exception);
    EXPECT_THROW(PdfMerge({a, dir.File("missing.pdf")}, dir.File("m.pdf")), core::Exception);
    EXPECT_THROW(PdfMerge({}, dir.File("m.pdf")), core::Exception);
}

}  // namespace
