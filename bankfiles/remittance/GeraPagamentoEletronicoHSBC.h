#pragma once
// HSBC (bank 399) CNAB 240: file header, one lot per (service type, modality) of the run with
// segments A/B (and D for INSS) or J, lot trailers and the file trailer.
#include <string>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/LotesCnab240.h"
#include "bankfiles/remittance/Remessa.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoHSBC(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace hsbc {

// What the records read: the run, the account, the current lot and item, the item's
// adjustments and amount, and the counters of the lot and of the file.
struct TRegistro : cnab240::TDadosRegistro {
    using TDadosRegistro::TDadosRegistro;
    TValoresPagamento Valores;
    // VALOR_BRUTO less the additions for an item of segment A, its ValorPagamento for one of J.
    double ValorItem = 0;
};

// A value in cents as the digits of its two-decimal text.
std::string Centavos(double valor);
// Characters 2-15 of a tax id's fifteen digits.
std::string Documento14(const std::string& documento);

const layout::Registro<TRegistro>& HeaderArquivo();
const layout::Registro<TRegistro>& HeaderLote();
const layout::Registro<TRegistro>& SegmentoA();
const layout::Registro<TRegistro>& SegmentoB();
const layout::Registro<TRegistro>& SegmentoD();
const layout::Registro<TRegistro>& SegmentoJ();
const layout::Registro<TRegistro>& TrailerLote();
const layout::Registro<TRegistro>& TrailerArquivo();

// The bank's own checks of an item, logged through Grava_Log_Remessa.
void ChecaItem(db::DataSet& item);

}  // namespace hsbc
