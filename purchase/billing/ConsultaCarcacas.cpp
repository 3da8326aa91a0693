#include "purchase/billing/ConsultaCarcacas.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/ConsultaCarcacas.form.h"
#include "purchase/billing/ListaOrdensFaturamento.h"

const ui::HandlerTable& TF_ConsultaCarcacas::Handlers() {
    return forms::ConsultaCarcacasHandlers<TF_ConsultaCarcacas>(nullptr);
}

TF_ConsultaCarcacas::TF_ConsultaCarcacas(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadConsultaCarcacas(*this, &Handlers());
}

void TF_ConsultaCarcacas::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_Carcacas->Close();
    Q_Carcacas->ParamByName("ID_ORDEM_COMPRA_GADO")
        .SetValue(ListaFaturamentoAberta()->Ordens().FieldByName("Número Ordem Compra").Value());
    Q_Carcacas->Open();
}

void TF_ConsultaCarcacas::Q_CarcacasAfterOpen(db::DataSet&) {
    for (const char* c : {"Total", "Peso", "Peso2"}) Q_Carcacas->FieldByName(c).SetDisplayFormat("##,###,##0.0");
    for (const char* c : {"Número Carcaça1", "Número Carcaça2"}) Q_Carcacas->FieldByName(c).SetDisplayFormat("0000");
}
