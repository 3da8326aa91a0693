// The order's webhook document: members, order, value forms and the monitoring id.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "framework/tests/AmbienteModulo.h"
#include "platform/core/Errors.h"
#include "purchase/orders/OrdemCompraAnimais.h"
#include "purchase/orders/tests/DatasGolden.h"

namespace {

std::string Golden(const std::string& nome) {
    std::ifstream f(std::string(ORVEX_GOLDEN_DIR) + "/" + nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string texto = s.str();
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    return texto;
}

class Documento : public ModuloCarregadoTest {
protected:
    void SetUp() override {
        ModuloCarregadoTest::SetUp();
        for (const char* sql : kDatasGolden2001) Sql(sql);
    }
    net::Json Monta(const std::string& id, const std::string& op) {
        TOrdemCompraAnimais dm;
        return dm.MontaDocumento(id, op);
    }
};

TEST_F(Documento, ApprovedOrderWithPaymentsItemsAndMonitoringMatchesTheGolden) {
    EXPECT_EQ(Monta("2001", "I").dump(2), Golden("ordem-2001-insert.json"));
}

TEST_F(Documento, UndoSendsTheSameDocumentAsDelete) {
    net::Json insere = Monta("2001", "I");
    net::Json exclui = Monta("2001", "D");
    EXPECT_EQ(exclui["operacao"], "delete");
    EXPECT_EQ(exclui["dados"], insere["dados"]);
    EXPECT_EQ(Monta("2001", "U")["operacao"], "update");
}

TEST_F(Documento, OrderWithoutPaymentsOrMonitoringSendsEmptyArraysAndEmptyId) {
    // order 1002 without its payment term
    Sql("DELETE FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 1002");
    const net::Json d = Monta("1002", "I");
    EXPECT_TRUE(d["dados"]["forma_pagamento"].is_array());
    EXPECT_TRUE(d["dados"]["forma_pagamento"].empty());
    EXPECT_EQ(d["dados"]["id_monitoramento"], "");
    Sql("DELETE FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1002");
    const net::Json semItens = Monta("1002", "I");
    EXPECT_TRUE(semItens["dados"]["itens"].is_array());
    EXPECT_TRUE(semItens["dados"]["itens"].empty());
}

TEST_F(Documento, SeveralMonitoringRowsSendTheNewestOfTheOrdersOwnFarm) {
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_MONITORAMENTO) VALUES (9001, 2001, 2204, 'MON-NOVO')");
    Sql("INSERT INTO ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_ORDEM_COMPRA_GADO, "
        "ID_PROPRIEDADE_RURAL, ID_MONITORAMENTO) VALUES (9002, 2001, 2202, 'MON-RECEBIMENTO')");
    EXPECT_EQ(Monta("2001", "I")["dados"]["id_monitoramento"], "MON-NOVO");
}

TEST_F(Documento, UnknownOrderIsRefused) {
    for (const char* id : {"999999", "abc"}) {
        try {
            Monta(id, "I");
            FAIL() << id;
        } catch (const core::Exception& e) {
            EXPECT_STREQ(e.what(), "Ordem de Compra Animais não foi encontrada, Verifique.");
        }
    }
}

TEST(OperacaoWebhook, WordOfTheFirstLetter) {
    EXPECT_EQ(RetornaOperacaoWebhook("D"), "delete");
    EXPECT_EQ(RetornaOperacaoWebhook("Delete"), "delete");
    EXPECT_EQ(RetornaOperacaoWebhook("I"), "insert");
    EXPECT_EQ(RetornaOperacaoWebhook("U"), "update");
    EXPECT_EQ(RetornaOperacaoWebhook(""), "update");
    EXPECT_EQ(RetornaOperacaoWebhook("d"), "update");
}

}  // namespace
