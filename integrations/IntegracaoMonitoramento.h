#pragma once
// Trip monitoring: the trip of a romaneio sent to the fleet-tracking service and withdrawn from
// it, with readable copies of the exchange and the service's protocol kept in the romaneio row.
// No state between calls.
#include <memory>
#include <string>

#include "platform/ui/Types.h"

namespace net::soap {
class TRemotable;
}
namespace ui {
class RichEdit;
}

// The operation of a record copy; its identifier is the element name written.
enum class TServico { ImportarViagem, CancelarViagem };

// Protocolo: the service's protocol (the answer's Id), -1 when nothing was answered. Mensagem:
// "<Id> - <text>" after an answer, else why nothing was sent. With Grava the romaneio row is
// written after an answer. Only a failure reading the company's parameters raises.
void EnviaViagemMonitoramento(std::string& XMLEnvio, std::string& XMLRetorno, int& Protocolo, double CodigoEmpresa,
                              double SequencialRomaneio, bool Grava, std::string& Mensagem);
// IdViagem: the protocol the send stored; Identificador: the romaneio number as text, also the
// row written with Grava when the answer's Id is above 0.
void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                double CodigoEmpresa, std::string& XMLRetorno, int& Protocolo, bool Grava,
                                std::string& Mensagem);
// One line of the calling window's log, bold unless black, shown at once.
void AdicionaLogMonitoramento(ui::RichEdit* Log, const std::string& Texto, ui::Color Cor);

// Fills an empty Viagem from the database; false when the romaneio has no trip row.
bool PreencheViagemRomaneio(net::soap::TRemotable& Viagem, double SequencialRomaneio);
// The readable copy of a request (Resposta false: Login and an empty Senha before the object; it
// takes no password, so no copy can hold one) or of an answer, the operation element in the
// namespace Namespace.
void GeraXMLMonitoramento(const net::soap::TRemotable& Objeto, const std::string& Login, std::string& XML,
                          const std::string& Namespace, bool Resposta, TServico Servico);
