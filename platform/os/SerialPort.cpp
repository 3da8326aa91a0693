#include "platform/os/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <map>

#include "platform/core/Errors.h"
#include "platform/os/SerialSpeed.h"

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

// The device: a tty opened without blocking and set raw with the port's settings.
class DeviceSerialSource : public SerialSource {
public:
    ~DeviceSerialSource() override { Close(); }
    void Open(const SerialPort& port) override;
    void Close() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    bool IsOpen() const override { return fd_ >= 0; }
    int InputCount() const override {
        int n = 0;
        if (fd_ < 0 || ::ioctl(fd_, FIONREAD, &n) != 0) return 0;
        return n;
    }
    std::string Read(int count) override;
    int Write(const std::string& data) override;
    int Descriptor() const override { return fd_; }

private:
    int fd_ = -1;
    std::string port_;
};

std::map<std::string, std::shared_ptr<MemorySerialSource>>& Plugados() {
    static std::map<std::string, std::shared_ptr<MemorySerialSource>> m;
    return m;
}


void DeviceSerialSource::Open(const SerialPort& port) {
    if (fd_ >= 0) return;
    port_ = port.Port();
    std::string path = port.DevicePath();
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw core::Exception("Não foi possível abrir a porta " + port_ + ": " + std::strerror(errno));
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        int e = errno;
        ::close(fd);
        throw core::Exception("A porta " + port_ + " não é uma porta serial: " + std::strerror(e));
    }
    const speed_t speed = SpeedOf(port.BaudRate());
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, speed ? speed : B9600);
    ::cfsetospeed(&tio, speed ? speed : B9600);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
    tio.c_cflag |= CLOCAL | CREAD;
    switch (port.DataBits()) {
        case 5: tio.c_cflag |= CS5; break;
        case 6: tio.c_cflag |= CS6; break;
        case 7: tio.c_cflag |= CS7; break;
        default: tio.c_cflag |= CS8; break;
    }
    switch (port.Parity()) {
        case os::Parity::None: break;
        case os::Parity::Odd: tio.c_cflag |= PARENB | PARODD; break;
        case os::Parity::Even: tio.c_cflag |= PARENB; break;
        case os::Parity::Mark: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
        case os::Parity::Space: tio.c_cflag |= PARENB | CMSPAR; break;
    }
    // The line has no one and a half stop bits: such a device is driven with two.
    if (port.StopBits() != os::StopBits::One) tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (port.FlowControl() == os::FlowControl::Hardware) tio.c_cflag |= CRTSCTS;
    if (port.FlowControl() == os::FlowControl::Software) tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    // A rate without a termios constant (14400) is set as a custom rate afterwards.
    if (::tcsetattr(fd, TCSANOW, &tio) != 0 || (!speed && !SetCustomSpeed(fd, port.BaudRate()))) {
        int e = errno;
        ::close(fd);
        throw core::Exception("Não foi possível configurar a porta " + port_ + ": " + std::strerror(e));
    }
    fd_ = fd;
}

std::string DeviceSerialSource::Read(int count) {
    std::string out;
    if (count <= 0) return out;
    out.resize(static_cast<size_t>(count));
    ssize_t n = ::read(fd_, out.data(), out.size());
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

int DeviceSerialSource::Write(const std::string& data) {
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

}  // namespace

void MemorySerialSource::Open(const SerialPort& settings) {
    if (!OpenError.empty()) throw core::Exception(OpenError);
    BaudRate = settings.BaudRate();
    StopBits = settings.StopBits();
    Parity = settings.Parity();
    open_ = true;
}

std::string MemorySerialSource::Read(int count) {
    const std::string out = pending_.substr(0, static_cast<size_t>(std::max(count, 0)));
    pending_.erase(0, out.size());
    return out;
}

int MemorySerialSource::Write(const std::string& data) {
    written_ += data;
    return static_cast<int>(data.size());
}

void MemorySerialSource::Feed(const std::string& bytes) {
    pending_ += bytes;
    if (open_ && Ready && !pending_.empty()) Ready();
}

std::shared_ptr<MemorySerialSource> MemorySerialSource::Plug(const std::string& port) {
    auto& linha = Plugados()[port];
    if (!linha) linha = std::make_shared<MemorySerialSource>();
    return linha;
}

std::shared_ptr<MemorySerialSource> MemorySerialSource::Plugged(const std::string& port) {
    const auto it = Plugados().find(port);
    return it == Plugados().end() ? nullptr : it->second;
}

void MemorySerialSource::UnplugAll() { Plugados().clear(); }

SerialPort::~SerialPort() {
    if (source_) {
        source_->Ready = nullptr;
        if (source_->IsOpen()) source_->Close();
    }
}

bool SerialPort::ValidBaudRate(int baud) { return SpeedOf(baud) != 0 || baud == 14400; }

std::string SerialPort::DevicePath() const {
    if (port_.size() > 3 && (port_.compare(0, 3, "COM") == 0 || port_.compare(0, 3, "com") == 0)) {
        int n = std::atoi(port_.c_str() + 3);
        if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
    }
    return port_;
}

void SerialPort::SetBaudRate(int baud) {
    if (!ValidBaudRate(baud)) throw core::Exception("Velocidade inválida para a porta serial: " + std::to_string(baud));
    baudRate_ = baud;
}

void SerialPort::SetDataBits(int bits) {
    if (bits < 5 || bits > 8) throw core::Exception("Bits de dados inválidos: " + std::to_string(bits));
    dataBits_ = bits;
}

SerialSource& SerialPort::Source() {
    // Unless the caller set one, a line plugged in memory under the port's name stands for
    // the device.
    if (!explicitSource_ && !Connected()) {
        if (auto linha = MemorySerialSource::Plugged(port_)) source_ = linha;
        else if (!dynamic_cast<DeviceSerialSource*>(source_.get())) source_ = std::make_shared<DeviceSerialSource>();
    }
    return *source_;
}

void SerialPort::Open() {
    if (Connected()) return;
    SerialSource& s = Source();
    s.Open(*this);
    s.Ready = [this] {
        const int count = InputCount();
        if (count > 0 && OnRxChar) OnRxChar(*this, count);
    };
    if (OnConnectionChange) OnConnectionChange(*this, true);
    if (s.InputCount() > 0) s.Ready();
}

void SerialPort::Close() {
    if (!Connected()) return;
    source_->Ready = nullptr;
    source_->Close();
    if (OnConnectionChange) OnConnectionChange(*this, false);
}

int SerialPort::InputCount() const { return Connected() ? source_->InputCount() : 0; }

std::string SerialPort::ReadStr(int count) {
    if (!Connected()) throw core::Exception("A porta " + port_ + " não está aberta");
    return source_->Read(count);
}

int SerialPort::WriteStr(const std::string& data) {
    if (!Connected()) throw core::Exception("A porta " + port_ + " não está aberta");
    return source_->Write(data);
}

bool SerialPort::Poll(int timeoutMs) {
    if (!Connected()) return false;
    const int fd = source_->Descriptor();
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, timeoutMs);
        if (r <= 0 || !(p.revents & POLLIN)) return false;
    }
    int count = InputCount();
    if (count <= 0) return false;
    if (OnRxChar) OnRxChar(*this, count);
    return true;
}

}  // namespace os
