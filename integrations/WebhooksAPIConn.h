#pragma once
// The connection through which business documents are posted to the webhook service: the
// enabled test, the service path of a resource, the JSON post and its call log.
#include <string>

#include "platform/db/Database.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/ui/Component.h"

class TConexao : public ui::Component {
public:
    explicit TConexao(ui::Component* owner);
    ~TConexao() override;
    ORVEX_CLASS("TConexao", ui::Component)

    void AfterConstruction() override;

    // Opens Conexao with the host session's login.
    void DataModuleCreate(ui::Component* Sender);
    void ConexaoAfterConnect(db::Database& Sender);

    // A resource of an API whose name contains ANomeApi and that has a URL (host session).
    bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
    // The resource's service path; ANomeRecurso when there is no such resource.
    std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);
    // "D" delete, "I" insert, anything else update.
    std::string RetornaOperacao(const std::string& AOperacao);
    net::Json RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                              const std::string& Aid_integracao);
    // Sends AJson to the API's URL + "/" + AServico and logs the call. With AJsonRetorno "N"
    // the result is "OK" or a raised failure; otherwise the reply text. See RetornaErroJson
    // for the replies that are not the service's own.
    std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao, const std::string& AServico,
                            const std::string& Aid_integracao, const net::Json& AJson, int& AStatusCode,
                            const std::string& AMetodoLog, const std::string& AJsonRetorno);

    net::HttpClient idHTTP;
    db::Database Conexao;

private:
    std::string RetornaErroJson(const std::string& AMensagem);
    std::string RetornaMetodo(const std::string& AOperacao);
    std::string RetornaNomeRecurso(const std::string& ANomeApi, const std::string& ANomeServico);
    void GravaLogIntegracao(const std::string& AServico, const std::string& AOperacao, int AStatusCode,
                            const std::string& AChave, const std::string& AJsonEnvio, const std::string& AJsonRetorno,
                            const std::string& APrefixo, const std::string& ANomeApi, const std::string* AMensagem);
};

// The module's one instance, filled and freed by each post routine.
extern TConexao* Conexao;
