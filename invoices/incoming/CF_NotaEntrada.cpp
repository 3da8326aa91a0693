#include "invoices/incoming/CF_NotaEntrada.h"

#include "invoices/incoming/CF_NotaEntrada.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntrada::TCF_NotaEntrada(ui::Component* owner) : TF_EntryGrid5(owner) {
    forms::LoadCF_NotaEntrada(*this, nullptr);
}
