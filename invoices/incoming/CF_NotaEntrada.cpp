#include "invoices/incoming/CF_NotaEntrada.h"

#include "invoices/incoming/CF_NotaEntrada.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TCF_NotaEntrada::TCF_NotaEntrada(ui::Component* owner) : TF_EntryGrid5(owner) {
    ui::LoadForm(*this, forms::CF_NotaEntrada, nullptr);
    ui::Member(*this, DBGrid1, "DBGrid1");
    ui::Member(*this, Panel1, "Panel1");
    ui::Member(*this, Label1, "Label1");
    ui::Member(*this, DBLookupComboBox1, "DBLookupComboBox1");
    ui::Member(*this, RadioButton1, "RadioButton1");
    ui::Member(*this, RadioButton2, "RadioButton2");
    ui::Member(*this, SpeedButton2, "SpeedButton2");
}
