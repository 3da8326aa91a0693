#pragma once
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The e-document server's taxpayer-registry relay: GET /ManagerAPIWeb/nfe/conscad with
// basic authentication and the headers encode "true", cnpj (the asking company) and grupo.
// Answers the XML set for the queried CNPJConsCad and UF; a query nobody set gets cStat 259.
// A wrong login gets 401; missing or wrong headers get the server's "EXCEPTION" text.
class CadastroFake : public LoopbackServer {
public:
    CadastroFake(std::string user, std::string password, std::string cnpjEmpresa, std::string grupo);

    void SetResposta(const std::string& cnpj, const std::string& uf, std::string xml);
    // The query parameters of a request, decoded.
    static std::map<std::string, std::string> Parametros(const RecordedRequest& request);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    std::string user_, password_, cnpjEmpresa_, grupo_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> respostas_;
};

}  // namespace fakes
