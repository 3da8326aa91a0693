#pragma once
#include <string>

#include "fakes/TempDir.h"

namespace testfiles {

using fakes::TempDir;

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& data);
// Text of a PDF as pdftotext gives it (-layout off).
std::string PdfText(const std::string& path);
// One member of a zip archive (an XLSX part), "" when absent.
std::string ZipEntry(const std::string& zipPath, const std::string& name);

}  // namespace testfiles
