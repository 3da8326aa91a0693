#include <algorithm>
#include <cctype>
#include <future>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Scripts.h"
#include "server/Settings.h"

namespace server {

const std::vector<DemoUser>& DemoUsers() {
    static const std::vector<DemoUser> users = {kOwnerUser, kClerkUser, kReadOnlyUser};
    return users;
}

void CreateSchemaAndDemoData(db::engine::Session& session, int hashIterations) {
    // The demo logins' hashes, each with its own salt, are made while the schema is built.
    std::vector<std::future<StoredPassword>> hashes;
    for (const auto& user : DemoUsers())
        hashes.push_back(std::async(std::launch::async, NewStoredPassword, std::string(user.password), hashIterations));
    std::vector<std::string> schemaStatements;
    for (const auto& schema : Schemas())
        for (const auto* script : ScriptsOf("schema", schema))
            for (auto& statement : SplitStatements(script->text)) schemaStatements.push_back(std::move(statement));
    // nothing else reaches the database before it is whole, and a failure discards it: the
    // scripts are one transaction rather than one a statement
    session.BeginBulk();
    RunStatements(session, FoldAddedColumns(schemaStatements));
    // demo.sql holds the companies and users every other data script refers to.
    if (const auto* demo = FindScript("data", "demo")) RunScript(session, demo->text);
    for (const auto* script : ScriptsOf("data", ""))
        if (script->name != "demo") RunScript(session, script->text);
    session.EndBulk();
    {
        // only the server itself reaches the accounts
        auto sys = session.GetServer().OpenSession("SYS", 0);
        for (size_t i = 0; i < DemoUsers().size(); ++i)
            CreateUser(*sys, DemoUsers()[i].name, hashes[i].get(), DemoUsers()[i].uid);
    }
    // The role every client enables reads the ERP schemas and calls the routines that only read;
    // writing, and the routines that write, are the clerk's own grants, so CONSULTA only looks.
    // Each client writes and deletes its session rows.
    for (const auto& schema : Schemas()) {
        session.Execute("GRANT SELECT ANY TABLE ON SCHEMA " + schema + " TO ORVEX_USER");
        session.Execute("GRANT EXECUTE ANY PROCEDURE ON SCHEMA " + schema + " TO " + kClerkUser.name);
        session.Execute("GRANT INSERT ANY TABLE, UPDATE ANY TABLE, DELETE ANY TABLE ON SCHEMA " + schema + " TO " +
                        kClerkUser.name);
    }
    const auto& schemas = Schemas();
    for (const auto& [name, routine] : session.GetServer().GetCatalog().Routines()) {
        const std::string schema = name.substr(0, name.find('.'));
        if (!routine.Writes() && std::find(schemas.begin(), schemas.end(), schema) != schemas.end())
            session.Execute("GRANT EXECUTE ON " + name + " TO ORVEX_USER");
    }
    session.Execute("GRANT INSERT, DELETE ON ORVEX.ORVEX_SESSION TO ORVEX_USER");
    // the framework's statement that writes nothing, for a cached update of what has no table
    session.Execute(std::string("GRANT UPDATE ON SYS.DUAL TO ") + kClerkUser.name);
    // What a client reads before it enables the role: the user's default company and the
    // session package.
    session.Execute("GRANT SELECT ON ORVEX.USUARIO TO PUBLIC");
    session.Execute("GRANT EXECUTE ON ORVEX.PKG_ORVEX TO PUBLIC");
}

void EdocNFSeDefaults(Settings& settings) {
    if (settings.edocNFSeDsn.empty()) settings.edocNFSeDsn = "EdocNFSe";
    if (settings.edocNFSeUser.empty()) settings.edocNFSeUser = "EDOCNFSE";
    if (settings.edocNFSePassword.empty()) settings.edocNFSePassword = NewRolePassword();
}

void CreateEdocNFSeLogin(db::engine::Session& session, Settings& settings) {
    EdocNFSeDefaults(settings);
    CreateEdocNFSeLogin(session, settings, NewStoredPassword(settings.edocNFSePassword, settings.hashIterations));
}

void CreateEdocNFSeLogin(db::engine::Session& session, const Settings& settings, const StoredPassword& hash) {
    try {
        auto sys = session.GetServer().OpenSession("SYS", 0);
        CreateUser(*sys, settings.edocNFSeUser, hash, 103);
    } catch (const core::DatabaseError& e) {
        // a copy of an installation that has the login: it takes these settings' password
        if (e.Code() != 1920) throw;
        session.Execute("ALTER USER " + settings.edocNFSeUser + " IDENTIFIED BY " + settings.edocNFSePassword);
    }
    session.Execute("GRANT SELECT, UPDATE ON ORVEX_NFE.\"TspdNFSe\" TO " + settings.edocNFSeUser);
}

std::unique_ptr<db::engine::Session> ConnectDataSource(db::engine::Server& server, const Settings& settings,
                                                       const std::string& dataSource) {
    auto upper = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    if (settings.edocNFSeDsn.empty() || upper(dataSource) != upper(settings.edocNFSeDsn))
        throw core::DatabaseError(12154, "ORA-12154: TNS:could not resolve the connect identifier specified");
    return server.Connect(settings.edocNFSeUser, settings.edocNFSePassword);
}

}  // namespace server
