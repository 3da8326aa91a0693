#include "slaughter/CF_GeraPesagemCarcaca.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "slaughter/CF_GeraPesagemCarcaca.form.h"

TCF_GeraPesagemCarcaca::TCF_GeraPesagemCarcaca(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadCF_GeraPesagemCarcaca(*this, nullptr);
}
