#include "fakes/WebhookFake.h"

#include <nlohmann/json.hpp>

namespace fakes {

WebhookFake::WebhookFake(std::string user, std::string password)
    : user_(std::move(user)), password_(std::move(password)) {
    reply_.status = 200;
    reply_.body = R"({"status":"OK","message":"Recebido"})";
}

void WebhookFake::SetReply(int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    reply_.status = status;
    reply_.body = body;
}

void WebhookFake::QueueReply(ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(reply));
}

std::vector<RecordedRequest> WebhookFake::Documents() const {
    std::lock_guard lock(mutex_);
    return documents_;
}

ScriptedReply WebhookFake::Answer(const RecordedRequest& request) {
    ScriptedReply r;
    auto [user, password] = request.BasicAuth();
    if (user != user_ || password != password_) {
        r.status = 401;
        r.body = R"({"status":"Erro","message":"Usuário ou senha inválidos"})";
        return r;
    }
    if (request.method != "POST" && request.method != "PUT" && request.method != "DELETE") {
        r.status = 405;
        r.body = R"({"status":"Erro","message":"Método não permitido"})";
        return r;
    }
    if (!nlohmann::json::accept(request.body)) {
        r.status = 400;
        r.body = R"({"status":"Erro","message":"JSON inválido"})";
        return r;
    }
    std::lock_guard lock(mutex_);
    documents_.push_back(request);
    if (queued_.empty()) return reply_;
    ScriptedReply next = queued_.front();
    queued_.erase(queued_.begin());
    return next;
}

}  // namespace fakes
