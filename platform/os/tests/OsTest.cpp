#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/os/Os.h"

namespace {

class EnvGuard {
public:
    explicit EnvGuard(std::string name) : name_(std::move(name)), old_(os::GetEnv(name_)) {}
    ~EnvGuard() { os::SetEnv(name_, old_); }

private:
    std::string name_, old_;
};

TEST(Environment, WorkstationIsClientNameElseHostName) {
    EnvGuard g("ClientName");
    os::SetEnv("ClientName", "");
    ASSERT_FALSE(os::ComputerName().empty());
    EXPECT_EQ(os::WorkstationName(), os::ComputerName());
    os::SetEnv("ClientName", "TS-CLIENT-07");
    EXPECT_EQ(os::WorkstationName(), "TS-CLIENT-07");
}

TEST(Folders, TempFolderEndsWithSlashAndFollowsTmpdir) {
    EnvGuard g("TMPDIR");
    os::SetEnv("TMPDIR", "/var/tmp");
    EXPECT_EQ(os::TempFolder(), "/var/tmp/");
    os::SetEnv("TMPDIR", "");
    EXPECT_EQ(os::TempFolder(), "/tmp/");
}

TEST(Folders, ExpandFileNameUsesCurrentFolder) {
    std::string old = os::CurrentFolder();
    os::SetCurrentFolder("/tmp");
    EXPECT_EQ(os::ExpandFileName("Dup.txt"), "/tmp/Dup.txt");
    os::SetCurrentFolder(old);
    EXPECT_THROW(os::SetCurrentFolder("/no/such/folder/here"), core::Exception);
}

TEST(Shell, RecordingSinkSeesFileAndCommandAndRunsNothing) {
    os::RecordingShellSink sink;
    os::ScopedShellSink scope(sink);
    std::string marker = os::TempFolder() + "orvex-shell-marker";
    std::filesystem::remove(marker);

    os::ShellOpen("/tmp/relatorio.xlsx");
    os::ShellPrint("/tmp/boleto.pdf");
    os::StartProcess("touch " + marker, "/tmp", true, true);

    ASSERT_EQ(sink.requests.size(), 3u);
    EXPECT_EQ(sink.requests[0].kind, os::ShellRequest::Kind::Open);
    EXPECT_EQ(sink.requests[0].file, "/tmp/relatorio.xlsx");
    EXPECT_EQ(sink.requests[1].kind, os::ShellRequest::Kind::Print);
    EXPECT_EQ(sink.requests[1].file, "/tmp/boleto.pdf");
    EXPECT_EQ(sink.requests[2].command, "touch " + marker);
    EXPECT_EQ(sink.requests[2].folder, "/tmp");
    EXPECT_TRUE(sink.requests[2].wait);
    EXPECT_TRUE(sink.requests[2].minimized);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Shell, SystemSinkRunsAndReturnsExitCode) {
    // The real sink is what production uses: prove it runs a command and reports its status.
    EXPECT_EQ(os::StartProcess("exit 3", "", true), 3);
    EXPECT_EQ(os::StartProcess("true", "/tmp", true), 0);
}

TEST(PrinterPort, JobIsSpooledToFileAndHandedToSink) {
    os::RecordingPrinterPortSink sink;
    os::ScopedPrinterPortSink scope(sink);
    std::string data("\x1b@linha\r\n\x0c", 10);
    os::SendToPrinterPort("LPT1", data);
    ASSERT_EQ(sink.jobs.size(), 1u);
    EXPECT_EQ(sink.jobs[0].port, "LPT1");
    EXPECT_EQ(sink.jobs[0].data, data);
    std::ifstream f(sink.jobs[0].file, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), data);
    std::filesystem::remove(sink.jobs[0].file);
}

TEST(PrinterPort, SystemSinkQueuesNamedPrinterThroughShell) {
    os::RecordingShellSink shell;
    os::ScopedShellSink scope(shell);
    os::SendToPrinterPort("EPSON_FX", "abc");
    os::SendToPrinterPort("LPT1", "abc");
    ASSERT_EQ(shell.requests.size(), 2u);
    EXPECT_NE(shell.requests[0].command.find("lp -d 'EPSON_FX' -o raw '"), std::string::npos);
    EXPECT_EQ(shell.requests[1].command.find("-d"), std::string::npos);
}

}  // namespace
