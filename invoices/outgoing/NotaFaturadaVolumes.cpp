#include "invoices/outgoing/NotaFaturadaVolumes.h"

#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaVolumes.form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

const ui::HandlerTable& TF_Nota_Faturada_Volumes::Handlers() {
    return forms::NotaFaturadaVolumesHandlers<TF_Nota_Faturada_Volumes>(&TF_DetailGrid2::Handlers());
}

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadNotaFaturadaVolumes(*this, &Handlers());
    F_Nota_Faturada_Volumes = this;
}

TF_Nota_Faturada_Volumes::~TF_Nota_Faturada_Volumes() {
    if (F_Nota_Faturada_Volumes == this) F_Nota_Faturada_Volumes = nullptr;
}

void TF_Nota_Faturada_Volumes::FormShow(ui::Component* Sender) {
    if (ListaNotaFaturada* lista = ListaNotaFaturadaAberta()) DBGrid1->SetDataSource(&lista->FonteNotasFiscais());
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}

// One window for the list's lifetime, owned by the list.
void AlteraVolumesNotaFaturada(ListaNotaFaturada& lista) {
    if (!F_Nota_Faturada_Volumes) ui::Create<TF_Nota_Faturada_Volumes>(&lista.Janela());
    db::Query* notas = &lista.NotasFiscais();
    F_Nota_Faturada_Volumes->AlteraRegistro(notas);
}
