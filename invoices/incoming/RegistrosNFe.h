#pragma once
// The records of the NF-e record file that the outside emitter imports: one record per line,
// its identifier and each field followed by "|", ended by a carriage return alone. The note and
// item queries format every column as the file needs it; these routines only put them in order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace nfe {

// The text of a named column of the current row.
using Coluna = std::function<std::string(const std::string& nome)>;

// A field as written: a "|", CR or LF inside it would break the record, so each becomes a blank.
std::string Campo(std::string_view texto);
// identifier|field|field|...|<CR>
void Registro(std::string& saida, std::string_view id, const std::vector<std::string>& campos);

// H, I, M, N and its ICMS group, O (when the company recovers IPI), Q, R/R02, S of one item.
void RegistrosItem(std::string& saida, const Coluna& item);

// A, B (with the note number fixed by the run), then the referenced-note records of a manual
// outgoing note; C, C02, C05, E, E02/E03, E05 and, for billed notes with a delivery place, G.
struct NotaReferenciada {
    std::string refNFe, cUF, AAMM, CNPJ, mod, serie, nNF;
};
void RegistrosCabecalho(std::string& saida, const Coluna& nota, const std::string& tipo, long numero,
                        const std::vector<NotaReferenciada>& referenciadas);

// W, W02, X, X03, X04/X05, X18, X26, X33 ("F"), Y/Y02/Y07 ("F" and "A"), Z.
struct Titulos {
    std::vector<std::string> y02;                 // NFAT, VORIG, VDESC, VLIQ of the first row
    std::vector<std::vector<std::string>> y07;    // NDUP, DVENC, VDUP per title
};
void RegistrosTotais(std::string& saida, const Coluna& nota, const std::string& tipo, const Titulos& titulos,
                     const std::string& complementar);

// NFe_<lowest>-<highest>_<user>_<ddmmyyyyhhnnss><suffix>.txt, without the characters that
// file names may not hold.
std::string NomeArquivo(long menor, long maior, const std::string& usuario, core::DateTime quando,
                        const std::string& sufixoRomaneio);
std::string SemCaracteresProibidos(std::string_view texto);

// The first 4344 characters, the room the emitter gives the complementary text.
std::string CortaComplementar(std::string_view texto);

}  // namespace nfe
