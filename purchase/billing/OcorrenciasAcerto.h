#pragma once
// The occurrences of a settlement's invoice row: debits, credits and informative entries.
#include <optional>
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/DBGrid.h"

namespace db {
class DataSet;
}

namespace faturamento {

// The code lookup of the occurrence grids.
extern const char kPesquisaOcorrencia[];
// Copies the description, kind and kind's text of the row's code into the row; false when
// the code is unknown. Without the informative kind, any kind but a debit reads "Crédito".
bool CopiaTipoOcorrencia(db::DataSet& d, bool comDemonstrativo);
// Before a row is posted: a row left blank is cancelled and "" given (the post stops without
// a word); else the first blank field or an unknown code; nothing when the row may go, with
// its code's kind copied into it.
std::optional<std::string> ConfereOcorrencia(db::DataSet& d, bool comDemonstrativo);
// The code lookup into a row being edited; the grid moves on to "Observação".
void PesquisaOcorrencia(db::DataSet& d, ui::DBGrid& grid);
// Leaving a column of a row being edited: false when its typed code is unknown.
bool CodigoOcorrenciaConhecido(db::DataSet& d, bool comDemonstrativo);
// Debits in red, credits in blue, the focused grid's selected cell in white.
void PintaOcorrencia(ui::DBGrid& grid, const std::string& tipo, ui::GridDrawState state);
// Credits less debits of the settlement's other occurrences, whatever their invoice row.
double SaldoOutrasOcorrenciasAcerto(double idAcerto, const core::Variant& idOcorrencia);

// The first blank field of an occurrence being posted; nullopt when all are filled.
std::optional<std::string> RecusaCamposOcorrencia(bool semData, bool semCodigo, bool semObservacao);

// Credits less debits of the invoice row's other occurrences (informative ones left out).
double SaldoOutrasOcorrencias(double idAcerto, const core::Variant& idLinha, const core::Variant& idOcorrencia);
// Debits may not take the invoice row below zero: outras is SaldoOutrasOcorrencias, tipo the
// kind of the occurrence posted ("D" debits, any other kind counts as a credit).
std::optional<std::string> RecusaSaldoOcorrencia(double outras, const std::string& tipo, double valor,
                                                 double valorNota, bool pessoaJuridica);

}  // namespace faturamento
