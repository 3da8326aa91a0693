#pragma once
// A fresh demo server and the person answering the windows, with the statements and the error
// window the invoice window tests read; the fixtures add the module and their list over it.
#include <string>
#include <utility>

#include "framework/Erro.h"
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedInteraction.h"
#include "server/testing/FreshServer.h"

namespace notas_saida_teste {

class ServidorComPessoa {
public:
    ServidorComPessoa() = default;
    // on a server of the test's choice (FreshServerWithCentral)
    explicit ServidorComPessoa(server::testing::TestServer servidor) : host(std::move(servidor)) {}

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
};

}  // namespace notas_saida_teste
