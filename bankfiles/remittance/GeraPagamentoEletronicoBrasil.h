#pragma once
// Banco do Brasil (bank 001) CNAB 240: file header, one lot per (service type, payment form)
// of the run with segments A/B, J/J-52, O/W or N, lot trailers and the file trailer.
#include <string>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/LotesCnab240.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace brasil {

// What the records read: the run, the account, the current lot and item, the item's amounts
// and the counters of the lot and of the file.
struct TRegistro : cnab240::TDadosRegistro {
    using TDadosRegistro::TDadosRegistro;
    double Adicoes = 0;   // expenses, slip fee, interest and fine
    double Deducoes = 0;  // rebate and discounts
};

// The additions and deductions of the current item; a transfer has none.
void CalculaAdicoesDeducoes(TRegistro& r, core::DateTime dataPagamento, core::DateTime hoje);

// Records of each payment form, as the lot loop writes them per item.
enum class TSegmentos { Nenhum, AB, J, OW, N };
TSegmentos SegmentosDaForma(const std::string& forma);

const layout::Registro<TRegistro>& HeaderArquivo();
const layout::Registro<TRegistro>& HeaderLote();
const layout::Registro<TRegistro>& SegmentoA();
const layout::Registro<TRegistro>& SegmentoB();
const layout::Registro<TRegistro>& SegmentoJ();
const layout::Registro<TRegistro>& SegmentoJ52();
const layout::Registro<TRegistro>& SegmentoO();
const layout::Registro<TRegistro>& SegmentoW();
// Segment N with the columns 111-230 of the lot's tax form.
const layout::Registro<TRegistro>& SegmentoN(const std::string& forma);
const layout::Registro<TRegistro>& TrailerLote();
const layout::Registro<TRegistro>& TrailerArquivo();

// Columns 18-20 of segment A.
std::string CodigoCompensacao(TRegistro& r);
// The 44-character barcode of segment J.
std::string CodigoBarras(TRegistro& r);
// The DARF Simples share of the gross revenue, with two implied decimals.
std::string PercentualReceitaBruta(TRegistro& r);

}  // namespace brasil
