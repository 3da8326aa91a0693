#pragma once
// The host's part of the payment windows bankdesk's remittance writers receive: filling them
// for one run.
#include "bankfiles/remittance/EnviarPagamentoBanco.h"

// Prepares both windows' statements over the alias "Data_Base": opens Q_Pagamento
// (situacao) positioned on the run and Q_Parametro on its account. False when the run does
// not exist.
bool MontaEnviarPagamentoBanco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                               double sequencialPagamento);
