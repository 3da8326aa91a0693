#pragma once
// Client of the fleet-tracking service's SOAP interface SiviraFullWebServiceSoap: the two
// operations trip monitoring calls, over the unit WSIntegracaoRavex's registered types.
#include <memory>
#include <string>

namespace net {
class HttpClient;
}
namespace net::soap {
class TRemotable;
}

class SiviraFullWebServiceSoap {
public:
    virtual ~SiviraFullWebServiceSoap() = default;
    // The trip goes to the service and comes back in Viagem with the call, also when it fails.
    virtual std::unique_ptr<net::soap::TRemotable> ImportarViagem(const std::string& Login, const std::string& Senha,
                                                                  std::unique_ptr<net::soap::TRemotable>& Viagem) = 0;
    virtual std::unique_ptr<net::soap::TRemotable> CancelarViagem(const std::string& Login, const std::string& Senha,
                                                                  int IdViagem, const std::string& Identificador,
                                                                  const std::string& Cnpj,
                                                                  const std::string& Anomalia) = 0;
};

// With an empty Endereco, the service's address of the installation (ravex_endereco=). The
// client uses Cliente when given (it must outlive the client), else one of its own. Failures of
// the transport and SOAP faults reach the caller as exceptions.
std::unique_ptr<SiviraFullWebServiceSoap> CriaSiviraFullWebServiceSoap(bool UsaDescricao = false,
                                                                       const std::string& Endereco = "",
                                                                       net::HttpClient* Cliente = nullptr);

// An empty message object of one of the unit's classes ("Viagem", "Entrega", ...).
std::unique_ptr<net::soap::TRemotable> NovoObjetoRavex(const std::string& classe);
