#include "transport/CalculoFreteCTRC.h"

#include "framework/Funcoes.h"
#include "platform/core/Text.h"

namespace frete_ctrc {

double ValorFretePorPeso(double pesoFrete, double valorTonelada) {
    // One rounding: rounding to 3 places first lost the cent (1.0051 -> 1.005 -> 1.00).
    return TruncaDecimais(2, pesoFrete / 1000.0 * valorTonelada);
}

TotaisFrete CalculaTotaisFrete(const ComposicaoFrete& c, bool icmsPagoTomador) {
    TotaisFrete t;
    t.base = c.subtotal + c.secCat + c.despesas + c.pedagio + c.outros;
    t.total = t.base + (icmsPagoTomador ? c.icms : 0.0);
    return t;
}

namespace {
bool CalculoFreteInformado(std::string_view texto) { return !texto.empty() && texto != "0,00"; }

// The edit's text without its thousands separators.
double CalculoFreteValorExibido(std::string_view texto) {
    std::string limpo;
    for (char c : texto)
        if (c != '.') limpo += c;
    return core::text::StrToFloat(limpo);
}
}  // namespace

std::optional<double> IcmsDoFrete(std::string_view baseExibida, std::string_view aliquotaExibida) {
    if (!CalculoFreteInformado(baseExibida) || !CalculoFreteInformado(aliquotaExibida)) return std::nullopt;
    return CalculoFreteValorExibido(baseExibida) * (CalculoFreteValorExibido(aliquotaExibida) / 100.0);
}

bool CabeObservacaoPadrao(std::string_view memo) {
    return static_cast<int>(core::text::Length(std::string(memo))) <= kObservacaoPadraoCabe;
}

std::string CondicaoEspecialTransporte(std::string_view conservacao, int notaPropria) {
    if (notaPropria != 1) return "";
    if (conservacao == "CONGELADO") return "MANTER CONGELADO DE -25C A -15C ";
    if (conservacao == "RESFRIADO") return "MANTER RESFRIADO DE 0C A 5C ";
    return "";
}

std::string ObservacaoTransporteSubcontratado(std::string_view atual, std::string_view transportadora,
                                              std::string_view marca, std::string_view placa,
                                              std::string_view uf) {
    return std::string(atual) + "TRANSPORTE SUBCONTRATADO COM " + std::string(transportadora) +
           ", PROPRIETARIA DO VEICULO MARCA " + std::string(marca) + ", PLACA " + std::string(placa) + ", UF " +
           std::string(uf);
}

std::string NomeTipoFrete(int tipo) {
    switch (tipo) {
        case 1: return "CARNE";
        case 2: return "FARINHA";
        case 3: return "SEBO";
        default: return "";
    }
}

}  // namespace frete_ctrc
