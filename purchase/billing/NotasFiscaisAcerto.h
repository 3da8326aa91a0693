#pragma once
// The rules of a settlement's invoice rows as the clerk types them: the seller's invoice
// (type J), its complement (C) or the plant's own invoice (P), their species lines, the
// access key and the value that must match the lines.
#include <optional>
#include <string>

#include "platform/core/Variant.h"

namespace faturamento {

// "NFe" for model 5 (55), "NF" for model 6 (01), "NFP" for any other.
std::string EspecieDoModelo(int modelo);

// What a valid access key tells of the invoice: series (characters 23 to 25, leading zeros
// dropped when they form a number) and number (characters 26 to 34).
struct DadosChave {
    std::string serie;
    long long numero = 0;
};
// The key's message (length or check digit) when it is not a valid NF-e key; empty when valid.
std::string RecusaChaveAcesso(const std::string& chave);
DadosChave LeChaveAcesso(const std::string& chave);

// A complement (C) or own (P) invoice with a value must carry species lines whose total,
// both truncated to cents, equals it; the warning names the grid's caption.
std::optional<std::string> RecusaValorNota(const std::string& tipo, double valor, bool temLinhas, double totalLinhas,
                                           const std::string& legendaGrade);
// The grid caption of the species lines of a type C or P invoice.
std::string LegendaLinhas(const std::string& tipo);

// A species line's total: quantity times unit value, or the value itself when the quantity
// is 0 (no rounding).
double TotalLinhaEspecie(long long quantidade, double valorUnitario);
// A species line needs a head count unless the invoice's category is one of complement
// invoices or the invoice is a complement (C).
std::optional<std::string> RecusaQuantidade(bool categoriaComplemento, long long quantidade, const std::string& tipo);

// The lookup of the order's producer invoices a seller's invoice row may be picked from:
// not a complement, not a transit guide ("GTA"), linked to no invoice row of any settlement.
// Columns: species, series, number, emission and entry dates, total, model, id (8th).
std::string TextoPesquisaNotaProdutor(double ordem);
// Entry categories offered to an own invoice ("Código", "Descrição", "Categoria NF
// Complemento") or the complement categories ("Código", "Descrição"); a code other than 0
// narrows the text to that category.
std::string TextoPesquisaCategoria(bool complemento, double codigo);
// The invoice row's model, access key and species go back to the producer invoice it came
// from; nothing for a null id.
void AtualizaNotaFiscalProdutor(const std::string& chave, const std::string& especie, int modelo,
                                const core::Variant& idNotaProdutor);
// Species a complement or own invoice may carry: those of the settlement's lots ("Incentivo
// Precoce" 0) and the company's heifer species (1); a code other than 0 narrows to it.
std::string TextoPesquisaEspecieComplemento(double idAcerto, double empresa, double codigo);

}  // namespace faturamento
