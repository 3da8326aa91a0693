#include "purchase/orders/LoginFaturamento.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"
#include "purchase/orders/LoginFaturamento.form.h"

const ui::HandlerTable& TF_LoginFaturamento::Handlers() {
    return forms::LoginFaturamentoHandlers<TF_LoginFaturamento>(nullptr);
}

TF_LoginFaturamento::TF_LoginFaturamento(ui::Component* owner) : TLoginSupervisor(owner) {
    forms::LoadLoginFaturamento(*this, &Handlers());
    SetActiveControl(Edit2);
}

// The region lies below the window's frame: nothing of the dialog is seen while it waits.
void TF_LoginFaturamento::FormShow(ui::Component*) { SetVisibleRegion(Region{200, 200, 399, 182}); }

void TF_LoginFaturamento::B_OkClick(ui::Component*) {
    Confirma();
    Close();
}
