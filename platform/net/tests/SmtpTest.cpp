#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>

#include "fakes/SmtpFake.h"
#include "fakes/TempDir.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Smtp.h"

namespace {

class MailKeyEnv {
public:
    explicit MailKeyEnv(const char* key) {
        if (const char* old = std::getenv("ORVEX_MAIL_KEY")) old_ = old, had_ = true;
        if (key)
            setenv("ORVEX_MAIL_KEY", key, 1);
        else
            unsetenv("ORVEX_MAIL_KEY");
        if (const char* s = std::getenv("ORVEX_SETTINGS")) settings_ = s, hadSettings_ = true;
        unsetenv("ORVEX_SETTINGS");
    }
    ~MailKeyEnv() {
        if (had_)
            setenv("ORVEX_MAIL_KEY", old_.c_str(), 1);
        else
            unsetenv("ORVEX_MAIL_KEY");
        if (hadSettings_) setenv("ORVEX_SETTINGS", settings_.c_str(), 1);
    }

private:
    std::string old_, settings_;
    bool had_ = false, hadSettings_ = false;
};

// One folder per process: tests run in parallel processes and must not rewrite each other's file.
std::string Attachment() {
    const auto dir = std::filesystem::temp_directory_path() / ("smtp-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = dir / "ORDEM_COMPRA.PDF";
    std::ofstream(path, std::ios::binary) << "%PDF-1.4 ordem";
    return path;
}

net::MailMessage Order() {
    net::MailMessage m;
    m.from = "compras@frigorifico.com.br";
    m.fromName = "Compras Frigorífico";
    m.to = {"pecuarista@fazenda.com.br"};
    m.cc = {"assessor@frigorifico.com.br"};
    m.bcc = {"arquivo@frigorifico.com.br"};
    m.subject = "Ordem de compra nº 77";
    m.body = "Segue a ordem de compra.";
    m.attachmentPath = Attachment();
    return m;
}

TEST(Mime, MessageCarriesHeadersBodyAndOneAttachment) {
    std::string mime = net::BuildMimeMessage(Order(), core::DateTime::FromDateTime(2026, 3, 10, 14, 30, 5), "LIMITE");
    EXPECT_NE(mime.find("Date: Tue, 10 Mar 2026 14:30:05 "), std::string::npos);
    EXPECT_NE(mime.find("From: \"=?UTF-8?B?" + net::Base64Encode("Compras Frigorífico") +
                        "?=\" <compras@frigorifico.com.br>\r\n"),
              std::string::npos);
    EXPECT_NE(mime.find("To: pecuarista@fazenda.com.br\r\nCc: assessor@frigorifico.com.br\r\n"), std::string::npos);
    EXPECT_EQ(mime.find("arquivo@"), std::string::npos);  // Bcc stays out of the text
    EXPECT_NE(mime.find("Subject: =?UTF-8?B?" + net::Base64Encode("Ordem de compra nº 77") + "?=\r\n"), std::string::npos);
    EXPECT_NE(mime.find("Content-Type: multipart/mixed; boundary=\"LIMITE\"\r\n"), std::string::npos);
    EXPECT_NE(mime.find(net::Base64Encode("Segue a ordem de compra.")), std::string::npos);
    EXPECT_NE(mime.find("Content-Disposition: attachment; filename=\"ORDEM_COMPRA.PDF\"\r\n\r\n" +
                        net::Base64Encode("%PDF-1.4 ordem") + "\r\n--LIMITE--\r\n"),
              std::string::npos);
    // Every line ends in CR LF and none is longer than 998 characters.
    for (size_t p = 0, e; (e = mime.find('\n', p)) != std::string::npos; p = e + 1) {
        ASSERT_GT(e, 0u);
        EXPECT_EQ(mime[e - 1], '\r');
        EXPECT_LT(e - p, 998u);
    }
    net::MailMessage missing = Order();
    missing.attachmentPath = "/no/such/file.pdf";
    EXPECT_THROW(net::BuildMimeMessage(missing, core::DateTime(), "x"), core::Exception);
}

TEST(Mime, HeaderValuesWithLineBreaksAreRefused) {
    struct Case {
        const char* field;
        std::function<void(net::MailMessage&, const std::string&)> set;
    };
    const Case cases[] = {
        {"subject", [](net::MailMessage& m, const std::string& v) { m.subject = v; }},
        {"from", [](net::MailMessage& m, const std::string& v) { m.from = v; }},
        {"from name", [](net::MailMessage& m, const std::string& v) { m.fromName = v; }},
        {"to", [](net::MailMessage& m, const std::string& v) { m.to.push_back(v); }},
        {"cc", [](net::MailMessage& m, const std::string& v) { m.cc = {v}; }},
        {"bcc", [](net::MailMessage& m, const std::string& v) { m.bcc = {v}; }},
        {"attachment name", [](net::MailMessage& m, const std::string& v) { m.attachmentName = v; }},
    };
    for (const Case& c : cases) {
        for (const char* injected : {"Pedido\r\nBcc: intruso@x.com", "Pedido\nBcc: intruso@x.com", "Pedido\r"}) {
            SCOPED_TRACE(std::string(c.field) + ": " + injected);
            net::MailMessage m = Order();
            c.set(m, injected);
            EXPECT_THROW(net::BuildMimeMessage(m, core::DateTime(), "LIMITE"), core::Exception);
        }
    }
    EXPECT_THROW(net::BuildMimeMessage(Order(), core::DateTime(), "LIMITE\r\nX-Falso: 1"), core::Exception);
}

TEST(Sendmail, StoredPasswordNeedsTheInstallationKey) {
    std::string stored;
    {
        MailKeyEnv env("chave-da-instalacao");
        stored = net::sendmail::Encrypt("s3nh@");
        EXPECT_EQ(stored.rfind("v1:", 0), 0u);
        EXPECT_EQ(stored.find("s3nh@"), std::string::npos);
        EXPECT_NE(net::sendmail::Encrypt("s3nh@"), stored);  // a fresh nonce every time
        EXPECT_EQ(net::sendmail::Decrypt(stored), "s3nh@");
        EXPECT_THROW(net::sendmail::Decrypt("v1:" + std::string(40, 'A')), core::Exception);
        EXPECT_THROW(net::sendmail::Decrypt("texto-antigo"), core::Exception);
    }
    {
        MailKeyEnv env("outra-chave");
        EXPECT_THROW(net::sendmail::Decrypt(stored), core::Exception);
    }
    {
        MailKeyEnv env(nullptr);  // no key configured: no built-in fallback
        EXPECT_THROW(net::sendmail::Encrypt("x"), core::Exception);
        EXPECT_THROW(net::sendmail::Decrypt(stored), core::Exception);
        fakes::TempDir dir("orvex-settings");
        std::string settings = dir.File("orvex-settings.ini");
        std::ofstream(settings) << "outra=1\nmail_key=chave-da-instalacao\n";
        setenv("ORVEX_SETTINGS", settings.c_str(), 1);
        EXPECT_EQ(net::sendmail::Decrypt(stored), "s3nh@");
        unsetenv("ORVEX_SETTINGS");
    }
}

TEST(Sendmail, EnviarDeliversToTheServerWithTheDecryptedPassword) {
    MailKeyEnv env("chave-da-instalacao");
    fakes::SmtpFake smtp;
    smtp.Start();
    net::SmtpSettings s;
    s.host = "127.0.0.1";
    s.port = smtp.Port();
    s.user = "compras";
    s.security = net::SmtpSecurity::None;
    s.timeoutMs = 5000;
    net::sendmail::Enviar(s, net::sendmail::Encrypt("s3nh@"), Order());
    auto msgs = smtp.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].authUser, "compras");
    EXPECT_EQ(msgs[0].authPassword, "s3nh@");
    EXPECT_EQ(msgs[0].from, "compras@frigorifico.com.br");
    EXPECT_EQ(msgs[0].recipients, (std::vector<std::string>{"pecuarista@fazenda.com.br", "assessor@frigorifico.com.br",
                                                             "arquivo@frigorifico.com.br"}));
    EXPECT_NE(msgs[0].data.find("filename=\"ORDEM_COMPRA.PDF\""), std::string::npos);
}

TEST(Sendmail, UnreachableServerRaises) {
    net::SmtpSettings s;
    s.host = "127.0.0.1";
    s.port = 1;  // nothing listens there
    s.security = net::SmtpSecurity::None;
    s.timeoutMs = 2000;
    EXPECT_THROW(net::SendMail(s, Order()), core::Exception);
    net::MailMessage nobody = Order();
    nobody.to.clear();
    nobody.cc.clear();
    nobody.bcc.clear();
    EXPECT_THROW(net::SendMail(s, nobody), core::Exception);
}

}  // namespace
