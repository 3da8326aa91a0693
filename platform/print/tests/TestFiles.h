#pragma once
#include <string>

namespace testfiles {

// A fresh folder under the temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& data);
// Text of a PDF as pdftotext gives it (-layout off).
std::string PdfText(const std::string& path);
// One member of a zip archive (an XLSX part), "" when absent.
std::string ZipEntry(const std::string& zipPath, const std::string& name);

}  // namespace testfiles
