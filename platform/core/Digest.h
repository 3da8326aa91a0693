#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::digest {

using Sha1Digest = std::array<uint8_t, 20>;
using Md5Digest = std::array<uint8_t, 16>;

// Digests of the bytes of the text as they are.
Sha1Digest Sha1(std::string_view bytes);
Md5Digest Md5(std::string_view bytes);
std::string ToHex(const uint8_t* data, size_t size);  // lower-case
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);  // invalid input gives what could be read

}  // namespace core::digest
