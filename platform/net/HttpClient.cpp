#include "platform/net/HttpClient.h"


#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/core/Text.h"
#include "platform/net/CurlApi.h"

namespace net {

using detail::Curl;

namespace {

size_t WriteToString(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}

size_t WriteToStream(char* data, size_t size, size_t n, void* user) {
    auto* f = static_cast<std::ostream*>(user);
    f->write(data, static_cast<std::streamsize>(size * n));
    return f->good() ? size * n : 0;
}

struct HeaderState {
    HttpResponse* response;
};

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* st = static_cast<HeaderState*>(user);
    std::string line(data, size * n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after 100 Continue or a redirect) starts the headers again.
        st->response->Headers.clear();
        size_t sp1 = line.find(' ');
        size_t sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
        st->response->StatusText = sp2 == std::string::npos ? "" : line.substr(sp2 + 1);
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
        st->response->Headers.emplace_back(core::text::Trim(line.substr(0, colon)),
                                           core::text::Trim(line.substr(colon + 1)));
    }
    return size * n;
}

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

bool HttpError::TimedOut() const { return code_ == CURLE_OPERATION_TIMEDOUT; }
bool HttpError::ConnectionRefused() const { return code_ == CURLE_COULDNT_CONNECT; }

std::string HttpResponse::Header(const std::string& name) const {
    for (const auto& [k, v] : Headers)
        if (core::text::SameText(k, name)) return v;
    return "";
}

std::string UrlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UrlDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string Base64Encode(const std::string& data) {
    std::string out;
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        uint32_t v = uint32_t(uint8_t(data[i])) << 16 | uint32_t(uint8_t(data[i + 1])) << 8 | uint8_t(data[i + 2]);
        out += kB64[v >> 18];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    if (i + 1 == data.size()) {
        uint32_t v = uint32_t(uint8_t(data[i])) << 16;
        out += kB64[v >> 18];
        out += kB64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        uint32_t v = uint32_t(uint8_t(data[i])) << 16 | uint32_t(uint8_t(data[i + 1])) << 8;
        out += kB64[v >> 18];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64Decode(const std::string& text) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    size_t pad = 0;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n' || ch == ' ' || ch == '\t') continue;
        if (ch == '=') {
            ++pad;
            continue;
        }
        const char* p = std::char_traits<char>::find(kB64, 64, ch);
        if (!p || pad) throw core::Exception("Texto base64 inválido");
        acc = (acc << 6) | static_cast<uint32_t>(p - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    if (pad > 2) throw core::Exception("Texto base64 inválido");
    return out;
}

// Each call runs on a fresh handle; the cookie jar lives in a share that every handle of the
// client joins, and one idle handle stays attached to it to read and clear the jar.
struct HttpClient::Impl {
    CURLSH* share = nullptr;
    CURL* jar = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {
struct EasyHandle {
    CURL* h;
    ~EasyHandle() { Curl().easy_cleanup(h); }
};
}  // namespace

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    impl_->share = Curl().share_init();
    impl_->jar = Curl().easy_init();
    if (!impl_->share || !impl_->jar) throw HttpError(0, "Não foi possível iniciar o cliente HTTP");
    Curl().share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    Curl().easy_setopt(impl_->jar, CURLOPT_SHARE, impl_->share);
    Curl().easy_setopt(impl_->jar, CURLOPT_COOKIEFILE, "");
}

HttpClient::~HttpClient() {
    if (impl_->jar) Curl().easy_cleanup(impl_->jar);
    if (impl_->share) Curl().share_cleanup(impl_->share);
}

void HttpClient::SetHeader(const std::string& name, const std::string& value) {
    RemoveHeader(name);
    headers_.emplace_back(name, value);
}

void HttpClient::RemoveHeader(const std::string& name) {
    std::erase_if(headers_, [&](const auto& h) { return core::text::SameText(h.first, name); });
}

void HttpClient::SetBasicAuth(const std::string& user, const std::string& password) {
    user_ = user;
    password_ = password;
    bearer_.clear();
}

void HttpClient::SetBearerToken(const std::string& token) {
    bearer_ = token;
    user_.clear();
    password_.clear();
}

void HttpClient::ClearAuth() {
    user_.clear();
    password_.clear();
    bearer_.clear();
}

namespace {

struct CallSetup {
    curl_slist* headers = nullptr;
    ~CallSetup() {
        if (headers) Curl().slist_free_all(headers);
    }
};

}  // namespace

HttpResponse HttpClient::Request(const std::string& method, const std::string& url, const std::string& body,
                                 const std::string& contentType) {
    return Perform(method, url, body, contentType, nullptr);
}

HttpResponse HttpClient::Perform(const std::string& method, const std::string& url, const std::string& body,
                                 const std::string& contentType, std::ostream* file) {
    EasyHandle handle{Curl().easy_init()};
    CURL* c = handle.h;
    if (!c) throw HttpError(0, "Não foi possível iniciar o cliente HTTP");
    HttpResponse resp;
    CallSetup setup;
    HeaderState hs{&resp};

    Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(connectTimeoutMs_, timeoutMs_)));
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) {
        Curl().easy_setopt(c, CURLOPT_CAINFO, caFile_.c_str());
        Curl().easy_setopt(c, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    Curl().easy_setopt(c, CURLOPT_SHARE, impl_->share);
    Curl().easy_setopt(c, CURLOPT_COOKIEFILE, "");
    Curl().easy_setopt(c, CURLOPT_USERAGENT, userAgent_.c_str());
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, impl_->error);
    Curl().easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    Curl().easy_setopt(c, CURLOPT_HEADERDATA, &hs);
    if (file) {
        Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToStream);
        Curl().easy_setopt(c, CURLOPT_WRITEDATA, file);
    } else {
        Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToString);
        Curl().easy_setopt(c, CURLOPT_WRITEDATA, &resp.Body);
    }
    impl_->error[0] = 0;

    if (!user_.empty() || !password_.empty()) {
        Curl().easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        Curl().easy_setopt(c, CURLOPT_USERNAME, user_.c_str());
        Curl().easy_setopt(c, CURLOPT_PASSWORD, password_.c_str());
    }
    for (const auto& [k, v] : headers_) setup.headers = Curl().slist_append(setup.headers, (k + ": " + v).c_str());
    if (!bearer_.empty()) setup.headers = Curl().slist_append(setup.headers, ("Authorization: Bearer " + bearer_).c_str());
    if (!contentType.empty()) setup.headers = Curl().slist_append(setup.headers, ("Content-Type: " + contentType).c_str());
    setup.headers = Curl().slist_append(setup.headers, "Expect:");

    if (method == "GET") {
        Curl().easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        Curl().easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        Curl().easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "POST" || !body.empty()) {
            Curl().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            Curl().easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
        }
    }
    Curl().easy_setopt(c, CURLOPT_HTTPHEADER, setup.headers);

    CURLcode rc = Curl().easy_perform(c);
    if (rc != CURLE_OK) throw HttpError(rc, impl_->error[0] ? impl_->error : Curl().easy_strerror(rc));
    long status = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    resp.StatusCode = static_cast<int>(status);
    return resp;
}

HttpResponse HttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields) {
    std::string body;
    for (const auto& f : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncode(f.name) + "=" + UrlEncode(f.value);
    }
    return Request("POST", url, body, "application/x-www-form-urlencoded");
}

HttpResponse HttpClient::PostMultipart(const std::string& url, const std::vector<MultipartPart>& parts) {
    // Build the body ourselves so the same request path (time-out, TLS, auth) applies.
    std::string boundary = "----orvex" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "x" +
                           std::to_string(parts.size());
    std::string body;
    for (const auto& p : parts) {
        std::string content = p.value;
        if (!p.filePath.empty()) {
            std::ifstream f(p.filePath, std::ios::binary);
            if (!f) throw core::Exception("Arquivo não encontrado: " + p.filePath);
            content.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + p.name + "\"";
        std::string fileName = p.fileName;
        if (fileName.empty() && !p.filePath.empty()) fileName = std::filesystem::path(p.filePath).filename().string();
        if (!fileName.empty()) body += "; filename=\"" + fileName + "\"";
        body += "\r\n";
        if (!p.contentType.empty())
            body += "Content-Type: " + p.contentType + "\r\n";
        else if (!fileName.empty())
            body += "Content-Type: application/octet-stream\r\n";
        body += "\r\n" + content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return Request("POST", url, body, "multipart/form-data; boundary=" + boundary);
}

HttpResponse HttpClient::Download(const std::string& url, const std::string& path) {
    std::string part = path + ".part";
    HttpResponse resp;
    std::error_code ec;
    {
        std::ofstream f(part, std::ios::binary | std::ios::trunc);
        if (!f) throw core::Exception("Não foi possível criar o arquivo " + path);
        try {
            resp = Perform("GET", url, "", "", &f);
        } catch (...) {
            f.close();
            std::filesystem::remove(part, ec);
            throw;
        }
    }
    if (resp.Ok()) {
        std::filesystem::rename(part, path, ec);
        if (ec) throw core::Exception("Não foi possível gravar o arquivo " + path);
    } else {
        std::filesystem::remove(part, ec);
    }
    return resp;
}

OAuth2Token HttpClient::FetchClientCredentialsToken(const std::string& tokenUrl, const std::string& clientId,
                                                    const std::string& clientSecret, const std::string& scope) {
    std::string savedUser = user_, savedPassword = password_, savedBearer = bearer_;
    SetBasicAuth(clientId, clientSecret);
    std::vector<FormField> fields = {{"grant_type", "client_credentials"}};
    if (!scope.empty()) fields.push_back({"scope", scope});
    HttpResponse r;
    try {
        r = PostForm(tokenUrl, fields);
    } catch (...) {
        user_ = savedUser;
        password_ = savedPassword;
        bearer_ = savedBearer;
        throw;
    }
    user_ = savedUser;
    password_ = savedPassword;
    bearer_ = savedBearer;
    if (!r.Ok())
        throw core::Exception("Falha na obtenção do token (" + std::to_string(r.StatusCode) + "): " + r.Body);
    OAuth2Token token;
    nlohmann::json j = nlohmann::json::parse(r.Body, nullptr, false);
    if (j.is_object()) {
        if (j.contains("access_token") && j["access_token"].is_string()) token.AccessToken = j["access_token"];
        if (j.contains("token_type") && j["token_type"].is_string()) token.TokenType = j["token_type"];
        if (j.contains("expires_in") && j["expires_in"].is_number()) token.ExpiresIn = j["expires_in"].get<int>();
    }
    if (token.AccessToken.empty()) throw core::Exception("Resposta do token sem access_token: " + r.Body);
    return token;
}

std::vector<std::string> HttpClient::Cookies() const {
    std::vector<std::string> out;
    curl_slist* list = nullptr;
    Curl().easy_getinfo(impl_->jar, CURLINFO_COOKIELIST, &list);
    for (curl_slist* p = list; p; p = p->next) {
        auto parts = core::text::Split(p->data, '\t');
        if (parts.size() >= 7) out.push_back(parts[5] + "=" + parts[6]);
    }
    Curl().slist_free_all(list);
    return out;
}

void HttpClient::ClearCookies() { Curl().easy_setopt(impl_->jar, CURLOPT_COOKIELIST, "ALL"); }

}  // namespace net
