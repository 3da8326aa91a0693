#include "platform/os/Os.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Errors.h"

extern char** environ;

namespace os {

namespace fs = std::filesystem;

bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int erro = errno;
    if (erro == EINVAL || erro == ENOSYS || erro == ENOTSUP) {
        // a file system without the flag: a second link fails as well when the name is taken
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        erro = errno;
    }
    if (erro == EEXIST) return false;
    throw core::Exception("I/O error " + std::to_string(erro) + ": não foi possível renomear " + from + " para " + to);
}

std::string TempFolder() {
    std::string dir = GetEnv("TMPDIR");
    if (dir.empty()) dir = "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

std::string CurrentFolder() { return fs::current_path().string(); }

void SetCurrentFolder(const std::string& folder) {
    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) throw core::Exception("Não foi possível mudar para a pasta " + folder);
}

std::string ExpandFileName(const std::string& fileName) {
    return fs::absolute(fs::path(fileName)).lexically_normal().string();
}

std::string GetEnv(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

void SetEnv(const std::string& name, const std::string& value) {
    if (value.empty())
        ::unsetenv(name.c_str());
    else
        ::setenv(name.c_str(), value.c_str(), 1);
}

std::string ComputerName() {
    char buf[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return "";
    return buf;
}

std::string WorkstationName() {
    std::string client = GetEnv("ClientName");
    return client.empty() ? ComputerName() : client;
}

void UseHugePagesForHeap() {
    constexpr uintptr_t kHugePage = 2u << 20;
    constexpr size_t kPad = 64u << 20;
    // each growth of the heap reaches kPad beyond what is asked, and a free keeps as much
    mallopt(M_TOP_PAD, kPad);
    const auto top = [] { return reinterpret_cast<uintptr_t>(sbrk(0)); };
    const uintptr_t before = top();
    // blocks under the size malloc maps apart, until the heap grows (once)
    void* held[8] = {};
    for (void*& p : held)
        if (top() == before) p = malloc(120u << 10);
    for (void* p : held) free(p);
    const uintptr_t from = (before + kHugePage - 1) & ~(kHugePage - 1), to = top();
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

namespace {

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

class SystemShellSink : public ShellSink {
public:
    int Run(const ShellRequest& r) override {
        if (r.kind == ShellRequest::Kind::Recorded) return 0;
        std::string cmd = r.command;
        if (!r.folder.empty()) cmd = "cd " + Quote(r.folder) + " && " + cmd;
        const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
            return -1;
        if (!r.wait) return 0;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

class SystemPrinterPortSink : public PrinterPortSink {
public:
    void Send(const PrintJob& job) override {
        if (!job.port.empty() && job.port.front() == '/') {
            std::ofstream dev(job.port, std::ios::binary | std::ios::app);
            if (!dev) throw core::Exception("Não foi possível abrir a porta da impressora " + job.port);
            dev.write(job.data.data(), static_cast<std::streamsize>(job.data.size()));
            return;
        }
        std::string cmd = "lp";
        // Windows port names mean the default printer here.
        static const char* kPorts[] = {"LPT1", "LPT2", "LPT3", "PRN", "COM1", "COM2"};
        bool windowsPort = false;
        for (const char* p : kPorts) windowsPort = windowsPort || job.port == p;
        if (!job.port.empty() && !windowsPort) cmd += " -d " + Quote(job.port);
        cmd += " -o raw " + Quote(job.file);
        ShellRequest r;
        r.kind = ShellRequest::Kind::Process;
        r.command = cmd;
        r.minimized = true;
        CurrentShellSink().Run(r);
    }
};

SystemShellSink g_systemShell;
SystemPrinterPortSink g_systemPort;
std::atomic<ShellSink*> g_shell{nullptr};
std::atomic<PrinterPortSink*> g_port{nullptr};
std::atomic<unsigned> g_spoolCounter{0};

}  // namespace

void SetShellSink(ShellSink* sink) { g_shell = sink; }
ShellSink& CurrentShellSink() {
    ShellSink* s = g_shell;
    return s ? *s : g_systemShell;
}

void SetPrinterPortSink(PrinterPortSink* sink) { g_port = sink; }
PrinterPortSink& CurrentPrinterPortSink() {
    PrinterPortSink* s = g_port;
    return s ? *s : g_systemPort;
}

int ShellOpen(const std::string& file, const std::string& parameters, const std::string& folder) {
    ShellRequest r;
    r.kind = ShellRequest::Kind::Open;
    r.file = file;
    r.parameters = parameters;
    r.folder = folder;
    r.command = "xdg-open " + Quote(file);
    return CurrentShellSink().Run(r);
}

int ShellPrint(const std::string& file) {
    ShellRequest r;
    r.kind = ShellRequest::Kind::Print;
    r.file = file;
    r.command = "lp " + Quote(file);
    return CurrentShellSink().Run(r);
}

int StartProcess(const std::string& commandLine, const std::string& folder, bool wait, bool minimized) {
    ShellRequest r;
    r.kind = ShellRequest::Kind::Process;
    r.command = commandLine;
    r.folder = folder;
    r.wait = wait;
    r.minimized = minimized;
    return CurrentShellSink().Run(r);
}

int TypeToPrinter(const std::string& commandLine, const std::string& file, bool minimized) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível ler o arquivo " + file);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ShellRequest r;
    r.kind = ShellRequest::Kind::Recorded;
    r.command = commandLine;
    r.file = file;
    r.minimized = minimized;
    const int resultado = CurrentShellSink().Run(r);
    SendToPrinterPort("PRN", data);
    return resultado;
}

void SendToPrinterPort(const std::string& port, const std::string& data) {
    PrintJob job;
    job.port = port;
    job.data = data;
    job.file = TempFolder() + "orvex-spool-" + std::to_string(::getpid()) + "-" +
               std::to_string(++g_spoolCounter) + ".prn";
    {
        std::ofstream f(job.file, std::ios::binary | std::ios::trunc);
        if (!f) throw core::Exception("Não foi possível criar o arquivo " + job.file);
        f.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    CurrentPrinterPortSink().Send(job);
}

}  // namespace os
