// The taxation tab of the manual outgoing invoice's editor.
#include "invoices/outgoing/NotaAvulsaDetalhe.h"

// Until the taxation tab lands the invoice's tax lines are left as they are.
void TF_Nota_Avulsa_Detalhe::GerarTributacaoNota(int) {}
