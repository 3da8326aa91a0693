#pragma once
// Shared pieces of the bank rule sets (internal to the slip engine).
#include <string>
#include <string_view>

#include "finance/slips/gbCobranca.h"

namespace gbRegras {

// X(n): right-aligned, zero-filled; X(n, blank): right-aligned, blank-filled; X[n]: left-aligned.
inline std::string Z(std::string_view s, int n) { return FormatarTexto(s, n, false, '0'); }
inline std::string B(std::string_view s, int n) { return FormatarTexto(s, n, false, ' '); }
inline std::string L(std::string_view s, int n) { return FormatarTexto(s, n, true, ' '); }

std::string Aparado(std::string_view s);
std::string Inicio(std::string_view s, int n);  // the first n characters
std::string AnoCorrente2();                     // the current year in two digits
// UsoBanco(n) when UsoBanco is not blank, else the text as it was.
std::string UsoBancoSeDefinido(const std::string& usoBanco, int n, const std::string& atual);
// Modulo 11 base 7 in its remainder form, as 237, 329 and 457 write it: 0, P or 11 - r.
std::string DigitoRestoBase7(std::string_view digitos);
// Beneficiary code width of 237, 329 and 457: 7, or the code's length from 8 on.
int LarguraCedente(const std::string& codigoCedente);

[[noreturn]] void RecusaRemessa(const std::string& codigo, const std::string& nome);
[[noreturn]] void RecusaRetorno(const std::string& codigo, const std::string& nome);
[[noreturn]] void RecusaRetornoComoRemessa(const std::string& codigo, const std::string& nome);

// The shared rules of 212, 224, 246, 604, 643 and 707.
std::string DigitoAgenciaCarteira(const TgbTitulo& t);
std::string CampoLivreAgenciaCarteira(const TgbTitulo& t);
// The shared rules of 237 (no correspondent), 329 and 457.
std::string CampoLivreCarteiraConta(const TgbTitulo& t);

// The CNAB 400 files of 341 and 653.
bool GerarRemessa400Itau(TgbCobranca& cobranca, core::StringList& remessa, const std::string& codigo,
                         const std::string& nome);
bool LerRetorno400Itau(TgbCobranca& cobranca, const core::StringList& retorno, const std::string& codigo,
                       const std::string& nome);

// Pieces of the fixed-width files.
std::string Valor(double valor, int largura);  // whole cents, zero-filled
std::string DataDDMMYY(core::DateTime data);
std::string DataDDMMYYYY(core::DateTime data);
std::string DataOuZeros(core::DateTime data);  // DDMMYYYY, or zeros for no date
core::DateTime LerDataDDMMYY(const std::string& texto);  // years above 69 are 19yy
core::DateTime LerDataDDMMYYYY(const std::string& texto);
double LerValor(const std::string& texto);                         // whole cents to a value
std::string Campo(const std::string& linha, int inicio, int fim);  // positions from 1, inclusive

}  // namespace gbRegras
