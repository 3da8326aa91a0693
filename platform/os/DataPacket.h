#pragma once
// Splits what a serial line sends into packets: text after a start string (none: from the
// first byte) up to a stop string. A packet may arrive in any number of pieces.
#include <functional>
#include <string>

namespace os {

class SerialPort;

class DataPacket {
public:
    const std::string& StartString() const { return start_; }
    void SetStartString(const std::string& s) { start_ = s; }
    const std::string& StopString() const { return stop_; }
    void SetStopString(const std::string& s) { stop_ = s; }

    // Bytes as they came; fires OnPacket once for every packet they complete.
    void Feed(const std::string& bytes);
    // What was received of a packet not yet complete is dropped.
    void Reset() { buffer_.clear(); }
    // Reads the port's waiting bytes whenever it reports some.
    void Attach(SerialPort& port);

    // The packet's text, without the start and stop strings.
    std::function<void(DataPacket& sender, const std::string& packet)> OnPacket;

private:
    std::string start_;
    std::string stop_ = "\r\n";
    std::string buffer_;
};

}  // namespace os
