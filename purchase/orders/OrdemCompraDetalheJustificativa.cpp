#include "purchase/orders/OrdemCompraDetalheJustificativa.h"

#include "framework/Modulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraDetalheJustificativa.form.h"

const ui::HandlerTable& TF_OrdemCompraDetalheJustificativa::Handlers() {
    return forms::OrdemCompraDetalheJustificativaHandlers<TF_OrdemCompraDetalheJustificativa>(nullptr);
}

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(ui::Component* owner) : TFilter5(owner) {
    forms::LoadOrdemCompraDetalheJustificativa(*this, &Handlers());
}

void TF_OrdemCompraDetalheJustificativa::FormShow(ui::Component*) {
    Q_MotivoReclassificacao->Close();
    Q_MotivoReclassificacao->Open();
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click(ui::Component* Sender) {
    if (DBLookupComboBox1->KeyValue().IsNull()) {
        ui::MessageDlg("É necessário informar a Justificativa! ", ui::MsgDlgType::mtError, ui::mbOK,
                       &ModuleApplication());
        return;
    }
    ExecutaSql({"UPDATE ORVEX_PEC.LOTE_ABATE_PRECO SET ID_MOTIVO_RECLASSIFICACAO = :M WHERE ID_LOTE_ABATE_PRECO = :P"},
               {{"M", DBLookupComboBox1->KeyValue()}, {"P", core::Variant(idLoteAbatePreco)}});
    TFilter5::SpeedButton2Click(Sender);
}
