#pragma once
// The parameters list as the module's entry opens it, on a fresh demo server with the demo
// companies' rows, for the tests of the parameters windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dispatch.h"
#include "purchase/parameters/ParametrosCompraGado.h"
#include "purchase/parameters/ParametrosCompraGadoDetalhe.h"

class AmbienteParametros : public ModuloCarregadoTest {
protected:
    void TearDown() override {
        if (F_ParametrosCompraGado) {
            F_ParametrosCompraGado->Free();
            F_ParametrosCompraGado = nullptr;
        }
        F_ParametrosCompraGadoDetalhe = nullptr;
        ModuloCarregadoTest::TearDown();
    }

    // The list, created and shown (modeless) as the entry does; its query is open.
    TF_ParametrosCompraGado& Lista() {
        if (!F_ParametrosCompraGado) {
            F_ParametrosCompraGado = ui::Create<TF_ParametrosCompraGado>(&ModuleApplication());
            F_ParametrosCompraGado->Show();
        }
        return *F_ParametrosCompraGado;
    }
    db::Query& MainTable() { return *Lista().MainTable; }

    // Puts the list on the company's row.
    void VaiParaEmpresa(int empresa) {
        ASSERT_TRUE(MainTable().Locate("CODIGO_EMPRESA", core::Variant(static_cast<int64_t>(empresa))))
            << "company " << empresa;
    }

    // Clicks one of the list's buttons (New, Alter, Delete) and runs acao on the editor
    // while it is shown; acao must leave it closed (Grava, Sair, or CloseWindow).
    void NoEditor(ui::SpeedButton* botao, std::function<void(TF_ParametrosCompraGadoDetalhe&)> acao) {
        pessoa.OnModal("F_ParametrosCompraGadoDetalhe",
                       [acao](ui::Form& f) { acao(dynamic_cast<TF_ParametrosCompraGadoDetalhe&>(f)); });
        ui::Dispatch::Click(*botao);
        pessoa.Verify();
    }
    void Novo(std::function<void(TF_ParametrosCompraGadoDetalhe&)> acao) { NoEditor(Lista().B_Novo, acao); }
    void Altera(int empresa, std::function<void(TF_ParametrosCompraGadoDetalhe&)> acao) {
        VaiParaEmpresa(empresa);
        NoEditor(Lista().B_Altera, acao);
    }

    // A column of the company's stored row, read on the host's own session.
    core::Variant Coluna(int empresa, const std::string& coluna) {
        return Valor("SELECT " + coluna +
                     " FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
    }
};
