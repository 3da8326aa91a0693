#pragma once
// The cattlebill module on a fresh demo server, with module-opened sessions reaching the
// same server, and the order list freed after each test.
#include <memory>

#include "framework/tests/AmbienteModulo.h"
#include "platform/db/Connection.h"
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
    // A number the server answers, -1 for none.
    double Numero(const std::string& sql) {
        const core::Variant v = Valor(sql);
        return v.IsNull() ? -1 : v.AsFloat();
    }
};
