#pragma once
#include <memory>

namespace db {
class Connection;
}

namespace host {

// The host's session as the module sees it, killed (as by kill -9) just before its Nth write
// (a DML statement, a block, or a commit), so that tests can check what a crash at any point
// leaves in the database and the data folder. ORVEX_KILL_AT_WRITE=N switches it on; without
// it there is none (nullptr). It must outlive every use of the connection by the module.
std::unique_ptr<db::Connection> ConexaoQueMorre(db::Connection& base);

}  // namespace host
