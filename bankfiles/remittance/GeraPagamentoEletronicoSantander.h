#pragma once
// Santander CNAB 240 remittance (bank 033): credit, OCT, slip, bill and tax lots; ".TXT" files.
#include <string>

#include "bankfiles/remittance/LotesCnab240.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace santander {

// What the records read: the run, the account, the current lot and item, the counters.
struct TContextoSantander : cnab240::TPonteirosRegistro {
    double QtdeRegistros = 0;  // every record of the file, for its trailer
    // The lot header's layout version and form of payment.
    std::string VersaoLeiaute;
    std::string FormaPagamento;
    // Amounts of the current item.
    double Bruto = 0;
    double Acrescimos = 0;
    double V = 0;
};

std::string HeaderArquivo(TContextoSantander& c);
std::string HeaderLote(TContextoSantander& c);
std::string SegmentoA(TContextoSantander& c);
std::string SegmentoB(TContextoSantander& c);
std::string SegmentoI(TContextoSantander& c);
std::string SegmentoJ(TContextoSantander& c);
std::string SegmentoJ52(TContextoSantander& c);
std::string SegmentoO(TContextoSantander& c);
// Segment N of a tax item; the lot's modality picks the tax.
std::string SegmentoN(TContextoSantander& c);
std::string TrailerLote(TContextoSantander& c);
std::string TrailerArquivo(TContextoSantander& c);

// Empty when every record table runs from column 1 to 240 without gap; else the first fault.
std::string ChecaRegistros();

}  // namespace santander
