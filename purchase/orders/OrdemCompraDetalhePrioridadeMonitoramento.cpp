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
    using T = TF_OrdemCompraDetalhePrioridadeMonitoramento;
    static const ui::HandlerTable t{&TF_Single_Form5::Handlers(),
                                    {ui::On("FormCreate", &T::FormCreate), ui::On("FormShow", &T::FormShow),
                                     ui::On("btnSolicitarClick", &T::btnSolicitarClick)}};
    return t;
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(ui::Component* owner)
    : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::OrdemCompraDetalhePrioridadeMonitoramento, &Handlers());
    ui::Member(*this, btnSolicitar, "btnSolicitar");
    ui::Member(*this, pnlPropriedade, "pnlPropriedade");
    ui::Member(*this, cmbPropriedade, "cmbPropriedade");
    ui::Member(*this, rdgPrioridade, "rdgPrioridade");
    ui::Member(*this, edtObservacao, "edtObservacao");
    ui::Member(*this, Q_Propriedade, "Q_Propriedade");
    ui::Member(*this, dsPropriedade, "dsPropriedade");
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
