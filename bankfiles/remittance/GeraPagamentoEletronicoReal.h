#pragma once
// Banco Real (bank 356) CNAB 240: file header, one lot per (service type, modality) of the
// run with segments A/B, J, O/W or N, lot trailers and the file trailer.
#include <string>

#include "bankfiles/remittance/Layout.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}
struct TValoresPagamento;

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace real {
struct TRegistro {
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Lote;
    db::DataSet& Item;
    const TValoresPagamento& Valores;
    core::DateTime Agora{};
    double Sequencia = 0;          // of the detail within its lot
    double QtdeRegistrosLote = 0;  // lot header, details and trailer
    double SomaLote = 0;
    double QtdeRegistros = 0;  // every record of the file, for its trailer
};

const layout::Registro<TRegistro>& HeaderArquivo();
const layout::Registro<TRegistro>& HeaderLote();
const layout::Registro<TRegistro>& SegmentoA();
const layout::Registro<TRegistro>& SegmentoB();
const layout::Registro<TRegistro>& SegmentoJ();
const layout::Registro<TRegistro>& SegmentoO();
const layout::Registro<TRegistro>& SegmentoW();
// Segment N with the complement of the lot's modality.
const layout::Registro<TRegistro>& SegmentoN(const std::string& modalidade);
const layout::Registro<TRegistro>& TrailerLote();
const layout::Registro<TRegistro>& TrailerArquivo();

// Lots of modalities 16 to 19 and 22 to 27 write segment N.
bool EscritoComoSegmentoN(const std::string& modalidade);
// "010" for modalities 11, 16 to 20 and 22 to 27, else "030".
std::string VersaoLote(const std::string& modalidade);
// The 44-character barcode of segment J.
std::string CodigoBarras(TRegistro& r);
}  // namespace real
