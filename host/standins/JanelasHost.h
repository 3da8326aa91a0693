#pragma once
// The host's own windows (the ERP's part of the road: receiving cattle, payment runs,
// approvals) are a module of their own, `host`, opened by `orvex-host run DATA_DIR host
// --window NAME` as a module's windows are, so that no other command maps the framework and
// the print layer it brings.
namespace db {
class Connection;
}

namespace host {

// The connection the host handed over, for the windows' rules.
db::Connection& ConexaoJanelasHost();

}  // namespace host
