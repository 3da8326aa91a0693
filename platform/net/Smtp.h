#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace net {

struct MailMessage {
    std::string from;       // address
    std::string fromName;   // shown name, "" for none
    std::vector<std::string> to, cc, bcc;
    std::string subject;
    std::string body;
    bool html = false;
    std::string attachmentPath;  // one attachment, "" for none
    std::string attachmentName;  // "" takes the file's name
};

enum class SmtpSecurity { None, StartTls, Tls };

struct SmtpSettings {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;  // plain
    SmtpSecurity security = SmtpSecurity::StartTls;
    int timeoutMs = 30000;
    std::string caFile;  // extra trusted authority; verification stays on
};

// The MIME text of a message: CRLF lines, non-ASCII headers as UTF-8 encoded words, the body
// and the attachment in base64. Bcc is not written. Raises when the attachment is missing.
std::string BuildMimeMessage(const MailMessage& message, core::DateTime date, const std::string& boundary);

// Sends over SMTP (libcurl): TLS verified when used, time-out on the call. Raises core::Exception
// with the server's or the transport's text on failure.
void SendMail(const SmtpSettings& settings, const MailMessage& message);

// The e-mail library the purchase-order module imports.
namespace sendmail {

// Sends one message with at most one attachment; the password is the stored (encrypted) one.
void Enviar(SmtpSettings settings, const std::string& storedPassword, const MailMessage& message);
// Stored passwords: AES-256-GCM under a key taken from the installation setting ORVEX_MAIL_KEY
// (environment) or the line mail_key=... of the settings file named by ORVEX_SETTINGS. There is
// no built-in key: without the setting both raise.
std::string Encrypt(const std::string& plain);
std::string Decrypt(const std::string& stored);  // raises for a text not made with this key

}  // namespace sendmail

}  // namespace net
