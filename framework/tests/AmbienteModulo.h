#pragma once
// The module as the host drives it, on a fresh demo server, for the framework's tests.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/testing/FreshServer.h"

// Forwards to a real session and keeps the text of every statement sent.
class ConexaoGravada : public db::Connection {
public:
    explicit ConexaoGravada(db::Connection& real) : real_(real) {}
    db::ResultSet Execute(std::string_view sql, db::BindList& binds) override {
        enviados.emplace_back(sql);
        return real_.Execute(sql, binds);
    }
    bool InTransaction() const override { return real_.InTransaction(); }
    void StartTransaction() override { real_.StartTransaction(); }
    void Commit() override { real_.Commit(); }
    void Rollback() override { real_.Rollback(); }
    std::string UserName() const override { return real_.UserName(); }

    std::vector<std::string> enviados;

private:
    db::Connection& real_;
};

// The test's own temporary folder while it lives: files the module writes there under fixed names
// (expedition files, spool files) are not shared with test programs running beside it.
class TempProprio {
public:
    TempProprio() {
        char modelo[] = "/tmp/orvex-testeXXXXXX";
        if (!mkdtemp(modelo)) return;
        pasta_ = modelo;
        const char* antes = getenv("TMPDIR");
        if (antes) antes_ = antes, tinha_ = true;
        setenv("TMPDIR", pasta_.c_str(), 1);
    }
    ~TempProprio() {
        if (pasta_.empty()) return;
        if (tinha_) setenv("TMPDIR", antes_.c_str(), 1);
        else unsetenv("TMPDIR");
        std::error_code ec;
        std::filesystem::remove_all(pasta_, ec);
    }
    TempProprio(const TempProprio&) = delete;
    TempProprio& operator=(const TempProprio&) = delete;

private:
    std::string pasta_, antes_;
    bool tinha_ = false;
};

// Loaded, then synchronised with the host's session (clerk FATURISTA, company 1).
class ModuloCarregadoTest : public ::testing::Test {
protected:
    void SetUp() override {
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    void TearDown() override {
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }

    // One statement on the host's own session, outside the module.
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    // DDL is the schema owner's: tables and sequences of a test are made on an owner's session.
    db::ResultSet Dono(const std::string& sql) { return host.server->OpenSession()->Execute(sql); }
    core::Variant Valor(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    }

    ui::testing::ScriptedInteraction pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
    EscopoModulo escopo;
    // After the server: its image is shared by the test programs through the common folder.
    TempProprio temp;
};
