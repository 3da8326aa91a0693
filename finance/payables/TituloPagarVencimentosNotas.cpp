#include "finance/payables/TituloPagarVencimentosNotas.h"

#include "finance/payables/TituloPagarVencimentosNotas.form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

const ui::HandlerTable& TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Handlers() {
    return forms::TituloPagarVencimentosNotasHandlers<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(nullptr);
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component* owner)
    : TF_Single_Form(owner) {
    forms::LoadTituloPagarVencimentosNotas(*this, &Handlers());
    if (!F_Titulo_Pagar_Vencimentos_Notas_Entrada) F_Titulo_Pagar_Vencimentos_Notas_Entrada = this;
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
    if (F_Titulo_Pagar_Vencimentos_Notas_Entrada == this) F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(ui::Component* Sender) {
    TF_Single_Form::FormShow(Sender);
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(db::DataSet&) {
    Q_VencimentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(db::DataSet&) {
    for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        Q_VencimentosNotaEntrada->FieldByName(c).SetDisplayFormat(",0.00");
}
