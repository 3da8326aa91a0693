#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/os/PrintFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(PrintFolder, EveryJobIsAFileNumberedInOrderWithItsOriginAndKind) {
    const fs::path root = fs::temp_directory_path() / ("orvex_print_folder_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "relatorio.pdf", std::ios::binary) << "%PDF-1.4 um";
    std::ofstream(root / "Dup.txt", std::ios::binary) << "duplicata";

    std::ostringstream out;
    std::string origem = "TF_Preview";
    os::RecordingShellSink programas;
    os::PrintFolderSink sink((root / "impressoes").string(), out, [&] { return origem; }, programas);
    {
        os::ScopedPrintFolder scope(sink);
        EXPECT_EQ(os::ShellPrint((root / "relatorio.pdf").string()), 0);
        os::SendToPrinterPort("LPT1", std::string("\x1b@linha\f", 8));
        origem = "F/../Dup";  // never a path
        EXPECT_EQ(os::ShellOpen((root / "Dup.txt").string()), 0);
        origem = "";
        os::ShellOpen((root / "relatorio.pdf").string());
        os::StartProcess("calc.exe");
        EXPECT_THROW(os::ShellPrint((root / "nao-existe.pdf").string()), core::Exception);
    }
    const fs::path dir = root / "impressoes";
    const std::vector<std::string> esperados = {(dir / "0001-TF_Preview.pdf").string(), (dir / "0002-printer.prn").string(),
                                                (dir / "0003-FDup.txt").string(), (dir / "0004-documento.pdf").string()};
    EXPECT_EQ(sink.Files(), esperados);
    EXPECT_EQ(out.str(), "printed: " + esperados[0] + "\nprinted: " + esperados[1] + "\nopened: " + esperados[2] +
                             "\nopened: " + esperados[3] + "\n");
    EXPECT_EQ(Read(esperados[0]), "%PDF-1.4 um");
    EXPECT_EQ(Read(esperados[1]), std::string("\x1b@linha\f", 8));
    EXPECT_EQ(Read(esperados[2]), "duplicata");
    // Processes go on to the next sink; nothing of them lands in the folder.
    ASSERT_EQ(programas.requests.size(), 1u);
    EXPECT_EQ(programas.requests[0].command, "calc.exe");
    // After the scope the system's sinks are back.
    EXPECT_NE(&os::CurrentShellSink(), static_cast<os::ShellSink*>(&sink));

    // A later run goes on after the jobs already there.
    std::ostringstream depois;
    os::PrintFolderSink outra(dir.string(), depois, [] { return "TF_Preview"; }, programas);
    outra.Send(os::PrintJob{"LPT1", "", "x"});
    EXPECT_EQ(depois.str(), "printed: " + (dir / "0005-printer.prn").string() + "\n");
    EXPECT_EQ(Read(esperados[1]), std::string("\x1b@linha\f", 8));
    fs::remove_all(root);
}

}  // namespace
