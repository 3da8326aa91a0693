#include "finance/receivables/Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "finance/receivables/Titulo_Receber_Novo_Observacao_Instrucao.form.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

const ui::HandlerTable& TF_Titulo_Receber_Novo_Observacao_Instrucao::Handlers() {
    return forms::Titulo_Receber_Novo_Observacao_InstrucaoHandlers<TF_Titulo_Receber_Novo_Observacao_Instrucao>(nullptr);
}

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::Component* owner,
                                                                                       db::DataSource* instrucao)
    : TFilter(owner) {
    forms::LoadTitulo_Receber_Novo_Observacao_Instrucao(*this, &Handlers());
    DBMemo1->SetDataSource(instrucao);
    F_Titulo_Receber_Novo_Observacao_Instrucao = this;
}

TF_Titulo_Receber_Novo_Observacao_Instrucao::~TF_Titulo_Receber_Novo_Observacao_Instrucao() {
    if (F_Titulo_Receber_Novo_Observacao_Instrucao == this) F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(ui::Component*) {
    // Up to 500 characters fit the window; a longer note needs the bar.
    const db::DataSet* q = DBMemo1->DataSource() ? DBMemo1->DataSource()->GetDataSet() : nullptr;
    const size_t tamanho = q ? core::text::Length(q->FieldByName("OBSERVACAO").AsString()) : 0;
    DBMemo1->SetScrollBars(tamanho >= 501 ? ui::ScrollStyle::ssVertical : ui::ScrollStyle::ssNone);
}
