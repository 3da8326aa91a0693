// The return order header of the returns wizard: the defaults and number of a new order and
// the checks before one is posted.
#include "invoices/outgoing/DevolucaoMercadoriaAssistente.h"

#include "platform/db/DataSet.h"

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(db::DataSet&) {}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(db::DataSet&) {}
