#pragma once
// Text helpers of the 320/400/500/600-column writers (Citibank, Unibanco, Bradesco PAGFOR,
// Safra, Real, HSBC): columns read as text, postal codes, letters-and-digits.
#include <string>
#include <string_view>

namespace db {
class DataSet;
}

// The digits of a text read as a whole number, at least eight digits; "00000000" without any.
std::string FormataCep(std::string_view texto);
// Only A-Z, a-z and 0-9, in order.
std::string SomenteAlfanumericos(std::string_view texto);
// Accents replaced, then a-z upper-cased; the length is kept.
std::string MaiusculasSemAcento(std::string_view texto);

namespace remessa {
// A column of the current row as text (Null gives "").
std::string Texto(db::DataSet& ds, const char* coluna);
std::string TextoAparado(db::DataSet& ds, const char* coluna);
double Numero(db::DataSet& ds, const char* coluna);
bool Vazio(db::DataSet& ds, const char* coluna);  // blank after trimming
}  // namespace remessa
