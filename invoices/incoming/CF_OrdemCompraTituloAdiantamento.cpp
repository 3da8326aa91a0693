#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.h"

#include "invoices/incoming/CF_OrdemCompraTituloAdiantamento.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_OrdemCompraTituloAdiantamento::TCF_OrdemCompraTituloAdiantamento(ui::Component* owner) : TF_Single_Form5(owner) {
    ui::LoadForm(*this, forms::CF_OrdemCompraTituloAdiantamento, nullptr);
    ui::Member(*this, Panel1, "Panel1");
    ui::Member(*this, SpeedButton1, "SpeedButton1");
    ui::Member(*this, DBGrid1, "DBGrid1");
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgEditing | ui::dgRowSelect | ui::dgMultiSelect);
}
