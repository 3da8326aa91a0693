#pragma once
// The manager window on the demo server with company 1 pointed at an e-document server of the
// test's own: the loading list 7001 opened as the romaneio entry opens it, the clerk's actions
// run while it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"

// The window asks the e-document server for its certificate and mode when it opens: company 1
// points at a server of the test's own.
class ServidorEDocDemo : public ModuloCarregadoTest {
protected:
    static constexpr const char* kSenha = "Edoc-Demo-1";

    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        servidor.Start();
        Aponta(servidor.Port());
        // the send, print and window tests know list 7001 by its three typed notes; the
        // cancellation tests put the list's authorised note 7500 back (NotaAutorizadaNaLista)
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 7500");
    }
    void NotaAutorizadaNaLista() {
        Sql("UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 7001 WHERE SEQUENCIAL_NOTA_SAIDA = 7500");
    }
    void TearDown() override {
        servidor.Stop();
        ModuloCarregadoTest::TearDown();
    }
    void Aponta(int porta, const std::string& delimitador = "|") {
        Sql("UPDATE ORVEX_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = '" + std::to_string(porta) +
            "', EDOC_DELIMITADOR = '" + delimitador + "' WHERE CODIGO_EMPRESA = 1");
    }

    fakes::EDocFake servidor{"edoc.serra", kSenha, "47.231.085/0001-82", "SERRADOURADA"};
};

class AmbienteEnvio : public ServidorEDocDemo {
protected:
    void TearDown() override {
        delete janela;
        janela = nullptr;
        ServidorEDocDemo::TearDown();
    }

    // The romaneio entry on the lists given, with the actions run while the window shows.
    void AbreRomaneio(const std::function<void(TF_eDoc&)>& acoes, std::vector<int> romaneios = {7001}) {
        for (int r : romaneios)
            Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, " + std::to_string(r) + ")");
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f));
            ui::Dispatch::CloseWindow(f);
        });
        janela->gerenciarRomaneio();
        pessoa.Verify();
    }

    std::string Situacao(int nota) {
        return Valor("SELECT SITUACAO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }
    std::string Chave(int nota) {
        return Valor("SELECT CHAVE_ACESSO FROM ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + std::to_string(nota))
            .AsString();
    }

    // Requests of one path of the server ("envia", "descarta", ...).
    std::vector<fakes::RecordedRequest> Pedidos(const std::string& acao) const {
        std::vector<fakes::RecordedRequest> r;
        for (const auto& p : servidor.Requests())
            if (p.path == "/ManagerAPIWeb/nfe/" + acao) r.push_back(p);
        return r;
    }

    // Every line the progress log shows, with its colour.
    static std::string Log(TF_eDoc& j) { return j.RichProgresso->Text(); }

    TF_eDoc* janela = nullptr;
};
