#pragma once
// The module handed the clerk's session, as the host does, with the sessions the module opens
// itself (the integration connection) reaching the same demo server.
#include "framework/DataModuleLibrary.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "platform/db/Connection.h"
#include "server/testing/FreshServer.h"

struct AmbienteIntegracaoBench {
    server::testing::TestServer host = server::testing::FreshServer();
    AmbienteIntegracaoBench() {
        IniciaModulo();
        ModuloDBSync(host.session.get());
        ConfiguracaoInstalacao c = Instalacao();
        c.senhaPapel = host.settings.rolePassword;
        DefineInstalacao(c);
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
        DataModule_Library->Database1.Params().Add("USER NAME=FATURISTA");
        DataModule_Library->Database1.Params().Add("PASSWORD=fatura");
    }
    ~AmbienteIntegracaoBench() {
        db::RegisterDriver(nullptr);
        ModuloLibExit();
        FinalizaModulo();
    }
};
