// Sessions on one data folder. Targets: a writer waiting behind another program's 10 ms
// transaction starts within 50 ms of that commit; a second session of the process inserts and
// commits while the first holds a transaction in under 1 ms; a sequence value takes under 20 us.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/db/engine/Server.h"

namespace {

using db::engine::Server;
using db::engine::Session;
using Clock = std::chrono::steady_clock;

struct Folder {
    Folder() {
        char tmpl[] = "/tmp/bench_sessions_XXXXXX";
        dir = mkdtemp(tmpl);
        server = std::make_unique<Server>(Options());
        auto s = server->OpenSession();
        s->Execute("CREATE TABLE ORVEX.ITEM (ID NUMBER(10), NOME VARCHAR2(40), VALOR NUMBER(15,2))");
        s->Execute("CREATE SEQUENCE ORVEX.SQ_ITEM");
    }
    ~Folder() {
        server.reset();
        std::filesystem::remove_all(dir);
    }
    Server::Options Options() const {
        Server::Options o;
        o.dataDir = dir;
        o.schemas = {"ORVEX"};
        return o;
    }
    std::string dir;
    std::unique_ptr<Server> server;
};

// Time from the other program's commit to the end of the waiting writer's insert.
void BM_WriterStartsAfterOtherCommits(benchmark::State& state) {
    Folder f;
    auto s = f.server->OpenSession();
    sqlite3* other = nullptr;
    sqlite3_open((f.dir + "/orvex.db").c_str(), &other);
    for (auto _ : state) {
        sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO \"ORVEX$ITEM\" (ID) VALUES (0)", nullptr, nullptr, nullptr);
        Clock::time_point committed;
        std::thread holder([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            committed = Clock::now();
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        s->Execute("INSERT INTO ORVEX.ITEM (ID) VALUES (1)");
        auto done = Clock::now();
        holder.join();
        state.SetIterationTime(std::chrono::duration<double>(done - committed).count());
    }
    sqlite3_close(other);
}
BENCHMARK(BM_WriterStartsAfterOtherCommits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SecondSessionCommitsWhileFirstHoldsATransaction(benchmark::State& state) {
    Folder f;
    auto main = f.server->OpenSession();
    auto log = f.server->OpenSession();
    main->StartTransaction();
    for (int i = 0; i < 20; ++i) main->Execute("INSERT INTO ORVEX.ITEM (ID, NOME) VALUES (1, 'principal')");
    for (auto _ : state) {
        log->StartTransaction();
        log->Execute("INSERT INTO ORVEX.ITEM (ID, NOME, VALOR) VALUES (2, 'log', 1.5)");
        log->Commit();
        // the main session takes its transaction back with its next statement
        state.PauseTiming();
        main->Execute("UPDATE ORVEX.ITEM SET VALOR = 1 WHERE ID = 3");
        state.ResumeTiming();
    }
    main->Rollback();
}
BENCHMARK(BM_SecondSessionCommitsWhileFirstHoldsATransaction)->Unit(benchmark::kMicrosecond);

void BM_SequenceValue(benchmark::State& state) {
    Folder f;
    auto s = f.server->OpenSession();
    for (auto _ : state) benchmark::DoNotOptimize(s->Execute("SELECT ORVEX.SQ_ITEM.NEXTVAL FROM DUAL"));
}
BENCHMARK(BM_SequenceValue)->Unit(benchmark::kMicrosecond);

// The same statement without the sequence: what the sequence itself costs is the difference.
void BM_StatementWithoutSequence(benchmark::State& state) {
    Folder f;
    auto s = f.server->OpenSession();
    for (auto _ : state) benchmark::DoNotOptimize(s->Execute("SELECT 1 FROM DUAL"));
}
BENCHMARK(BM_StatementWithoutSequence)->Unit(benchmark::kMicrosecond);

}  // namespace
