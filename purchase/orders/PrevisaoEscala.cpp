// The list's buttons over the current order's slaughter day: closing or reopening the line's
// forecast, and moving the order to new dates; the list is read again afterwards.
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "purchase/orders/OrdemCompra.h"
#include "purchase/orders/OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/orders/OrdemCompraReprogramar.h"

namespace {

// Reads the list again however the window ended.
struct Relista {
    TF_OrdemCompra& lista;
    ~Relista() {
        try {
            lista.B_LocalizaClick(&lista);
        } catch (...) {
            // the window's own error has already been shown; the list stays as it was
        }
    }
};

}  // namespace

void TF_OrdemCompra::btnFecharPrevisaoClick(ui::Component*) {
    Relista relista{*this};
    F_OrdemCompraFecharPrevisaoEscala = ui::Create<TF_OrdemCompraFecharPrevisaoEscala>(this);
    ui::Owned<TF_OrdemCompraFecharPrevisaoEscala> janela(F_OrdemCompraFecharPrevisaoEscala);
    struct Esquece {
        ~Esquece() { F_OrdemCompraFecharPrevisaoEscala = nullptr; }
    } esquece;
    janela->vDataAbate = MainTable->FieldByName("Data Abate").AsDateTime();
    janela->vIdLinhaProducao = MainTable->FieldByName("ID_LINHA_PRODUCAO").AsFloat();
    janela->btnFechar->SetCaption(btnFecharPrevisao->Caption());
    janela->btnFechar->SetHint(btnFecharPrevisao->Hint());
    janela->ShowModal();
}

void TF_OrdemCompra::btnReprogramarClick(ui::Component*) {
    Relista relista{*this};
    F_OrdemCompraReprogramar =
        ui::Create<TF_OrdemCompraReprogramar>(this, MainTable->FieldByName("Número Ordem Compra").AsFloat());
    ui::Owned<TF_OrdemCompraReprogramar> janela(F_OrdemCompraReprogramar);
    struct Esquece {
        ~Esquece() { F_OrdemCompraReprogramar = nullptr; }
    } esquece;
    janela->ShowModal();
}
