#include "invoices/outgoing/MotivoDevolucaoDetalhe.h"

#include "invoices/outgoing/MotivoDevolucao.h"
#include "invoices/outgoing/MotivoDevolucaoDetalhe.form.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

const ui::HandlerTable& TF_MotivoDevolucaoDetalhe::Handlers() {
    return forms::MotivoDevolucaoDetalheHandlers<TF_MotivoDevolucaoDetalhe>(&TF_DetailGrid2::Handlers());
}

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    F_MotivoDevolucaoDetalhe = this;
    forms::LoadMotivoDevolucaoDetalhe(*this, &Handlers());
    // every control edits the list's current row
    if (F_MotivoDevolucao) {
        db::DataSource* lista = F_MotivoDevolucao->DS_MainTable;
        DBEdit1->SetDataSource(lista);
        DBEdit2->SetDataSource(lista);
        ckbQuebraPeso->SetDataSource(lista);
        ckbConfirmar->SetDataSource(lista);
        ckbAtivo->SetDataSource(lista);
        cmbSetorOcorrenciaDevolucao->SetDataSource(lista);
    }
    SetActiveControl(DBEdit1);
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() {
    if (F_MotivoDevolucaoDetalhe == this) F_MotivoDevolucaoDetalhe = nullptr;
}

void TF_MotivoDevolucaoDetalhe::FormShow(ui::Component* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    db::DataSet* linha = F_MotivoDevolucao ? F_MotivoDevolucao->Q_MotivoDevolucao : nullptr;
    // a weight-loss mark, once saved, cannot be taken off
    const bool marcada = linha && linha->State() != db::DataSetState::Insert &&
                         linha->FieldByName("QUEBRA_PESO").AsFloat() == 1;
    ckbQuebraPeso->SetReadOnly(marcada);
    qrySetorOcorrenciaDevolucao->Close();
    qrySetorOcorrenciaDevolucao->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    qrySetorOcorrenciaDevolucao->Close();
    if (!F_MotivoDevolucao) return;
    F_MotivoDevolucao->AbreMotivos();
    if (F_MotivoDevolucao->DBGrid1->CanFocus()) F_MotivoDevolucao->DBGrid1->SetFocus();
}
