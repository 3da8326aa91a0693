#include "finance/payables/TituloPagarDataPagamento.h"

#include <cmath>

#include "finance/payables/RecibosPagar.h"
#include "finance/payables/TituloPagarDataPagamento.form.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace pagar {

bool DataReciboValida(core::DateTime data, core::DateTime hoje) {
    const double dia = std::floor(data.Value());
    return dia >= core::DateTime::FromDate(1970, 1, 1).Value() && dia <= std::floor(hoje.Value()) + 3650;
}

}  // namespace pagar

const ui::HandlerTable& TF_Titulo_Pagar_DataPagamento::Handlers() {
    return forms::TituloPagarDataPagamentoHandlers<TF_Titulo_Pagar_DataPagamento>(nullptr);
}

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(ui::Component* owner) : TFilter(owner) {
    forms::LoadTituloPagarDataPagamento(*this, &Handlers());
    Recibos = std::make_unique<pagar::RecibosPagar>(*this);
    if (!F_Titulo_Pagar_DataPagamento) F_Titulo_Pagar_DataPagamento = this;
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(ui::Component* Sender) {
    // A date the receipts could not filter by is refused like no date at all.
    if (data_pagamento->IsEmpty() || !pagar::DataReciboValida(data_pagamento->Date(), DataServidor())) {
        ui::MessageDlg("Informe uma data válida !", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
        core::SysAbort();
    }
    // The modal result ends the show; closing would answer Cancel.
    (void)Sender;
    SetModalResult(ui::mrOk);
}

print::Report* TF_Titulo_Pagar_DataPagamento::PreparaRecibo(const std::string& layout, const core::Variant& empresa,
                                                            const core::Variant& titulo) {
    if (pagar::ReciboPorData(layout)) {
        const core::Variant ultimo = Recibos->UltimoPagamento(titulo);
        if (ultimo.IsNull()) data_pagamento->SetText("");
        else data_pagamento->SetDate(ultimo.AsDateTime());
        if (ShowModal() != ui::mrOk) return nullptr;
    }
    Recibos->AbreConsultas(layout, empresa);
    return &Recibos->Relatorio(layout);
}
