#include "purchase/orders/RegrasFormaPagamento.h"

#include <fmt/format.h>

namespace pagamento {

namespace {
// Percentages are kept with four places: a sum one ten-thousandth over still fits.
constexpr double kFolga = 0.00005;

std::string Inteiro(const core::Variant& v) { return fmt::format("{}", static_cast<long long>(v.AsFloat())); }
}  // namespace

bool UltrapassaCem(double totalGravado, double percentual, bool novaLinha, double anterior) {
    const double soma = novaLinha ? totalGravado + percentual : totalGravado - anterior + percentual;
    return soma > 100 + kFolga;
}

core::DateTime Vencimento(core::DateTime dataAbate, double dias) { return dataAbate + dias; }

std::optional<std::string> TermoDaDescricao(const std::string& descricao) {
    if (descricao == "A Vista") return "VI";
    if (descricao == "A Prazo") return "PR";
    return std::nullopt;
}

std::optional<std::string> DescricaoDoTermo(const std::string& tipo) {
    if (tipo == "VI") return "A Vista";
    if (tipo == "PR") return "A Prazo";
    return std::nullopt;
}

std::string RecusaDiasMinimos(const core::Variant& diasPadrao, const core::Variant& diasConta, double dias,
                              const std::string& empenho) {
    if (diasConta.IsNull()) {
        if (diasPadrao.IsNull() || diasPadrao.AsFloat() <= dias) return "";
        return "A forma de pagamento nao será gravada!\rA data informada deverá ser maior que " + Inteiro(diasPadrao) +
               " dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos! ";
    }
    if (diasConta.AsFloat() <= dias) return "";
    return "A forma de pagamento nao será gravada!\rPara a conta contabil " + empenho +
           " a data informada deverá ser maior que " + Inteiro(diasConta) +
           " dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!";
}

}  // namespace pagamento
