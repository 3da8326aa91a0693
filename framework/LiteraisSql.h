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

// Why a typed value gave no literal of its field's type.
enum class FalhaLiteral { Nenhuma, Data, Numero };
// A typed value as a literal of the type of a field of class classe ("TStringField", ...): a
// text field's quoted, a date field's through LiteralData, any other's a number. Other than
// Nenhuma, literal untouched, when the value is no date or no number.
FalhaLiteral LiteralDoCampo(const std::string& classe, const std::string& valor, const core::FormatSettings& fs,
                            std::string& literal);
