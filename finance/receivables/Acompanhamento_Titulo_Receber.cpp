#include "finance/receivables/Acompanhamento_Titulo_Receber.h"

#include "finance/receivables/Acompanhamento_Titulo_Receber.form.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

const ui::HandlerTable& TF_Acompanhamento_Titulo_Receber::Handlers() {
    return forms::Acompanhamento_Titulo_ReceberHandlers<TF_Acompanhamento_Titulo_Receber>(nullptr);
}

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadAcompanhamento_Titulo_Receber(*this, &Handlers());
    db::DataSource* ds = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(*owner).DS_Comentario;
    DBRichEdit1->SetDataSource(ds);
    DBEDATA_PROX_OCORRENCIA->SetDataSource(ds);
    F_Acompanhamento_Titulo_Receber = this;
}

TF_Acompanhamento_Titulo_Receber::~TF_Acompanhamento_Titulo_Receber() {
    if (F_Acompanhamento_Titulo_Receber == this) F_Acompanhamento_Titulo_Receber = nullptr;
}

void TF_Acompanhamento_Titulo_Receber::HabilitaData(bool habilita) {
    DBEDATA_PROX_OCORRENCIA->SetEnabled(habilita);
    DBEDATA_PROX_OCORRENCIA->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    const db::DataSet* q = DBEDATA_PROX_OCORRENCIA->DataSource()->GetDataSet();
    const bool tem = !q->FieldByName("DATA_PROX_OCORRENCIA").IsNull();
    cbProxAcompanhamento->SetChecked(tem);
    HabilitaData(tem);
}

// Unchecking keeps a date already typed.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(ui::Component*) {
    HabilitaData(cbProxAcompanhamento->Checked());
}
