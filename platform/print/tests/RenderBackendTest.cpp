#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/SharedLibrary.h"
#include "platform/print/Document.h"
#include "platform/print/Render.h"
#include "platform/print/TextPrinter.h"
#include "platform/print/tests/TestFiles.h"

namespace {

bool BackendLoaded() { return os::IsLibraryLoaded("liborvex_print_render.so"); }

// Run in a fresh process (the death test's own run of this program): the other tests of the
// shard have rendered already.
TEST(PrintBackend, BuildingDocumentsAndTextJobsLeavesItUnloadedAndTheFirstRenderLoadsIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            fakes::TempDir dir;
            print::Document doc;
            print::Page& page = doc.AddPage();
            page.items.push_back(print::TextItem{10, 10, 100, 6, "Recibo do Pagador", print::Font{}, print::Alignment::Left, false, ""});
            page.items.push_back(print::BarcodeItem{10, 100, 110, 13, print::BarcodeType::Interleaved2of5,
                                                    "23793381286000000000300000000401084030000050000", ""});
            print::TextPrinter job;
            job.SetTamanhoQteColunas(80);
            job.SetTamanhoQteLinhas(24);
            job.Abrir();
            job.Imp(2, 5, "Romaneio 7360");
            job.gerarTXT(dir.File("romaneio.txt"));
            if (BackendLoaded()) std::_Exit(2);
            print::RenderPdf(doc, dir.File("recibo.pdf"));
            if (!BackendLoaded()) std::_Exit(3);
            std::_Exit(std::filesystem::file_size(dir.File("recibo.pdf")) > 0 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
