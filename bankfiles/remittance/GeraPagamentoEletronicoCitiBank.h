#pragma once
// Citibank (bank 745): one PAY record of 600 characters per item and a TRL record of 100.
#include <string>

#include "bankfiles/remittance/Layout.h"

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}
struct TValoresPagamento;

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace citibank {
// What a PAY or TRL record reads: the run, the account, the current item and its amounts.
struct TRegistro {
    db::DataSet& Pagamento;
    db::DataSet& Parametro;
    db::DataSet& Item;
    const TValoresPagamento& Valores;
    double NumeroRegistro = 0;
    double ValorGerado = 0;
};
const layout::Registro<TRegistro>& RegistroPAY();
const layout::Registro<TRegistro>& RegistroTRL();
// The item check of the bank; empty when the item passes.
std::string ChecaItem(db::DataSet& item);
}  // namespace citibank
