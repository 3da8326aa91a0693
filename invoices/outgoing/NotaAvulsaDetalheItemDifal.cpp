// The item's DIFAL: the ICMS shared with the destination state of a final consumer.
#include "invoices/outgoing/NotaAvulsaDetalheItem.h"

// TODO(impostos): stands in until the item's DIFAL lands.
void TF_Nota_Avulsa_Detalhe_Item::habilitaAbaDifal() {}
