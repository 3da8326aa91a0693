#pragma once
// The look of the carcass weighing generation: the lot's lines, the typed head count, species,
// average and start of slaughter, the tool buttons and the queries the generation reads.
#include "framework/Form5.h"
#include "slaughter/CF_GeraPesagemCarcaca.members.h"

class TCF_GeraPesagemCarcaca : public TF_Single_Form5, public forms::CF_GeraPesagemCarcacaMembers {
public:
    explicit TCF_GeraPesagemCarcaca(ui::Component* owner);
    ORVEX_CLASS("TCF_GeraPesagemCarcaca", TF_Single_Form5)
};
