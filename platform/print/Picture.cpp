#include "platform/print/Picture.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/Errors.h"

namespace print {

namespace {

[[noreturn]] void Invalid() { throw core::Exception("Invalid picture format"); }

uint32_t Be32(const std::vector<unsigned char>& d, size_t i) {
    return (uint32_t{d[i]} << 24) | (uint32_t{d[i + 1]} << 16) | (uint32_t{d[i + 2]} << 8) | d[i + 3];
}
uint32_t Le32(const std::vector<unsigned char>& d, size_t i) {
    return uint32_t{d[i]} | (uint32_t{d[i + 1]} << 8) | (uint32_t{d[i + 2]} << 16) | (uint32_t{d[i + 3]} << 24);
}

void ReadJpegSize(const std::vector<unsigned char>& d, int& width, int& height) {
    size_t i = 2;
    while (i + 4 <= d.size()) {
        if (d[i] != 0xFF) Invalid();
        const unsigned char marker = d[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        const size_t length = (size_t{d[i + 2]} << 8) | d[i + 3];
        if (length < 2) Invalid();
        // Start-of-frame markers carry the size; C4, C8 and CC are not frames.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (i + 9 > d.size()) Invalid();
            height = (d[i + 5] << 8) | d[i + 6];
            width = (d[i + 7] << 8) | d[i + 8];
            return;
        }
        i += 2 + length;
    }
    Invalid();
}

}  // namespace

std::unique_ptr<Picture> Picture::FromBytes(std::vector<unsigned char> data) {
    auto p = std::unique_ptr<Picture>(new Picture());
    const auto& d = data;
    if (d.size() >= 24 && d[0] == 0x89 && d[1] == 'P' && d[2] == 'N' && d[3] == 'G') {
        p->format_ = "PNG";
        p->width_ = static_cast<int>(Be32(d, 16));
        p->height_ = static_cast<int>(Be32(d, 20));
    } else if (d.size() >= 26 && d[0] == 'B' && d[1] == 'M') {
        p->format_ = "BMP";
        p->width_ = static_cast<int>(Le32(d, 18));
        p->height_ = std::abs(static_cast<int32_t>(Le32(d, 22)));  // negative: stored top-down
    } else if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        p->format_ = "JPEG";
        ReadJpegSize(d, p->width_, p->height_);
    } else {
        Invalid();
    }
    if (p->width_ <= 0 || p->height_ <= 0) Invalid();
    p->data_ = std::move(data);
    return p;
}

}  // namespace print
