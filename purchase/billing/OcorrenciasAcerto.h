#pragma once
// The occurrences of a settlement's invoice row: debits, credits and informative entries.
#include <optional>
#include <string>

#include "platform/core/Variant.h"

namespace faturamento {

// The first blank field of an occurrence being posted; nullopt when all are filled.
std::optional<std::string> RecusaCamposOcorrencia(bool semData, bool semCodigo, bool semObservacao);

// Credits less debits of the invoice row's other occurrences (informative ones left out).
double SaldoOutrasOcorrencias(double idAcerto, const core::Variant& idLinha, const core::Variant& idOcorrencia);
// Debits may not take the invoice row below zero: outras is SaldoOutrasOcorrencias, tipo the
// kind of the occurrence posted ("D" debits, any other kind counts as a credit).
std::optional<std::string> RecusaSaldoOcorrencia(double outras, const std::string& tipo, double valor,
                                                 double valorNota, bool pessoaJuridica);

}  // namespace faturamento
