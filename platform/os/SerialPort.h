#pragma once
#include <functional>
#include <memory>
#include <string>

namespace os {

enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };
enum class FlowControl { None, Hardware, Software };

class SerialPort;

// Where a port's bytes come from and go to: the device (the default), or a line in memory.
class SerialSource {
public:
    virtual ~SerialSource() = default;
    // Applies the port's settings; raises core::Exception when the line cannot be opened.
    virtual void Open(const SerialPort& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual int InputCount() const = 0;
    virtual std::string Read(int count) = 0;
    virtual int Write(const std::string& data) = 0;
    // The descriptor the front end watches for input; -1 for a line without one.
    virtual int Descriptor() const { return -1; }
    // Set by the port while open: a line without a descriptor calls it when bytes arrive.
    std::function<void()> Ready;
};

// A line in memory: what is fed reaches the open port at once, on the feeder's thread, as
// the device's bytes reach it from the window thread's watch.
class MemorySerialSource : public SerialSource {
public:
    void Open(const SerialPort& settings) override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    int InputCount() const override { return static_cast<int>(pending_.size()); }
    std::string Read(int count) override;
    int Write(const std::string& data) override;

    // Bytes from the far end; kept until the line is open.
    void Feed(const std::string& bytes);
    // What the port wrote.
    const std::string& Written() const { return written_; }
    // The next opens fail with this text while it is not empty.
    std::string OpenError;
    // The settings of the last open.
    int BaudRate = 0;
    os::StopBits StopBits = os::StopBits::One;
    os::Parity Parity = os::Parity::None;

    // Lines in memory by port name, for the script's serial step and the host: a port
    // opened under such a name uses the line instead of the device.
    static std::shared_ptr<MemorySerialSource> Plug(const std::string& port);
    static std::shared_ptr<MemorySerialSource> Plugged(const std::string& port);
    static void UnplugAll();

private:
    bool open_ = false;
    std::string pending_;
    std::string written_;
};

// A serial port as the barcode and cheque readers use it: settings, open/close, read and
// write. There is no thread: the front end watches the device's descriptor (or the window
// code polls), and OnRxChar fires from Poll or from a line in memory.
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

    // The line the port works on; the device unless one is set. Set it while closed.
    void SetSource(std::shared_ptr<SerialSource> source) {
        source_ = std::move(source);
        explicitSource_ = source_ != nullptr;
    }
    SerialSource& Source();

    void Open();   // applies the settings; raises core::Exception when the port cannot be opened
    void Close();
    bool Connected() const { return source_ && source_->IsOpen(); }
    // The descriptor of the open device, -1 for a line in memory or a closed port.
    int Descriptor() const { return Connected() ? source_->Descriptor() : -1; }

    int InputCount() const;                  // bytes waiting
    std::string ReadStr(int count);          // up to count bytes that are waiting, without blocking
    int WriteStr(const std::string& data);   // bytes written
    // Waits up to timeoutMs for input; when some arrived fires OnRxChar and returns true.
    bool Poll(int timeoutMs);

    std::function<void(SerialPort& sender, int count)> OnRxChar;
    // The port was opened (true) or closed (false): the lights that watch it.
    std::function<void(SerialPort& sender, bool connected)> OnConnectionChange;

    // The rates the line offers.
    static bool ValidBaudRate(int baud);

private:
    std::string port_ = "COM1";
    int baudRate_ = 9600;
    int dataBits_ = 8;
    os::Parity parity_ = os::Parity::None;
    os::StopBits stopBits_ = os::StopBits::One;
    os::FlowControl flow_ = os::FlowControl::None;
    std::shared_ptr<SerialSource> source_;
    bool explicitSource_ = false;
};

}  // namespace os
