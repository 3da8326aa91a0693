// Whole processes as a person waits for them: one query through `orvex-host sql` beside the
// sqlite3 program on the same file (target: at most 0.04 s more than the login's password hash),
// `--help`, `init` (target: under 1 s) and the CNAB 240 remittance of a 10,000-item run (target:
// under 0.5 s), and opening the settlement editor by script (target: under 0.1 s). Each run is a
// child process started and waited for.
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

// Runs the program with its output thrown away; its exit status, -1 when it could not start.
int Corre(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool NoCaminho(const std::string& programa) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    for (size_t start = 0; start <= rest.size();) {
        size_t end = rest.find(':', start);
        if (end == std::string::npos) end = rest.size();
        if (::access((rest.substr(start, end - start) + "/" + programa).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// One scratch folder for the run, with a demo data folder made by the host under test.
struct Pasta {
    fs::path raiz = fs::temp_directory_path() / ("bench-host-" + std::to_string(::getpid()));
    std::string dados = (raiz / "dados").string();
    bool feita = false;
    Pasta() {
        ::setenv("ORVEX_MODULE_DIR", ORVEX_MODULE_DIR, 1);
        fs::remove_all(raiz);
        fs::create_directories(raiz);
        feita = Corre({ORVEX_HOST_BIN, "init", dados}) == 0;
    }
    ~Pasta() { fs::remove_all(raiz); }
};

Pasta& P() {
    static Pasta p;
    return p;
}

void BM_ProcessoSql(benchmark::State& state) {
    if (!P().feita) return state.SkipWithError("init failed");
    for (auto _ : state)
        if (Corre({ORVEX_HOST_BIN, "sql", P().dados, "SELECT 1 FROM DUAL"}) != 0) state.SkipWithError("sql failed");
}
BENCHMARK(BM_ProcessoSql)->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor: the same database file queried by the sqlite3 program.
void BM_ProcessoSqlite3(benchmark::State& state) {
    if (!NoCaminho("sqlite3")) return state.SkipWithError("the sqlite3 program is not installed");
    if (!P().feita) return state.SkipWithError("init failed");
    const std::string arquivo = (fs::path(P().dados) / "orvex.db").string();
    for (auto _ : state)
        if (Corre({"sqlite3", arquivo, "SELECT 1"}) != 0) state.SkipWithError("sqlite3 failed");
}
BENCHMARK(BM_ProcessoSqlite3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessoAjuda(benchmark::State& state) {
    for (auto _ : state)
        if (Corre({ORVEX_HOST_BIN, "--help"}) < 0) state.SkipWithError("the host did not start");
}
BENCHMARK(BM_ProcessoAjuda)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessoInit(benchmark::State& state) {
    const std::string novo = (P().raiz / "novo").string();
    for (auto _ : state) {
        if (Corre({ORVEX_HOST_BIN, "init", novo}) != 0) state.SkipWithError("init failed");
        state.PauseTiming();
        fs::remove_all(novo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProcessoInit)->Unit(benchmark::kMillisecond)->Iterations(3);

// The demo CNAB 240 run (11) grown to 10,000 items once; each send goes to a fresh copy of it.
void BM_ProcessoRemessa10000(benchmark::State& state) {
    if (!P().feita) return state.SkipWithError("init failed");
    const fs::path grande = P().raiz / "grande";
    if (!fs::exists(grande)) {
        fs::copy(P().dados, grande, fs::copy_options::recursive);
        if (Corre({"sh", ORVEX_CRESCE_RUN, ORVEX_HOST_BIN, grande.string(), "11", "10000"}) != 0)
            return state.SkipWithError("the run could not be grown");
    }
    const fs::path copia = P().raiz / "envio";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(copia);
        fs::copy(grande, copia, fs::copy_options::recursive);
        state.ResumeTiming();
        if (Corre({ORVEX_HOST_BIN, "remessa", copia.string(), "cnab240", "11"}) != 0) state.SkipWithError("remessa failed");
    }
}
BENCHMARK(BM_ProcessoRemessa10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The billing list, the settlements of order 2510 and a new settlement's editor, left without
// saving: nothing is stored, so the demo folder is shared with the other runs.
void BM_AbreEditorAcertoProcessoInteiro(benchmark::State& state) {
    if (!P().feita) return state.SkipWithError("init failed");
    for (auto _ : state)
        if (Corre({ORVEX_HOST_BIN, "run", P().dados, "cattlebill", "--window", "TF_FaturamentoEntrada", "--script",
                   ORVEX_EDITOR_SCRIPT}) != 0)
            return state.SkipWithError("the walk to the settlement editor failed");
}
BENCHMARK(BM_AbreEditorAcertoProcessoInteiro)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
