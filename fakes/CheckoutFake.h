#pragma once
#include <map>
#include <mutex>
#include <string>

#include "fakes/LoopbackServer.h"

namespace fakes {

// The card checkout REST API: POST /oauth/token (basic authentication of the client) gives
// bearer tokens; with a valid bearer, /api/public/v1/products creates, reads (GET /{id}),
// updates (PUT /{id}) and deletes (DELETE /{id}) payment links, GET /{id}/payments answers
// the payments set for the link (404 with an empty body when none), and
// /api/public/v2/orders/{orderNumber} answers the payment set for the order, with PUT
// .../capture[?amount=] and .../void answering {"status": n}. A wrong bearer gets 401.
class CheckoutFake : public LoopbackServer {
public:
    CheckoutFake(std::string clientId, std::string clientSecret);

    void SetExpiresIn(int seconds);
    void SetPagamentosLink(const std::string& idLink, std::string json);
    void SetPedido(const std::string& orderNumber, std::string json);
    void SetStatusTransacao(int status);
    int TokensIssued() const;
    // The links as the service holds them: id -> the body last posted or put.
    std::map<std::string, std::string> Links() const;

protected:
    ScriptedReply Answer(const RecordedRequest& request) override;

private:
    std::string clientId_, clientSecret_;
    mutable std::mutex mutex_;
    int expiresIn_ = 1200, tokens_ = 0, statusTransacao_ = 2, proximoLink_ = 1;
    std::string token_;
    std::map<std::string, std::string> links_, pagamentos_, pedidos_;
};

}  // namespace fakes
