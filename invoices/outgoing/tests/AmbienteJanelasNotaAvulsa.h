#pragma once
// The module on a fresh demo server with a manual outgoing invoice list of the tests' own:
// the windows opened from the list read its current invoice and chosen company.
#include <gtest/gtest.h>

#include <string>

#include "framework/Erro.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/tests/AmbienteDetalheNotaAvulsa.h"
#include "platform/core/DateTime.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/testing/FreshServer.h"

// The list on one invoice, as its current row: the editor tests' own.
using ListaNotaAvulsaDeTeste = detalhe_nota_avulsa_ambiente::ListaDeTeste;

// Loaded and synchronised with the host's session (the demo clerk, company 1), the clock on a
// fixed day, the test's list the open one.
class AmbienteJanelasNotaAvulsa {
public:
    AmbienteJanelasNotaAvulsa() {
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
    db::ResultSet Sql(const std::string& sql) { return host.session->Execute(sql); }
    core::Variant Valor(const std::string& sql) {
        auto rs = Sql(sql);
        return rs.rows.empty() ? core::Variant() : rs.rows[0][0];
    }
    // The error window's text of what a handler raised, the window closed.
    void EsperaErro(std::string& texto) {
        pessoa.OnModal("F_Erro", [&texto](ui::Form& f) {
            texto = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
    }

    ui::testing::ScriptedInteraction pessoa;
    server::testing::TestServer host = server::testing::FreshServer();
    core::ScopedClock relogio{core::DateTime::FromDateTime(2026, 12, 28, 10, 0, 0)};
    EscopoModulo escopo;
    ListaNotaAvulsaDeTeste lista;
};
