#pragma once
// Runs the built orvex-host in a child process, as a person or a script would, for the
// tests of the host and of the modules it loads.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace host::testing {

struct HostRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The arguments go to the program as given (no shell in between); stdout and stderr are kept
// in files of the scratch folder. The desktop is switched off, so windows go to the batch
// interaction; env adds variables of the child's own; input, when given, is its standard input;
// workDir, when given, is the child's working folder (where relative paths of the data lead).
inline HostRun RunHost(const char* hostBin, const std::vector<std::string>& args,
                       const std::filesystem::path& scratch,
                       const std::vector<std::pair<std::string, std::string>>& env = {},
                       const std::filesystem::path& input = {}, const std::filesystem::path& workDir = {}) {
    const auto outPath = scratch / "stdout.txt";
    const auto errPath = scratch / "stderr.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (!input.empty()) ::dup2(::open(input.c_str(), O_RDONLY), 0);
        if (!workDir.empty() && ::chdir(workDir.c_str()) != 0) ::_exit(126);
        for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ::unsetenv(var);
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(hostBin));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(hostBin, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    HostRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

}  // namespace host::testing
