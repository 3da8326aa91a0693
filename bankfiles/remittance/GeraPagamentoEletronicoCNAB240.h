#pragma once
// Generic FEBRABAN CNAB 240 payment remittance, for the banks whose register names it: the
// bank code, agreement, layout version and density come from the account and its bank.
#include <string>
#include <vector>

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha);

namespace cnab240 {
// The writer's own checks of an item of either kind, after the settled-title and blank-modality
// checks of every run, in order; parametro is the run's account.
std::vector<std::string> ChecaItemGenerico(db::DataSet& item, db::DataSet& parametro);
}  // namespace cnab240
