#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/core/Errors.h"
#include "platform/db/engine/Server.h"

namespace db::engine::testing {

// A fresh in-memory server with two schemas and one session per test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        Server::Options o;
        o.memoryName = "engine_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        o.schemas = {"ORVEX", "ORVEX_PEC", "ORVEX_FIN"};
        server = std::make_unique<Server>(o);
        session = server->OpenSession("ORVEX", 1);
    }

    ResultSet Run(const std::string& sql) { return session->Execute(sql); }
    ResultSet Run(const std::string& sql, BindList binds) { return session->Execute(sql, binds); }
    core::Variant Scalar(const std::string& sql) {
        ResultSet rs = session->Execute(sql);
        EXPECT_EQ(rs.rows.size(), 1u) << sql;
        if (rs.rows.empty() || rs.rows[0].empty()) return {};
        return rs.rows[0][0];
    }
    core::Variant Scalar(const std::string& sql, BindList binds) {
        ResultSet rs = session->Execute(sql, binds);
        EXPECT_EQ(rs.rows.size(), 1u) << sql;
        if (rs.rows.empty() || rs.rows[0].empty()) return {};
        return rs.rows[0][0];
    }
    // The ORA code the statement fails with; 0 when it succeeds.
    int ErrorCode(const std::string& sql, BindList binds = {}) {
        try {
            session->Execute(sql, binds);
        } catch (const core::DatabaseError& e) {
            return e.Code();
        }
        return 0;
    }
    std::string ErrorText(const std::string& sql, BindList binds = {}) {
        try {
            session->Execute(sql, binds);
        } catch (const core::DatabaseError& e) {
            return e.Message();
        }
        return "";
    }

    std::unique_ptr<Server> server;
    std::unique_ptr<Session> session;
};

}  // namespace db::engine::testing
