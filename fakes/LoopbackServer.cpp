#include "fakes/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace fakes {

namespace {

std::string Base64Decode(const std::string& in) {
    static const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        size_t p = chars.find(c);
        if (p == std::string::npos) continue;
        acc = (acc << 6) | static_cast<uint32_t>(p);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

std::string RecordedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (core::text::SameText(k, name)) return v;
    return "";
}

std::pair<std::string, std::string> RecordedRequest::BasicAuth() const {
    std::string h = Header("Authorization");
    if (h.rfind("Basic ", 0) != 0) return {};
    std::string plain = Base64Decode(h.substr(6));
    size_t colon = plain.find(':');
    if (colon == std::string::npos) return {plain, ""};
    return {plain.substr(0, colon), plain.substr(colon + 1)};
}

struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable stopCv;
    bool stopping = false;
    std::vector<RecordedRequest> requests;
    std::map<std::string, std::vector<ScriptedReply>> scripts;
    Handler handler;
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    impl_->server = std::make_unique<httplib::Server>();
}

LoopbackServer::LoopbackServer(const std::string& certFile, const std::string& keyFile)
    : impl_(std::make_unique<Impl>()), https_(true) {
    auto ssl = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
    if (!ssl->is_valid()) throw core::Exception("Certificado do servidor de teste inválido: " + certFile);
    impl_->server = std::move(ssl);
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::BaseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::Start() {
    auto& svr = *impl_->server;
    auto route = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        size_t q = req.target.find('?');
        r.query = q == std::string::npos ? "" : req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
        r.body = req.body;
        for (const auto& [name, file] : req.files) r.parts.push_back({name, file.filename, file.content_type, file.content});
        {
            std::lock_guard lock(impl_->mutex);
            impl_->requests.push_back(Recorded(r));
        }
        ScriptedReply reply = Answer(r);
        if (reply.delayMs > 0) {
            std::unique_lock lock(impl_->mutex);
            impl_->stopCv.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return impl_->stopping; });
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        res.set_content(reply.body, reply.contentType);
    };
    // A POST reads its own body: the library refuses form bodies over 8 KB before any route,
    // and an e-document batch is larger.
    auto lendo = [route](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leitor) {
        httplib::Request lido = req;
        if (req.is_multipart_form_data()) {
            httplib::MultipartFormDataItems partes;
            leitor(
                [&](const httplib::MultipartFormData& parte) {
                    partes.push_back(parte);
                    return true;
                },
                [&](const char* dados, size_t n) {
                    partes.back().content.append(dados, n);
                    return true;
                });
            for (auto& parte : partes) lido.files.emplace(parte.name, parte);
        } else {
            leitor([&](const char* dados, size_t n) {
                lido.body.append(dados, n);
                return true;
            });
        }
        route(lido, res);
    };
    svr.Get(".*", route);
    svr.Post(".*", lendo);
    svr.Put(".*", route);
    svr.Delete(".*", route);
    svr.Patch(".*", route);
    svr.Options(".*", route);
    svr.set_keep_alive_max_count(1);
    port_ = svr.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw core::Exception("O servidor de teste não conseguiu uma porta");
    impl_->thread = std::thread([&svr] { svr.listen_after_bind(); });
    for (int i = 0; i < 200 && !svr.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void LoopbackServer::Stop() {
    if (!impl_->thread.joinable()) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopCv.notify_all();
    impl_->server->stop();
    impl_->thread.join();
}

void LoopbackServer::Script(const std::string& method, const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[method + " " + path].push_back(std::move(reply));
}

void LoopbackServer::SetHandler(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

ScriptedReply LoopbackServer::Answer(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->scripts.find(request.method + " " + request.path);
        if (it != impl_->scripts.end() && !it->second.empty()) {
            ScriptedReply reply = it->second.front();
            if (it->second.size() > 1) it->second.erase(it->second.begin());
            return reply;
        }
        handler = impl_->handler;
    }
    if (handler) return handler(request);
    ScriptedReply notFound;
    notFound.status = 404;
    return notFound;
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->requests.clear();
}

namespace {
std::string DecodeFormValue(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}
}  // namespace

std::map<std::string, std::string> FormFields(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (!pair.empty()) out[DecodeFormValue(pair.substr(0, eq))] = eq == std::string::npos ? "" : DecodeFormValue(pair.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

std::string EscapaXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

}  // namespace fakes
