#pragma once
// The rules of a manual invoice item that need no window: the nature of operation the invoice's
// states admit, the rates an ICMS group gives by the client's regime, and the presumed-credit
// data a group must carry.
#include <optional>
#include <string>

namespace nota_avulsa {

// The nature type the states require: "DE" within the state, "EI" abroad, "FE" another state.
std::string TipoNaturezaExigido(const std::string& ufEmpresa, const std::string& ufNota);
// The refusal of a nature of that type for those states; empty when it is allowed.
std::string RecusaNatureza(const std::string& ufEmpresa, const std::string& ufNota, const std::string& tipo);

// Which columns of an ICMS group item apply to the client.
enum class RegimeIcms { SimplesNacional, ConsumidorFinal, Normal };
RegimeIcms RegimeDoCliente(bool simplesNacional, bool excecaoSimplesNacional, bool consumidorFinal);

// A value of the group item in each regime (null when the group leaves it empty).
struct ValorPorRegime {
    std::optional<double> simples, consumidor, normal;
};
// Simples nacional takes its own value, a final consumer its own or else the normal one, the rest
// the normal one; an empty value counts 0.
double ValorDoRegime(RegimeIcms regime, const ValorPorRegime& v);
// The deferred percentage: the simples value only with the exception, a final consumer's own or
// the normal one, else the normal one.
double IcmsDiferidoDoRegime(bool simplesNacional, bool excecaoSimplesNacional, bool consumidorFinal,
                            const ValorPorRegime& v);

// The presumed-credit benefit of a group item for the invoice's state.
struct CreditoPresumido {
    std::string uf, codigo_ajuste, codigo_ajuste_apuracao, id_historico, observacao;
};
// The refusal naming the first field left blank; empty when none is.
std::string RecusaCreditoPresumido(const CreditoPresumido& c);

}  // namespace nota_avulsa
