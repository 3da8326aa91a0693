#pragma once
#include <functional>
#include <string>

namespace os {

enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, Two };
enum class FlowControl { None, Hardware, Software };

// A serial port as the barcode and cheque readers use it: settings, open/close, read and
// write. There is no thread: the window code polls, and OnRxChar fires from Poll.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // "COM1".."COMn" map to /dev/ttyS0..; any path is taken as it is.
    const std::string& Port() const { return port_; }
    void SetPort(const std::string& port) { port_ = port; }
    std::string DevicePath() const;

    int BaudRate() const { return baudRate_; }
    void SetBaudRate(int baud);  // raises core::Exception for a rate the line does not offer
    int DataBits() const { return dataBits_; }
    void SetDataBits(int bits);  // 5..8
    os::Parity Parity() const { return parity_; }
    void SetParity(os::Parity p) { parity_ = p; }
    os::StopBits StopBits() const { return stopBits_; }
    void SetStopBits(os::StopBits s) { stopBits_ = s; }
    os::FlowControl FlowControl() const { return flow_; }
    void SetFlowControl(os::FlowControl f) { flow_ = f; }

    void Open();   // applies the settings; raises core::Exception when the port cannot be opened
    void Close();
    bool Connected() const { return fd_ >= 0; }

    int InputCount() const;                  // bytes waiting
    std::string ReadStr(int count);          // up to count bytes that are waiting, without blocking
    int WriteStr(const std::string& data);   // bytes written
    // Waits up to timeoutMs for input; when some arrived fires OnRxChar and returns true.
    bool Poll(int timeoutMs);

    std::function<void(SerialPort& sender, int count)> OnRxChar;

private:
    std::string port_ = "COM1";
    int baudRate_ = 9600;
    int dataBits_ = 8;
    os::Parity parity_ = os::Parity::None;
    os::StopBits stopBits_ = os::StopBits::One;
    os::FlowControl flow_ = os::FlowControl::None;
    int fd_ = -1;
};

}  // namespace os
