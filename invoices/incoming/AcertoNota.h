#pragma once
// What a settlement billed by an incoming invoice books on it: the commitment rows of its
// advances and Funrural, and the ICMS already collected at origin on its producer invoices.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace notas {

// The settlement as the invoice books it.
struct AcertoDaNota {
    double ordem = 0;  // ID_ORDEM_COMPRA_GADO
    double propriedade = 0;
    double adiantamento = 0;  // VALOR_ADIANTAMENTO
    double funrural = 0;      // VALOR_FUNRURAL
    core::Variant entidade;   // CODIGO_ENTIDADE of the seller
    core::Variant notasProdutor;  // NOTA_FISCAL_PRODUTOR: numbers separated by commas, or Null
};

// The cattle parameters' commitments for advances and Funrural.
struct EmpenhosPadrao {
    core::Variant adiantamento;
    core::Variant funrural;
};

// One commitment row per advance of the order (or one of the parameters' advance commitment
// when it has none) when the settlement deducts an advance; one of Funrural when it withholds it.
void LancaEmpenhos(double nota, const AcertoDaNota& acerto, const EmpenhosPadrao& padrao);

// Deletes every commitment row of the invoice and books those of its settlements but `saindo`.
void RelancaEmpenhos(double nota, double saindo, const EmpenhosPadrao& padrao);

// The producer invoice numbers listed in NOTA_FISCAL_PRODUTOR; what is not a number is left out.
std::vector<long long> NumerosNotasProdutor(const std::string& lista);

// The ICMS of origin of the settlement over the invoice's species items: the full ICMS of its
// producer invoices for a seller under the special regime, else less the list price's discount.
double IcmsOrigem(double nota, const AcertoDaNota& acerto);

}  // namespace notas
