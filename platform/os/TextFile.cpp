#include "platform/os/TextFile.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace os {

void TextFile::Rewrite() {
    if (out_.is_open()) out_.close();
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (!out_) throw core::Exception("Não foi possível criar o arquivo " + path_);
}

void TextFile::RequireOpen() const {
    // The toolkit's I/O error 103: writing to a file that was not opened.
    if (!out_.is_open()) throw core::Exception("I/O error 103");
}

void TextFile::Write(std::string_view text) { WriteRaw(core::text::ToAnsi(text)); }

void TextFile::WriteLn(std::string_view text) {
    Write(text);
    WriteRaw("\r\n");
}

void TextFile::WriteRaw(std::string_view bytes) {
    RequireOpen();
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) throw core::Exception("Não foi possível gravar o arquivo " + path_);
}

void TextFile::CloseFile() {
    if (!out_.is_open()) return;
    out_.close();
    if (out_.fail()) throw core::Exception("Não foi possível gravar o arquivo " + path_);
}

}  // namespace os
