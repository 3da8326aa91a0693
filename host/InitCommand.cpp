// orvex-host init DATA_DIR: a new data folder with the schema and the demo data.
#include <iostream>

#include "host/Commands.h"
#include "host/RetornosDemo.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"

namespace host {
namespace {

int RunInit(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-')
        return Fail("usage: orvex-host init DATA_DIR", 2);
    server::CreateDatabase(args[0]);
    EscreveRetornosDemo(args[0]);
    std::cout << "created the demo database in " << args[0] << "\n";
    return 0;
}

const CommandRegistrar registrar("init", "init DATA_DIR", RunInit);

}  // namespace
}  // namespace host
