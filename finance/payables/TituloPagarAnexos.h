#pragma once
// One attachment of a payable title: the file chosen and its description. It edits the title
// editor's attachment rows; the file's bytes are stored once the row is.
#include <string>

#include "finance/payables/TituloPagarAnexos.members.h"
#include "framework/DetailGrid2.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid2, public forms::TituloPagarAnexosMembers {
public:
    // owner is the title editor, whose attachment query it edits.
    explicit TF_Titulo_Pagar_Detalhe_Anexos(ui::Component* owner);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;
    ORVEX_CLASS("TF_Titulo_Pagar_Detalhe_Anexos", TF_DetailGrid2)
    static const ui::HandlerTable& Handlers();

    // Full path of the file chosen since the window was shown; empty when none.
    std::string arquivoAnexado;

    void FormShow(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_AnexoClick(ui::Component* Sender);
    void edtArquivoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
};

extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;
