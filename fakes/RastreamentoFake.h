#pragma once
#include <mutex>
#include <string>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The fleet-tracking SOAP service (document style) under /SiviraFullWebService.asmx:
// ImportarViagem and CancelarViagem answer their scripted Retorno (Id, Mensagem, and the
// request's Identificador) or a SOAP Fault; until scripted, each trip gets the next protocol
// from 70001 and each cancel succeeds. A login or password other than the account's gets a
// Fault. The recorded requests keep an empty Senha.
class RastreamentoFake : public LoopbackServer {
public:
    RastreamentoFake(std::string usuario, std::string senha);

    static constexpr const char* kCaminho = "/SiviraFullWebService.asmx";
    std::string Endereco() const { return BaseUrl() + kCaminho; }

    // The answer of every later call of the operation ("ImportarViagem", "CancelarViagem").
    void Responde(const std::string& operacao, int id, std::string mensagem);
    void Falha(const std::string& operacao, std::string texto);

    // The operation of a recorded request ("" when none).
    static std::string Operacao(const RecordedRequest& request);
    // The text of the first element of that name in a recorded request ("" when absent).
    static std::string Elemento(const RecordedRequest& request, const std::string& nome);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;
    RecordedRequest Recorded(const RecordedRequest& request) const override;

private:
    struct Resposta {
        bool falha = false;
        int id = 0;  // 0: the next protocol
        std::string texto = "Viagem importada com sucesso";
    };
    std::string usuario_, senha_;
    mutable std::mutex mutex_;
    Resposta importar_, cancelar_{false, 1, "Viagem cancelada com sucesso"};
    bool numera_ = true;
    int protocolo_ = 70000;
};

}  // namespace fakes
