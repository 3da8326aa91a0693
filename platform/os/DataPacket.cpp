#include "platform/os/DataPacket.h"

#include "platform/os/SerialPort.h"

namespace os {

void DataPacket::Feed(const std::string& bytes) {
    buffer_ += bytes;
    for (;;) {
        size_t inicio = 0;
        if (!start_.empty()) {
            inicio = buffer_.find(start_);
            if (inicio == std::string::npos) {
                // Keep only what could still begin a start string.
                if (buffer_.size() >= start_.size()) buffer_.erase(0, buffer_.size() - start_.size() + 1);
                return;
            }
            inicio += start_.size();
        }
        if (stop_.empty()) return;
        const size_t fim = buffer_.find(stop_, inicio);
        if (fim == std::string::npos) return;
        const std::string packet = buffer_.substr(inicio, fim - inicio);
        buffer_.erase(0, fim + stop_.size());
        if (OnPacket) OnPacket(*this, packet);
    }
}

void DataPacket::Attach(SerialPort& port) {
    port.OnRxChar = [this](SerialPort& p, int count) { Feed(p.ReadStr(count)); };
}

}  // namespace os
