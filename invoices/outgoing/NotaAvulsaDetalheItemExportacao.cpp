// The item's export links: the incoming and outgoing documents an exported item comes from.
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"

// TODO(impostos): stand in until the item's export links land.
void TF_Nota_Avulsa_Detalhe_Item::configuraExportacao() {}
void TF_Nota_Avulsa_Detalhe_Item::validaQuantidadeExportada() {}
