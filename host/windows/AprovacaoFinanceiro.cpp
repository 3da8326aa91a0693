#include "host/windows/AprovacaoFinanceiro.h"

#include "host/windows/AprovacaoFinanceiro.form.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Timer.h"

const ui::HandlerTable& TF_AprovacaoFinanceiro::Handlers() {
    return forms::AprovacaoFinanceiroHandlers<TF_AprovacaoFinanceiro>(nullptr);
}

TF_AprovacaoFinanceiro::TF_AprovacaoFinanceiro(ui::Component* owner) : ui::Form(owner) {
    forms::LoadAprovacaoFinanceiro(*this, &Handlers());
}

void TF_AprovacaoFinanceiro::FormShow(ui::Component*) {
    Timer1Timer(this);
    Timer1->SetEnabled(true);
}

// The list read again, on the same title when it is still there.
void TF_AprovacaoFinanceiro::Timer1Timer(ui::Component*) {
    db::Query& q = *Q_Aprovacao;
    const core::Variant atual = q.Active() && !q.IsEmpty() ? q.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()
                                                          : core::Variant();
    q.Close();
    q.Open();
    if (!atual.IsNull()) q.Locate("SEQUENCIAL_TITULO_RECEBER", atual);
}

void TF_AprovacaoFinanceiro::B_DetalheClick(ui::Component*) {
    if (!DetalheAprovacao) throw core::Exception("O detalhe da aprovação não foi carregado.");
    Timer1->SetEnabled(false);
    DetalheAprovacao(*this);
}
