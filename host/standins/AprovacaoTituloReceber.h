#pragma once
// "Aprovação de Títulos a Receber": the ERP's approval on the desktop. Lists the receivable
// titles awaiting approval (as `orvex-host aprova --list` does); "&Aprova" and "&Recusa" decide
// the chosen one as `aprova` does (AprovaTitulo), showing its refusal, and the list is read again.
#include "framework/Form5.h"
#include "host/standins/AprovacaoTituloReceber.members.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_AprovacaoTituloReceber : public TF_Single_Form5, public forms::AprovacaoTituloReceberMembers {
public:
    explicit TF_AprovacaoTituloReceber(ui::Component* owner);
    ORVEX_CLASS("TF_AprovacaoTituloReceber", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    void FormShow(ui::Component* Sender);
    void B_AprovaClick(ui::Component* Sender);
    void B_RecusaClick(ui::Component* Sender);

private:
    void AbreTitulos();
    void Decide(bool recusa);
};

extern TF_AprovacaoTituloReceber* F_AprovacaoTituloReceber;
