#include "server/Accounts.h"

// The low-level SHA-256 calls are deprecated in OpenSSL 3 but kept: they let the PBKDF2 loop
// below copy a digest state by value rather than through the EVP layer.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Tokenizer.h"

namespace server {

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::string ToHex(const unsigned char* data, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 15];
    }
    return out;
}

std::vector<unsigned char> FromHex(const std::string& hex) {
    std::vector<unsigned char> out;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

bool IsPlainIdentifier(const std::string& name) {
    if (name.empty() || name.size() > 128 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '#') return false;
    return true;
}

// Parses "pbkdf2-sha256$<rounds>$<hex>"; false for anything else.
bool ParseStored(const std::string& stored, int& iterations, std::vector<unsigned char>& hash) {
    constexpr std::string_view kPrefix = "pbkdf2-sha256$";
    if (stored.rfind(kPrefix, 0) != 0) return false;
    auto dollar = stored.find('$', kPrefix.size());
    if (dollar == std::string::npos) return false;
    try {
        iterations = std::stoi(stored.substr(kPrefix.size(), dollar - kPrefix.size()));
    } catch (const std::exception&) {
        return false;
    }
    hash = FromHex(stored.substr(dollar + 1));
    return iterations > 0 && hash.size() == kHashBytes;
}

// PBKDF2-HMAC-SHA256 (RFC 8018), the same bytes as OpenSSL's PKCS5_PBKDF2_HMAC with the same
// iterations. The keyed inner and outer states are computed once and copied for each round, so a
// round is two SHA-256 blocks; OpenSSL 3's generic loop rebuilds and allocates its HMAC contexts
// every round, which took five times as long (and far longer under the sanitizers).
std::vector<unsigned char> Derive(const std::string& password, const std::vector<unsigned char>& salt,
                                  int iterations) {
    unsigned char key[SHA256_CBLOCK] = {};
    if (password.size() > SHA256_CBLOCK)
        SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key);
    else
        std::copy(password.begin(), password.end(), key);
    SHA256_CTX inner, outer;
    unsigned char pad[SHA256_CBLOCK];
    SHA256_Init(&inner);
    for (size_t i = 0; i < SHA256_CBLOCK; ++i) pad[i] = key[i] ^ 0x36;
    SHA256_Update(&inner, pad, sizeof pad);
    SHA256_Init(&outer);
    for (size_t i = 0; i < SHA256_CBLOCK; ++i) pad[i] = key[i] ^ 0x5c;
    SHA256_Update(&outer, pad, sizeof pad);
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);

    // One 32-byte block of output is all a stored hash holds: block index 1.
    static_assert(kHashBytes == SHA256_DIGEST_LENGTH);
    std::vector<unsigned char> out(kHashBytes);
    unsigned char u[SHA256_DIGEST_LENGTH];
    const unsigned char index[4] = {0, 0, 0, 1};
    SHA256_CTX c = inner;
    SHA256_Update(&c, salt.data(), salt.size());
    SHA256_Update(&c, index, sizeof index);
    SHA256_Final(u, &c);
    c = outer;
    SHA256_Update(&c, u, sizeof u);
    SHA256_Final(u, &c);
    std::copy(u, u + sizeof u, out.begin());
    for (int round = 1; round < iterations; ++round) {
        c = inner;
        SHA256_Update(&c, u, sizeof u);
        SHA256_Final(u, &c);
        c = outer;
        SHA256_Update(&c, u, sizeof u);
        SHA256_Final(u, &c);
        for (size_t i = 0; i < sizeof u; ++i) out[i] ^= u[i];
    }
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(u, sizeof u);
    return out;
}

std::string NewSaltHex() {
    unsigned char salt[kSaltBytes];
    if (RAND_bytes(salt, sizeof salt) != 1) throw core::Exception("no random source for the password salt");
    return ToHex(salt, sizeof salt);
}

}  // namespace

std::string HashPassword(const std::string& password, const std::string& saltHex, int iterations) {
    auto hash = Derive(password, FromHex(saltHex), iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + ToHex(hash.data(), hash.size());
}

namespace {

// The upper-case name of a login about to be created; refused as CreateUser says.
std::string NewUserName(db::Connection& session, const std::string& name, const std::string* password) {
    auto upper = db::engine::UpperAscii(name);
    if (!IsPlainIdentifier(upper)) throw core::DatabaseError(1935, "ORA-01935: missing user or role name");
    if (password && password->empty()) throw core::DatabaseError(988, "ORA-00988: missing or invalid password(s)");

    db::BindList find{{"U", upper}};
    if (!session.Execute("SELECT USERNAME FROM SYS.USERS WHERE USERNAME = :U", find).rows.empty())
        throw core::DatabaseError(1920, "ORA-01920: user name '" + upper + "' conflicts with another user or role name");
    return upper;
}

void InsertUser(db::Connection& session, const std::string& upper, const StoredPassword& password, int64_t uid) {
    db::BindList binds{{"U", upper},
                       {"ID", uid},
                       {"CREATED", core::Clock::Now()},
                       {"H", password.hash},
                       {"S", password.saltHex}};
    session.Execute(
        "INSERT INTO SYS.USERS (USERNAME, USER_ID, CREATED, PASSWORD_HASH, SALT) VALUES (:U, :ID, :CREATED, :H, :S)",
        binds);
}

}  // namespace

StoredPassword NewStoredPassword(const std::string& password, int hashIterations) {
    if (password.empty()) throw core::DatabaseError(988, "ORA-00988: missing or invalid password(s)");
    StoredPassword stored;
    stored.saltHex = NewSaltHex();
    stored.hash = HashPassword(password, stored.saltHex, hashIterations);
    return stored;
}

void CreateUser(db::Connection& session, const std::string& name, const std::string& password, int64_t uid,
                int hashIterations) {
    const std::string upper = NewUserName(session, name, &password);
    InsertUser(session, upper, NewStoredPassword(password, hashIterations), uid);
}

void CreateUser(db::Connection& session, const std::string& name, const StoredPassword& password, int64_t uid) {
    InsertUser(session, NewUserName(session, name, nullptr), password, uid);
}

bool VerifyLogin(db::Connection& session, const std::string& name, const std::string& password,
                 std::string& canonicalName, int64_t& uid) {
    auto upper = db::engine::UpperAscii(name);
    db::BindList binds{{"U", upper}};
    auto rs = session.Execute("SELECT USER_ID, PASSWORD_HASH, SALT FROM SYS.USERS WHERE USERNAME = :U", binds);

    int iterations = 0;
    std::vector<unsigned char> expected;
    std::vector<unsigned char> salt;
    bool known = rs.rows.size() == 1 && ParseStored(rs.rows[0][1].AsString(), iterations, expected);
    if (known) salt = FromHex(rs.rows[0][2].AsString());
    if (!known) {
        // Unknown users cost as much as known ones, so timing does not tell them apart.
        iterations = 100000;
        expected.assign(kHashBytes, 0);
        salt.assign(kSaltBytes, 0);
    }
    auto actual = Derive(password, salt, iterations);
    bool match = CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
    if (!known || !match) return false;
    canonicalName = upper;
    uid = rs.rows[0][0].AsInteger();
    return true;
}

void InstallAuthenticator(db::engine::Server& server) {
    server.SetAuthenticator([&server](const std::string& user, const std::string& password,
                                      db::engine::SessionState& state) {
        auto check = server.OpenSession("SYS", 0);
        std::string name;
        int64_t uid = 0;
        if (!VerifyLogin(*check, user, password, name, uid)) return false;
        state.user = name;
        state.uid = uid;
        return true;
    });
}

void InstallAccountHooks(db::engine::Server& server, int hashIterations) {
    db::engine::AccountHooks hooks;
    hooks.setPassword = [hashIterations](db::engine::Session& session, const std::string& user,
                                         const std::string& password, bool create) {
        if (create) {
            auto rs = session.Execute("SELECT NVL(MAX(USER_ID), 0) FROM SYS.USERS");
            int64_t uid = std::max<int64_t>(rs.rows[0][0].AsInteger(), 1000) + 1;
            CreateUser(session, user, password, uid, hashIterations);
            return;
        }
        auto saltHex = NewSaltHex();
        db::BindList binds{{"U", db::engine::UpperAscii(user)},
                           {"H", HashPassword(password, saltHex, hashIterations)},
                           {"S", saltHex}};
        session.Execute("UPDATE SYS.USERS SET PASSWORD_HASH = :H, SALT = :S WHERE USERNAME = :U", binds);
    };
    server.SetAccountHooks(std::move(hooks));
}

}  // namespace server
