#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The socio-environmental monitoring service. Every path but the login needs the header
// X-Token with the token the login handed out; answers are JSON as the service gives them:
//   POST /autenticacao               {"email","senha","dominio"} -> {"X-Token": token}
//   POST /solicitacao                the five request members, all strings -> insert_id
//   GET  /solicitacao_consulta/<id>  [ the request's state ]
//   GET  /monitoramento/<id>         [ the monitorings of the request ]
//   POST /pecuarista, /propriedade  searches: "FALSE" unless scripted
//   GET  /vinculos/<id>              [] unless scripted
//   POST /<name>_novo, /<name>_nova  a registration -> insert_id (and url for files)
//   PUT  /<name>_editar              {"error":false}
// Paths may carry a prefix (the part of the API's URL after the port); it is ignored.
class MonitoramentoFake : public LoopbackServer {
public:
    MonitoramentoFake(std::string email, std::string senha, std::string dominio, std::string token);

    // The next answers on a path (without prefix, e.g. "/solicitacao"), one each, before the
    // service's own: scripted failures, odd shapes and delays.
    void QueueReply(const std::string& path, ScriptedReply reply);
    // The state a consultation of the request reads (a JSON object) and its monitorings (a
    // JSON array). A request placed through the fake starts open ("0") without monitorings.
    void DefineSolicitacao(const std::string& id, const std::string& estadoJson);
    void DefineMonitoramentos(const std::string& id, const std::string& listaJson);
    // The insert_id of the next request placed.
    void ProximaSolicitacao(long id);

    // Requests that passed the token check, in order (logins included).
    std::vector<RecordedRequest> Aceitos() const;

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    ScriptedReply Servico(const std::string& metodo, const std::string& caminho, const std::string& corpo);

    std::string email_, senha_, dominio_, token_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<ScriptedReply>> filas_;
    std::map<std::string, std::string> solicitacoes_, monitoramentos_;
    std::vector<RecordedRequest> aceitos_;
    long proxima_ = 5001;
};

}  // namespace fakes
