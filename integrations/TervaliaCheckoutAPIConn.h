#pragma once
// The REST connection of the card checkout: an API addressed by the id of its row, basic or
// bearer authentication, any method with a JSON body, and the same call log as the webhooks.
#include <string>

#include "platform/db/Database.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/ui/Component.h"

enum class TAutenticacao { BASIC, OAUTH2 };

class TTervaliaCheckoutConn : public ui::Component {
public:
    explicit TTervaliaCheckoutConn(ui::Component* owner);
    ~TTervaliaCheckoutConn() override;
    ORVEX_CLASS("TTervaliaCheckoutConn", ui::Component)

    void AfterConstruction() override;
    void FDConnectionBeforeConnect(db::Database& Sender);
    void FDConnectionAfterConnect(db::Database& Sender);

    bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso);
    std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso);
    std::string RetornaOperacao(const std::string& AOperacao);
    net::Json RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                              const std::string& Aid_integracao);
    // "OK" or the error object as text; the reply body comes back in AJsonRetorno. Never raises.
    std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao, const std::string& AServico,
                            const std::string& ARecurso, const std::string& Aid_integracao, const net::Json& AJson,
                            const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno,
                            const std::string& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
                            bool ADataVigente);
    // The reply that stands for a link whose payment can no longer be read (expired).
    static std::string RetornoLinkExpirado();

    db::Database FDConnection;
    net::HttpClient RESTClient;

private:
    void GravaLogIntegracao(const std::string& AIdAPI, const std::string& ARecurso, const std::string& APrefixo,
                            const std::string& AJsonRetorno, const std::string& AJsonEnvio, const std::string& AChave,
                            int AStatusCode, const std::string& AOperacao);
};
