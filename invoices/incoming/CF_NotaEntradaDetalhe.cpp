#include "invoices/incoming/CF_NotaEntradaDetalhe.h"

#include "invoices/incoming/CF_NotaEntradaDetalhe.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntradaDetalhe::TCF_NotaEntradaDetalhe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadCF_NotaEntradaDetalhe(*this, nullptr);
}
