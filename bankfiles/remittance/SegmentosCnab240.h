#pragma once
// Records of the FEBRABAN CNAB 240 payment remittance as the generic writer and the Bradesco
// writer fill them: file and lot headers and trailers, detail segments A, B, J, J-52, O, W
// and N, the amounts of an item and the records each modality takes.
#include <functional>
#include <string>
#include <vector>

#include "bankfiles/remittance/LotesCnab240.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
struct TContextoRemessa;
namespace db {
class DataSet;
}

namespace cnab240 {

// Bradesco writes its own bank code, header constants, clearing codes, PIX records, state
// taxes and FGTS segment over the same records.
enum class TPerfil { Generico, Bradesco };

// The amounts of an item row: surcharge (charges, slip fee, interest and fine), deduction
// (rebate, discount until its date, daily discount until the original due date) and the
// nominal value = VALOR_BRUTO - surcharge + deduction. Transfers carry neither.
struct TValoresCnab240 {
    double Acrescimo = 0;
    double Deducao = 0;
    double Nominal = 0;
};
TValoresCnab240 CalculaValoresCnab240(db::DataSet& item, core::DateTime dataPagamento, core::DateTime hoje);

// What the records read: the run, its account, the current lot and item, the counters.
struct TContextoCnab240 : TPonteirosRegistro {
    TPerfil Perfil = TPerfil::Generico;
    double QtdeRegistrosArquivo = 0;  // the file trailer's record count
    TValoresCnab240 Valores;           // of the current item
};

std::string HeaderArquivo(TContextoCnab240& c);
std::string HeaderLote(TContextoCnab240& c);
std::string SegmentoA(TContextoCnab240& c);
std::string SegmentoB(TContextoCnab240& c);
std::string SegmentoJ(TContextoCnab240& c);
std::string SegmentoJ52(TContextoCnab240& c);
std::string SegmentoO(TContextoCnab240& c);
std::string SegmentoW(TContextoCnab240& c);
// Segment N; the lot's modality picks the tax block.
std::string SegmentoN(TContextoCnab240& c);
std::string TrailerLote(TContextoCnab240& c);
std::string TrailerArquivo(TContextoCnab240& c);

// The 44 characters of a slip's barcode as segment J carries it.
std::string CodigoBarras(TContextoCnab240& c);

using TSegmento = std::string (*)(TContextoCnab240&);
// The records of an item of a lot of the given modality, in order; empty for a modality the
// profile has no records for.
std::vector<TSegmento> SegmentosDoItem(TPerfil perfil, const std::string& modalidade, bool pagamentoFgts);
bool AceitaModalidade(TPerfil perfil, const std::string& modalidade);

// Writes the file of the run: the lot loop over these records. The password window's
// totals stay at 0 and its expected-record count is added to from its starting value.
void EscreveArquivo(TContextoRemessa& run, TPerfil perfil);

// The last checks of an item in either writer: a modality the profile has no records for
// would leave the item out ("... não é aceita " + onde + "!"), and a DARF Simples without its
// accumulated revenue would stop the writing half-way.
void ChecaModalidadeAceita(db::DataSet& item, const std::string& mod, TPerfil perfil, const std::string& onde,
                           std::vector<std::string>& m);

// The run of either writer: the checks' messages of each item go to the log.
void ExecutaRemessaCnab240(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                           TPerfil perfil,
                           std::function<std::vector<std::string>(TContextoRemessa&, db::DataSet&)> checaItem);

// Empty when every record table runs from column 1 to 240 without gap; else the first fault.
std::string ChecaRegistros();

}  // namespace cnab240
