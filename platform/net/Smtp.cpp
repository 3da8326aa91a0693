#include "platform/net/Smtp.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/net/CurlApi.h"
#include "platform/net/HttpClient.h"

namespace net {

namespace {

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

std::string EncodedWord(const std::string& s) { return IsAscii(s) ? s : "=?UTF-8?B?" + Base64Encode(s) + "?="; }

std::string Wrap76(const std::string& b64) {
    std::string out;
    for (size_t i = 0; i < b64.size(); i += 76) out += b64.substr(i, 76) + "\r\n";
    return out;
}

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
    return out;
}

std::string RfcDate(core::DateTime dt) {
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int y, m, d, h, n, s, ms;
    dt.DecodeDate(y, m, d);
    dt.DecodeTime(h, n, s, ms);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    long off = local.tm_gmtoff / 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[dt.DayOfWeek() - 1], d,
                  months[m - 1], y, h, n, s, off < 0 ? '-' : '+', std::labs(off) / 60, std::labs(off) % 60);
    return buf;
}

struct UploadState {
    const std::string* data;
    size_t pos = 0;
};

size_t ReadUpload(char* out, size_t size, size_t n, void* user) {
    auto* st = static_cast<UploadState*>(user);
    size_t left = st->data->size() - st->pos;
    size_t take = std::min(left, size * n);
    std::memcpy(out, st->data->data() + st->pos, take);
    st->pos += take;
    return take;
}

std::string MailKeySetting() {
    const char* env = std::getenv("ORVEX_MAIL_KEY");
    if (env && *env) return env;
    const char* file = std::getenv("ORVEX_SETTINGS");
    if (file && *file) {
        std::ifstream f(file);
        std::string line;
        while (std::getline(f, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("mail_key=", 0) == 0 && line.size() > 9) return line.substr(9);
        }
    }
    throw core::Exception(
        "Chave de criptografia das senhas de e-mail não configurada (ORVEX_MAIL_KEY ou mail_key no arquivo de "
        "configuração).");
}

std::string MailKey() {
    std::string setting = MailKeySetting();
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(setting.data()), setting.size(), digest);
    return std::string(reinterpret_cast<char*>(digest), sizeof digest);
}

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

const char* kStoredPrefix = "v1:";

// A line break in a header value would let the value add headers or recipients of its own.
void RefuseLineBreaks(const MailMessage& msg, const std::string& boundary) {
    auto check = [](const char* field, const std::string& value) {
        if (value.find_first_of("\r\n") != std::string::npos)
            throw core::Exception(std::string("Quebra de linha no campo ") + field + " da mensagem.");
    };
    check("From", msg.from);
    check("From", msg.fromName);
    for (const auto* list : {&msg.to, &msg.cc, &msg.bcc})
        for (const auto& address : *list) check(list == &msg.to ? "To" : list == &msg.cc ? "Cc" : "Bcc", address);
    check("Subject", msg.subject);
    check("Content-Disposition", msg.attachmentName);
    check("Content-Type", boundary);
}

}  // namespace

std::string BuildMimeMessage(const MailMessage& msg, core::DateTime date, const std::string& boundary) {
    RefuseLineBreaks(msg, boundary);
    std::string out;
    out += "Date: " + RfcDate(date) + "\r\n";
    out += "From: " + (msg.fromName.empty() ? msg.from : "\"" + EncodedWord(msg.fromName) + "\" <" + msg.from + ">") + "\r\n";
    out += "To: " + Join(msg.to) + "\r\n";
    if (!msg.cc.empty()) out += "Cc: " + Join(msg.cc) + "\r\n";
    out += "Subject: " + EncodedWord(msg.subject) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n";
    out += std::string("Content-Type: ") + (msg.html ? "text/html" : "text/plain") + "; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += Wrap76(Base64Encode(msg.body));
    if (!msg.attachmentPath.empty()) {
        std::ifstream f(msg.attachmentPath, std::ios::binary);
        if (!f) throw core::Exception("Anexo não encontrado: " + msg.attachmentPath);
        std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::string name = msg.attachmentName.empty()
                               ? std::filesystem::path(msg.attachmentPath).filename().string()
                               : msg.attachmentName;
        std::string shown = EncodedWord(name);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"" + shown + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=\"" + shown + "\"\r\n\r\n";
        out += Wrap76(Base64Encode(data));
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

void SendMail(const SmtpSettings& s, const MailMessage& msg) {
    if (msg.to.empty() && msg.cc.empty() && msg.bcc.empty()) throw core::Exception("E-mail sem destinatário");
    std::string boundary = "=_orvex_" + std::to_string(std::time(nullptr)) + "_" + std::to_string(msg.body.size());
    std::string data = BuildMimeMessage(msg, core::Clock::Now(), boundary);
    const auto& curl = detail::Curl();
    std::unique_ptr<CURL, decltype(curl.easy_cleanup)> c(curl.easy_init(), curl.easy_cleanup);
    if (!c) throw core::Exception("Não foi possível iniciar o envio de e-mail");
    std::string url = std::string(s.security == SmtpSecurity::Tls ? "smtps://" : "smtp://") + s.host + ":" +
                      std::to_string(s.port);
    char error[CURL_ERROR_SIZE] = {};
    curl.easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl.easy_setopt(c.get(), CURLOPT_ERRORBUFFER, error);
    curl.easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeoutMs > 0 ? s.timeoutMs : 30000));
    curl.easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.caFile.empty()) curl.easy_setopt(c.get(), CURLOPT_CAINFO, s.caFile.c_str());
    if (s.security == SmtpSecurity::StartTls) curl.easy_setopt(c.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!s.user.empty()) {
        curl.easy_setopt(c.get(), CURLOPT_USERNAME, s.user.c_str());
        curl.easy_setopt(c.get(), CURLOPT_PASSWORD, s.password.c_str());
    }
    curl.easy_setopt(c.get(), CURLOPT_MAIL_FROM, ("<" + msg.from + ">").c_str());
    curl_slist* rcpt = nullptr;
    for (const auto* list : {&msg.to, &msg.cc, &msg.bcc})
        for (const auto& r : *list) rcpt = curl.slist_append(rcpt, ("<" + r + ">").c_str());
    std::unique_ptr<curl_slist, decltype(curl.slist_free_all)> rcptGuard(rcpt, curl.slist_free_all);
    curl.easy_setopt(c.get(), CURLOPT_MAIL_RCPT, rcpt);
    UploadState up{&data};
    curl.easy_setopt(c.get(), CURLOPT_READFUNCTION, ReadUpload);
    curl.easy_setopt(c.get(), CURLOPT_READDATA, &up);
    curl.easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    CURLcode rc = curl.easy_perform(c.get());
    if (rc != CURLE_OK) throw core::Exception(std::string("Erro ao enviar e-mail: ") + (error[0] ? error : curl.easy_strerror(rc)));
}

namespace sendmail {

void Enviar(SmtpSettings settings, const std::string& storedPassword, const MailMessage& message) {
    settings.password = storedPassword.empty() ? "" : Decrypt(storedPassword);
    SendMail(settings, message);
}

std::string Encrypt(const std::string& plain) {
    std::string key = MailKey();
    unsigned char iv[12];
    if (RAND_bytes(iv, sizeof iv) != 1) throw core::Exception("Não foi possível gerar dados aleatórios");
    CipherCtx ctx;
    std::string out(plain.size() + 16, '\0');
    int len = 0, total = 0;
    EVP_EncryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
    EVP_EncryptUpdate(ctx.p, reinterpret_cast<unsigned char*>(out.data()), &len,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    total = len;
    EVP_EncryptFinal_ex(ctx.p, reinterpret_cast<unsigned char*>(out.data()) + total, &len);
    total += len;
    out.resize(static_cast<size_t>(total));
    unsigned char tag[16];
    EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_GET_TAG, sizeof tag, tag);
    std::string blob(reinterpret_cast<char*>(iv), sizeof iv);
    blob += out;
    blob.append(reinterpret_cast<char*>(tag), sizeof tag);
    return kStoredPrefix + Base64Encode(blob);
}

std::string Decrypt(const std::string& stored) {
    const std::string bad = "Senha de e-mail armazenada inválida.";
    if (stored.rfind(kStoredPrefix, 0) != 0) throw core::Exception(bad);
    std::string key = MailKey();
    std::string blob;
    try {
        blob = Base64Decode(stored.substr(3));
    } catch (const core::Exception&) {
        throw core::Exception(bad);
    }
    if (blob.size() < 12 + 16) throw core::Exception(bad);
    const auto* iv = reinterpret_cast<const unsigned char*>(blob.data());
    std::string ct = blob.substr(12, blob.size() - 28);
    std::string tag = blob.substr(blob.size() - 16);
    CipherCtx ctx;
    std::string out(ct.size() + 16, '\0');
    int len = 0, total = 0;
    EVP_DecryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
    EVP_DecryptUpdate(ctx.p, reinterpret_cast<unsigned char*>(out.data()), &len,
                      reinterpret_cast<const unsigned char*>(ct.data()), static_cast<int>(ct.size()));
    total = len;
    EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_TAG, 16, tag.data());
    if (EVP_DecryptFinal_ex(ctx.p, reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
        throw core::Exception(bad);
    total += len;
    out.resize(static_cast<size_t>(total));
    return out;
}

}  // namespace sendmail

}  // namespace net
