// Where the list reaches the bill editor, the title dialog and the cargo manifest.
#include "platform/core/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "transport/EditorFreteCTRC.h"
#include "transport/Fretes_CTRC.h"
#include "transport/FretesCTRCComum.h"
#include "transport/ManifestoCarga.h"

void AbreEditorFreteCTRCPadrao(TF_Fretes_CTRC& lista, int operacao) { AbreEditorFreteCTRC(lista, &lista, operacao); }

bool DialogoTituloFreteCTRCPadrao(TF_Fretes_CTRC& lista, bool coligada, bool terceiros, bool& incluiTituloPagar) {
    return AbreTituloFreteCTRC(lista, &lista, coligada, terceiros, incluiTituloPagar);
}

void TF_Fretes_CTRC::SpeedButton1Click(ui::Component*) {
    if (DBGrid1->SelectedRows().Count() == 0) {
        fretes_ctrc::Informa("É necessário selecionar o(s) fretes !");
        DBGrid1->SetFocus();
        throw core::Abort();
    }
    auto* manifestos = ui::Create<TF_ManifestoCarga>(this);
    struct Libera {
        TF_ManifestoCarga* j;
        ~Libera() { j->Release(); }
    } libera{manifestos};
    manifestos->Q_Empresa->Close();
    manifestos->Q_ManifestoCarga->Close();
    manifestos->Q_Empresa->Open();
    manifestos->DBLookupComboBox1->SetKeyValue(core::Variant(EmpresaEscolhida()));
    manifestos->Atualizar();
    manifestos->frete = true;
    manifestos->numeroCtrcFrete = fretes_ctrc::Numero(*Q_Fretes, "NUMERO_CTRC");
    manifestos->B_Novo->Click();
}
