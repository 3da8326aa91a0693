#pragma once
// The module's error window: every failure that leaves an event handler ends here.
#include <exception>
#include <string>

#include "platform/ui/Form.h"

class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(ui::Component* owner);
    ORVEX_CLASS("TF_Erro", ui::Form)

    // The application's exception handler. The silent abort shows nothing.
    void Translate(ui::Component* Sender, const std::exception& E);

    // The raw message of the last exception shown.
    std::string sMensagemTecnica;
};
