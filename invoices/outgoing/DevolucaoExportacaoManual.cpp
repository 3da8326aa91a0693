#include "invoices/outgoing/DevolucaoExportacaoManual.h"

#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "invoices/outgoing/DevolucaoExportacaoManual.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual = nullptr;

const ui::HandlerTable& TF_DevolucaoExportacaoProdutosManual::Handlers() {
    return forms::DevolucaoExportacaoManualHandlers<TF_DevolucaoExportacaoProdutosManual>(&TF_Single_Form::Handlers());
}

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(ui::Component* owner)
    : TF_Single_Form(owner) {
    forms::LoadDevolucaoExportacaoManual(*this, &Handlers());
    F_DevolucaoExportacaoProdutosManual = this;
}

TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual() {
    if (F_DevolucaoExportacaoProdutosManual == this) F_DevolucaoExportacaoProdutosManual = nullptr;
}

// The first order the return order header posted since "&Gerar Pedido" (IN-list key 0).
void TF_DevolucaoExportacaoProdutosManual::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    const core::Variant pedido = notas::Consulta(
        "SELECT SEQUENCIAL_PEDIDO FROM ORVEX_VEN.PEDIDO "
        " WHERE SEQUENCIAL_PEDIDO IN (SELECT numero FROM orvex.clausula_in WHERE chave = 0) ");
    EditPedido->SetValue(notas::Numero(pedido));
    if (!pedido.IsNull()) EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::GravaLinhaEmEdicao() {
    if (Q_Item_Pedido->Active() && notas::EmEdicao(*Q_Item_Pedido)) Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(ui::Component*, ui::CloseAction&) { GravaLinhaEmEdicao(); }

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit(ui::Component*) {
    GravaLinhaEmEdicao();
    const double pedido = EditPedido->Value();
    if (pedido == 0) return;
    const core::Variant cliente = notas::Consulta(
        "SELECT '#' || C.RAZAO_SOCIAL FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C"
        " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE",
        {{"PEDIDO", pedido}});
    if (cliente.IsNull()) return;
    Label4->SetCaption(cliente.AsString().substr(1));
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick(ui::Component*) {
    if (EditPedido->CanFocus()) EditPedido->SetFocus();
    const core::Variant v = notas::Pesquisa(
        this,
        "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
        " FROM ORVEX_VEN.PEDIDO P, ORVEX_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
        " AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)",
        1, 1, 4, true, notas::JanelaPesquisa::Global2);
    if (v.IsNull()) return;
    EditPedido->SetValue(v.AsFloat());
    EditPedidoExit(EditPedido);
}

void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterOpen(db::DataSet& d) {
    for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"}) d.FieldByName(campo).SetDisplayFormat(",0.00");
}

// The grid takes no new items.
void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterInsert(db::DataSet& d) { d.Delete(); }

// Each row is written as soon as it is posted.
void TF_DevolucaoExportacaoProdutosManual::Q_Item_PedidoAfterPost(db::DataSet&) {
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
}
