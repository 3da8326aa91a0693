#include "host/HostSession.h"

#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"
#include "server/Database.h"

namespace host {

namespace {
constexpr const char* kDeleteSessionRows = "DELETE ORVEX.ORVEX_SESSION WHERE NAME LIKE '*BDE*%'";
}  // namespace

HostSession::HostSession(const std::string& dataDir, const std::string& user, const std::string& password)
    : dataDir_(dataDir), password_(password) {
    server_ = server::OpenServer(dataDir);
    settings_ = server::LoadSettings(dataDir);
    session_ = server_->Connect(user, password);
    user_ = session_->UserName();

    auto rs = session_->Execute("SELECT CODIGO_EMPRESA_PADRAO FROM ORVEX.USUARIO WHERE USERNAME = USER");
    if (!rs.rows.empty() && !rs.rows[0][0].IsNull()) empresa_ = rs.rows[0][0].AsFloat();
    server::PrepareSession(*session_, settings_, empresa_);

    // Supervisor logins of the modules reach the same server; a workstation data source (the
    // outside e-document server's NFS-e table) logs in with the installation's own login for it.
    db::RegisterDriver([this](const core::StringList& params) -> std::unique_ptr<db::Connection> {
        const std::string fonte = params.Values("ODBC DSN");
        if (fonte.empty()) return server_->Connect(params.Values("USER NAME"), params.Values("PASSWORD"));
        return server::ConnectDataSource(*server_, settings_, fonte);
    });
}

HostSession::~HostSession() {
    db::RegisterDriver(nullptr);
    session_.reset();
    server_.reset();
}

void HostSession::EndHandOver(bool commit) {
    if (!session_->InTransaction()) return;
    session_->Execute(kDeleteSessionRows);
    if (commit) session_->Commit();
}

db::Connection& HostSession::Connection() { return *session_; }
db::engine::Session& HostSession::Session() { return *session_; }
db::engine::Server& HostSession::Server() { return *server_; }

std::vector<std::pair<std::string, std::string>> HostSession::ConnectionParameters(int language) const {
    return {
        {"SERVER NAME", dataDir_},
        {"USER NAME", user_},
        {"PASSWORD", password_},
        {"DEFAULT COMPANY", core::text::ShortestNumber(empresa_)},
        {"LANGUAGE", std::to_string(language)},
    };
}

void HostSession::WriteSessionRows(const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!session_->InTransaction()) session_->StartTransaction();
    session_->Execute(kDeleteSessionRows);
    int position = 0;
    for (const auto& [name, value] : parameters) {
        db::BindList binds{{"NAME", "*BDE*" + name}, {"VALUE", value}, {"POS", ++position}};
        session_->Execute("INSERT INTO ORVEX.ORVEX_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :VALUE, :POS)",
                          binds);
    }
}

}  // namespace host
