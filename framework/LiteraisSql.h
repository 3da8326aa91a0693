#pragma once
// Values typed into the filter windows written into the statement as SQL literals.
#include <string>

namespace core {
struct FormatSettings;
}

// A text as a string literal, its quotation marks doubled.
std::string LiteralTexto(const std::string& valor);
// A number with up to 15 significant digits, a point for decimals.
std::string LiteralNumero(double valor);
// A date typed in the module's format as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY'); false, and
// literal untouched, when the text is no date.
bool LiteralData(const std::string& valor, const core::FormatSettings& fs, std::string& literal);
