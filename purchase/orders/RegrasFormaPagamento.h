#pragma once
// The checks of an order's payment lines that need no window: the share of the order the
// lines may take, the due date a payment form gives and the finance minimum of days.
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace pagamento {

// Would the line take the order's lines above 100 %? totalGravado is the sum of the stored
// lines; a changed line gives back its previous share first. Exactly 100 passes.
bool UltrapassaCem(double totalGravado, double percentual, bool novaLinha, double anterior);

// The due date of a payment form of `dias` days on an order slaughtered on dataAbate.
core::DateTime Vencimento(core::DateTime dataAbate, double dias);

// The term a description of the grid stands for ("A Vista" -> "VI", "A Prazo" -> "PR");
// nothing for any other text.
std::optional<std::string> TermoDaDescricao(const std::string& descricao);
// And back: the description a payment form's TIPO shows.
std::optional<std::string> DescricaoDoTermo(const std::string& tipo);

// The refusal of a line whose form gives fewer days than the finance minimum: the
// commitment's own minimum when it has one, else the company's. Empty when the line passes.
std::string RecusaDiasMinimos(const core::Variant& diasPadrao, const core::Variant& diasConta, double dias,
                              const std::string& empenho);

}  // namespace pagamento
