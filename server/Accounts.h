#pragma once
#include <cstdint>
#include <string>

namespace db {
class Connection;
}
namespace db::engine {
class Server;
struct SessionState;
}

namespace server {

// Database logins live in SYS.USERS with a salted PBKDF2-HMAC-SHA256 hash of the
// password ("pbkdf2-sha256$<rounds>$<hex>") and the salt in hex.

// Creates a login. The name is upper-cased as Oracle does for unquoted names.
// core::DatabaseError ORA-01920 when the name is taken, ORA-00988 for an empty password,
// ORA-01935 for a name that is not a plain identifier.
void CreateUser(db::Connection& session, const std::string& name, const std::string& password, int64_t uid,
                int hashIterations = 100000);

// A password's hash with a salt of its own, made apart from the session that stores it (on
// another thread, say). ORA-00988 for an empty password.
struct StoredPassword {
    std::string hash;
    std::string saltHex;
};
StoredPassword NewStoredPassword(const std::string& password, int hashIterations);
// CreateUser with the password already hashed.
void CreateUser(db::Connection& session, const std::string& name, const StoredPassword& password, int64_t uid);

// Checks a login against SYS.USERS. On success fills the canonical (upper-case) name and uid.
bool VerifyLogin(db::Connection& session, const std::string& name, const std::string& password,
                 std::string& canonicalName, int64_t& uid);

// The hash as stored, exposed for tests of the format.
std::string HashPassword(const std::string& password, const std::string& saltHex, int iterations);

// Installs the login check on a server.
void InstallAuthenticator(db::engine::Server& server);

// Makes CREATE USER and ALTER USER ... IDENTIFIED BY store salted hashes.
void InstallAccountHooks(db::engine::Server& server, int hashIterations);

}  // namespace server
