#pragma once
// The number a settlement's new incoming invoice takes.
#include <string>

namespace faturamento {

struct ParametrosNumeracao {
    std::string calculoFaturamento;  // CALCULO_FATURAMENTO of the configuration
    int controlaNumeracaoNota = 0;   // CONTROLA_NUMERACAO_NOTA of the sales parameters
    int utilizaNfe = 0;
    int tipoAmbiente = 0;            // 1 production, 2 homologation
};

enum class RegraNumero { MaiorNumero, SerieParametro };

RegraNumero RegraDoNumero(const ParametrosNumeracao& p);

// Must run in the save's transaction: it locks NOTA_ENTRADA first so that two sessions saving
// at once cannot read the same highest number. The first invoice of a parameter series gets 1.
double ProximoNumeroNF(double empresa, const ParametrosNumeracao& p);

}  // namespace faturamento
