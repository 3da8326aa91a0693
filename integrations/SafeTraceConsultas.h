#pragma once
// What the traceability record reads: the taking-part orders of a romaneio, an order's boxes and
// the slaughter entries behind them, here or at the unit of the group the quarters came from.
#include <string>
#include <vector>

namespace safetrace::consultas {

// :romaneio -> SEQUENCIAL_PEDIDO of its taking-part orders, in order.
extern const char* const kPedidosParticipantes;
// :pedido, :romaneio -> SEQUENCIAL_PEDIDO, SIF of its company, DESTINATARIO_SAFE_TRACE.
extern const char* const kPedido;
// :pedido -> one row per box allocated to the order's items, in allocation order.
extern const char* const kCaixas;
// :PEDIDO, :ROMANEIO -> XML_REMESSA of the stored record of the order, when it takes part.
extern const char* const kRegistroGuardado;

// The database link of the unit the quarters boned by these production tables came from, when
// ORVEX.UNIDADE names one that this database has; "" otherwise.
std::string LinkDaOrigem(const std::vector<std::string>& tabelas);
// The entry query for the production tables (ids as the database gave them); a linked member
// joins when `link` is not empty.
std::string Entradas(const std::vector<std::string>& tabelas, const std::string& link);

}  // namespace safetrace::consultas
