#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The slip-registration REST service: POST /api/v1/boletos/lote includes slips (one answer
// per call, by the inclusion reply set for the slip's own number or the default), GET
// /api/v1/boletos?IdIntegracao=a,b (or idIntegracao=) tells their situation, POST
// /api/v1/boletos/impressao/lote asks for a print batch and GET
// /api/v1/boletos/impressao/lote/<protocol> downloads it as a PDF. Requests lacking the three
// service headers get 401.
class PlugBoletoFake : public LoopbackServer {
public:
    // Sucesso accepts; Falha answers 200 with "_falha"; a number answers that HTTP status.
    enum Inclusao { Sucesso = 0, Falha = 1 };

    PlugBoletoFake(std::string cnpjSh, std::string token, std::string cnpjCedente);

    // The reply to every inclusion, or to the slips of one own number.
    void SetInclusao(int resposta);
    void SetInclusao(const std::string& nossoNumero, int resposta);
    // A registered slip in "FALHA" makes its print request answer with the failure.
    void SetSituacao(const std::string& idIntegracao, const std::string& situacao, const std::string& motivo);
    // Every answer comes this late (a service that hangs).
    void SetAtraso(int ms);
    // The status of the print-batch request (200 by default).
    void SetStatusImpressao(int status);
    // Identifier -> the slip object posted for it.
    std::map<std::string, std::string> Registrados() const;
    // The identifiers of each print batch asked for, in order.
    std::vector<std::vector<std::string>> Lotes() const;
    static std::string Pdf(const std::vector<std::string>& ids);

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    ScriptedReply Inclui(const RecordedRequest& request);
    ScriptedReply Consulta(const RecordedRequest& request);
    ScriptedReply Imprime(const RecordedRequest& request);
    ScriptedReply Responde(const RecordedRequest& request);

    std::string cnpjSh_, token_, cnpjCedente_;
    mutable std::mutex mutex_;
    int inclusao_ = Sucesso, statusImpressao_ = 200, proximo_ = 1, atraso_ = 0;
    std::map<std::string, int> inclusaoPorNumero_;
    std::map<std::string, std::string> registrados_;
    std::map<std::string, std::pair<std::string, std::string>> situacoes_;
    std::vector<std::vector<std::string>> lotes_;
};

}  // namespace fakes
