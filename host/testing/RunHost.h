#pragma once
// Runs the built orvex-host in a child process, as a person or a script would, for the
// tests of the host and of the modules it loads.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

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
    // Everything is prepared before the spawn: a test may run service fakes on threads, and a
    // forked child that allocates could wait forever on a lock one of them held.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e), name = entry.substr(0, entry.find('='));
        bool dropped = name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name == "TMPDIR";
        for (const auto& kv : env) dropped = dropped || kv.first == name;
        if (!dropped) environment.push_back(entry);
    }
    for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
    // Runs side by side must not meet in the temporary folder: the system names some of its
    // files there by the clock's second.
    const auto temp = scratch / "tmp";
    std::filesystem::create_directories(temp);
    if (std::none_of(env.begin(), env.end(), [](const auto& kv) { return kv.first == "TMPDIR"; }))
        environment.push_back("TMPDIR=" + temp.string());
    std::vector<char*> envp, argv{const_cast<char*>(hostBin)};
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!input.empty()) ::posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    if (!workDir.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, hostBin, &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    HostRun r;
    if (rc != 0) {
        r.err = "could not start " + std::string(hostBin) + ": " + std::strerror(rc);
        return r;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    return r;
}

}  // namespace host::testing
