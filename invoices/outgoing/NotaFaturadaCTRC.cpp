#include "invoices/outgoing/NotaFaturadaCTRC.h"

#include "framework/Consultas.h"
#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaCTRC.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormLoader.h"
#include "transport/EditorFreteCTRC.h"

TF_Nota_Faturada_CTRC* F_Nota_Faturada_CTRC = nullptr;

const ui::HandlerTable& TF_Nota_Faturada_CTRC::Handlers() {
    return forms::NotaFaturadaCTRCHandlers<TF_Nota_Faturada_CTRC>(&TFilter5::Handlers());
}

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(ui::Component* owner, ListaNotaFaturada& lista)
    : TFilter5(owner), lista_(lista) {
    forms::LoadNotaFaturadaCTRC(*this, &Handlers());
    cxRadioGroup1->SetItemIndex(0);
    F_Nota_Faturada_CTRC = this;
}

TF_Nota_Faturada_CTRC::~TF_Nota_Faturada_CTRC() {
    if (F_Nota_Faturada_CTRC == this) F_Nota_Faturada_CTRC = nullptr;
}

ContextoGeracaoFrete ContextoFreteNotaFaturada(ListaNotaFaturada& lista) {
    ContextoGeracaoFrete c;
    c.notas = &lista.NotasFiscais();
    c.grade = &lista.Grade();
    c.sequencial_romaneio = lista.Romaneio().sequencial_romaneio;
    // FRETE of the billing romaneio, as the billing window holds it.
    c.frete = notas::Consulta("SELECT FRETE FROM ORVEX_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                              {{"R", core::Variant(c.sequencial_romaneio)}})
                  .AsString();
    return c;
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(ui::Component* Sender) {
    TFilter5::SpeedButton2Click(Sender);
    if (cxRadioGroup1->ItemIndex() == 1) AbreGerarFrete(this, ContextoFreteNotaFaturada(lista_));
    else AbreFretesRomaneio(this, lista_.Romaneio().sequencial_romaneio);
}
