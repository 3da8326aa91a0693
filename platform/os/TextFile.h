#pragma once
// The toolkit's text-file variable (AssignFile, Rewrite, WriteLn, CloseFile) as the printer-file
// writers use it: lines in Windows-1252, each ended by CR LF, the way a DOS printer expects them.
#include <fstream>
#include <string>
#include <string_view>

namespace os {

class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void AssignFile(const std::string& path) { path_ = path; }
    const std::string& Path() const { return path_; }
    // Creates the file, or empties it; raises core::Exception when it cannot be written.
    void Rewrite();
    // Text (UTF-8) without and with the line end.
    void Write(std::string_view text);
    void WriteLn(std::string_view text = {});
    // Bytes as they are: printer escape codes.
    void WriteRaw(std::string_view bytes);
    void CloseFile();
    bool IsOpen() const { return out_.is_open(); }

private:
    void RequireOpen() const;
    std::string path_;
    std::ofstream out_;
};

}  // namespace os
