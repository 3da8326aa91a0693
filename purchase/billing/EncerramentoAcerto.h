#pragma once
// Closing and reopening a settlement: the state change and its webhook post in one
// transaction, the checks that keep a closed settlement closed, and who may reopen it.
#include <functional>
#include <string>

namespace faturamento {

// A lot of the settlement lies on a slaughter day whose SIGSIF statement is closed.
bool ApuracaoSigsifFechada(double idAcerto);
// Posts the settlement to the webhook when the resource is set up; any failure raises
// "Erro ao comunicar com o WebHooks \r<reason>".
void NotificaWebhookAcerto(const std::string& chave, const std::string& operacao);
// The invoice's TFSA discount, once, when the company uses it.
void CalculaTFSA(double notaEntrada, double empresa);
// Closed (ENCERRADO 1) and posted "I", or nothing changes.
void EncerraAcerto(double idAcerto);
// Open again, the invoice's printed mark cleared, posted "D"; or nothing changes.
void LiberaAcerto(double idAcerto);
// Whether the settlement's electronic documents forbid reopening it; every document is
// looked at, and aviso gets the warning text (empty when they do not).
bool VerificarNotasAutorizadas(double idAcerto, bool mensagem, std::string* aviso);
// Reopening needs LIBERAR_ACERTO for the clerk at the screen and for the supervisor who
// logged in.
bool PodeLiberarAcerto(const std::string& usuarioSessao, const std::string& usuarioLogin);
// The supervisor's login, both users' right and the clerk's confirmation; then libera runs
// and the clerk is told. False when any of them stops the reopening.
bool LiberaComLogin(const std::function<void()>& libera);
// The documents of the order may be printed: "" or the reason they may not.
std::string ValidaAdiantamentosDocumentos(double ordem, double empresa, double valorLiquido);

}  // namespace faturamento
