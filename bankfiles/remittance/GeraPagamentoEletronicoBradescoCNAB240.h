#pragma once
// Bradesco (bank 237) CNAB 240 payment remittance: the generic records with the bank's fixed
// profile, PIX transfers and QR-code payments, state taxes and its own FGTS segment.
#include <string>
#include <vector>

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;
namespace db {
class DataSet;
}

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco& pagamento,
                                            TF_Enviar_Pagamento_Banco_Senha& senha);

namespace cnab240 {
// The writer's own checks of an item of either kind, after the settled-title and blank-modality
// checks of every run, in order.
std::vector<std::string> ChecaItemBradesco(db::DataSet& item);
}  // namespace cnab240
