#include "finance/payables/TituloPagarVencimentosNotas.h"

#include "finance/payables/TituloPagarVencimentosNotas.form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

const ui::HandlerTable& TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Handlers() {
    using T = TF_Titulo_Pagar_Vencimentos_Notas_Entrada;
    static const ui::HandlerTable t{
        nullptr,
        {ui::On("FormShow", &T::FormShow),
         ui::On("Q_VencimentosNotaEntradaBeforeOpen", &T::Q_VencimentosNotaEntradaBeforeOpen),
         ui::On("Q_VencimentosNotaEntradaAfterOpen", &T::Q_VencimentosNotaEntradaAfterOpen)}};
    return t;
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component* owner)
    : TF_Single_Form(owner) {
    ui::LoadForm(*this, forms::TituloPagarVencimentosNotas, &Handlers());
    ui::Member(*this, Q_VencimentosNotaEntrada, "Q_VencimentosNotaEntrada");
    ui::Member(*this, DS_VencimentosNotaEntrada, "DS_VencimentosNotaEntrada");
    ui::Member(*this, DBGrid1, "DBGrid1");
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
