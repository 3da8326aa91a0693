#pragma once
// The cattlebill module on a fresh demo server, with module-opened sessions reaching the
// same server, and the order list freed after each test.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/tests/AmbienteModulo.h"
#include "framework/Modulo.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "purchase/orders/OrdemCompra.h"

class AmbienteOrdens : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
    }
    void TearDown() override {
        if (F_OrdemCompra) F_OrdemCompra->Free();
        F_OrdemCompra = nullptr;
        db::RegisterDriver(nullptr);
        ModuloCarregadoTest::TearDown();
    }
    // The order list of the order's company, standing on the order.
    void ListaNaOrdem(double ordem) {
        if (F_OrdemCompra) F_OrdemCompra->Free();
        F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
        const core::Variant empresa =
            Valor("SELECT CODIGO_EMPRESA FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = " +
                  std::to_string(static_cast<long long>(ordem)));
        F_OrdemCompra->AbreSemMostrar("", empresa.AsFloat());
        ASSERT_TRUE(F_OrdemCompra->MainTable->Locate("Número Ordem Compra", core::Variant(ordem)));
    }
    // A number the server answers, -1 for none.
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }
};
