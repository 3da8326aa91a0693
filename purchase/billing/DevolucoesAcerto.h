#pragma once
// Returns of a settlement: heads of a species at a unit value ("C") or a bare value ("V"). A
// posted or deleted return is processed in one transaction with the settlement's values and
// its devolution invoices: either all of it is stored or nothing, and a failure is reported.
#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "purchase/billing/DevolucaoAcerto.h"
#include "purchase/billing/LotesAcerto.h"

namespace faturamento {

struct ContextoAcerto;

struct NovaDevolucao {
    double id = 0;         // 0 for a new return
    std::string tipo;      // "C" or "V"
    double especie = 0, quantidade = 0, valorUnitario = 0, valorTotal = 0;
};

// Why a return may not be added to the settlement yet (parameters, customer, lots); nothing
// when it may.
std::optional<std::string> RecusaInclusaoDevolucao(double idAcerto, double empresa, double ordem);
// The value a value return offers: the seller's invoices less the gross value, the Funrural
// shown on the invoice and the returns already made.
double ValorDevolucaoSugerido(double idAcerto, double empresa);
// Checks of a return before it is stored (fills its total); the message when refused.
// financeira is the settlement's financial treatment as chosen.
std::optional<std::string> RecusaDevolucao(const ContextoDevolucao& c, double ordem, NovaDevolucao& d,
                                           const core::Variant& financeira);
// The refusal of the settlement's devolution documents to a change ("alterada") or a removal
// ("excluída"): printed, cancelled or denied.
std::optional<std::string> RecusaDocumentoDevolucao(double idAcerto, const std::string& acao);

// Stores the return and everything that follows it in one transaction; on failure nothing
// stays and the error goes on. Returns the id of the return.
double GravaDevolucao(const ContextoDevolucao& c, const ContextoAcerto& acerto, LinhaAcerto& linha,
                      const NovaDevolucao& d, const core::Variant& financeira);
// Removes the return and what follows it in one transaction; failures go on to the caller.
void ExcluiDevolucao(const ContextoDevolucao& c, const ContextoAcerto& acerto, LinhaAcerto& linha,
                     double idDevolucao);
// Whether the settlement has returns; with them its payment lines, advances and occurrence
// deletions are refused with the warning below.
bool ExisteDevolucao(double idAcerto);
inline constexpr const char* kExisteDevolucao =
    "Atenção! Operação não permitida, existe devolução lançada neste acerto. \rPara continuar exclua a devolução!";

}  // namespace faturamento
