// The acceptance scripts of the order windows, run in the test process: the same files
// orvex-host run --script reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "fakes/MonitoramentoFake.h"
#include "framework/Modulo.h"
#include "purchase/orders/tests/AmbienteOrdens.h"
#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include "platform/ui/Script.h"
#include "platform/ui/testing/ScriptFile.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "purchase/orders/FaturamentoOrdem.h"
#include "purchase/orders/LoginOrdemCompra.h"
#include "purchase/orders/OrdemCompra.h"

namespace {

namespace fs = std::filesystem;

class ScriptsOrdens : public AmbienteOrdens {
protected:
    // Runs the script on the window shown modally; returns what it printed, or its failure.
    std::string Roda(const std::string& arquivo, ui::Form& janela) {
        return ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo,
                                          [&](ui::ScriptInteraction&) { janela.ShowModal(); });
    }
    // Runs the script on the detail window the list of the company opens on the order.
    std::string RodaNoDetalhe(double empresa, double ordem, const std::string& arquivo) {
        F_OrdemCompra = ui::Create<TF_OrdemCompra>(&ModuleApplication());
        F_OrdemCompra->AbreSemMostrar("", empresa);
        std::string saida = "order not in the list";
        if (F_OrdemCompra->MainTable->Locate("Número Ordem Compra", core::Variant(ordem)))
            saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, arquivo,
                                               [](ui::ScriptInteraction&) { F_OrdemCompra->B_Altera->Click(); });
        F_OrdemCompra->Free();
        F_OrdemCompra = nullptr;
        return saida;
    }
};

TEST_F(ScriptsOrdens, SupervisorLoginAfterAWrongPassword) {
    auto login = std::make_unique<TF_LoginOrdemCompra>(&ModuleApplication());
    EXPECT_EQ(Roda("LoginSupervisor.script", *login),
              "message: Error: Senha e usuário não combinam ! -> Ok\n");
    EXPECT_TRUE(login->conectou);
    EXPECT_EQ(login->current_user, "FATURISTA");
    EXPECT_FALSE(login->Visible());
}

TEST_F(ScriptsOrdens, Order2003IsClosedWithItsAttachmentAndApproved) {
    const std::string saida = RodaNoDetalhe(2, 2003, "FechaAprovaOrdem2003.script");
    EXPECT_NE(saida.find("Deseja fechar a ordem selecionada? -> Yes"), std::string::npos) << saida;
    EXPECT_NE(saida.find("Deseja aprovar a ordem selecionada? -> Yes"), std::string::npos) << saida;
    EXPECT_EQ(Valor("SELECT SITUACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 2003").AsString(), "AP");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = '2003'")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.HISTORICO_APROVACAO_COMPRA WHERE ID_ORDEM_COMPRA_GADO = 2003 "
                    "AND TIPO = 'AP'")
                  .AsInteger(),
              1);
}

TEST_F(ScriptsOrdens, Order1001sFarmIsMonitoredAndTheAnswerBecomesItsTacNumber) {
    fakes::MonitoramentoFake servico{"compras@frigorifico.demo", "Smgeo-Demo-1", "frigorifico-demo", "tok-demo-77"};
    servico.Start();
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + servico.BaseUrl() + "' WHERE ID_INTEGRACAO_API = 2210");
    Sql("UPDATE ORVEX_MAT.INTEGRACAO_API SET URL = '" + servico.BaseUrl() + "/c' WHERE ID_INTEGRACAO_API = 2211");
    Sql("UPDATE ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_INTEGRACAO_NICEPLANET = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("COMMIT");
    // The service has answered by the time the buyer consults.
    fakes::ScriptedReply estado, monitoramentos;
    estado.body = R"([{"status":"Concluída","status_solicitacao":"2","data_conclusao":"2026-12-16 14:05:09"}])";
    monitoramentos.body = R"([{"situacao":"1","id":"MON-88120","biomas":"Cerrado"}])";
    servico.QueueReply("/solicitacao_consulta", estado);
    servico.QueueReply("/monitoramento", monitoramentos);
    const std::string saida = RodaNoDetalhe(1, 1001, "MonitoraOrdem1001.script");
    EXPECT_EQ(Valor("SELECT NUMERO_MONITORAMENTO_TAC FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                  .AsString(),
              "MON-88120")
        << saida;
    EXPECT_EQ(Valor("SELECT PRIORIDADE_SOLICITACAO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT SITUACAO_SOLICITACAO || '/' || ID_MONITORAMENTO FROM ORVEX_PEC.ORDEM_COMPRA_MONITORAMENTO "
                    "WHERE ID_ORDEM_COMPRA_GADO = 1001 AND ID_PROPRIEDADE_RURAL = 2201")
                  .AsString(),
              "2/MON-88120");
}

TEST_F(ScriptsOrdens, Order1003IsReleasedForBillingFromItsLotTab) {
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "LiberaLote1003.script",
                                                         [](ui::ScriptInteraction&) { AbreOrdemFaturamento(1003, true); });
    EXPECT_NE(saida.find("Deseja liberar a ordem de compra para o faturamento? -> Yes"), std::string::npos) << saida;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 1003 "
                    "AND DATA_LIBERACAO_FAT IS NOT NULL")
                  .AsInteger(),
              1);
}

TEST_F(ScriptsOrdens, Order1003sStatementIsPreviewedAndSentToTheSeller) {
    const fs::path pasta = fs::temp_directory_path() / ("orvex_acerto_script_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    const fs::path anterior = fs::current_path();
    fs::current_path(pasta);
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "AcertoLote1003.script",
                                                         [](ui::ScriptInteraction&) { AbreOrdemFaturamento(1003, true); });
    fs::current_path(anterior);
    fs::remove_all(pasta);
    EXPECT_NE(saida.find("Deseja enviar o acerto para o email do Pecuarista? -> Yes"), std::string::npos) << saida;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX.NOTIFICACAO WHERE TABELA = 'ORVEX_PEC.LOTE_ABATE' "
                    "AND DESTINATARIO = 'joao.ferreira@fazendasantaluzia.com.br;joaobatista.ferreira@gmail.com'")
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor("SELECT A.NOME_ARQUIVO FROM ORVEX.NOTIFICACAO_ANEXO A, ORVEX.NOTIFICACAO N "
                    "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.TABELA = 'ORVEX_PEC.LOTE_ABATE'")
                  .AsString(),
              "ACERTO_OC1003.PDF");
}

TEST_F(ScriptsOrdens, Order1003sWeighingsAreConfirmedInTheClassesOfTheirWeights) {
    ASSERT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201 AND MODIFICADO = 1")
                  .AsInteger(),
              0);
    const std::string saida = ui::testing::RunScriptFile(ORVEX_SCRIPTS_DIR, "ReclassificaLote1003.script",
                                                         [](ui::ScriptInteraction&) { AbreOrdemFaturamento(1003, true); });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201 AND MODIFICADO = 1 "
                    "AND ID_CLASSIFICACAO_PESAGEM = 2201")
                  .AsInteger(),
              18)
        << saida;
    EXPECT_EQ(Valor("SELECT ID_QUALIDADE_CARCACA FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_CARCACA_PESAGEM = 2204")
                  .AsInteger(),
              2)
        << "the quality picked by its name";
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.CARCACA_PESAGEM WHERE ID_LOTE_ABATE = 2201 "
                    "AND ID_QUALIDADE_CARCACA = 1")
                  .AsInteger(),
              17);
}

TEST_F(ScriptsOrdens, Order1001TakesTheReceivingsOfTheReceivingOrderItIsLinkedTo) {
    Sql("UPDATE ORVEX.CONFIG_ORVEX SET UTILIZA_ORDEM_RECEBIMENTO = 1");
    Sql("COMMIT");
    const std::string saida = RodaNoDetalhe(1, 1001, "VinculaRecebimento1001.script");
    EXPECT_EQ(Valor("SELECT ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = 2210")
                  .AsInteger(),
              1001)
        << saida;
    EXPECT_EQ(Valor("SELECT ID_ORDEM_RECEBIMENTO FROM ORVEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1001")
                  .AsInteger(),
              2210);
}

TEST_F(ScriptsOrdens, Order2250GetsAnAdvanceLinkedToItsNewPayableTitle) {
    const std::string saida = RodaNoDetalhe(1, 2250, "Adiantamento2250.script");
    EXPECT_EQ(Valor("SELECT T.ORIGEM || '/' || T.VALOR || '/' || T.NUMERO_TITULO FROM ORVEX_PEC.ADIANTAMENTO_COMPRA_GADO A, "
                    "ORVEX_FIN.TITULO_PAGAR T WHERE A.ID_ORDEM_COMPRA_GADO = 2250 AND A.TIPO = 'GTA' "
                    "AND T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR")
                  .AsString(),
              "A/350/2250")
        << saida;
}

TEST_F(ScriptsOrdens, TheScheduleOfOrder2260KeepsItsPennedLotAndDropsTheOtherAfterMovingIt) {
    // the order's day brought into the beef line's list
    Sql("UPDATE ORVEX_PEC.ORDEM_COMPRA_GADO SET ID_LINHA_PRODUCAO = 1, DATA_ABATE = TRUNC(SYSDATE) + 2 "
        "WHERE ID_ORDEM_COMPRA_GADO = 2260");
    Sql("UPDATE ORVEX_PEC.LOTE_ABATE SET DATA = TRUNC(SYSDATE) + 2 WHERE ID_ORDEM_COMPRA_GADO = 2260");
    Sql("COMMIT");
    const std::string saida = RodaNoDetalhe(1, 2260, "EscalaAbate2260.script");
    EXPECT_NE(saida.find("O Lote não pode ser excluído."), std::string::npos) << saida;
    // the moved lot went; the penned one kept the place it was moved to
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 2260").AsInteger(), 1) << saida;
    EXPECT_EQ(Valor("SELECT SEQUENCIA FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 2260").AsInteger(), 2);
}

}  // namespace
