#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes {

struct EnderecoCep {
    std::string cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// The maker's postal-code SOAP service (RPC style, SOAP encoding) under
// /WS/ConsultaCepWS.dll/soap/IQRLCep: ConsultaCep answers the addresses set for the code,
// ConsultaEndereco every address whose street, district, city and state contain the given
// texts, up to the limit. A pHashAut other than the MD5 (upper-case hex) of prefix + key +
// marker + suffix gets a SOAP Fault.
class CepFake : public LoopbackServer {
public:
    CepFake(std::string chave, std::string marcador, std::string prefixo, std::string sufixo);

    void SetEnderecos(const std::string& cep, std::vector<EnderecoCep> enderecos);
    // The value of an argument of a recorded request ("" when absent).
    static std::string Argumento(const RecordedRequest& request, const std::string& nome);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    std::string hashEsperado_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<EnderecoCep>> porCep_;
};

}  // namespace fakes
