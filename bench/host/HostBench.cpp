// Opening the settlement editor headless, the whole process: the host starts, loads cattlebill,
// opens the billing list, turns to the settlements of order 2510 and opens the editor of a new
// settlement, then leaves without saving (nothing is stored). Target: under 150 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the host with its output discarded; the exit status, or -1 when it did not run.
int Host(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string bin = ORVEX_HOST_BIN;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, bin.c_str(), &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_AbreEditorAcertoProcessoInteiro(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("orvex-bench-host-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const fs::path data = dir / "dados", script = dir / "editor.script";
    fs::create_directories(dir);
    if (Host({"init", data.string()}) != 0) {
        state.SkipWithError("orvex-host init failed");
        fs::remove_all(dir);
        return;
    }
    std::ofstream(script) << "select DBGrid1 \"Número Ordem Compra=2510\"\n"
                             "click B_Altera\n"
                             "set edtCategoriaEntrada 14\n"
                             "click CheckBox1\n"
                             "click SpeedButton4\n"
                             "window TF_ItemFaturamentoDetalhe\n";
    const std::vector<std::string> run{"run", data.string(), "cattlebill", "--window", "TF_FaturamentoEntrada",
                                       "--script", script.string()};
    for (auto _ : state)
        if (Host(run) != 0) {
            state.SkipWithError("the walk to the settlement editor failed");
            break;
        }
    fs::remove_all(dir);
}
BENCHMARK(BM_AbreEditorAcertoProcessoInteiro)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
