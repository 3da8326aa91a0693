#pragma once
// Asks for the date whose payments a receipt prints; the payables list creates it with itself.
#include <memory>
#include <string>

#include "finance/payables/TituloPagarDataPagamento.members.h"
#include "framework/Filter.h"
#include "platform/core/DateTime.h"

namespace ui {
class HandlerTable;
}  // namespace ui

namespace print {
class Report;
}
namespace core {
class Variant;
}

namespace pagar {
class RecibosPagar;
// A receipt date must lie between 01/01/1970 and ten years after today.
bool DataReciboValida(core::DateTime data, core::DateTime hoje);
}  // namespace pagar

class TF_Titulo_Pagar_DataPagamento : public TFilter, public forms::TituloPagarDataPagamentoMembers {
public:
    explicit TF_Titulo_Pagar_DataPagamento(ui::Component* owner);
    ~TF_Titulo_Pagar_DataPagamento() override;
    ORVEX_CLASS("TF_Titulo_Pagar_DataPagamento", TFilter)
    static const ui::HandlerTable& Handlers();

    double v_valor_titulo = 0;
    std::string v_lista_valor_liquidado = "N";

    // The receipts' queries and layouts.
    std::unique_ptr<pagar::RecibosPagar> Recibos;

    // The receipts of the titles in IN-list key 0 in the layout, ready to preview; layouts C
    // and D first ask the date (proposing the title's latest payment), nullptr when cancelled.
    print::Report* PreparaRecibo(const std::string& layout, const core::Variant& empresa, const core::Variant& titulo);

    void B_OKClick(ui::Component* Sender);
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;
