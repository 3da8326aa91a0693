#pragma once
// The barcode types of the banks and their slip-field configuration, as the modality's slip
// pages read them. Every value reaches the database as a bound parameter.
#include <string>
#include <vector>

#include "finance/payables/CodigoBarras.h"

namespace pagar {

// The bank's default barcode type; 0 when it has none.
double TipoCodBarPadrao(double banco);

// The caption of the type when it belongs to the bank; empty otherwise.
std::string DescricaoTipoCodBar(double tipo, double banco);

// The slip-field rows of a barcode type for the layout (0 barcode, 1 typeable line), in ORDEM.
std::vector<CampoBoleto> ConfiguracaoBoleto(double tipo, int layout);

}  // namespace pagar
