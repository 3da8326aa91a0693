#pragma once
// Text helpers of the writers: padding to a width, columns read as text, postal codes,
// letters-and-digits.
#include <string>
#include <string_view>

namespace db {
class DataSet;
}

// Filling routines: widths count characters, never cut.
std::string Completa_Zeros(std::string_view texto, int largura);
std::string Completa_Brancos(std::string_view texto, int largura);
std::string Espacos(int largura);
// First n characters (not bytes) of a text.
std::string PrimeirosCaracteres(std::string_view texto, int n);
int ComprimentoCaracteres(std::string_view texto);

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
