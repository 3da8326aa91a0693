#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "framework/ORVEX.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "purchase/orders/OrdemCompraDetalhePrioridadeMonitoramento.form.h"

TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;

const ui::HandlerTable& TF_OrdemCompraDetalhePrioridadeMonitoramento::Handlers() {
    return forms::OrdemCompraDetalhePrioridadeMonitoramentoHandlers<TF_OrdemCompraDetalhePrioridadeMonitoramento>(&TF_Single_Form5::Handlers());
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(ui::Component* owner)
    : TF_Single_Form5(owner) {
    forms::LoadOrdemCompraDetalhePrioridadeMonitoramento(*this, &Handlers());
}

core::Variant TF_OrdemCompraDetalhePrioridadeMonitoramento::PropriedadeEscolhida() const {
    if (!cmbPropriedade->KeyValue().IsNull()) return cmbPropriedade->KeyValue();
    if (!Q_Propriedade->Active() || Q_Propriedade->IsEmpty()) return core::Variant();
    return Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL").Value();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(ui::Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    vNovaSolicitacao = false;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    vConfirmaSolicitacao = false;
    OrdenaBotoesToolBar(*ToolBar1);
    edtObservacao->SetText("");
    Q_Propriedade->Close();
    Q_Propriedade->Open();
    cmbPropriedade->SetKeyValue(Q_Propriedade->IsEmpty() ? core::Variant()
                                                         : Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL").Value());
    // One farm needs no choice.
    pnlPropriedade->SetVisible(Q_Propriedade->RecordCount() > 1);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(ui::Component*) {
    vConfirmaSolicitacao = true;
    Close();
}
