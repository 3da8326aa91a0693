#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The insurers' cargo-registration SOAP service (RPC style, SOAP encoding, ISO-8859-1) under
// /ATMWebSvr: averbaCTe20 answers the reply set for a text the CT-e XML contains, else a
// registration of the XML's nCT with the next protocol number. A user, password or code other
// than the account's gets an ERRO reply (code 900). What it records keeps the password hidden.
class SeguradoraFake : public LoopbackServer {
public:
    SeguradoraFake(std::string usuario, std::string senha, std::string codAtm);

    // The reply (the insurer's XML, unescaped) to a CT-e XML containing the fragment; a
    // fragment set again takes the new reply.
    void SetResposta(const std::string& fragmento, std::string xml);
    // The decoded (UTF-8) arguments of the calls, in order: usuario, senha as "****", codatm, xmlCTe.
    struct Chamada {
        std::string operacao, usuario, senha, codatm, xml;
    };
    std::vector<Chamada> Chamadas() const;
    // The ATM reply of a registration, as the insurer writes it.
    static std::string Averbado(const std::string& numero, const std::string& protocolo, const std::string& data,
                                const std::string& hora);
    static std::string Erro(const std::string& numero, const std::string& codigo, const std::string& descricao);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;
    RecordedRequest Recorded(const RecordedRequest& request) const override;

private:
    std::string usuario_, senha_, codAtm_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> respostas_;
    std::vector<Chamada> chamadas_;
    int protocolo_ = 0;
};

}  // namespace fakes
