#include "fakes/CheckoutFake.h"

#include <nlohmann/json.hpp>

namespace fakes {

namespace {

ScriptedReply Json(int status, std::string body) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

bool Prefixo(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

}  // namespace

CheckoutFake::CheckoutFake(std::string clientId, std::string clientSecret)
    : clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)) {}

void CheckoutFake::SetExpiresIn(int seconds) {
    std::lock_guard lock(mutex_);
    expiresIn_ = seconds;
}
void CheckoutFake::SetPagamentosLink(const std::string& idLink, std::string json) {
    std::lock_guard lock(mutex_);
    pagamentos_[idLink] = std::move(json);
}
void CheckoutFake::SetPedido(const std::string& orderNumber, std::string json) {
    std::lock_guard lock(mutex_);
    pedidos_[orderNumber] = std::move(json);
}
void CheckoutFake::SetStatusTransacao(int status) {
    std::lock_guard lock(mutex_);
    statusTransacao_ = status;
}
int CheckoutFake::TokensIssued() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}
std::map<std::string, std::string> CheckoutFake::Links() const {
    std::lock_guard lock(mutex_);
    return links_;
}

ScriptedReply CheckoutFake::Answer(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    if (request.method == "POST" && request.path == "/oauth/token") {
        auto [id, secret] = request.BasicAuth();
        if (id != clientId_ || secret != clientSecret_) return Json(401, R"({"error":"invalid_client"})");
        token_ = "tok-" + std::to_string(++tokens_);
        return Json(201, nlohmann::json{{"access_token", token_}, {"token_type", "bearer"}, {"expires_in", expiresIn_}}.dump());
    }
    if (token_.empty() || request.Header("Authorization") != "Bearer " + token_) return Json(401, "");

    const std::string links = "/api/public/v1/products", pedidos = "/api/public/v2/orders/";
    if (request.path == links && request.method == "POST") {
        const std::string id = "a7c1e5d2-0000-4000-8000-" + std::to_string(100000000000 + proximoLink_++);
        links_[id] = request.body;
        auto corpo = nlohmann::json::parse(request.body, nullptr, false);
        const std::string preco = corpo.is_object() && corpo.contains("price") ? corpo["price"].get<std::string>() : "0";
        return Json(201, nlohmann::json{{"id", id}, {"shortUrl", "https://cielolink.com.br/" + id.substr(0, 8)},
                                        {"type", "Asset"}, {"price", std::stol(preco)},
                                        {"expirationDate", "2027-01-10T12:00:00-03:00"}}
                             .dump());
    }
    if (Prefixo(request.path, links + "/")) {
        std::string resto = request.path.substr(links.size() + 1);
        const bool pagamentos = resto.size() > 9 && resto.substr(resto.size() - 9) == "/payments";
        if (pagamentos) resto.resize(resto.size() - 9);
        if (pagamentos) {
            auto it = pagamentos_.find(resto);
            return it == pagamentos_.end() ? Json(404, "") : Json(200, it->second);
        }
        auto it = links_.find(resto);
        if (it == links_.end()) return Json(404, "");
        if (request.method == "DELETE") {
            links_.erase(it);
            return Json(204, "");
        }
        if (request.method == "PUT") it->second = request.body;
        auto corpo = nlohmann::json::parse(it->second, nullptr, false);
        const std::string preco = corpo.is_object() && corpo.contains("price") ? corpo["price"].get<std::string>() : "0";
        return Json(200, nlohmann::json{{"id", resto}, {"shortUrl", "https://cielolink.com.br/" + resto.substr(0, 8)},
                                        {"price", std::stol(preco)}}
                             .dump());
    }
    if (Prefixo(request.path, pedidos)) {
        std::string resto = request.path.substr(pedidos.size());
        const size_t barra = resto.find('/');
        if (barra != std::string::npos && request.method == "PUT")
            return Json(200, nlohmann::json{{"status", statusTransacao_}, {"returnCode", "6"}}.dump());
        auto it = pedidos_.find(resto);
        return it == pedidos_.end() ? Json(404, "") : Json(200, it->second);
    }
    return Json(404, "");
}

}  // namespace fakes
