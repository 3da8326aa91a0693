#pragma once
// Bradesco PAGFOR (bank 237) of 500-character records: header, one transaction record per
// item, trailer; no lots.
#include <string>
#include <vector>

#include "bankfiles/remittance/Layout.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}
struct TValoresPagamento;

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace bradesco500 {
struct TRegistro {
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Item;
    const TValoresPagamento& Valores;
    core::DateTime Agora{};
    double Sequencia = 0;
    double ValorGerado = 0;
    double QtdeDetalhes = 0;
};
const layout::Registro<TRegistro>& Header();
// A record for a modality outside the layout's branches lacks the bank code (96-98) and
// the complementary information (374-413), as the bank's layout was written.
std::string Transacao(TRegistro& r);
const layout::Registro<TRegistro>& RegistroTransacao();
const layout::Registro<TRegistro>& Trailer();

// The first ten characters of NUMERO_TITULO without their first "-" and then first "/".
std::string NumeroDocumento(const std::string& numeroTitulo);
// The bank's own checks of an item (either kind), in order.
std::vector<std::string> ChecaItem(db::DataSet& item);
// Checks the CNAB 240 writers make too; mod is the item's modality as the caller reads it.
// A document item of modality "01" and kind "01" or "03" needs a numeric title number.
void ChecaNumeroTitulo(db::DataSet& item, const std::string& mod, std::vector<std::string>& m);
// A "31" slip needs its barcode pieces and its due factor.
void ChecaBoleto31(db::DataSet& item, const std::string& mod, std::vector<std::string>& m);
}  // namespace bradesco500
