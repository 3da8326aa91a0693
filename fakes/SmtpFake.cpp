#include "fakes/SmtpFake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/Errors.h"

namespace fakes {

namespace {

std::string Unbase64(const std::string& in) {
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

std::string Address(const std::string& arg) {
    size_t a = arg.find('<'), b = arg.find('>');
    return a != std::string::npos && b != std::string::npos && b > a ? arg.substr(a + 1, b - a - 1) : arg;
}

}  // namespace

struct SmtpFake::Impl {
    int listenFd = -1;
    std::thread thread;
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    std::vector<Message> messages;

    // Reads one CRLF line; false when the peer closed or we are stopping.
    static bool ReadLine(int fd, std::string& buf, std::string& line, const std::atomic<bool>& stop) {
        for (;;) {
            size_t eol = buf.find("\r\n");
            if (eol != std::string::npos) {
                line = buf.substr(0, eol);
                buf.erase(0, eol + 2);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                if (stop) return false;
                continue;
            }
            char tmp[4096];
            ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
            if (n <= 0) return false;
            buf.append(tmp, static_cast<size_t>(n));
        }
    }

    static void Send(int fd, const std::string& s) {
        std::string line = s + "\r\n";
        ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    }

    void Serve(int fd) {
        std::string buf, line;
        Message msg;
        Send(fd, "220 loopback ESMTP");
        while (ReadLine(fd, buf, line, stop)) {
            std::string verb = line.substr(0, line.find(' '));
            for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
            if (verb == "EHLO" || verb == "HELO") {
                Send(fd, "250-loopback");
                Send(fd, "250 AUTH PLAIN LOGIN");
            } else if (verb == "AUTH") {
                if (arg.rfind("PLAIN", 0) == 0) {
                    std::string creds = arg.size() > 6 ? arg.substr(6) : "";
                    if (creds.empty()) {
                        Send(fd, "334 ");
                        if (!ReadLine(fd, buf, creds, stop)) break;
                    }
                    std::string plain = Unbase64(creds);
                    size_t a = plain.find('\0'), b = plain.find('\0', a + 1);
                    if (a != std::string::npos && b != std::string::npos) {
                        msg.authUser = plain.substr(a + 1, b - a - 1);
                        msg.authPassword = plain.substr(b + 1);
                    }
                } else {
                    std::string u, p;
                    Send(fd, "334 VXNlcm5hbWU6");
                    if (!ReadLine(fd, buf, u, stop)) break;
                    Send(fd, "334 UGFzc3dvcmQ6");
                    if (!ReadLine(fd, buf, p, stop)) break;
                    msg.authUser = Unbase64(u);
                    msg.authPassword = Unbase64(p);
                }
                Send(fd, "235 Authentication succeeded");
            } else if (verb == "MAIL") {
                msg.from = Address(arg);
                msg.recipients.clear();
                Send(fd, "250 OK");
            } else if (verb == "RCPT") {
                msg.recipients.push_back(Address(arg));
                Send(fd, "250 OK");
            } else if (verb == "DATA") {
                Send(fd, "354 End data with <CR><LF>.<CR><LF>");
                std::string data;
                while (ReadLine(fd, buf, line, stop) && line != ".") {
                    if (!line.empty() && line[0] == '.') line.erase(0, 1);
                    data += line + "\r\n";
                }
                msg.data = data;
                {
                    std::lock_guard lock(mutex);
                    messages.push_back(msg);
                }
                Send(fd, "250 OK queued");
            } else if (verb == "QUIT") {
                Send(fd, "221 Bye");
                break;
            } else if (verb == "RSET" || verb == "NOOP") {
                Send(fd, "250 OK");
            } else {
                Send(fd, "502 Command not implemented");
            }
        }
        ::close(fd);
    }
};

SmtpFake::SmtpFake() : impl_(std::make_unique<Impl>()) {}
SmtpFake::~SmtpFake() { Stop(); }

void SmtpFake::Start() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw core::Exception("SmtpFake: socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        throw core::Exception("SmtpFake: bind");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    impl_->listenFd = fd;
    impl_->thread = std::thread([this] {
        while (!impl_->stop) {
            pollfd p{impl_->listenFd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            int c = ::accept4(impl_->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) impl_->Serve(c);
        }
    });
}

void SmtpFake::Stop() {
    if (!impl_->thread.joinable()) return;
    impl_->stop = true;
    impl_->thread.join();
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
}

std::vector<SmtpFake::Message> SmtpFake::Messages() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->messages;
}

}  // namespace fakes
