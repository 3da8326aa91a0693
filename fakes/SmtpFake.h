#pragma once
#include <memory>
#include <string>
#include <vector>

namespace fakes {

// A loopback SMTP server that accepts every message (AUTH PLAIN/LOGIN taken as given) and
// keeps what it received.
class SmtpFake {
public:
    struct Message {
        std::string authUser;
        std::string authPassword;
        std::string from;
        std::vector<std::string> recipients;
        std::string data;  // the message as sent, dot-unstuffed, without the final "."
    };

    SmtpFake();
    ~SmtpFake();
    SmtpFake(const SmtpFake&) = delete;
    SmtpFake& operator=(const SmtpFake&) = delete;

    void Start();
    void Stop();
    int Port() const { return port_; }
    std::vector<Message> Messages() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace fakes
