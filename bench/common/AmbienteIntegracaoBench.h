#pragma once
// The module handed the clerk's session, as the host does, with the sessions the module opens
// itself (the integration connection) reaching the same demo server.
#include <string>

#include "fakes/WebhookFake.h"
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
    // The webhook service answered by the fake, from now on.
    void WebhookNoFake(fakes::WebhookFake& fake) {
        fake.Start();
        host.session->Execute("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() +
                              "' WHERE ID_INTEGRACAO_API = 2101");
        host.session->Execute("COMMIT");
    }
    ~AmbienteIntegracaoBench() {
        db::RegisterDriver(nullptr);
        ModuloLibExit();
        FinalizaModulo();
    }
};
