#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "platform/core/Errors.h"
#include "server/Accounts.h"
#include "server/testing/FreshServer.h"

namespace accounts_test {

using server::testing::FreshServer;

TEST(Login, ChecksUserAndPassword) {
    auto t = FreshServer();
    struct Case {
        const char* user;
        const char* password;
        bool accepted;
        const char* sessionUser;
        int64_t uid;
    };
    const Case cases[] = {
        {"FATURISTA", "fatura", true, "FATURISTA", 101},
        {"faturista", "fatura", true, "FATURISTA", 101},  // user names are case-insensitive
        {"CONSULTA", "consulta", true, "CONSULTA", 102},
        {"ORVEX", "orvex", true, "ORVEX", 1},
        {"FATURISTA", "FATURA", false, "", 0},  // passwords are not
        {"FATURISTA", "consulta", false, "", 0},
        {"FATURISTA", "", false, "", 0},
        {"NINGUEM", "fatura", false, "", 0},
        {"", "", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        if (c.accepted) {
            auto s = t.server->Connect(c.user, c.password);
            EXPECT_EQ(s->UserName(), c.sessionUser);
            auto rs = s->Execute("SELECT USER, UID FROM DUAL");
            EXPECT_EQ(rs.rows[0][0], core::Variant(c.sessionUser));
            EXPECT_EQ(rs.rows[0][1].AsInteger(), c.uid);
        } else {
            try {
                t.server->Connect(c.user, c.password);
                FAIL() << "login accepted";
            } catch (const core::DatabaseError& e) {
                EXPECT_EQ(e.Code(), 1017);
                EXPECT_EQ(e.ServerMessage(), "ORA-01017: invalid username/password; logon denied");
            }
        }
    }
}

TEST(Login, PasswordsAreStoredSaltedAndHashed) {
    auto t = FreshServer(server::kOwnerUser);
    auto sys = t.server->OpenSession("SYS", 0);  // only the server reads the accounts
    server::CreateUser(*sys, "gemeo1", "mesma senha", 201, 1000);
    // the hash made apart, as the demo logins' are
    server::CreateUser(*sys, "GEMEO2", server::NewStoredPassword("mesma senha", 1000), 202);
    auto rs = sys->Execute(
        "SELECT USERNAME, PASSWORD_HASH, SALT FROM SYS.USERS WHERE USERNAME IN ('GEMEO1', 'GEMEO2') ORDER BY USERNAME");
    ASSERT_EQ(rs.rows.size(), 2u);
    const auto hash1 = rs.rows[0][1].AsString();
    const auto hash2 = rs.rows[1][1].AsString();
    EXPECT_EQ(hash1.rfind("pbkdf2-sha256$1000$", 0), 0u) << hash1;
    EXPECT_EQ(hash1.find("mesma"), std::string::npos);
    EXPECT_NE(rs.rows[0][2], rs.rows[1][2]);  // one salt per user
    EXPECT_NE(hash1, hash2);
    EXPECT_EQ(server::HashPassword("mesma senha", rs.rows[0][2].AsString(), 1000), hash1);
    EXPECT_EQ(server::HashPassword("mesma senha", rs.rows[1][2].AsString(), 1000), hash2);
    EXPECT_EQ(t.server->Connect("gemeo2", "mesma senha")->UserName(), "GEMEO2");
}

// The stored hash is PBKDF2-HMAC-SHA256: published vectors, and OpenSSL's own derivation for
// passwords around the 64-byte block (longer keys are hashed first).
TEST(Login, HashIsPbkdf2Sha256) {
    struct Vector {
        const char* password;
        const char* saltHex;
        int iterations;
        const char* hashHex;
    };
    const Vector vectors[] = {
        {"password", "73616c74", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "73616c74", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"password", "73616c74", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwordPASSWORDpassword", "73616c7453414c5473616c7453414c5473616c7453414c5473616c7453414c5473616c74", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(server::HashPassword(v.password, v.saltHex, v.iterations),
                  std::string("pbkdf2-sha256$") + std::to_string(v.iterations) + "$" + v.hashHex)
            << v.password << " " << v.iterations;

    const unsigned char salt[] = {0x01, 0xfe, 0x00, 0x7f, 0x80, 0x33, 0x44, 0x55,
                                  0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd};
    for (size_t length : {0u, 1u, 63u, 64u, 65u, 200u}) {
        std::string password;
        for (size_t i = 0; i < length; ++i) password += static_cast<char>('!' + (i * 7) % 90);
        unsigned char expected[32];
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, sizeof salt, 1000,
                                    EVP_sha256(), sizeof expected, expected),
                  1);
        std::string hex;
        for (unsigned char b : expected) hex += fmt::format("{:02x}", b);
        EXPECT_EQ(server::HashPassword(password, "01fe007f8033445566778899aabbccdd", 1000),
                  "pbkdf2-sha256$1000$" + hex)
            << "password of " << length << " bytes";
    }
}

TEST(Login, CreateUserRefusesBadInput) {
    auto t = FreshServer(server::kOwnerUser);
    auto sys = t.server->OpenSession("SYS", 0);
    struct Case {
        const char* name;
        const char* password;
        int code;
    };
    const Case cases[] = {
        {"faturista", "x", 1920},  // taken, whatever the case
        {"", "x", 1935},
        {"1ABC", "x", 1935},
        {"A B", "x", 1935},
        {"X'; DROP TABLE SYS.USERS; --", "x", 1935},
        {"NOVO", "", 988},
    };
    const auto antes = sys->Execute("SELECT COUNT(*) FROM SYS.USERS").rows[0][0].AsInteger();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            server::CreateUser(*sys, c.name, c.password, 300, 1000);
            FAIL() << "user created";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), c.code) << e.what();
        }
        try {
            server::CreateUser(*sys, c.name, server::NewStoredPassword(c.password, 1000), 300);
            FAIL() << "user created from a hash made apart";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), c.code) << e.what();
        }
    }
    EXPECT_EQ(sys->Execute("SELECT COUNT(*) FROM SYS.USERS").rows[0][0].AsInteger(), antes);
    EXPECT_EQ(antes, 4) << "the demo logins and the NFS-e data source's";
}

TEST(RolePassword, OnlyTheInstallationPasswordEnablesTheRole) {
    auto t = FreshServer();
    auto s = t.server->Connect(server::kClerkUser.name, server::kClerkUser.password);
    for (const std::string& wrong : {std::string("WRONGPASSWORD"), t.settings.rolePassword + "X",
                                     t.settings.rolePassword.substr(1)}) {
        SCOPED_TRACE(wrong);
        try {
            s->Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + wrong);
            FAIL() << "role enabled with a wrong password";
        } catch (const core::DatabaseError& e) {
            EXPECT_EQ(e.Code(), 1979);
            EXPECT_EQ(e.ServerMessage(), "ORA-01979: missing or invalid password for role 'ORVEX_USER'");
            EXPECT_EQ(std::string(e.what()).find(wrong), std::string::npos);
        }
    }
    EXPECT_TRUE(s->State().roles.empty());
    s->Execute("SET ROLE ORVEX_USER IDENTIFIED BY " + t.settings.rolePassword);
    ASSERT_EQ(s->State().roles.size(), 1u);
    EXPECT_EQ(s->State().roles[0], "ORVEX_USER");
}

}  // namespace
