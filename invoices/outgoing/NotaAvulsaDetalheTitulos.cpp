// The receivable titles tab of the manual outgoing invoice's editor.
#include "invoices/outgoing/NotaAvulsaDetalhe.h"

// Until the titles tab lands an invoice shows and generates no title.
double TF_Nota_Avulsa_Detalhe::Total_Titulo() { return 0; }
void TF_Nota_Avulsa_Detalhe::AbreTitulos() {}
void TF_Nota_Avulsa_Detalhe::GeraTitulos() {}
