// The items tab of the manual outgoing invoice's editor.
#include "invoices/outgoing/NotaAvulsaDetalhe.h"

// Until the items tab lands the invoice has no item to spread a discount over.
void TF_Nota_Avulsa_Detalhe::RateiaDesconto() {}
