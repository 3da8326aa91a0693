#include "server/Database.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Tokenizer.h"
#include "server/Accounts.h"
#include "server/Routines.h"

namespace server {

namespace fs = std::filesystem;

namespace {

db::engine::Server::Options ServerOptions(const std::string& dataDir, const Settings& settings) {
    db::engine::Server::Options options;
    options.dataDir = dataDir;
    options.schemas = Schemas();
    options.lockWaitMs = settings.lockWaitSeconds * 1000;
    return options;
}

}  // namespace

const std::vector<std::string>& Schemas() {
    static const std::vector<std::string> schemas = {"ORVEX",     "ORVEX_PEC", "ORVEX_FIN", "ORVEX_FIS", "ORVEX_MAT",
                                                     "ORVEX_VEN", "ORVEX_NFE", "ORVEX_GER", "ORVEX_RH",  "ORVEX_PCP",
                                                     "ORVEX_PDV", "ORVEX_AGR", "ORVEX_FRO"};
    return schemas;
}

void Install(db::engine::Server& server, const Settings& settings) {
    RegisterRoutines(server.GetCatalog());
    RegisterRoutinesParametros(server.GetCatalog());
    RegisterRoutinesIcms(server.GetCatalog());
    InstallAuthenticator(server);
    // Only ORVEX_USER exists; its password is the installation's. The password travels
    // unquoted, so it compares as an identifier does: without regard to case.
    server.SetRoleCheck([password = db::engine::UpperAscii(settings.rolePassword)](const std::string& role,
                                                                                  const std::string& given) {
        return role == "ORVEX_USER" && !password.empty() && db::engine::UpperAscii(given) == password;
    });
}

std::unique_ptr<db::engine::Server> CreateDatabase(const std::string& dataDir) {
    if (dataDir.empty()) throw core::Exception("no data folder given");
    std::error_code ec;
    const fs::path dir(dataDir);
    const bool existed = fs::exists(dir, ec);
    if (existed) {
        if (!fs::is_directory(dir, ec)) throw core::Exception("'" + dataDir + "' exists and is not a folder");
        if (!fs::is_empty(dir, ec)) throw core::Exception("'" + dataDir + "' already exists and is not empty");
    }
    if (!fs::create_directories(dir, ec) && ec)
        throw core::Exception("cannot create '" + dataDir + "': " + ec.message());

    std::unique_ptr<db::engine::Server> server;
    try {
        Settings settings;
        const char* env = std::getenv("ORVEX_ROLE_PASSWORD");
        settings.rolePassword = env && *env ? std::string(env) : NewRolePassword();
        SaveSettings(dataDir, settings);
        server = std::make_unique<db::engine::Server>(ServerOptions(dataDir, settings));
        Install(*server, settings);
        auto session = server->OpenSession(kOwnerUser.name, kOwnerUser.uid);
        CreateSchemaAndDemoData(*session, settings.hashIterations);
    } catch (...) {
        server.reset();
        // Leave the folder as it was found: gone when we made it, empty otherwise.
        if (!existed) {
            fs::remove_all(dir, ec);
        } else {
            for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
        }
        throw;
    }
    return server;
}

std::unique_ptr<db::engine::Server> OpenServer(const std::string& dataDir) {
    std::error_code ec;
    if (dataDir.empty() || !fs::exists(dataDir, ec)) throw core::Exception("no such folder: '" + dataDir + "'");
    if (!fs::is_directory(dataDir, ec)) throw core::Exception("'" + dataDir + "' is not a folder");
    // server.conf is written first by CreateDatabase; without it the engine would start
    // a fresh database in a folder that is not ours.
    const std::string noDatabase = "'" + dataDir + "' holds no Orvex database";
    if (!fs::exists(fs::path(dataDir) / kSettingsFile, ec)) throw core::Exception(noDatabase);
    const Settings settings = LoadSettings(dataDir);
    auto server = std::make_unique<db::engine::Server>(ServerOptions(dataDir, settings));
    Install(*server, settings);
    try {
        server->OpenSession(kOwnerUser.name, kOwnerUser.uid)->Execute("SELECT COUNT(*) FROM ORVEX.ORVEX_SESSION");
    } catch (const core::DatabaseError&) {
        throw core::Exception(noDatabase);
    }
    return server;
}

void PrepareSession(db::Connection& session, const Settings& settings, double empresa) {
    session.Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + settings.rolePassword);
    session.Execute("BEGIN ORVEX.SET_NLS_PARAMETERS; END;");
    db::BindList binds{{"empresa", empresa}};
    session.Execute("BEGIN ORVEX.PKG_ORVEX.SET_EMPRESA(:empresa); END;", binds);
}

}  // namespace server
