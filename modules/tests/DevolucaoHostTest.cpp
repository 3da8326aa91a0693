// orvex-host devolucao runs of the merchandise returns: the full re-billing of the demo invoice
// 7600 through the host's return window and the returns wizard, read back with sql.
#include <gtest/gtest.h>

#include <string>

#include "modules/tests/DadosHost.h"

namespace devolucao_host_test {

namespace fs = std::filesystem;

class DevolucaoHost : public DadosHost<DevolucaoHost> {
public:
    static constexpr const char* kRascunho = "orvex_devolucao_";

protected:
    host::testing::HostRun Sql(const std::string& comando) { return Host({"sql", dados_, comando}, raiz_); }
    // The one value of a query's one row.
    std::string Um(const std::string& comando) {
        auto r = Sql(comando);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto corpo = r.out.substr(r.out.find('\n') + 1);
        return corpo.substr(0, corpo.find('\n'));
    }
};

// The reason, the update, the new order with both products saved, every box moved to it and
// the payable title of the discount.
TEST_F(DevolucaoHost, ReBillingTheDemoInvoice) {
    const fs::path script =
        fs::path(ORVEX_SOURCE_DIR) / "invoices" / "outgoing" / "tests" / "scripts" / "RefaturamentoDemo.script";
    auto r = Host({"devolucao", dados_, "--script", script.string()}, raiz_);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    EXPECT_EQ(Um("SELECT COUNT(*) || '/' || MIN(TIPO_DEVOLUCAO) || '/' || MIN(CODIGO_MOTIVO_DEVOLUCAO)"
                 " FROM ORVEX_VEN.DEVOLUCAO_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7600"),
              "1/R/7600");
    const std::string novo = "(SELECT MIN(SEQUENCIAL_PEDIDO) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO)";
    EXPECT_EQ(Um("SELECT COUNT(*) FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_REFATURADO R, ORVEX_VEN.DEVOLUCAO_PEDIDO D"
                 " WHERE D.ID_DEVOLUCAO_PEDIDO = R.ID_DEVOLUCAO_PEDIDO AND D.SEQUENCIAL_PEDIDO = 7600"),
              "1");
    EXPECT_EQ(Um("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " + novo), "2");
    EXPECT_EQ(Um("SELECT COUNT(*) FROM ORVEX_VEN.ROMANEIO R, ORVEX_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = " + novo +
                 " AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND R.LIBERADO = 1"),
              "1");
    EXPECT_EQ(Um("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE L, ORVEX_VEN.ITEM_PEDIDO I"
                 " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = " + novo),
              "12");
    EXPECT_EQ(Um("SELECT COUNT(*) FROM ORVEX_VEN.CONTROLE_ETIQUETA"), "12");
    // the payable title typed in the walk, made out to the client as a supplier for the discount
    EXPECT_EQ(Um("SELECT COUNT(*) || '/' || MIN(T.NUMERO_TITULO) || '/' || MIN(T.CODIGO_FORNECEDOR)"
                 " FROM ORVEX_VEN.DEVOLUCAO_PEDIDO_PAGAR P, ORVEX_VEN.DEVOLUCAO_PEDIDO D, ORVEX_FIN.TITULO_PAGAR T"
                 " WHERE D.ID_DEVOLUCAO_PEDIDO = P.ID_DEVOLUCAO_PEDIDO AND D.SEQUENCIAL_PEDIDO = 7600"
                 " AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
              "1/DEV-7600/7611");
    EXPECT_NE(r.out.find("Concluido: Sim"), std::string::npos) << r.out;
}

}  // namespace devolucao_host_test
