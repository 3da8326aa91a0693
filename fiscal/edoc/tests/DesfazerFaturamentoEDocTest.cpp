// What the undo of a billing, the CT-e cancellation and the NFC-e resend ask of the manager: the
// reclassification webhook of a romaneio that ships booked batches, whether a CT-e was issued
// outside, a coupon set back to not transmitted.
#include <gtest/gtest.h>

#include <string>

#include "fakes/WebhookFake.h"
#include "fiscal/edoc/eDoc.h"
#include "integrations/tests/AmbienteIntegracao.h"
#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

namespace desfazer_faturamento_edoc_test {

class ManagerSemTela : public AmbienteIntegracao {
protected:
    void SetUp() override {
        AmbienteIntegracao::SetUp();
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
    }
    void TearDown() override {
        delete janela;
        janela = nullptr;
        AmbienteIntegracao::TearDown();
    }
    TF_eDoc* janela = nullptr;
};

class ReclassificacaoEDoc : public ManagerSemTela {
protected:
    void SetUp() override {
        ManagerSemTela::SetUp();
        fake.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + fake.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
        // One batch of romaneio 2101 entered stock as a finished product of the fiscal books.
        Sql("INSERT INTO ORVEX_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (9401, '04', 'Produto Acabado')");
        Sql("INSERT INTO ORVEX_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES (9401, 'COSTELA BOVINA', 9401)");
        Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL)"
            " VALUES (9401, '9401', 'Costela bovina', 9401)");
        Sql("INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO)"
            " VALUES (9401, 9401, 1)");
        Sql("UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET ID_CONTA_CORRENTE_PRODUTO_ENT = 9401 WHERE ID_ITEM_PEDIDO_LOTE = 2103");
    }
    fakes::WebhookFake fake{"erp.webhooks", "Wh00k-Demo"};
};

TEST_F(ReclassificacaoEDoc, PostedOnlyForBookedBatchesWithTheResourceOn) {
    struct Caso {
        const char* nome;
        const char* preparo;  // nullptr: as set up
        double romaneio;
        size_t documentos;
    };
    const Caso casos[] = {
        {"booked batch, resource on", nullptr, 2101, 1},
        {"another romaneio", nullptr, 7001, 0},
        {"material outside the books", "UPDATE ORVEX_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = NULL WHERE CODIGO_MATERIAL = 9401", 2101, 0},
        {"batch without an entry account", "UPDATE ORVEX_VEN.ITEM_PEDIDO_LOTE SET ID_CONTA_CORRENTE_PRODUTO_ENT = NULL", 2101, 0},
        {"resource without a URL", "UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2101", 2101, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) Sql(c.preparo);
        const size_t antes = fake.Documents().size();
        EXPECT_NO_THROW(janela->enviarReclassificacaoWebhook(c.romaneio, "D"));
        const auto docs = fake.Documents();
        ASSERT_EQ(docs.size() - antes, c.documentos);
        if (c.documentos) {
            EXPECT_EQ(docs.back().path, "/webhooks/reclassificacao");
            EXPECT_NE(docs.back().body.find("2101"), std::string::npos) << docs.back().body;
        }
    }
}

TEST_F(ReclassificacaoEDoc, AnAnswerOtherThanOkIsRaisedAsAWebhookFailure) {
    fakes::ScriptedReply r;
    r.body = R"({"status":"Erro","mensagem":"Produto 2107 inativo"})";
    fake.QueueReply(r);
    try {
        janela->enviarReclassificacaoWebhook(2101, "D");
        ADD_FAILURE() << "no failure raised";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao comunicar com o WebHooks \rProduto 2107 inativo");
    }
}

class CategoriaCTe : public ManagerSemTela {};

TEST_F(CategoriaCTe, IssuedOutsideTheSystemReadsItsCategoryNullAsZero) {
    Sql("INSERT INTO ORVEX_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA) VALUES (9401, 'Emitido pelo transportador', 1)");
    Sql("INSERT INTO ORVEX_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_EMITIDO_FORA_SISTEMA) VALUES (9402, 'Frete próprio', 0)");
    Sql("INSERT INTO ORVEX_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO) VALUES (9403, 'Sem indicação')");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, ID_CATEGORIA_CTE) VALUES (9411, 9401)");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, ID_CATEGORIA_CTE) VALUES (9412, 9402)");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE, ID_CATEGORIA_CTE) VALUES (9413, 9403)");
    Sql("INSERT INTO ORVEX_FIS.CTE (ID_CTE) VALUES (9414)");
    struct Caso {
        double cte;
        int esperado;
    };
    for (const Caso& c : {Caso{9411, 1}, Caso{9412, 0}, Caso{9413, 0}, Caso{9414, 0}, Caso{9499, 0}}) {
        SCOPED_TRACE(c.cte);
        EXPECT_EQ(janela->documentoEmitidoForaSistema(c.cte), c.esperado);
    }
}

// A coupon to send again is set back over the point-of-sale session and committed there.
class CupomNaoTransmitido : public ManagerSemTela {};

TEST_F(CupomNaoTransmitido, TheCouponIsMarkedAndCommittedAlone) {
    Sql("INSERT INTO ORVEX_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA) VALUES (9401, 1)");
    for (const char* id : {"9401", "9402"})
        Sql(std::string("INSERT INTO ORVEX_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SEQUENCIAL_PDV, SITUACAO) VALUES (") + id +
            ", 1, 9401, 'R')");
    janela->marcarNFCeNaoTransmitida(9401);
    EXPECT_FALSE(janela->ConexaoPDV().InTransaction());
    EXPECT_EQ(Outra("SELECT SITUACAO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = 9401").rows.at(0)[0].AsString(), "B");
    EXPECT_EQ(Outra("SELECT SITUACAO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = 9402").rows.at(0)[0].AsString(), "R");
}

TEST_F(CupomNaoTransmitido, AConnectionThatCannotOpenIsRaisedWithItsReason) {
    db::RegisterDriver([](const core::StringList&) -> std::unique_ptr<db::Connection> {
        throw core::Exception("servidor do PDV fora do ar");
    });
    try {
        janela->marcarNFCeNaoTransmitida(9401);
        ADD_FAILURE() << "no failure raised";
    } catch (const core::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Problemas ao setar a situação da NFCe para Não Transmitido\r", 0), 0u)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("servidor do PDV fora do ar"), std::string::npos) << e.what();
    }
}

}  // namespace desfazer_faturamento_edoc_test
