// Where the list reaches the bill editor, the title dialog and the cargo manifest.
#include "platform/core/Errors.h"
#include "platform/ui/DBGrid.h"
#include "transport/Fretes_CTRC.h"
#include "transport/FretesCTRCComum.h"

void AbreEditorFreteCTRCPadrao(TF_Fretes_CTRC&, int) {}

bool DialogoTituloFreteCTRCPadrao(TF_Fretes_CTRC&, bool& incluiTituloPagar) {
    incluiTituloPagar = false;
    return false;
}

void TF_Fretes_CTRC::SpeedButton1Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        fretes_ctrc::Informa("É necessário selecionar o(s) fretes !");
        DBGrid1->SetFocus();
        throw core::Abort();
    }
}
