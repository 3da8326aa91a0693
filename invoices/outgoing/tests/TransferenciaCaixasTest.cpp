// The move of expedited boxes between orders, here and in the central database (link MASTER),
// over the demo orders 57650 (boxes 976501-976505), 57651 and the central-only 57652.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ORVEX.h"
#include "invoices/outgoing/DevolucaoExportacaoManual.h"
#include "invoices/outgoing/ExportacaoProdutosExpedidos.h"
#include "invoices/outgoing/TransferenciaCaixas.h"
#include "invoices/outgoing/TransferenciaExpedicao.h"
#include "fiscal/edoc/DocumentosTransporte.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutLint.h"
#include "invoices/outgoing/tests/AmbienteJanelasNotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "server/testing/FreshServer.h"

namespace transferencia_caixas_test {

using notas_saida::BaseCaixas;
using notas_saida::CaixaTransferida;
using notas_saida::LadoTransferencia;
using notas_saida::TransfereCaixasEntrePedidos;

const char* const kFaltantes =
    "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r";

class TransferenciaCaixas : public AmbienteJanelasNotaAvulsa {
public:
    TransferenciaCaixas() : AmbienteJanelasNotaAvulsa(server::testing::FreshServerWithCentral()) {
        // the replication switch of the database a call runs at, for the checks
        db::engine::Routine modo;
        modo.name = "ORVEX.TESTE_CAIXAS.MODO";
        modo.isFunction = false;
        db::engine::RoutineParam saida;
        saida.name = "P_MODO";
        saida.out = true;
        modo.params = {saida};
        modo.body = [](db::engine::CallContext& c) {
            auto it = c.state.variables.find("ORVEX.PKG_RPL.REPLICATION_MODE");
            c.args[0] = it == c.state.variables.end() ? core::Variant(0) : it->second;
            return core::Variant();
        };
        host.server->GetCatalog().Register(modo);
    }
    // The boxes of an order's items as the source list reads them, by label.
    std::vector<CaixaTransferida> Caixas(double pedido, std::vector<double> rotulos, const std::string& em = "") {
        std::vector<CaixaTransferida> caixas;
        for (double rotulo : rotulos) {
            auto rs = Sql("SELECT L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.SEQUENCIAL_PRODUTO,"
                          " LPAD(P.CODIGO_PRODUTO, 8, '0') || ' - ' || P.DESCRICAO"
                          "  FROM ORVEX_VEN.ITEM_PEDIDO_LOTE" + em + " L, ORVEX_VEN.ITEM_PEDIDO" + em +
                          " I, ORVEX_VEN.PRODUTO P"
                          " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = " +
                          std::to_string(static_cast<int>(pedido)) + " AND L.NUMERO_CAIXA = " +
                          std::to_string(static_cast<int>(rotulo)) + " AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO");
            EXPECT_EQ(rs.rows.size(), 1u) << rotulo;
            if (rs.rows.empty()) continue;
            caixas.push_back(CaixaTransferida{rs.rows[0][0].AsFloat(), rs.rows[0][1].AsFloat(), rotulo,
                                              rs.rows[0][2].AsFloat(), rs.rows[0][3].AsString()});
        }
        return caixas;
    }
    // Where a label is: "pedido" per database, "" when absent.
    std::string Onde(double rotulo, const std::string& em = "") {
        return Valor("SELECT MIN(I.SEQUENCIAL_PEDIDO) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE" + em + " L, ORVEX_VEN.ITEM_PEDIDO" + em +
                     " I WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND L.NUMERO_CAIXA = " +
                     std::to_string(static_cast<int>(rotulo)))
            .AsString();
    }
    int Registros(const std::string& onde = "1 = 1") {
        return static_cast<int>(Valor("SELECT COUNT(*) FROM ORVEX_VEN.CONTROLE_ETIQUETA WHERE " + onde).AsInteger());
    }
    int Modo(const std::string& em) {
        db::BindList b{{"M", core::Variant(), db::FieldType::Unknown, db::ParamDirection::Output}};
        host.session->Execute("BEGIN ORVEX.TESTE_CAIXAS.MODO" + em + "(:M); END;", b);
        return static_cast<int>(b[0].value.AsInteger());
    }
};

LadoTransferencia Lado(double pedido, BaseCaixas base = BaseCaixas::Local, double item = 0) {
    return LadoTransferencia{pedido, base, item};
}

TEST(TransferenciaCaixasServidor, AMissingProductIsNamedAndTheOtherBoxesAreMovedAndRecorded) {
    TransferenciaCaixas t;
    // only the picanha item of order 57651 is chosen: the contrafilé boxes have nowhere to go
    auto r = TransfereCaixasEntrePedidos(t.Caixas(7650, {976501, 976504, 976505}), Lado(7650), Lado(7651, BaseCaixas::Local, 7652),
                                         true);
    EXPECT_EQ(r.faltantes, std::string(kFaltantes) + "00007651 - CONTRAFILE BOVINO CX");
    EXPECT_EQ(r.movidas, (std::vector<double>{976501}));
    EXPECT_EQ(t.Onde(976501), "7651");
    EXPECT_EQ(t.Onde(976504), "7650");
    EXPECT_EQ(t.Registros("NUMERO_CAIXA = 976501 AND SEQUENCIAL_PEDIDO_ORIGEM = 7650 AND SEQUENCIAL_PEDIDO_DESTINO = 7651"
                          " AND USUARIO_TRANSFERENCIA = 'FATURISTA'"),
              1);
    EXPECT_EQ(t.Registros(), 1);
    // the moved box's consistency row on the source goes (its category keeps them); the other stays
    EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE SEQUENCIAL_PEDIDO = 7650").AsInteger(), 1);
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_EXPEDIDO || '/' || EXPEDIDO FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7652")
                  .AsString(),
              "1/1");
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7650")
                  .AsString(),
              "2/37,8");
}

TEST(TransferenciaCaixasEntrePedidos, MovingABoxBackDropsItsRecordAndAThirdOrderGetsANewOne) {
    TransferenciaCaixas t;
    TransfereCaixasEntrePedidos(t.Caixas(7650, {976502}), Lado(7650), Lado(7651), false);
    EXPECT_EQ(t.Registros("NUMERO_CAIXA = 976502"), 1);
    TransfereCaixasEntrePedidos(t.Caixas(7651, {976502}), Lado(7651), Lado(7650), false);
    EXPECT_EQ(t.Onde(976502), "7650");
    EXPECT_EQ(t.Registros("NUMERO_CAIXA = 976502"), 0);
    TransfereCaixasEntrePedidos(t.Caixas(7650, {976502}), Lado(7650), Lado(7652, BaseCaixas::Remota), false);
    EXPECT_EQ(t.Registros("NUMERO_CAIXA = 976502 AND SEQUENCIAL_PEDIDO_DESTINO = 7652"), 1);
}

TEST(TransferenciaCaixasEntrePedidos, AcrossTheLinkTheBoxesAreCopiedThereAndLeaveHere) {
    TransferenciaCaixas t;
    auto r = TransfereCaixasEntrePedidos(t.Caixas(7650, {976501, 976503}), Lado(7650), Lado(7652, BaseCaixas::Remota), true);
    EXPECT_TRUE(r.faltantes.empty());
    EXPECT_EQ(t.Onde(976501), "");
    EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE SEQUENCIAL_ITEM_PEDIDO = 7654"
                      " AND NUMERO_CAIXA IN (976501, 976503) AND ID_ITEM_PEDIDO_LOTE > 100000 AND LIBERADO = 1"
                      " AND USUARIO_CRIACAO = 'FATURISTA' AND PESO IN (18.4, 18.7)")
                  .AsInteger(),
              2);
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_EXPEDIDO FROM ORVEX_VEN.ITEM_PEDIDO@MASTER WHERE SEQUENCIAL_ITEM_PEDIDO = 7654").AsInteger(), 5);
    EXPECT_EQ(t.Registros("SEQUENCIAL_PEDIDO_DESTINO = 7652"), 2);
    EXPECT_EQ(t.Modo(""), 0);
    EXPECT_EQ(t.Modo("@MASTER"), 0);
    // and back from the central database: the records of both boxes go
    TransfereCaixasEntrePedidos(t.Caixas(7652, {976501, 976503}, "@MASTER"), Lado(7652, BaseCaixas::Remota), Lado(7650), true);
    EXPECT_EQ(t.Onde(976501), "7650");
    EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE SEQUENCIAL_ITEM_PEDIDO = 7654").AsInteger(), 3);
    EXPECT_EQ(t.Registros(), 0);
}

// The source step fails (its record table is gone here): the copies in the central database are
// taken back, so each box is once, on its source order, and the error says so.
TEST(TransferenciaCaixasEntrePedidos, AFailedSourceStepAcrossTheLinkLeavesEachBoxOnceAtTheSource) {
    TransferenciaCaixas t;
    auto caixas = t.Caixas(7650, {976501, 976502});
    t.host.server->OpenSession()->Execute("DROP TABLE ORVEX_VEN.CONTROLE_ETIQUETA");
    try {
        TransfereCaixasEntrePedidos(caixas, Lado(7650), Lado(7652, BaseCaixas::Remota), true);
        FAIL() << "the missing table should fail the source step";
    } catch (const core::DatabaseError& e) {
        EXPECT_NE(e.Message().find("ORA-00942"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("\rA transferência foi desfeita: as caixas 976501, 976502 continuam no pedido 7650."),
                  std::string::npos)
            << e.Message();
    }
    for (double rotulo : {976501.0, 976502.0}) {
        EXPECT_EQ(t.Onde(rotulo), "7650");
        EXPECT_EQ(t.Valor("SELECT COUNT(*) FROM ORVEX_VEN.ITEM_PEDIDO_LOTE@MASTER L, ORVEX_VEN.ITEM_PEDIDO@MASTER I"
                          " WHERE I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = 7652"
                          " AND L.NUMERO_CAIXA = " + std::to_string(static_cast<int>(rotulo)))
                      .AsInteger(),
                  0);
    }
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_EXPEDIDO FROM ORVEX_VEN.ITEM_PEDIDO@MASTER WHERE SEQUENCIAL_ITEM_PEDIDO = 7654").AsInteger(), 3);
    EXPECT_EQ(t.Modo(""), 0);
    EXPECT_EQ(t.Modo("@MASTER"), 0);
}

}  // namespace transferencia_caixas_test

namespace transferencia_expedicao_janela_test {

using transferencia_caixas_test::TransferenciaCaixas;

// Types a value into an edit and leaves it for the next one, as the clerk does.
void Digita(ui::WinControl& edit, const std::string& texto, ui::WinControl& proximo) {
    ASSERT_TRUE(ui::Dispatch::Focus(edit));
    ASSERT_TRUE(ui::Dispatch::Type(edit, texto));
    ASSERT_TRUE(ui::Dispatch::Focus(proximo));
}

// The invoice cancellation moves every box of a plain order without a question, locks the
// controls, and reports the origin empty; undoing moves them all back, without the window.
TEST(TransferenciaExpedicaoJanela, TheCancellationMovesEveryBoxWithoutAskingAndTheUndoTakesThemBack) {
    TransferenciaCaixas t;
    bool travada = false;
    t.pessoa.OnModal("TF_ExportacaoProdutosExpedidos", [&](ui::Form& f) {
        auto& j = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
        travada = !j.btnOrigemDestinoTodos->Enabled() && !j.nedtPedOrigem->Enabled() && !j.btnPsqPedOrigem->Enabled();
        ui::Dispatch::CloseWindow(f);
    });
    EXPECT_TRUE(notas_saida::TransferenciaExpedicaoDoModulo().SetarPedidoOrigemDestino(nullptr, 7650, 7651));
    t.pessoa.Verify();
    EXPECT_TRUE(t.pessoa.Messages().empty()) << ::testing::PrintToString(t.pessoa.Messages());
    EXPECT_TRUE(travada);
    for (double rotulo : {976501.0, 976502.0, 976503.0, 976504.0, 976505.0}) EXPECT_EQ(t.Onde(rotulo), "7651") << rotulo;
    EXPECT_EQ(t.Registros("SEQUENCIAL_PEDIDO_ORIGEM = 7650 AND SEQUENCIAL_PEDIDO_DESTINO = 7651"), 5);

    EXPECT_TRUE(notas_saida::TransferenciaExpedicaoDoModulo().DesfazerTransferenciaPedidoOrigemDestino(nullptr, 7650, 7651));
    t.pessoa.Verify();
    for (double rotulo : {976501.0, 976503.0, 976505.0}) EXPECT_EQ(t.Onde(rotulo), "7650") << rotulo;
    EXPECT_EQ(t.Registros(), 0);
}

// A full return moves every box of the returned order by itself: no window to work in, only the
// transfer's own question, and a billed origin is accepted.
TEST(TransferenciaExpedicaoJanela, AFullReturnMovesEveryBoxAfterTheQuestionAlone) {
    TransferenciaCaixas t;
    t.Sql("UPDATE ORVEX_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 7650");
    t.pessoa.ExpectMessage("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?",
                           ui::mrYes);
    notas_saida::TransferenciaDevolucao().TransfereTodasDevolucao(nullptr, 7650, 7651);
    t.pessoa.Verify();
    for (double rotulo : {976501.0, 976502.0, 976503.0, 976504.0, 976505.0}) EXPECT_EQ(t.Onde(rotulo), "7651") << rotulo;
    EXPECT_EQ(t.Registros("SEQUENCIAL_PEDIDO_ORIGEM = 7650 AND SEQUENCIAL_PEDIDO_DESTINO = 7651"), 5);
    EXPECT_EQ(F_ExportacaoProdutosExpedidos, nullptr);
}

TEST(TransferenciaExpedicaoJanela, TheClerkMovesTheSelectedBoxAfterTheQuestion) {
    TransferenciaCaixas t;
    auto* janela = ui::Create<TF_ExportacaoProdutosExpedidos>(&ModuleApplication());
    ui::Owned<TF_ExportacaoProdutosExpedidos> dono(janela);
    std::vector<std::string> faltas{"not shown"};
    t.pessoa.OnModal("TF_ExportacaoProdutosExpedidos", [&](ui::Form& f) {
        auto& j = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
        Digita(*j.nedtPedOrigem, "7650", *j.Edt_ItemOrigem);
        EXPECT_EQ(j.lblPedidoOrigem->Caption(), t.Valor("SELECT RAZAO_SOCIAL FROM ORVEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = 2901").AsString());
        Digita(*j.Edt_ItemOrigem, "0", *j.nedtPedDestino);
        EXPECT_EQ(j.lb_ItemOrigem->Caption(), "<Todos>");
        Digita(*j.nedtPedDestino, "7652", *j.Edt_ItemDestino);
        Digita(*j.Edt_ItemDestino, "0", *j.nedtPedOrigem);
        ASSERT_EQ(j.Q_Destino->FieldByName("TIPO").AsString(), "REMOTO");
        ASSERT_TRUE(j.btnOrigemDestino->Enabled());
        // the second row: box 976502
        ui::Dispatch::Act(*j.cxGridOrigem, [&] { j.cxGridOrigem->ClickCell(2, 0); });
        ASSERT_TRUE(ui::Dispatch::Click(*j.btnOrigemDestino));
        ui::LayOut(j);
        faltas = ui::LintLayout(j);
        ui::Dispatch::CloseWindow(f);
    });
    t.pessoa.ExpectMessage(
        "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?",
        ui::mrYes);
    janela->ShowModal();
    t.pessoa.Verify();
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
    EXPECT_EQ(t.Onde(976502), "");
    EXPECT_EQ(t.Onde(976501), "7650");
    EXPECT_EQ(t.Registros("NUMERO_CAIXA = 976502 AND SEQUENCIAL_PEDIDO_DESTINO = 7652"), 1);
}

struct RecusaPedido {
    const char* nome;
    const char* origem;
    const char* destino;
    const char* mensagem;
};

TEST(TransferenciaExpedicaoJanela, OrdersThatCannotTakePartAreRefusedOnLeavingTheirEdit) {
    for (const RecusaPedido& c :
         {RecusaPedido{"same order", "7650", "7650", "Pedido de Origem e Destino iguais, verifique!"},
          RecusaPedido{"unknown origin", "7699", "", "Pedido Inexistente ou já Faturado!"},
          RecusaPedido{"billed destination", "7650", "7651", "Pedido Inexistente, Cancelado ou já Faturado!"}}) {
        SCOPED_TRACE(c.nome);
        TransferenciaCaixas t;
        // billed here and in the central database's copy: found in neither
        t.Sql("UPDATE ORVEX_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 7651");
        t.Sql("UPDATE ORVEX_VEN.PEDIDO@MASTER SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 7651");
        auto* janela = ui::Create<TF_ExportacaoProdutosExpedidos>(&ModuleApplication());
        ui::Owned<TF_ExportacaoProdutosExpedidos> dono(janela);
        t.pessoa.OnModal("TF_ExportacaoProdutosExpedidos", [&](ui::Form& f) {
            auto& j = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
            ui::Dispatch::Focus(*j.nedtPedOrigem);
            ui::Dispatch::Type(*j.nedtPedOrigem, c.origem);
            ui::Dispatch::Focus(*j.nedtPedDestino);
            if (*c.destino) {
                ui::Dispatch::Type(*j.nedtPedDestino, c.destino);
                ui::Dispatch::Focus(*j.Edt_ItemDestino);
            }
            ui::Dispatch::CloseWindow(f);
        });
        t.pessoa.ExpectMessage(c.mensagem);
        janela->ShowModal();
        t.pessoa.Verify();
    }
}

}  // namespace transferencia_expedicao_janela_test

namespace exportacao_manual_test {

using transferencia_caixas_test::TransferenciaCaixas;

// The window over the orders put under IN-list key 0; `passos` drives it, then it closes.
void NaJanelaManual(TransferenciaCaixas& t, const std::function<void(TF_DevolucaoExportacaoProdutosManual&)>& passos) {
    auto* janela = ui::Create<TF_DevolucaoExportacaoProdutosManual>(&ModuleApplication());
    ui::Owned<TF_DevolucaoExportacaoProdutosManual> dono(janela);
    t.pessoa.OnModal("TF_DevolucaoExportacaoProdutosManual", [&](ui::Form& f) {
        passos(static_cast<TF_DevolucaoExportacaoProdutosManual&>(f));
        ui::Dispatch::CloseWindow(f);
    });
    janela->ShowModal();
    t.pessoa.Verify();
}

TEST(DevolucaoExportacaoManual, TheFirstPostedOrderIsShownAndAQuantityTypedIsAlsoTheQuantityToBill) {
    TransferenciaCaixas t;
    LimpaClausulaIn(0);
    InsereClausulaIn(0, core::Variant(7651));
    InsereClausulaIn(0, core::Variant(7650));
    double pedido = 0;
    int itens = 0;
    std::vector<std::string> faltas{"not shown"};
    NaJanelaManual(t, [&](TF_DevolucaoExportacaoProdutosManual& j) {
        pedido = j.EditPedido->Value();
        itens = j.Q_Item_Pedido->RecordCount();
        ui::Dispatch::Act(*j.DBGrid1, [&] {
            j.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", core::Variant(7650));
            j.Q_Item_Pedido->Edit();
            j.Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO").SetAsFloat(4);
            j.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO").SetAsFloat(74.5);
            j.Q_Item_Pedido->Post();
        });
        ui::LayOut(j);
        faltas = ui::LintLayout(j);
    });
    EXPECT_EQ(pedido, 7650);
    EXPECT_EQ(itens, 2);
    EXPECT_EQ(t.Valor("SELECT QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_PESO || '/' || QUANTIDADE_FATURAR"
                      " FROM ORVEX_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 7650")
                  .AsString(),
              "4/74,5/4");
    EXPECT_TRUE(faltas.empty()) << ::testing::PrintToString(faltas);
}

TEST(DevolucaoExportacaoManual, WithNoPostedOrderTheWindowShowsOrderZeroAndNoItems) {
    TransferenciaCaixas t;
    LimpaClausulaIn(0);
    double pedido = -1;
    bool aberta = true;
    NaJanelaManual(t, [&](TF_DevolucaoExportacaoProdutosManual& j) {
        pedido = j.EditPedido->Value();
        aberta = j.Q_Item_Pedido->Active() && !j.Q_Item_Pedido->IsEmpty();
    });
    EXPECT_EQ(pedido, 0);
    EXPECT_FALSE(aberta);
}

}  // namespace exportacao_manual_test
