#pragma once
// Banco Safra (bank 422) supplier payments: 400-character header, one detail per item whose
// payment form (CC, DOC, TED, CHQ, COB, CAB ...) decides the payee columns, trailer.
#include <string>

#include "bankfiles/remittance/Layout.h"
#include "platform/core/DateTime.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace safra {
enum class TGrupo { Conta, Cheque, Cobranca };
// The group of a payment form: it occurs as a piece of "CC, DOC, TED" or of "CHQ".
TGrupo GrupoDaForma(const std::string& forma);

struct TRegistro {
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Item;
    core::DateTime Hoje{};
    double NumeroRegistro = 0;
    double Acrescimos = 0;  // of the item
    double Deducoes = 0;
    double ValorGerado = 0;
    double TotalAcrescimos = 0;  // of the slip items of the file
    double TotalDeducoes = 0;
};
const layout::Registro<TRegistro>& Header();
const layout::Registro<TRegistro>& Detalhe(TGrupo grupo);
const layout::Registro<TRegistro>& Trailer();
}  // namespace safra
