#pragma once
// Meat-box traceability (SafeTrace): per shipped order of a taking-part customer, the record tying
// each box to its slaughter, boning, plant and farm, stored and handed to the outside delivery
// library, the outcome kept per romaneio and a notice queued when delivery fails.
#include <memory>
#include <string>

namespace net::soap {
class TRemotable;
}

// Builds, stores (Grava) and delivers the record of every taking-part order of the romaneio, in
// order; the first failure stops the run, marks the romaneio "P", queues the notice and raises
// "Falha no envio do XML. Erro: ...". Returns at once when the company does not integrate.
void EnviaRomaneioSafeTrace(std::string& XML, bool Grava, double CodigoEmpresa, double SequencialRomaneio);

namespace safetrace {

// The record of one order of the romaneio: a `romaneio` whose `pedidos` hold its `pedido`.
std::unique_ptr<net::soap::TRemotable> CriaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio);
// The record text of a `romaneio` (declaration and "pedidos") or of a `pedido`.
void GeraXMLSafeTrace(const net::soap::TRemotable& Objeto, std::string& XML);
// A weight as the service reads it: '.' decimals, ',' groups, three places ("1,234.500").
std::string PesoSafeTrace(double peso);
// The library's file in the host program's folder.
std::string CaminhoBibliotecaSafeTrace();

}  // namespace safetrace
