#include "invoices/outgoing/NotaFaturadaNumero.h"

#include <cmath>

#include "invoices/outgoing/ListaNotaFaturada.h"
#include "invoices/outgoing/NotaFaturadaNumero.form.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormLoader.h"

namespace {

std::string NumeroNotaTexto(double v) { return core::text::FormatFloat("0", std::trunc(v)); }

}  // namespace

const ui::HandlerTable& TF_Numero_Nota::Handlers() {
    return forms::NotaFaturadaNumeroHandlers<TF_Numero_Nota>(&TFilter::Handlers());
}

TF_Numero_Nota::TF_Numero_Nota(ui::Component* owner) : TFilter(owner) { forms::LoadNotaFaturadaNumero(*this, &Handlers()); }

void TF_Numero_Nota::FormShow(ui::Component*) {
    if (ListaNotaFaturada* lista = ListaNotaFaturadaAberta()) CurrencyEdit1->SetValue(lista->NumeroSugerido());
    ok = false;
}

void TF_Numero_Nota::B_OKClick(ui::Component* Sender) {
    TFilter::B_OKClick(Sender);
    if (ListaNotaFaturada* lista = ListaNotaFaturadaAberta()) lista->DefineNumeroDigitado(NumeroNotaTexto(CurrencyEdit1->Value()));
    ok = true;
}

void TF_Numero_Nota::B_CancelaClick(ui::Component* Sender) {
    TFilter::B_CancelaClick(Sender);
    if (ListaNotaFaturada* lista = ListaNotaFaturadaAberta()) lista->DefineNumeroDigitado(NumeroNotaTexto(CurrencyEdit1->Value()));
    ok = false;
}

bool PedeFormularioInicial(ListaNotaFaturada& lista) {
    auto* dialogo = ui::Create<TF_Numero_Nota>(&lista.Janela());
    ui::Owned<TF_Numero_Nota> libera(dialogo);
    dialogo->ShowModal();
    return dialogo->ok;
}
