#pragma once
// Bank slips and collection barcodes as the payment modality takes them: the checks of what a
// person types or the reader sends, the slip-field distribution into the modality row, and the
// decomposition of a bill or tax barcode into its line, value and due date.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pagar {

// The refusal of a slip entry ("Código de Barra" when linhaDigitavel is false), or nothing
// when it passes: a barcode must be 44 digits, a line 47, and both must pass their check digits.
std::optional<std::string> ConfereEntradaBoleto(std::string_view entrada, bool linhaDigitavel);

// The 44-digit barcode of a 47-digit typeable line (the three field digits dropped).
std::string LinhaDigitavelParaCodBarra(std::string_view linha);

// One row of the slip-field configuration of a barcode type and layout.
struct CampoBoleto {
    int ordem = 0;
    std::string nomeCampo;
    std::string descricao;
    int posicao = 0;  // 1-based
    int tamanho = 0;
};

// What the distribution writes, in the order the columns were first named.
struct Distribuicao {
    std::vector<std::pair<std::string, core::Variant>> colunas;
    std::string erro;  // set when nothing may be written
};

// Splits the entry into the columns the configuration names. Pieces of one column join in
// ORDEM; VALOR_DOCUMENTO takes its piece as cents. Every piece is checked before anything is
// written, so a refused entry leaves the row as it was. colunaDecimal tells which columns hold
// numbers with decimals (a second piece then follows the value written "0.##").
Distribuicao DistribuiCodBarra(std::string_view entrada, std::vector<CampoBoleto> config,
                               const std::function<bool(const std::string&)>& colunaDecimal);

// A bill or tax barcode of the collection standard, decomposed.
struct CodBarFEBRABAN {
    std::string codigoBarra;
    std::array<std::string, 4> blocos;  // 11 characters each and their own check digit
    double DataVencimento = 0;          // 0: none
    double Valor = 0;
};

// The decomposed barcode, or the refusal's message. emissao is the title's issue date: a date
// read before it is no due date.
struct ResultadoFEBRABAN {
    std::optional<CodBarFEBRABAN> codigo;
    std::string erro;
};
ResultadoFEBRABAN DecompoeCodBarFEBRABAN(std::string_view codigo, double emissao);
bool PossuiVencimentoCodBarra(std::string_view codigo, double emissao);

// The check of block numero (1 to 4) of a bill's typeable line as it is left; bloco1 is what
// the first block holds. Nothing when it passes.
std::optional<std::string> ConfereBlocoLinha(std::string_view bloco1, std::string_view bloco, int numero);

}  // namespace pagar
