// A separate program on the PostgreSQL storage, so that tests can kill it or run several at once.
//   hold CONNINFO SCHEMA KEY          inserts KEY in an open transaction, says "ready", then waits
//   write CONNINFO SCHEMA WORKER N    inserts N rows of its own, each in its own transaction
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace {

void Insert(db::engine::StorageConnection& c, const std::string& schema, int64_t key, int64_t worker) {
    auto st = c.Prepare("INSERT INTO \"" + schema + "\".\"T\" (\"K\", \"WORKER\") VALUES ($1, $2)");
    st->Bind(1, core::Variant(key));
    st->Bind(2, core::Variant(worker));
    st->Step();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: pg_storage_client hold|write CONNINFO SCHEMA ...\n");
        return 2;
    }
    const std::string mode = argv[1], schema = argv[3];
    try {
        auto c = db::engine::OpenPostgresStorage(argv[2], "", 30000);
        if (mode == "hold") {
            c->Begin();
            Insert(*c, schema, std::atoll(argv[4]), 0);
            std::printf("ready\n");
            std::fflush(stdout);
            for (;;) ::pause();
        }
        if (mode == "write" && argc == 6) {
            const int64_t worker = std::atoll(argv[4]);
            const int64_t n = std::atoll(argv[5]);
            for (int64_t i = 0; i < n; ++i) {
                c->Begin();
                Insert(*c, schema, worker * 100000 + i, worker);
                c->Commit();
            }
            return 0;
        }
    } catch (const core::DatabaseError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
