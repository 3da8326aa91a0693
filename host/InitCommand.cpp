// orvex-host init DATA_DIR [--postgresql CONNINFO]: a new data folder with the schema and the demo data.
#include <iostream>

#include "host/Commands.h"
#include "host/RetornosDemo.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"

namespace host {
namespace init_command {

constexpr const char* kUsage = "usage: orvex-host init DATA_DIR [--postgresql CONNINFO]";

int RunInit(const std::vector<std::string>& args) {
    const bool postgres = args.size() == 3 && args[1] == "--postgresql";
    if ((args.size() != 1 && !postgres) || args[0].empty() || args[0][0] == '-') return Fail(kUsage, 2);
    if (postgres) {
        if (args[2].empty()) return Fail("--postgresql needs a connection string", 2);
        server::CreatePostgresDatabase(args[0], args[2]);
    } else {
        server::CreateDatabaseFolder(args[0]);
    }
    EscreveRetornosDemo(args[0]);
    std::cout << "created the demo database in " << args[0] << "\n";
    return 0;
}

const CommandRegistrar registrar("init", "init DATA_DIR [--postgresql CONNINFO]", RunInit);

}  // namespace
}  // namespace host
