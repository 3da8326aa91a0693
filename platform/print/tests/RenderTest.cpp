#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <zlib.h>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Barcode.h"
#include "platform/print/PdfTools.h"
#include "platform/print/Render.h"
#include "platform/print/tests/TestFiles.h"
#include "fakes/PdfPictures.h"

namespace {

using namespace print;

uint32_t Be32(const std::vector<unsigned char>& d, size_t p) {
    return uint32_t(d[p]) << 24 | uint32_t(d[p + 1]) << 16 | uint32_t(d[p + 2]) << 8 | d[p + 3];
}

Document TwoPageSlip() {
    Document doc;
    doc.Title = "Boleto 123";
    Page& p1 = doc.AddPage();
    p1.items.push_back(TextItem{10, 10, 100, 6, "Recibo do Pagador", Font{"DejaVu Sans", 12, true}, Alignment::Left, false, "titulo"});
    p1.items.push_back(TextItem{10, 20, 60, 5, "R$ 1.234,50", Font{}, Alignment::Right, false, "valor"});
    p1.items.push_back(LineItem{10, 30, 200, 30, 0.3, 0, true, "corte"});
    p1.items.push_back(RectItem{10, 40, 50, 20, 0.2, 0, false, 0xFFFFFF, "caixa"});
    p1.items.push_back(BarcodeItem{10, 100, 110, 13, BarcodeType::Interleaved2of5,
                                   "34191790010104351004791020150008291070026000", "barras"});
    Page& p2 = doc.AddPage(297, 210);  // landscape
    p2.items.push_back(TextItem{10, 10, 0, 0, "Página 2 paisagem", Font{}, Alignment::Left, false, ""});
    return doc;
}

TEST(Render, PdfKeepsPagesAndSearchableText) {
    testfiles::TempDir dir;
    Document doc = TwoPageSlip();
    RenderPdf(doc, dir.File("slip.pdf"));
    EXPECT_EQ(PdfPageCount(dir.File("slip.pdf")), 2);
    std::string text = testfiles::PdfText(dir.File("slip.pdf"));
    EXPECT_NE(text.find("Recibo do Pagador"), std::string::npos) << text;
    EXPECT_NE(text.find("R$ 1.234,50"), std::string::npos);
    EXPECT_NE(text.find("Página 2 paisagem"), std::string::npos);
}

TEST(Render, PngHasThePageSizeAtTheResolutionAndDrawsTheBars) {
    Document doc = TwoPageSlip();
    std::vector<unsigned char> png = RenderPngBytes(doc.Pages[0], 96);
    ASSERT_GT(png.size(), 24u);
    ASSERT_EQ(png[1], 'P');
    EXPECT_EQ(Be32(png, 16), 794u);   // 210 mm at 96 per inch
    EXPECT_EQ(Be32(png, 20), 1123u);  // 297 mm
    std::vector<unsigned char> landscape = RenderPngBytes(doc.Pages[1], 48);
    EXPECT_EQ(Be32(landscape, 16), 561u);

    // The same page without its barcode compresses to a smaller image: the bars were drawn.
    Page noBars = doc.Pages[0];
    noBars.items.pop_back();
    EXPECT_LT(RenderPngBytes(noBars, 96).size() + 500, png.size());
}

TEST(Render, PrintingHandsAPdfToTheShell) {
    os::RecordingShellSink shell;
    os::ScopedShellSink scope(shell);
    std::string file = PrintDocument(TwoPageSlip());
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(shell.requests[0].file, file);
    EXPECT_EQ(file.rfind(os::TempFolder(), 0), 0u);
    EXPECT_EQ(PdfPageCount(file), 2);
    std::remove(file.c_str());
}

TEST(Render, UnwritableTargetRaises) {
    Document doc = TwoPageSlip();
    EXPECT_THROW(RenderPdf(doc, "/no/such/folder/x.pdf"), core::Exception);
    EXPECT_THROW(RenderPng(doc.Pages[0], "/no/such/folder/x.png"), core::Exception);
}

TEST(Render, EmptyDocumentGivesOneBlankPage) {
    testfiles::TempDir dir;
    RenderPdf(Document{}, dir.File("empty.pdf"));
    EXPECT_EQ(PdfPageCount(dir.File("empty.pdf")), 1);
}

TEST(Barcode, Interleaved2of5HasStartPairsAndStop) {
    // 44 digits: 22 pairs of 5 bars and 5 spaces each, between start (4 modules) and stop.
    std::string w = BarWidths(BarcodeType::Interleaved2of5, "34191790010104351004791020150008291070026000");
    EXPECT_EQ(w.substr(0, 4), "1111");  // narrow bar, space, bar, space
    EXPECT_EQ(w.size(), 4u + 22u * 10u + 3u);
    EXPECT_EQ(w.substr(w.size() - 3), "311");  // wide bar, narrow space, narrow bar
    // Pair "34": 3 on the bars (W W N N N), 4 on the spaces (N N W N W), interleaved.
    EXPECT_EQ(w.substr(4, 10), "3131131113");
}

TEST(Barcode, RejectsDataTheSymbologyCannotCarry) {
    EXPECT_THROW(EncodeBarcode(BarcodeType::Interleaved2of5, "12AB"), core::Exception);
    EXPECT_THROW(EncodeBarcode(BarcodeType::Ean13, "12345678901234567"), core::Exception);
}

TEST(Barcode, OtherSymbologiesEncode) {
    for (BarcodeType t : {BarcodeType::Code128, BarcodeType::Code39, BarcodeType::QrCode}) {
        BarcodeBars b = EncodeBarcode(t, "ORVEX-2026");
        EXPECT_GT(b.width, 0);
        EXPECT_FALSE(b.bars.empty());
    }
    BarcodeBars qr = EncodeBarcode(BarcodeType::QrCode, "00020126580014br.gov.bcb.pix");
    EXPECT_EQ(qr.width, qr.height);  // square matrix
}

}  // namespace

namespace {

// A 2x2 24-bit bitmap, bottom-up: red, green on the top row; blue, white below.
std::vector<unsigned char> Bmp2x2() {
    std::vector<unsigned char> b(54 + 16, 0);
    auto put = [&](size_t i, uint32_t v, int n) {
        for (int k = 0; k < n; ++k) b[i + size_t(k)] = static_cast<unsigned char>(v >> (8 * k));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, 70, 4), put(10, 54, 4), put(14, 40, 4), put(18, 2, 4), put(22, 2, 4), put(26, 1, 2), put(28, 24, 2);
    const unsigned char rows[16] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,     // bottom: blue, white, pad
                                    0, 0, 0xFF, 0, 0xFF, 0, 0, 0};        // top: red, green, pad
    std::copy(rows, rows + 16, b.begin() + 54);
    return b;
}

// A 16x16 JPEG of one colour.
std::vector<unsigned char> Jpeg16(unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = 16;
    c.image_height = 16;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    unsigned char row[48];
    for (int i = 0; i < 16; ++i) row[i * 3] = r, row[i * 3 + 1] = g, row[i * 3 + 2] = b;
    while (c.next_scanline < 16) {
        unsigned char* rp = row;
        jpeg_write_scanlines(&c, &rp, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<unsigned char> bytes(out, out + size);
    std::free(out);
    return bytes;
}

TEST(RenderImages, PictureFillsItsBoxInEveryFormatTheLogosUse) {
    print::Page page;
    page.width = 20, page.height = 20;
    page.items.push_back(print::ImageItem{0, 0, 20, 20, Bmp2x2(), false, "logo"});
    int w = 0, h = 0;
    std::vector<uint32_t> px = print::RenderPixels(page, 25.4, w, h);  // 1 pixel per mm
    ASSERT_EQ(w, 20);
    ASSERT_EQ(h, 20);
    // Scaling smooths the edges between the four pixels; each quarter keeps its colour.
    auto at = [&](int x, int y) {
        uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
        int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (r > 0xB0 && g > 0xB0 && b > 0xB0) return 'w';
        if (r > 0xB0 && g < 0x90 && b < 0x90) return 'r';
        if (g > 0xB0 && r < 0x90 && b < 0x90) return 'g';
        if (b > 0xB0 && r < 0x90 && g < 0x90) return 'b';
        return '?';
    };
    EXPECT_EQ(at(4, 4), 'r');
    EXPECT_EQ(at(15, 4), 'g');
    EXPECT_EQ(at(4, 15), 'b');
    EXPECT_EQ(at(15, 15), 'w');

    // The same box with a JPEG.
    print::Page jpegPage = page;
    std::get<print::ImageItem>(jpegPage.items[0]).data = Jpeg16(0x20, 0x40, 0xE0);
    px = print::RenderPixels(jpegPage, 25.4, w, h);
    EXPECT_EQ(at(10, 10), 'b');

    // A damaged picture leaves its box blank instead of failing the page.
    print::Page broken = page;
    std::get<print::ImageItem>(broken.items[0]).data.resize(30);
    std::vector<uint32_t> blank = print::RenderPixels(broken, 25.4, w, h);
    EXPECT_EQ(blank[0], 0xFFFFFFu);
}

// Pages of a run of statements: a frame, captions and a logo on every page, the values of each
// page among them, one landscape page in the middle. A white box printed over the page's
// secret must keep hiding it, however the shared part is drawn.
print::Document Statements(const std::vector<unsigned char>& logo) {
    print::Document doc;
    const char* clientes[] = {"Frigorífico Boi Gordo", "Fazenda Santa Luzia", "Agropecuária Três Irmãos",
                              "Cooperativa do Vale"};
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            print::Page& l = doc.AddPage(297, 210);
            l.items.push_back(print::TextItem{10, 10, 0, 0, "Resumo em paisagem", print::Font{"DejaVu Sans", 14, true}, print::Alignment::Left, false, ""});
            l.items.push_back(print::RectItem{10, 30, 270, 40, 0.5, 0x000000, false, 0xFFFFFF, "caixa"});
        }
        print::Page& p = doc.AddPage();
        std::string n = std::to_string(i + 1);
        p.items.push_back(print::TextItem{20, 12, 0, 0, "SEGREDO " + n, print::Font{"DejaVu Sans", 11, true}, print::Alignment::Left, false, "segredo"});
        p.items.push_back(print::RectItem{15, 8, 60, 12, 0, 0xFFFFFF, true, 0xFFFFFF, "mascara"});
        p.items.push_back(print::RectItem{10, 25, 190, 14, 0.3, 0x000000, true, 0xDDDDDD, "faixa"});
        p.items.push_back(print::ImageItem{12, 26, 12, 12, logo, true, "logo"});
        p.items.push_back(print::TextItem{28, 27, 120, 8, "Extrato de títulos", print::Font{"DejaVu Sans", 16, true}, print::Alignment::Left, false, "titulo"});
        p.items.push_back(print::TextItem{150, 30, 48, 6, "Página " + n + " de 4", print::Font{}, print::Alignment::Right, false, "pagina"});
        p.items.push_back(print::TextItem{10, 45, 30, 5, "Sacado", print::Font{"DejaVu Sans", 8, false, false, true}, print::Alignment::Left, false, "l1"});
        p.items.push_back(print::TextItem{40, 45, 60, 5, clientes[i], print::Font{}, print::Alignment::Left, false, "sacado"});
        p.items.push_back(print::TextItem{10, 52, 30, 5, "Valor", print::Font{"DejaVu Sans", 8, false, true}, print::Alignment::Left, false, "l2"});
        p.items.push_back(print::TextItem{40, 52, 40, 5, "R$ " + n + ".234,5" + n, print::Font{}, print::Alignment::Right, false, "valor"});
        // Longer than its box: cut at the box.
        p.items.push_back(print::TextItem{90, 52, 25, 5, "Observação longa demais para a caixa", print::Font{}, print::Alignment::Center, false, "obs"});
        p.items.push_back(print::LineItem{10, 60, 200, 60, 0.2, 0x000000, true, "corte"});
        p.items.push_back(print::TextItem{10, 64, 90, 20,
                                   "Instruções: não receber após o vencimento; após o vencimento cobrar multa de 2% e juros "
                                   "de 1% ao mês sobre o valor do título.",
                                   print::Font{"DejaVu Sans", 9}, print::Alignment::Left, true, "instrucoes"});
        p.items.push_back(print::TextItem{110, 64, 90, 20, "Título " + n + " de 4 do lote " + std::string(i % 2 ? "A" : "B"),
                                   print::Font{"DejaVu Sans", 9, false, false, false, 0x993300}, print::Alignment::Right, true, "lote"});
        p.items.push_back(print::BarcodeItem{10, 90, 103, 13, print::BarcodeType::Interleaved2of5,
                                      "3419179001010435100479102015000829107002600" + n, "barras"});
        p.items.push_back(print::RectItem{8, 5, 194, 102, 0.4, 0x000000, false, 0xFFFFFF, "moldura"});
    }
    return doc;
}

TEST(RenderPictures, SharedDrawingPaintsWhatThePlainDrawingPaints) {
    testfiles::TempDir dir;
    print::Document doc = Statements(Jpeg16(0x20, 0x40, 0xE0));
    print::RenderPdf(doc, dir.File("shared.pdf"));
    {
        print::PdfSink plain(dir.File("plain.pdf"), true);
        plain.BeginDocument(doc.Title);
        for (const print::Page& p : doc.Pages) plain.AddPage(p);
        plain.EndDocument();
    }
    // The pages share a part, drawn once.
    EXPECT_NE(testfiles::ReadFile(dir.File("shared.pdf")).find("/Subtype /Form"), std::string::npos);
    EXPECT_EQ(fakes::DifferentPictures(dir.File("shared.pdf"), dir.File("plain.pdf"), 100, 64), "");
}

}  // namespace

namespace {

struct CasoQuebra {
    const char* nome;
    double largura;  // mm
    bool varias;
};

class QuebraDeTexto : public ::testing::TestWithParam<CasoQuebra> {};

// The lines are the text's words in order, broken at blanks, none wider than the box.
TEST_P(QuebraDeTexto, LinesKeepTheWordsAndFitTheWidth) {
    const std::string texto = "mil e duzentos reais e cinquenta centavos pagaveis em Campo Grande";
    print::Font fonte;
    fonte.size = 10;
    const std::vector<std::string> linhas = print::WrapText(texto, fonte, GetParam().largura);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.size() > 1, GetParam().varias);
    std::string junto;
    for (const std::string& l : linhas) {
        junto += (junto.empty() ? "" : " ") + l;
        if (linhas.size() > 1) {
            EXPECT_LT(print::WrapText(l, fonte, GetParam().largura).size(), 2u) << l;
        }
    }
    EXPECT_EQ(junto, texto);
}

INSTANTIATE_TEST_SUITE_P(Render, QuebraDeTexto,
                         ::testing::Values(CasoQuebra{"WideBoxKeepsOneLine", 400, false},
                                           CasoQuebra{"NarrowBoxBreaksAtBlanks", 40, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Texts of the kinds a clerk's pages carry, and a few that only pango's layout may lay out.
const char* const kPlainLatin[] = {
    "Frigorífico Boi Gordo", "Agropecuária Três Irmãos", "Cliente número 4799", "R$ 1.234,56", "1000,37",
    "02/01/2026", "CNPJ 12.345.678/0001-90", "(11) 98765-4321", "Caçamba & Cia. Ltda.", "AVISO: Título vencido!",
    "WAVE To Ty Vo Yo AT LT", "fi fl ffi ffl office", "100% @ #5 * ~^`´ _|\\", "  espaços  duplos  ", "x", "1", " ",
    "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝ", "àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ", "ŠŽšžŒœŸƒ ĞğİıŁłŐő", "«Olá» ¿Qué? ¡Sí! 10° nº 1ª §2",
    "Página: 12 de 100", "Vencimento", "Nº 000123-4/2026", "R$\u00A01.234,56 (mil)"};
const char* const kNeedLayout[] = {"Ελληνικά", "שלום", "e\xCC\x81", "linha 1\nlinha 2", "a\tb", "€ 10,00", "\xFF\xFE"};

std::vector<Font> SampleFonts() {
    return {Font{}, Font{"DejaVu Sans", 9, true}, Font{"DejaVu Sans", 12, false, true}, Font{"DejaVu Serif", 11},
            Font{"DejaVu Sans Mono", 7.5}, Font{"DejaVu Serif", 14, true, true}};
}

TEST(RenderLines, APlainLineFromItsCharactersHasTheLayoutsGlyphsAndBoxes) {
    for (const Font& font : SampleFonts()) {
        for (const char* text : kPlainLatin) {
            TextItem t{10, 10, 0, 0, text, font, Alignment::Left, false, ""};
            LaidOutLine layout = LayOutLine(t, false), quick = LayOutLine(t, true);
            SCOPED_TRACE(std::string(text) + " in " + font.family + " " + std::to_string(font.size));
            EXPECT_EQ(layout.way, LaidOutLine::Way::Layout);
            EXPECT_NE(quick.way, LaidOutLine::Way::Layout);
            EXPECT_EQ(quick.glyphs, layout.glyphs);
            EXPECT_EQ(quick.width, layout.width);
            EXPECT_EQ(quick.height, layout.height);
            EXPECT_EQ(quick.inkX, layout.inkX);
            EXPECT_EQ(quick.inkY, layout.inkY);
            EXPECT_EQ(quick.inkW, layout.inkW);
            EXPECT_EQ(quick.inkH, layout.inkH);
            EXPECT_FALSE(layout.glyphs.empty());
        }
    }
}

TEST(RenderLines, NamesValuesAndDatesAreLaidOutFromTheirCharacters) {
    for (const char* text : {"Fazenda Santa Luzia", "Cliente número 4799", "R$ 1.234,56", "02/01/2026", "Página: 12 de 100"}) {
        TextItem t{10, 10, 0, 0, text, Font{}, Alignment::Left, false, ""};
        EXPECT_EQ(LayOutLine(t, true).way, LaidOutLine::Way::Characters) << text;
    }
}

TEST(RenderLines, OtherScriptsMarksBreaksAndFallbackFontsTakeTheLayout) {
    for (const char* text : kNeedLayout) {
        TextItem t{10, 10, 0, 0, text, Font{}, Alignment::Left, false, ""};
        EXPECT_EQ(LayOutLine(t, true).way, LaidOutLine::Way::Layout) << text;
    }
    TextItem underlined{10, 10, 0, 0, "Sacado", Font{"DejaVu Sans", 8, false, false, true}, Alignment::Left, false, ""};
    EXPECT_EQ(LayOutLine(underlined, true).way, LaidOutLine::Way::Layout);
    TextItem wrapped{10, 10, 40, 10, "Cliente número 4799", Font{}, Alignment::Left, true, ""};
    EXPECT_EQ(LayOutLine(wrapped, true).way, LaidOutLine::Way::Layout);
}

// Every stream of a PDF, inflated, in the order of the file.
std::vector<std::string> PdfStreams(const std::string& path) {
    std::string pdf = testfiles::ReadFile(path);
    std::vector<std::string> out;
    for (size_t p = pdf.find("stream\n"); p != std::string::npos; p = pdf.find("stream\n", p)) {
        size_t begin = p + 7, end = pdf.find("endstream", begin);
        if (end == std::string::npos) break;
        std::string raw = pdf.substr(begin, end - begin), inflated;
        z_stream z{};
        inflateInit(&z);
        z.next_in = reinterpret_cast<Bytef*>(raw.data());
        z.avail_in = static_cast<uInt>(raw.size());
        char buf[16384];
        int rc = Z_OK;
        while (rc == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            rc = inflate(&z, Z_NO_FLUSH);
            inflated.append(buf, sizeof buf - z.avail_out);
        }
        inflateEnd(&z);
        out.push_back(rc == Z_STREAM_END ? inflated : raw);
        p = end + 9;
    }
    return out;
}

TEST(RenderLines, TheDocumentsPdfWritesWhatThePlainDrawingWrites) {
    testfiles::TempDir dir;
    Document doc;
    Page& page = doc.AddPage();
    double y = 5;
    for (const Font& font : SampleFonts())
        for (const char* text : kPlainLatin) {
            // Boxless: the plain drawing keeps every cut of a box, the document's only those that cut.
            page.items.push_back(TextItem{y > 140 ? 110.0 : 10.0, y > 140 ? y - 135 : y, 0, 0, text, font, Alignment::Left, false, ""});
            y += 1.9;
        }
    RenderPdf(doc, dir.File("rapido.pdf"));
    {
        PdfSink plain(dir.File("simples.pdf"), true);
        plain.BeginDocument(doc.Title);
        for (const Page& p : doc.Pages) plain.AddPage(p);
        plain.EndDocument();
    }
    std::vector<std::string> quick = PdfStreams(dir.File("rapido.pdf")), plain = PdfStreams(dir.File("simples.pdf"));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_NE(plain[0].find("BT"), std::string::npos);
    EXPECT_EQ(quick, plain);
}

}  // namespace

namespace {

size_t Count(const std::vector<std::string>& streams, const std::string& what) {
    size_t n = 0;
    for (const std::string& s : streams)
        for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// A form's rules: parallel lines, lines that cross them or meet at a corner, one a hair beside
// another, pens of other widths and colours, a dotted line and one running past the page.
TEST(RenderPictures, LinesStrokedTogetherPaintWhatEachPaintsAlone) {
    testfiles::TempDir dir;
    Document doc;
    Page& page = doc.AddPage();
    for (double y : {20.0, 27.5, 35.0, 42.5, 50.0}) page.items.push_back(LineItem{10, y, 200, y, 0.2, 0, false, ""});
    for (double x : {10.0, 60.0, 60.7, 200.0}) page.items.push_back(LineItem{x, 20, x, 50, 0.2, 0, false, ""});
    page.items.push_back(LineItem{10, 60, 100, 60, 0.5, 0, false, ""});
    page.items.push_back(LineItem{10, 61, 100, 61, 0.2, 0, false, ""});
    page.items.push_back(LineItem{10, 70, 100, 70, 0.2, 0xCC0000, false, ""});
    page.items.push_back(LineItem{10, 80, 100, 80, 0.2, 0xCC0000, false, ""});
    page.items.push_back(LineItem{100, 80, 100, 100, 0.2, 0xCC0000, false, ""});
    page.items.push_back(LineItem{10, 90, 90, 90, 0.3, 0, true, "corte"});
    page.items.push_back(LineItem{10, 95, 90, 95, 0.3, 0, true, "corte"});
    page.items.push_back(LineItem{150, 120, 230, 120, 0.2, 0, false, ""});
    page.items.push_back(LineItem{20, 130, 180, 150, 0.2, 0, false, ""});
    page.items.push_back(LineItem{20, 150, 180, 130, 0.2, 0, false, ""});
    RenderPdf(doc, dir.File("juntas.pdf"));
    {
        PdfSink plain(dir.File("simples.pdf"), true);
        plain.BeginDocument(doc.Title);
        plain.AddPage(page);
        plain.EndDocument();
    }
    size_t together = Count(PdfStreams(dir.File("juntas.pdf")), " S"), alone = Count(PdfStreams(dir.File("simples.pdf")), " S");
    EXPECT_EQ(alone, page.items.size());
    EXPECT_LT(together, alone - 4);
    for (int dpi : {72, 100, 150}) {
        auto a = fakes::PdfPictures(dir.File("juntas.pdf"), dpi), b = fakes::PdfPictures(dir.File("simples.pdf"), dpi);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_TRUE(a[0].pixels == b[0].pixels) << dpi << " dpi";
        EXPECT_LT(std::count(a[0].pixels.begin(), a[0].pixels.end(), 255), static_cast<long>(a[0].pixels.size()));
    }
}

}  // namespace
