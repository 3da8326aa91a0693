// The monitoring state the order list shows: the newest request about the order's own farm.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/AmbienteModulo.h"

namespace {

class StatusMonitoramento : public ModuloCarregadoTest {
protected:
    core::Variant Status(int ordem) {
        return Valor("SELECT ORVEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(" + std::to_string(ordem) +
                     ") FROM DUAL");
    }
    void Pedido(int id, int ordem, int propriedade, const char* situacao) {
        Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
            "ID_PROPRIEDADE_RURAL, SITUACAO_MONITORAMENTO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(ordem) + ", " + std::to_string(propriedade) + ", '" + situacao +
            "')");
    }
};

TEST_F(StatusMonitoramento, NewestRequestOfTheOrdersOwnFarm) {
    Pedido(2280, 2003, 2203, "2");
    Pedido(2281, 2003, 2203, "3");
    Pedido(2282, 2003, 2202, "1");  // the receiving farm, newer, does not count
    EXPECT_EQ(Status(2003).AsString(), "3");
}

TEST_F(StatusMonitoramento, OrderWithoutRequestsOrUnknownHasNone) {
    EXPECT_TRUE(Status(1001).IsNull());
    EXPECT_TRUE(Status(999999).IsNull());
    Pedido(2283, 1001, 2202, "2");
    EXPECT_TRUE(Status(1001).IsNull());
}

}  // namespace
