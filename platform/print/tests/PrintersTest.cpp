#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/print/Document.h"
#include "platform/print/Printers.h"

namespace printers_test {

using namespace print;

class Spooler : public ::testing::Test {
protected:
    void SetUp() override {
        PrinterInfo laser;
        laser.name = "HP Balcão";
        laser.port = "USB001";
        laser.forms = {{"A4", 1, 210000, 297000, 0, 0, 210000, 297000}};
        PrinterInfo broken;
        broken.name = "Rede";
        broken.enumError = "O servidor de impressão está fora do ar.";
        broken.addError = "Acesso negado.";
        InstallPrinters({laser, broken}, 0);
    }
    void TearDown() override { ResetPrinters(); }
};

TEST_F(Spooler, FormsAreAddedDeletedAndSelectedPerPrinter) {
    auto p = OpenedPrinter::Open("HP Balcão");
    ASSERT_TRUE(p);
    p->AddForm({"Custom", 0, 180000, 180000, 0, 0, 180000, 180000});
    try {
        p->AddForm({"Custom", 0, 100000, 100000, 0, 0, 100000, 100000});
        ADD_FAILURE() << "a second form of one name was added";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), kFormExistsText);
    }
    std::vector<PrinterForm> forms = p->EnumForms();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1].width, 180000);

    DeviceMode dm{kDmFormName | kDmPaperSize, "Custom", 2};
    ASSERT_TRUE(SelectPrinter("HP Balcão", dm));
    EXPECT_EQ(CurrentPrinter()->devMode, dm);
    EXPECT_FALSE(SelectPrinter("Ninguém", dm));

    EXPECT_TRUE(p->DeleteForm("Custom"));
    EXPECT_FALSE(p->DeleteForm("Custom"));
    EXPECT_EQ(p->EnumForms().size(), 1u);
    // Another printer's forms are its own.
    EXPECT_TRUE(FindPrinter("Rede")->forms.empty());
}

TEST_F(Spooler, FailuresCarryTheSystemsText) {
    auto rede = OpenedPrinter::Open("Rede");
    ASSERT_TRUE(rede);
    EXPECT_THROW(
        try { rede->EnumForms(); } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), "O servidor de impressão está fora do ar.");
            throw;
        },
        core::Exception);
    EXPECT_THROW(
        try { rede->AddForm({"Custom", 0, 1, 1, 0, 0, 1, 1}); } catch (const core::Exception& e) {
            EXPECT_EQ(e.Message(), "Acesso negado.");
            throw;
        },
        core::Exception);
    EXPECT_EQ(OpenedPrinter::Open("Ninguém"), nullptr);
    InstallPrinters({}, -1);
    EXPECT_EQ(CurrentPrinter(), nullptr);
    EXPECT_TRUE(PrinterNames().empty());
}

TEST_F(Spooler, ADocumentPrintsOnTheNamedPrinter) {
    os::RecordingShellSink sink;
    os::ScopedShellSink scoped(sink);
    Document doc;
    doc.AddPage();
    std::string file = PrintDocumentOn(doc, "HP Balcão");
    PrintDocumentOn(doc, "");
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(sink.requests[0].file, file);
    EXPECT_EQ(sink.requests[0].command, "lp -d 'HP Balcão' '" + file + "'");
    EXPECT_EQ(sink.requests[1].command.rfind("lp '", 0), 0u);
}

}  // namespace printers_test
