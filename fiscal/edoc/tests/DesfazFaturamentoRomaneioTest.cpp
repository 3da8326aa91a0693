// "Desfazer Faturamento" on loading list 7001: which selections may be undone, the two
// questions, the ICMS-ST rows given back, one transaction per note.
#include <gtest/gtest.h>

#include <string>

#include "fakes/WebhookFake.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "framework/DataModuleLibrary.h"
#include "framework/Erro.h"
#include "framework/Instalacao.h"
#include "platform/core/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/GridView.h"

namespace desfaz_faturamento_romaneio_test {

class DesfazFaturamento : public AmbienteEnvio {
protected:
    // Ticks exactly the notes given (by id) on the romaneio tab.
    static void Marca(TF_eDoc& j, std::initializer_list<int> notas) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        ui::cxGridDBTableView& v = *j.DBTVRomaneio;
        ui::cxGridDBColumn& sel = *v.GetColumnByFieldName("SEL");
        ui::cxGridDBColumn& id = *v.GetColumnByFieldName("ID_NOTA_FISCAL");
        for (int linha = 1; linha <= v.DataSet()->RecordCount(); ++linha)
            for (int n : notas)
                if (v.Value(linha, id).AsInteger() == n) v.ToggleCheck(linha, sel);
    }
    static bool Listada(TF_eDoc& j, int nota) { return j.Q_Romaneio->Locate("ID_NOTA_FISCAL", core::Variant(nota * 1.0)); }
    int Conta(const std::string& sql) { return Valor("SELECT COUNT(*) FROM " + sql).AsInteger(); }
    bool Faturada(int nota) {
        return Conta("ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota)) == 1;
    }
};

TEST_F(DesfazFaturamento, SelectionsThatMayNotBeUndoneAreRefusedWithTheTabsWarning) {
    struct Caso {
        const char* nome;
        const char* preparo;
        std::initializer_list<int> notas;
        const char* aviso;  // nullptr: passes to the question
    };
    const Caso casos[] = {
        {"nothing ticked", nullptr, {}, "Selecione uma nota para prosseguir!"},
        {"an authorised note", "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7102", {7101, 7102},
         "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"},
        {"an authorised note of an order billed by itself",
         "UPDATE ORVEX_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = 7102 WHERE SEQUENCIAL_NOTA_SAIDA = 7102", {7102},
         nullptr},
        {"an authorised re-delivery", "UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 7103", {7103},
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) Sql(c.preparo);
        AbreRomaneio([&](TF_eDoc& j) {
            Marca(j, c.notas);
            if (c.aviso)
                pessoa.ExpectMessage(c.aviso);
            else
                pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrNo);
            ui::Dispatch::Click(*j.btnDesfazer);
            EXPECT_TRUE(j.btnEnvia->Enabled()) << "a refusal leaves the buttons as they were";
        });
        for (int n : {7101, 7102, 7103}) EXPECT_TRUE(Faturada(n)) << n;
        delete janela;
        janela = nullptr;
    }
}

TEST_F(DesfazFaturamento, AnUnselectedReDeliveryIsAskedAboutAndNoChangesNothing) {
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7101});
        pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrYes);
        pessoa.ExpectMessage(
            "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?", ui::mrNo);
        ui::Dispatch::Click(*j.btnDesfazer);
    });
    EXPECT_TRUE(Faturada(7101));
    EXPECT_EQ(Conta("ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7101"), 1);
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101"), 1);
}

TEST_F(DesfazFaturamento, TheTypedNoteGoesAndItsRetainedUnitsReturnToTheOtherNote) {
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7101, 7103});
        pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrYes);
        pessoa.ExpectMessage("Processamento Concluído!");
        ui::Dispatch::Click(*j.btnDesfazer);
        EXPECT_FALSE(Listada(j, 7101) || Listada(j, 7103)) << "the list shows what is left of it";
        EXPECT_TRUE(Listada(j, 7102));
        EXPECT_TRUE(j.btnEnvia->Enabled());
    });
    EXPECT_FALSE(Faturada(7101));
    EXPECT_FALSE(Faturada(7103));
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (7101, 7103)"), 0);
    EXPECT_EQ(Conta("ORVEX_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 7101"), 0);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7101").AsString(), "A");
    EXPECT_EQ(Conta("ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7101"), 0);
    EXPECT_EQ(Valor("SELECT UNIDADES_DISPONIVEIS FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7102")
                  .AsFloat(),
              75);
}

TEST_F(DesfazFaturamento, ARedeliveryKeepsItsRetainedUnitsControlled) {
    Sql("UPDATE ORVEX_VEN.CONTROLE_ICMSST_RETIDO SET SEQUENCIAL_NOTA_SAIDA = 7103 WHERE SEQUENCIAL_NOTA_SAIDA = 7101");
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7103});
        pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrYes);
        pessoa.ExpectMessage("Processamento Concluído!");
        ui::Dispatch::Click(*j.btnDesfazer);
    });
    EXPECT_FALSE(Faturada(7103));
    EXPECT_EQ(Conta("ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7103"), 1);
}

TEST_F(DesfazFaturamento, AFailureOnTheThirdNoteKeepsTheFirstTwoUndone) {
    // the third order also has a printed invoice on the list: the database side refuses it
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)"
        " VALUES (9103, 1, 'I', 7001, 7103)");
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, {7101, 7102, 7103});
        pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrYes);
        std::string erro;
        pessoa.OnModal("F_Erro", [&erro](ui::Form& f) {
            erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
            f.Close();
        });
        ui::Dispatch::Click(*j.btnDesfazer);
        EXPECT_NE(erro.find("O pedido 7103 possui nota impressa no romaneio 7001."), std::string::npos) << erro;
        EXPECT_TRUE(j.btnEnvia->Enabled()) << "the buttons come back after the failure";
        EXPECT_FALSE(Listada(j, 7101) || Listada(j, 7102));
        EXPECT_TRUE(Listada(j, 7103));
    });
    EXPECT_FALSE(Faturada(7101));
    EXPECT_FALSE(Faturada(7102));
    EXPECT_TRUE(Faturada(7103));
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7103"), 1);
}

// Order 7101 ships a batch booked as a finished product of the fiscal books, so the undo tells
// the reclassification webhook, once the database side is done, before the commit.
class DesfazFaturamentoWebhook : public DesfazFaturamento {
protected:
    void SetUp() override {
        DesfazFaturamento::SetUp();
        // the webhook client opens a session of its own, as the host's login allows
        original_ = Instalacao();
        ConfiguracaoInstalacao c = original_;
        c.senhaPapel = host.settings.rolePassword;
        DefineInstalacao(c);
        db::RegisterDriver([this](const core::StringList& p) -> std::unique_ptr<db::Connection> {
            return host.server->Connect(p.Values("USER NAME"), p.Values("PASSWORD"));
        });
        DataModule_Library->Database1.Params().Add("USER NAME=FATURISTA");
        DataModule_Library->Database1.Params().Add("PASSWORD=fatura");
        webhook.Start();
        Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + webhook.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2101");
        Sql("INSERT INTO ORVEX_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (9501, '04', 'Produto Acabado')");
        Sql("INSERT INTO ORVEX_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES (9501, 'CHARQUE BOVINO', 9501)");
        Sql("INSERT INTO ORVEX_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL)"
            " VALUES (9501, '2040', 'Charque bovino 5kg', 9501)");
        Sql("INSERT INTO ORVEX_VEN.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO)"
            " VALUES (9501, 9501, 1)");
        // the batch left stock as charque 2041 and is billed as 2040: a reclassification
        Sql("INSERT INTO ORVEX_MAT.CONTA_ESTOQUE (ID_CONTA_ESTOQUE, CODIGO_PRODUTO) VALUES (9501, 2040)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE,"
            " ID_CONTA_ESTOQUE) VALUES (9501, 7101, 2040, 'Charque bovino 5kg', 40, 9501)");
        Sql("INSERT INTO ORVEX_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_PRODUTO,"
            " CODIGO_ALMOXARIFADO, PESO, ID_CONTA_CORRENTE_PRODUTO_ENT) VALUES (9501, 9501, 2041, 1, 200, 9501)");
    }
    // Undoes 7101 alone, going on past the unselected re-delivery; the error window's text when
    // it is to fail.
    std::string Desfaz7101(bool falha = true) {
        std::string erro;
        AbreRomaneio([&](TF_eDoc& j) {
            Marca(j, {7101});
            pessoa.ExpectMessage("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", ui::mrYes);
            pessoa.ExpectMessage(
                "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?", ui::mrYes);
            if (falha)
                pessoa.OnModal("F_Erro", [&erro](ui::Form& f) {
                    erro = dynamic_cast<TF_Erro&>(f).Memo1->Text();
                    f.Close();
                });
            else
                pessoa.ExpectMessage("Processamento Concluído!");
            ui::Dispatch::Click(*j.btnDesfazer);
        });
        return erro;
    }
    void TearDown() override {
        db::RegisterDriver(nullptr);
        DefineInstalacao(original_);
        DesfazFaturamento::TearDown();
    }
    size_t Avisos() { return webhook.Documents().size(); }
    ConfiguracaoInstalacao original_;
    fakes::WebhookFake webhook{"erp.webhooks", "Wh00k-Demo"};
};

TEST_F(DesfazFaturamentoWebhook, AWebhookFailureRollsTheNoteBackWithItsRetainedUnits) {
    fakes::ScriptedReply r;
    r.body = R"({"status":"Erro","mensagem":"Produto 2040 inativo"})";
    webhook.QueueReply(r);
    const std::string erro = Desfaz7101();
    EXPECT_NE(erro.find("Erro ao comunicar com o WebHooks"), std::string::npos) << erro;
    EXPECT_EQ(Avisos(), 1u);
    EXPECT_TRUE(Faturada(7101));
    EXPECT_EQ(Conta("ORVEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 7101"), 1);
    EXPECT_EQ(Conta("ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7101"), 1);
    EXPECT_EQ(Valor("SELECT UNIDADES_DISPONIVEIS FROM ORVEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = 7102")
                  .AsFloat(),
              35)
        << "the units given back go with the rollback";
}

TEST_F(DesfazFaturamentoWebhook, TheWebhookIsToldOnlyOnceTheDatabaseSideHasUndoneTheNote) {
    Sql("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)"
        " VALUES (9101, 1, 'I', 7001, 7101)");
    const std::string erro = Desfaz7101();
    EXPECT_NE(erro.find("O pedido 7101 possui nota impressa no romaneio 7001."), std::string::npos) << erro;
    EXPECT_EQ(Avisos(), 0u) << "a refused undo tells the webhook nothing";
    Sql("DELETE FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9101");
    delete janela;
    janela = nullptr;
    Desfaz7101(false);
    EXPECT_EQ(Avisos(), 1u);
    EXPECT_FALSE(Faturada(7101));
}

}  // namespace desfaz_faturamento_romaneio_test
