#pragma once
// Unibanco (bank 409): header, one 320-character detail per item in the layout of its
// modality, trailer.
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

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace unibanco {
struct TRegistro {
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Item;
    const TValoresPagamento& Valores;
    core::DateTime Hoje{};
    long Linha = 0;           // the record's line number
    std::string Controle;     // control number of the current detail
    double ValorGerado = 0;
};

// The modalities that have a detail layout.
bool ModalidadeConhecida(const std::string& modalidade);
const layout::Registro<TRegistro>& Header();
const layout::Registro<TRegistro>& Detalhe(const std::string& modalidade);
const layout::Registro<TRegistro>& Trailer();

// (dadosFavorecido + valor) x tipoOperacao in exact integer arithmetic, written with at
// least 18 digits; then the 18 characters that end one before the last, or the whole when
// it has 18 or fewer. Eighteen "0" when a part is empty; a part that is not a number raises.
std::string NumeroControle(const std::string& dadosFavorecido, const std::string& valor,
                           const std::string& tipoOperacao);
// The favoured-party part of the control number of the current item (modality "05" takes
// the item's own bank, agency and account as "01" does).
std::string DadosFavorecido(TRegistro& r);

// The bank's own checks of a title item, in order.
std::vector<std::string> ChecaItem(db::DataSet& item);
}  // namespace unibanco
