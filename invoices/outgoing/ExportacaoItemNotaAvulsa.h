#pragma once
// What the export tab of a manual invoice item asks the database: the quantity its links
// export, the CFOPs of batch-formation remittances, and the check that the links add up.
#include <string>

#include "platform/core/Variant.h"

namespace notas_saida {

// The item's exported quantity over both kinds of links, rounded to 3 decimals; 0 without links.
double QuantidadeExportadaItem(const core::Variant& sequencialItem);
// The CFOPs (as numbers) of the remittances that form an export batch, comma-separated; "0"
// when there is none.
std::string CfopsRemessaFormacaoLote();
// The refusal of an item whose links do not add up to its quantity (its weight for "KG"),
// empty when they do.
std::string ConfereQuantidadeExportada(const core::Variant& sequencialItem, const std::string& unidade,
                                       const core::Variant& quantidade, const core::Variant& peso);

// The first refusal of a link about to be saved, with the field to focus; empty when it passes.
// quantidadeLote is what the remittance has left (remittance links only).
struct RecusaVinculo {
    enum class Campo { Nenhum, NumeroRE, Quantidade };
    std::string mensagem;
    Campo campo = Campo::Nenhum;
};
RecusaVinculo ConfereVinculo(const std::string& numeroRe, double quantidadeExportada, bool remessa,
                             double quantidadeLote);

}  // namespace notas_saida
