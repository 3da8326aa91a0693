#pragma once
// The slip e-mail: a notification to the client's financial addresses with the slip attached,
// queued for the sending service.
#include <string>

namespace boleto {

// Queues the slip e-mail of a title; caminho is the PDF to attach (empty: the title's newest
// stored slip). True when nothing was to be sent or it was queued; false when the e-mail
// lacks a sender or recipients (told once a run to the e-document manager's log) or could
// not be written.
bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar);
bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
// The entity's financial addresses joined by ";".
std::string EmailsFinanceirosEntidade(double idEntidade);
// A new generation run reports missing addresses again.
void NovaGeracaoBoletos();

}  // namespace boleto
