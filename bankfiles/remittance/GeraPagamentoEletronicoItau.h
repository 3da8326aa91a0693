#pragma once
// Itaú CNAB 240 remittance (bank 341): credit, slip, bill and tax lots.
#include <string>

#include "bankfiles/remittance/LotesCnab240.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace itau {

// What the records read: the run, the account, the current lot and item, and the writer's counters.
struct TContextoItau : cnab240::TPonteirosRegistro {
    double QtdeRegistros = 0;  // every record of the file, for its trailer
    double SomaDescontosLote = 0;
    double SomaAcrescimosLote = 0;
    std::string TipoLote;
    // Amounts of the current item.
    double Bruto = 0;
    double Acrescimos = 0;
    double Descontos = 0;
    double V = 0;
};

// The adjustments of the current item, as the frame computes them, except that with no
// rebate the daily discount counts only while today is before the original due date.
struct TValoresItau {
    double ValorDespesas = 0, ValorMora = 0, ValorAbatimento = 0, ValorDesconto = 0, ValorPagamento = 0;
};
TValoresItau CalculaValorPagamentoItau(db::DataSet& item, core::DateTime dataPagamento, core::DateTime hoje);

std::string HeaderArquivo(TContextoItau& c);
std::string HeaderLote(TContextoItau& c);
std::string SegmentoA(TContextoItau& c);
std::string SegmentoB(TContextoItau& c);
std::string SegmentoJ(TContextoItau& c);
std::string SegmentoJ52(TContextoItau& c);
std::string SegmentoO(TContextoItau& c);
// Segment N of a tax item; the lot's modality picks the tax.
std::string SegmentoN(TContextoItau& c);
std::string SegmentoBTributo(TContextoItau& c);
std::string TrailerLote(TContextoItau& c);
std::string TrailerArquivo(TContextoItau& c);

// The item checks of this layout, which Santander's follows, logged through Grava_Log_Remessa;
// aceita: the bank writes the item's modality, banco names the bank in the refusal.
void ChecaItemLeiauteItau(db::DataSet& item, bool aceita, const std::string& banco);

// Empty when every record table runs from column 1 to 240 without gap; else the first fault.
std::string ChecaRegistros();

}  // namespace itau
