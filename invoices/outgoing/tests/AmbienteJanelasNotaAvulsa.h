#pragma once
// The module on a fresh demo server with a manual outgoing invoice list of the tests' own:
// the windows opened from the list read its current invoice and chosen company.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/Erro.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/core/DateTime.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "invoices/outgoing/tests/ServidorComPessoa.h"
#include "server/testing/FreshServer.h"

// The list on one invoice, as its current row: the editor tests' own.
using ListaNotaAvulsaDeTeste = detalhe_nota_avulsa_ambiente::ListaDeTeste;

// Loaded and synchronised with the host's session (the demo clerk, company 1), the clock on a
// fixed day, the test's list the open one.
class AmbienteJanelasNotaAvulsa : public notas_saida_teste::ServidorComPessoa {
public:
    AmbienteJanelasNotaAvulsa() : AmbienteJanelasNotaAvulsa(server::testing::FreshServer()) {}
    explicit AmbienteJanelasNotaAvulsa(server::testing::TestServer servidor)
        : notas_saida_teste::ServidorComPessoa(std::move(servidor)) {
        IniciaModulo();
        ModuloDBSync(host.session.get());
        DefineListaNotaAvulsa(&lista);
    }
    ~AmbienteJanelasNotaAvulsa() {
        DefineListaNotaAvulsa(nullptr);
        lista.notas.Close();
        if (DataModule_Library) ModuloLibExit();
        FinalizaModulo();
    }
    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 28, 10, 0, 0)};
    EscopoModulo escopo;
    ListaNotaAvulsaDeTeste lista;
};
