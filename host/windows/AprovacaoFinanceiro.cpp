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

const ui::HandlerTable& TF_AprovacaoTituloPagar::Handlers() {
    return forms::AprovacaoFinanceiroHandlers<TF_AprovacaoTituloPagar>(nullptr);
}

TF_AprovacaoTituloPagar::TF_AprovacaoTituloPagar(ui::Component* owner) : ui::Form(owner) {
    forms::LoadAprovacaoFinanceiro(*this, &Handlers());
}

void TF_AprovacaoTituloPagar::FormShow(ui::Component*) {
    Timer1Timer(this);
    Timer1->SetEnabled(true);
}

// The list read again, on the same title when it is still there.
void TF_AprovacaoTituloPagar::Timer1Timer(ui::Component*) {
    db::Query& q = *Q_Aprovacao;
    const core::Variant atual = q.Active() && !q.IsEmpty() ? q.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()
                                                          : core::Variant();
    q.Close();
    q.Open();
    if (!atual.IsNull()) q.Locate("SEQUENCIAL_TITULO_RECEBER", atual);
}

void TF_AprovacaoTituloPagar::B_DetalheClick(ui::Component*) {
    if (!DetalheAprovacao) throw core::Exception("O detalhe da aprovação não foi carregado.");
    Timer1->SetEnabled(false);
    DetalheAprovacao(*this);
}
