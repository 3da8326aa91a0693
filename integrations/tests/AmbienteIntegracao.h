#pragma once
// The cattlebill module on a fresh demo server, handed the clerk's session as the host does,
// with module-opened sessions reaching the same server, for the integration tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/DataModuleLibrary.h"
#include "framework/Instalacao.h"
#include "framework/tests/AmbienteModulo.h"
#include "integrations/soap/UnidadesSoap.h"
#include "platform/db/Connection.h"

class AmbienteIntegracao : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        // as the module's load does
        IniciaUnidadesSoap();
        ModuloCarregadoTest::SetUp();
        original_ = Instalacao();
        ConfiguracaoInstalacao c = original_;
        c.senhaPapel = host.settings.rolePassword;
        DefineInstalacao(c);
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
        // the host hands over its login with the session
        DataModule_Library->Database1.Params().Add("USER NAME=FATURISTA");
        DataModule_Library->Database1.Params().Add("PASSWORD=fatura");
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        DefineInstalacao(original_);
        ModuloCarregadoTest::TearDown();
        FinalizaUnidadesSoap();
    }

    // A statement on a session of its own, as another program would see the rows.
    db::ResultSet Outra(const std::string& sql) {
        if (!outra_) outra_ = host.Connect(server::kClerkUser);
        return outra_->Execute(sql);
    }

    ConfiguracaoInstalacao original_;
    std::unique_ptr<db::engine::Session> outra_;
};

// Frees a module component at the end of a scope.
template <class T>
struct Liberado {
    T* c;
    ~Liberado() {
        if (c) c->Free();
    }
    T* operator->() const { return c; }
    T& operator*() const { return *c; }
};
