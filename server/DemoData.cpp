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
        if (const auto* script = FindScript("schema", schema)) RunScript(session, script->text);
    if (const auto* demo = FindScript("data", "demo")) RunScript(session, demo->text);
    if (const auto* remessa = FindScript("data", "remessa")) RunScript(session, remessa->text);
    for (const auto& user : DemoUsers()) CreateUser(session, user.name, user.password, user.uid, hashIterations);
}

}  // namespace server
