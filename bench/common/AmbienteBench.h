#pragma once
// A benchmark's module on the clerk's demo server, grown to the size being measured, loaded
// as the host loads it, with every message answered and discarded.
#include <sstream>

#include "framework/Modulo.h"
#include "platform/ui/BatchInteraction.h"
#include "server/testing/FreshServer.h"

template <void (*Cresce)(db::engine::Session&, int)>
struct AmbienteBench {
    std::ostringstream descarte;
    ui::BatchInteraction batch{descarte};
    ui::InteractionScope interacao{&batch};
    server::testing::TestServer host = server::testing::FreshServer();
    explicit AmbienteBench(int n) {
        Cresce(*host.session, n);
        IniciaModulo();
        ModuloDBSync(host.session.get());
    }
    ~AmbienteBench() {
        ModuloLibExit();
        FinalizaModulo();
    }
};
