#include "platform/os/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Errors.h"

namespace os {

namespace {

speed_t SpeedOf(int baud) {
    switch (baud) {
        case 110: return B110;
        case 300: return B300;
        case 600: return B600;
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return 0;
    }
}

}  // namespace

SerialPort::~SerialPort() { Close(); }

std::string SerialPort::DevicePath() const {
    if (port_.size() > 3 && (port_.compare(0, 3, "COM") == 0 || port_.compare(0, 3, "com") == 0)) {
        int n = std::atoi(port_.c_str() + 3);
        if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
    }
    return port_;
}

void SerialPort::SetBaudRate(int baud) {
    if (SpeedOf(baud) == 0) throw core::Exception("Velocidade inválida para a porta serial: " + std::to_string(baud));
    baudRate_ = baud;
}

void SerialPort::SetDataBits(int bits) {
    if (bits < 5 || bits > 8) throw core::Exception("Bits de dados inválidos: " + std::to_string(bits));
    dataBits_ = bits;
}

void SerialPort::Open() {
    if (fd_ >= 0) return;
    std::string path = DevicePath();
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw core::Exception("Não foi possível abrir a porta " + port_ + ": " + std::strerror(errno));
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        int e = errno;
        ::close(fd);
        throw core::Exception("A porta " + port_ + " não é uma porta serial: " + std::strerror(e));
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, SpeedOf(baudRate_));
    ::cfsetospeed(&tio, SpeedOf(baudRate_));
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
    tio.c_cflag |= CLOCAL | CREAD;
    switch (dataBits_) {
        case 5: tio.c_cflag |= CS5; break;
        case 6: tio.c_cflag |= CS6; break;
        case 7: tio.c_cflag |= CS7; break;
        default: tio.c_cflag |= CS8; break;
    }
    switch (parity_) {
        case os::Parity::None: break;
        case os::Parity::Odd: tio.c_cflag |= PARENB | PARODD; break;
        case os::Parity::Even: tio.c_cflag |= PARENB; break;
        case os::Parity::Mark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
        case os::Parity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
    }
    if (stopBits_ == os::StopBits::Two) tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (flow_ == os::FlowControl::Hardware) tio.c_cflag |= CRTSCTS;
    if (flow_ == os::FlowControl::Software) tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        int e = errno;
        ::close(fd);
        throw core::Exception("Não foi possível configurar a porta " + port_ + ": " + std::strerror(e));
    }
    fd_ = fd;
}

void SerialPort::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

int SerialPort::InputCount() const {
    if (fd_ < 0) return 0;
    int n = 0;
    if (::ioctl(fd_, FIONREAD, &n) != 0) return 0;
    return n;
}

std::string SerialPort::ReadStr(int count) {
    if (fd_ < 0) throw core::Exception("A porta " + port_ + " não está aberta");
    std::string out;
    if (count <= 0) return out;
    out.resize(static_cast<size_t>(count));
    ssize_t n = ::read(fd_, out.data(), out.size());
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

int SerialPort::WriteStr(const std::string& data) {
    if (fd_ < 0) throw core::Exception("A porta " + port_ + " não está aberta");
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, 1000);
                continue;
            }
            throw core::Exception("Erro ao escrever na porta " + port_ + ": " + std::strerror(errno));
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<int>(done);
}

bool SerialPort::Poll(int timeoutMs) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, timeoutMs);
    if (r <= 0 || !(p.revents & POLLIN)) return false;
    int count = InputCount();
    if (count <= 0) return false;
    if (OnRxChar) OnRxChar(*this, count);
    return true;
}

}  // namespace os
