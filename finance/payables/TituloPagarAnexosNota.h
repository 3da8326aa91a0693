#pragma once
// The attachments of an incoming invoice and of the titles it produced, listed for one display;
// a click on a file name opens the file.
#include "finance/payables/TituloPagarAnexosNota.members.h"
#include "framework/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form, public forms::TituloPagarAnexosNotaMembers {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(ui::Component* owner);
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", TF_Single_Form)
    static const ui::HandlerTable& Handlers();

    // Opens the current row's file: the invoice's own ("N") or a title's.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::Component* Sender);
};
