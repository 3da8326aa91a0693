#pragma once
// Deleting settlements: one settlement with exactly its own rows (both invoices, their titles,
// advances links, items and taxes), or every open settlement of an order; each in one
// transaction that a failure rolls back whole.
#include <functional>
#include <string>

namespace faturamento {

// Whether a payment line of the settlement (of one of its invoices, when notaEntrada is given)
// has a paid title; texto gets the warning listing them.
bool TituloBaixadoAcerto(double idAcerto, std::string* texto, double notaEntrada = 0);
// Throws "Erro ao excluir o acerto \r<message>" after rolling back.
void ExcluiAcertoUnico(double idAcerto);
// The order's open settlements without paid titles, all or none.
void ExcluiAcertosOrdem(double idOrdem);
// Runs a deletion in one transaction; a failure rolls it back and throws
// "Erro ao excluir o acerto \r<message>".
void ExcluiEmTransacao(const std::function<void()>& passo);
// This session's scratch rows of the order's advances.
void LimpaAdiantamentosTemporarios(double idOrdem);

}  // namespace faturamento
