#pragma once
// Client of the maker's postal-code SOAP service (RPC style, SOAP encoding).
#include <memory>
#include <string>
#include <vector>

namespace net {
class HttpClient;
}

struct CepStruct {
    std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<CepStruct>;

class IQRLCep {
public:
    virtual ~IQRLCep() = default;
    virtual CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                                       const std::string& pInfo) = 0;
    virtual CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                            const std::string& bairro, const std::string& nome_munic,
                                            const std::string& uf, int limit, const std::string& pInfo) = 0;
};

// With an empty address, the service's endpoint on the installation's postal-code host.
// The client uses HTTPRIO when given (it must outlive the proxy), else one of its own.
std::unique_ptr<IQRLCep> GetIQRLCep(bool UseWSDL = false, const std::string& Addr = "",
                                    net::HttpClient* HTTPRIO = nullptr);
