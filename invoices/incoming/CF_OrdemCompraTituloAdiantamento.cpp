#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.h"

#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_OrdemCompraTituloAdiantamento::TCF_OrdemCompraTituloAdiantamento(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadCF_OrdemCompraTituloAdiantamento(*this, nullptr);
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgEditing | ui::dgRowSelect | ui::dgMultiSelect);
}
