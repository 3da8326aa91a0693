#pragma once
#include <memory>
#include <string>
#include <vector>

namespace print {

// A picture held as its file bytes (BMP, PNG or JPEG), with its size read from the header,
// as the toolkit's bitmap loaded from a blob field.
class Picture {
public:
    // core::Exception "Invalid picture format" when the bytes are none of the three, or
    // their header is cut short.
    static std::unique_ptr<Picture> FromBytes(std::vector<unsigned char> data);

    const std::vector<unsigned char>& Data() const { return data_; }
    const std::string& Format() const { return format_; }  // "BMP", "PNG" or "JPEG"
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    std::vector<unsigned char> data_;
    std::string format_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace print
