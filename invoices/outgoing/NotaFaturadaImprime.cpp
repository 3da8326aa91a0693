// The print buttons of the billed-invoice list.
#include "invoices/outgoing/NotaFaturada.h"

#include "platform/core/Errors.h"

namespace faturadas {

void TF_Nota_Faturada::b_imprime_notaClick(ui::Component*) {}
void TF_Nota_Faturada::b_imprime_boletoClick(ui::Component*) {}
void TF_Nota_Faturada::b_imprime_duplicataClick(ui::Component*) {}
void TF_Nota_Faturada::b_receituarioClick(ui::Component*) {}
void TF_Nota_Faturada::b_ordem_entregaClick(ui::Component*) {}
void TF_Nota_Faturada::Imprime_Receituario() {}

}  // namespace faturadas
