#pragma once
// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and weight of each item of
// the order posted for the returned goods, typed by the clerk instead of moving boxes; the
// returns wizard opens it when the billing takes its quantities that way (METODO_E).
#include "framework/Form.h"
#include "invoices/outgoing/DevolucaoExportacaoManual.members.h"

namespace ui {
class HandlerTable;
}
namespace db {
class DataSet;
}

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form,
                                             public forms::DevolucaoExportacaoManualMembers {
public:
    explicit TF_DevolucaoExportacaoProdutosManual(ui::Component* owner);
    ~TF_DevolucaoExportacaoProdutosManual() override;
    ORVEX_CLASS("TF_DevolucaoExportacaoProdutosManual", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void EditPedidoExit(ui::Component* Sender);
    void b_pedidoClick(ui::Component* Sender);
    void Q_Item_PedidoAfterOpen(db::DataSet& DataSet);
    void Q_Item_PedidoAfterInsert(db::DataSet& DataSet);
    void Q_Item_PedidoAfterPost(db::DataSet& DataSet);

private:
    void GravaLinhaEmEdicao();
};

extern TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual;
