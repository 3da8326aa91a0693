#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/TextPrinter.h"
#include "platform/print/tests/TestFiles.h"

namespace {

using print::StyleRun;
using print::TextPrinter;

// A small slip on a pre-printed form: geometry as the slip printers set it.
class SlipPage : public ::testing::Test {
protected:
    void SetUp() override {
        tp.SetFonteTamanhoPadrao(print::TamanhoFonte::S12cpp);
        tp.SetTamanhoQteColunas(82);
        tp.SetTamanhoQteLinhas(24);
        tp.SetTamanhoQteLPP(print::TamanhoLPP::Oito);
        tp.Abrir();
        tp.ImpF(2, 67, "10/03/2026", print::negrito | print::comp12);
        tp.Imp(5, 2, "01/03/2026");
        tp.Imp(5, 14, "000123-1");
        tp.ImpF(7, 44, "Emissão", print::comp17);
        tp.Imp(9, 2, "Permanencia por dia: R$ 1,23");
        tp.ImpF(9, 40, "X", print::expandido);  // a later write continues the same line
    }
    TextPrinter tp;
};

TEST_F(SlipPage, PageTextPlacesEveryWriteAtItsLineAndColumn) {
    auto lines = tp.PageText(0);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(66, ' ') + "10/03/2026");
    EXPECT_EQ(lines[4], " 01/03/2026  000123-1");
    EXPECT_EQ(lines[6], std::string(43, ' ') + "Emissão");
    EXPECT_EQ(lines[8], " Permanencia por dia: R$ 1,23" + std::string(10, ' ') + "X");
}

TEST_F(SlipPage, StyleRunsKeepTheFontKindsOfEachWrite) {
    std::vector<StyleRun> expected = {
        {2, 67, "10/03/2026", print::negrito | print::comp12},
        {5, 2, "01/03/2026", print::normal},
        {5, 14, "000123-1", print::normal},
        {7, 44, "Emissão", print::comp17},
        {9, 2, "Permanencia por dia: R$ 1,23", print::normal},
        {9, 40, "X", print::expandido},
    };
    EXPECT_EQ(tp.StyleRuns(0), expected);
}

TEST_F(SlipPage, OverwriteReplacesOnlyTheCellsWritten) {
    tp.ImpF(5, 16, "99", print::negrito);
    auto runs = tp.StyleRuns(0);
    std::vector<StyleRun> line5;
    for (const auto& r : runs)
        if (r.linha == 5) line5.push_back(r);
    std::vector<StyleRun> expected = {{5, 2, "01/03/2026", print::normal},
                                      {5, 14, "00", print::normal},
                                      {5, 16, "99", print::negrito},
                                      {5, 18, "23-1", print::normal}};
    EXPECT_EQ(line5, expected);
}

TEST_F(SlipPage, RawStreamCarriesEscapeCodesAndSingleByteText) {
    std::string raw = tp.RawStream();
    EXPECT_EQ(raw.substr(0, 2), "\x1b@");
    EXPECT_NE(raw.find("\x1b" "0"), std::string::npos);  // 8 lines per inch
    EXPECT_NE(raw.find(std::string("\x1b" "C\x18", 3)), std::string::npos);  // 24 lines per page
    // Column 67 at 12 cpi is 66 * 5 = 330 sixtieths: ESC $ 0x4A 0x01.
    size_t pos = raw.find(std::string("\x1b$\x4a\x01", 4));
    ASSERT_NE(pos, std::string::npos);
    size_t text = raw.find("10/03/2026", pos);
    ASSERT_NE(text, std::string::npos);
    std::string codes = raw.substr(pos, text - pos);
    EXPECT_NE(codes.find("\x1bM"), std::string::npos);  // 12 cpi
    EXPECT_NE(codes.find("\x1b" "E"), std::string::npos);  // bold
    // Accents are transliterated by default: no UTF-8 reaches the printer.
    EXPECT_NE(raw.find("Emissao"), std::string::npos);
    EXPECT_EQ(raw.find("Emiss\xc3\xa3o"), std::string::npos);
    EXPECT_EQ(raw.back(), '\x0c');

    tp.SetAcentuacao(print::Acentuacao::Normal);
    EXPECT_NE(tp.RawStream().find("Emiss\xe3o"), std::string::npos);  // Windows-1252
}

TEST_F(SlipPage, TextFileIsAnsiWithFullPages) {
    tp.Novapagina();
    tp.Imp(1, 1, "pág 2");
    testfiles::TempDir dir;
    tp.gerarTXT(dir.File("romaneio.txt"));
    std::string data = testfiles::ReadFile(dir.File("romaneio.txt"));
    size_t lines = 0;
    for (size_t p = data.find("\r\n"); p != std::string::npos; p = data.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 48u);  // two pages of 24 lines
    EXPECT_NE(data.find(std::string(43, ' ') + "Emiss\xe3o\r\n"), std::string::npos);
    EXPECT_NE(data.find("p\xe1g 2\r\n"), std::string::npos);
}

TEST(TextPrinter, NewPageStartsAnEmptyGrid) {
    TextPrinter tp;
    tp.SetTamanhoQteLinhas(66);
    tp.Abrir();
    tp.Imp(64, 1, "fim");
    tp.Novapagina();
    tp.Imp(1, 1, "");
    tp.Imp(2, 1, "segunda");
    ASSERT_EQ(tp.PageCount(), 2);
    EXPECT_EQ(tp.PageText(0)[63], "fim");
    EXPECT_EQ(tp.PageText(1)[1], "segunda");
    EXPECT_EQ(tp.StyleRuns(1).size(), 1u);
}

struct SetupCase {
    const char* name;
    bool callSetup;
    bool confirm;
    bool preview;
    size_t expectedJobs;
    int expectedCopies;
};

class FecharOutcome : public ::testing::TestWithParam<SetupCase> {};

TEST_P(FecharOutcome, GoesToPrinterPreviewOrNowhere) {
    const SetupCase& c = GetParam();
    os::RecordingPrinterPortSink port;
    os::ScopedPrinterPortSink scope(port);
    TextPrinter tp;
    tp.SetPortaComunicacao("LPT1");
    tp.SetPreview(c.preview);
    int previews = 0;
    tp.OnPreview = [&](TextPrinter& p) {
        ++previews;
        EXPECT_EQ(p.PageText(0)[0], "linha");
    };
    int asked = 0;
    tp.OnSetup = [&](print::PrinterSetupRequest& r) {
        ++asked;
        EXPECT_EQ(r.pageCount, 1);
        r.copies = 2;
        return c.confirm;
    };
    tp.Abrir();
    tp.Imp(1, 1, "linha");
    if (c.callSetup) {
        EXPECT_EQ(tp.Setup(), c.confirm);
    }
    tp.Fechar();
    EXPECT_EQ(asked, c.callSetup ? 1 : 0);
    EXPECT_EQ(previews, c.preview ? 1 : 0);
    ASSERT_EQ(port.jobs.size(), c.expectedJobs);
    if (c.expectedJobs) {
        EXPECT_EQ(port.jobs[0].port, "LPT1");
        std::string one = tp.RawStream();
        EXPECT_EQ(port.jobs[0].data.size(), one.size() * static_cast<size_t>(c.expectedCopies));
    }
    EXPECT_FALSE(tp.Aberto());
    EXPECT_EQ(tp.PageText(0)[0], "linha");  // pages stay readable after Fechar
}

INSTANTIATE_TEST_SUITE_P(TextPrinter, FecharOutcome,
                         ::testing::Values(SetupCase{"confirmed", true, true, false, 1, 2},
                                           SetupCase{"cancelled", true, false, false, 0, 0},
                                           SetupCase{"noSetup", false, false, false, 1, 1},
                                           SetupCase{"preview", false, false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextPrinter, DefaultSetupHandlerIsUsedWithoutOnSetup) {
    int asked = 0;
    print::SetDefaultPrinterSetupHandler([&](print::PrinterSetupRequest&) {
        ++asked;
        return false;
    });
    TextPrinter tp;
    tp.Abrir();
    EXPECT_FALSE(tp.Setup());
    print::SetDefaultPrinterSetupHandler(nullptr);
    EXPECT_TRUE(tp.Setup());
    EXPECT_EQ(asked, 1);
}

TEST(TextPrinter, WritesOutsideAnOpenDocumentOrTheGridAreRefused) {
    TextPrinter tp;
    EXPECT_THROW(tp.Imp(1, 1, "x"), core::Exception);
    EXPECT_THROW(tp.Novapagina(), core::Exception);
    tp.Abrir();
    EXPECT_THROW(tp.Imp(0, 1, "x"), core::Exception);
    EXPECT_THROW(tp.ImpF(1, 0, "x", print::negrito), core::Exception);
    tp.Imp(70, 1, "além da página");  // beyond the page length: kept, as the component's business
    EXPECT_EQ(tp.PageText(0).size(), 70u);
}

}  // namespace

namespace text_printer_modelo_test {

// A job's own model, chosen in the set-up, drives the raw stream with its codes; the standard
// model keeps the Epson ones. Lines at eight per inch switch the spacing around them.
TEST(TextPrinterModelo, ModeloEscolhidoEEspacamentoPorLinhas) {
    print::ModeloImpressora m;
    m.nome = "Proprio";
    m.inicializa = "<I>";
    m.tamanhoPagina = "<T>";
    m.sextoPolegada = "<6>";
    m.oitavoPolegada = "<8>";
    m.saltoPagina = "<F>";
    m.reset = "<R>";
    m.normal10 = "<N>";
    m.comp17 = "<17>";
    for (const bool escolhe : {false, true}) {
        TextPrinter tp;
        tp.SetTamanhoQteLinhas(4);
        tp.SetModeloPersonalizado(m);
        std::vector<std::string> oferecidos;
        tp.OnSetup = [&](print::PrinterSetupRequest& r) {
            oferecidos = r.models;
            r.model = escolhe ? "Proprio" : "";
            return true;
        };
        tp.Abrir();
        tp.ImpF(2, 1, "a", print::comp17);
        tp.Imp(3, 1, "b");
        tp.SetLPPLinhas(2, 3, print::TamanhoLPP::Oito);
        ASSERT_TRUE(tp.Setup());
        EXPECT_EQ(oferecidos, (std::vector<std::string>{"Padrão", "Proprio"}));
        EXPECT_EQ(tp.UsaModeloPersonalizado(), escolhe);
        EXPECT_EQ(tp.LPPDaLinha(0, 1), print::TamanhoLPP::Seis);
        EXPECT_EQ(tp.LPPDaLinha(0, 3), print::TamanhoLPP::Oito);
        EXPECT_EQ(tp.LPPDaLinha(0, 4), print::TamanhoLPP::Seis);
        const std::string s = tp.RawStream();
        if (escolhe) {
            const char esperado[] = "<I><6><T>\x04\r\n<8>\x1b$\0\0<R><17>a\r\n\x1b$\0\0<R><N>b\r\n<6>\r\n<F>";
            EXPECT_EQ(s, std::string(esperado, sizeof esperado - 1));
        } else {
            EXPECT_EQ(s.find('<'), std::string::npos);
            EXPECT_NE(s.find("\r\n\x1b" "0"), std::string::npos);
            // back to six a inch before the fourth line
            EXPECT_EQ(s.substr(s.size() - 5), "\x1b" "2\r\n\x0c");
        }
    }
}

}  // namespace text_printer_modelo_test
