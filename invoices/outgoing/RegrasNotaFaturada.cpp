#include "invoices/outgoing/RegrasNotaFaturada.h"

#include <cmath>

#include "platform/core/Text.h"

namespace notas_faturadas {

namespace {

// Cents with a half cent to the even one; the tolerance absorbs the binary error of a value
// such as 0.125 x 100.
double FaturadaCentavosPar(double v) {
    const double c = v * 100;
    const double baixo = std::floor(c);
    const double resto = c - baixo;
    double r;
    if (std::fabs(resto - 0.5) < 1e-7)
        r = std::fmod(baixo, 2) == 0 ? baixo : baixo + 1;
    else
        r = std::round(c);
    return r / 100;
}

std::string FaturadaMensagemPesagens(const std::string& pesagens, const std::string& quantidade) {
    return "O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " + quantidade + " ) !";
}

}  // namespace

double ValorTotalItem(bool frigorifico, bool porPeso, double quantidade, double peso, double unitario,
                      double desconto) {
    const double base = frigorifico && porPeso ? peso : quantidade;
    return FaturadaCentavosPar(base * unitario - base * unitario * desconto / 100);
}

std::optional<std::string> DivergenciaPesagensUnidade(double pesagens, double quantidade,
                                                      const std::string& quantidadeTexto) {
    if (core::text::FormatFloat(",0", pesagens) == core::text::FormatFloat(",0", std::round(quantidade)))
        return std::nullopt;
    return FaturadaMensagemPesagens(core::text::FormatFloat("0", pesagens), quantidadeTexto);
}

std::optional<std::string> DivergenciaPesagensPeso(double pesos, double quantidade) {
    const std::string w = core::text::FormatFloat(",0.000", pesos);
    const std::string q = core::text::FormatFloat(",0.000", quantidade);
    if (w == q) return std::nullopt;
    return FaturadaMensagemPesagens(w, q);
}

}  // namespace notas_faturadas
