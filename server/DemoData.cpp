#include "platform/db/engine/Server.h"
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Scripts.h"

namespace server {

const std::vector<DemoUser>& DemoUsers() {
    static const std::vector<DemoUser> users = {kOwnerUser, kClerkUser, kReadOnlyUser};
    return users;
}

void CreateSchemaAndDemoData(db::engine::Session& session, int hashIterations) {
    for (const auto& schema : Schemas())
        for (const auto* script : ScriptsOf("schema", schema)) RunScript(session, script->text);
    // demo.sql holds the companies and users every other data script refers to.
    if (const auto* demo = FindScript("data", "demo")) RunScript(session, demo->text);
    for (const auto* script : ScriptsOf("data", ""))
        if (script->name != "demo") RunScript(session, script->text);
    for (const auto& user : DemoUsers()) CreateUser(session, user.name, user.password, user.uid, hashIterations);
}

}  // namespace server
