#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"
#include "platform/os/PrintFolder.h"
#include "platform/os/TextFile.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = fs::temp_directory_path() / ("textfile-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }
    fs::path pasta;
};

TEST_F(TextFileTest, LinesAreWindows1252WithCrLfAndRawBytesStayAsTheyAre) {
    os::TextFile f;
    f.AssignFile((pasta / "Dup.txt").string());
    f.Rewrite();
    f.WriteRaw("\x1b\x0f");
    f.WriteLn();
    f.WriteLn("São Paulo");
    f.Write("fim");
    f.CloseFile();
    EXPECT_EQ(Bytes(pasta / "Dup.txt"), std::string("\x1b\x0f\r\nS\xe3o Paulo\r\nfim"));
}

TEST_F(TextFileTest, RewriteEmptiesAnEarlierFile) {
    std::ofstream(pasta / "Dup.txt") << "antigo conteudo";
    os::TextFile f;
    f.AssignFile((pasta / "Dup.txt").string());
    f.Rewrite();
    f.WriteLn("novo");
    f.CloseFile();
    EXPECT_EQ(Bytes(pasta / "Dup.txt"), "novo\r\n");
}

TEST_F(TextFileTest, WritingBeforeRewriteOrIntoAMissingFolderFails) {
    os::TextFile f;
    f.AssignFile((pasta / "Dup.txt").string());
    EXPECT_THROW(f.WriteLn("x"), core::Exception);
    f.AssignFile((pasta / "sem" / "pasta" / "Dup.txt").string());
    EXPECT_THROW(f.Rewrite(), core::Exception);
}

TEST_F(TextFileTest, TypeToPrinterRecordsTheCommandAndSendsTheFileBytes) {
    const fs::path arquivo = pasta / "Cheque.txt";
    std::ofstream(arquivo, std::ios::binary) << "linha 1\r\nlinha 2\r\n";
    os::RecordingShellSink shell;
    os::RecordingPrinterPortSink porta;
    os::ScopedShellSink escopoShell(shell);
    os::ScopedPrinterPortSink escopoPorta(porta);
    const std::string comando = "command.com /c type \"" + arquivo.string() + "\" > PRN";
    EXPECT_EQ(os::TypeToPrinter(comando, arquivo.string(), true), 0);
    ASSERT_EQ(shell.requests.size(), 1u);
    EXPECT_EQ(shell.requests[0].kind, os::ShellRequest::Kind::Recorded);
    EXPECT_EQ(shell.requests[0].command, comando);
    EXPECT_TRUE(shell.requests[0].minimized);
    ASSERT_EQ(porta.jobs.size(), 1u);
    EXPECT_EQ(porta.jobs[0].port, "PRN");
    EXPECT_EQ(porta.jobs[0].data, "linha 1\r\nlinha 2\r\n");
}

TEST_F(TextFileTest, TypeToPrinterRunsNothingThroughThePrintFolder) {
    const fs::path arquivo = pasta / "Dup.txt";
    std::ofstream(arquivo, std::ios::binary) << "\x1b\x12\r\n";
    // The next sink is the system one: a recorded command must not reach /bin/sh.
    std::ostringstream saida;
    os::PrintFolderSink pastaImpressoes((pasta / "impressoes").string(), saida, [] { return std::string(); },
                                        os::CurrentShellSink());
    os::ScopedPrintFolder escopo(pastaImpressoes);
    const std::string marca = (pasta / "marca").string();
    os::TypeToPrinter("touch " + marca, arquivo.string(), true);
    EXPECT_FALSE(fs::exists(marca));
    ASSERT_EQ(pastaImpressoes.Files().size(), 1u);
    EXPECT_EQ(Bytes(pastaImpressoes.Files()[0]), "\x1b\x12\r\n");
    EXPECT_EQ(saida.str(), "printed: " + pastaImpressoes.Files()[0] + "\n");
}

}  // namespace
