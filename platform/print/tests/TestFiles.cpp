#include "platform/print/tests/TestFiles.h"

#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testfiles {

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << data;
}

std::string PdfText(const std::string& path) {
    std::string out = path + ".txt";
    std::string cmd = "pdftotext -enc UTF-8 '" + path + "' '" + out + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "<pdftotext failed>";
    return ReadFile(out);
}

namespace {
uint32_t U32(const std::string& s, size_t p) {
    return uint32_t(uint8_t(s[p])) | uint32_t(uint8_t(s[p + 1])) << 8 | uint32_t(uint8_t(s[p + 2])) << 16 |
           uint32_t(uint8_t(s[p + 3])) << 24;
}
uint16_t U16(const std::string& s, size_t p) { return uint16_t(uint8_t(s[p]) | uint8_t(s[p + 1]) << 8); }
}  // namespace

std::string ZipEntry(const std::string& zipPath, const std::string& name) {
    std::string z = ReadFile(zipPath);
    if (z.size() < 22) return "";
    size_t eocd = z.rfind(std::string("PK\x05\x06", 4));
    if (eocd == std::string::npos) return "";
    size_t count = U16(z, eocd + 10);
    size_t p = U32(z, eocd + 16);
    for (size_t i = 0; i < count && p + 46 <= z.size(); ++i) {
        uint16_t method = U16(z, p + 10);
        uint32_t csize = U32(z, p + 20), usize = U32(z, p + 24);
        uint16_t nlen = U16(z, p + 28), xlen = U16(z, p + 30), clen = U16(z, p + 32);
        uint32_t local = U32(z, p + 42);
        std::string entry = z.substr(p + 46, nlen);
        p += 46u + nlen + xlen + clen;
        if (entry != name) continue;
        size_t data = local + 30u + U16(z, local + 26) + U16(z, local + 28);
        std::string comp = z.substr(data, csize);
        if (method == 0) return comp;
        std::string out(usize, '\0');
        z_stream s{};
        inflateInit2(&s, -MAX_WBITS);
        s.next_in = reinterpret_cast<Bytef*>(comp.data());
        s.avail_in = static_cast<uInt>(comp.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = static_cast<uInt>(out.size());
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return out;
    }
    return "";
}

}  // namespace testfiles

