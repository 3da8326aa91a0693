#pragma once
// The freight bill's arithmetic and texts that the editor and the generation share: the
// freight value from the weight and the price per ton, the base and total of the service, the
// ICMS from the displayed base and rate, and the observation helpers.
#include <optional>
#include <string>
#include <string_view>

namespace frete_ctrc {

// Weight (kg) times the price per ton, rounded once to cents, halves to the even neighbour
// (1005.1 kg at 1.00 a ton: 1.01).
double ValorFretePorPeso(double pesoFrete, double valorTonelada);

// The composition of the service, nulls read as 0.
struct ComposicaoFrete {
    double subtotal = 0, secCat = 0, despesas = 0, pedagio = 0, outros = 0, icms = 0;
};
struct TotaisFrete {
    double base = 0, total = 0;
};
// Base = the five values; total = the base, plus the ICMS when the taker pays it
// (ICMS_PAGO_TOMADOR not 0). Neither is rounded.
TotaisFrete CalculaTotaisFrete(const ComposicaoFrete& c, bool icmsPagoTomador);

// The ICMS from the base and rate as the edits show them ("1.234,56"): nothing (keep the
// present ICMS) when either is empty or "0,00".
std::optional<double> IcmsDoFrete(std::string_view baseExibida, std::string_view aliquotaExibida);

// The standard observation fits a memo of at most 92 characters.
inline constexpr int kObservacaoPadraoCabe = 92;
bool CabeObservacaoPadrao(std::string_view memo);

// The special transport condition of the conservation type of the carried invoice's products
// ("CONGELADO" or "RESFRIADO"), for the company's own invoice (NOTA_PROPRIA 1); empty otherwise.
std::string CondicaoEspecialTransporte(std::string_view conservacao, int notaPropria);

// The subcontracted-transport observation appended, without a blank, to the present text.
std::string ObservacaoTransporteSubcontratado(std::string_view atual, std::string_view transportadora,
                                              std::string_view marca, std::string_view placa,
                                              std::string_view uf);

// The freight type's name in the price lookups: 1 CARNE, 2 FARINHA, 3 SEBO.
std::string NomeTipoFrete(int tipo);

}  // namespace frete_ctrc
