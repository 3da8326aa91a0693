#include "platform/os/PrintFolder.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/core/Errors.h"

namespace os {

namespace fs = std::filesystem;

namespace {

// Letters, digits, '_' and '-' only: the origin becomes part of a file name.
std::string FileNamePart(const std::string& text, const char* fallback) {
    std::string out;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') out += c;
    return out.empty() ? fallback : out;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível ler o arquivo " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The highest order number of the files already there, so that an earlier run's jobs stay.
int LastNumber(const std::string& folder) {
    int last = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const auto dash = name.find('-');
        if (dash == 0 || dash == std::string::npos) continue;
        int n = 0;
        bool digits = true;
        for (size_t i = 0; i < dash && digits; ++i) {
            digits = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
            n = n * 10 + (name[i] - '0');
        }
        if (digits && dash <= 6 && n > last) last = n;
    }
    return last;
}

}  // namespace

PrintFolderSink::PrintFolderSink(std::string folder, std::ostream& out, std::function<std::string()> origin,
                                 ShellSink& next)
    : folder_(std::move(folder)), out_(out), origin_(std::move(origin)), next_(next) {}

std::string PrintFolderSink::Keep(const std::string& origin, const std::string& extension, const std::string& data,
                                  const char* verb) {
    fs::create_directories(folder_);
    if (files_.empty()) last_ = LastNumber(folder_);
    char number[16];
    std::snprintf(number, sizeof number, "%04d", ++last_);
    const std::string path = (fs::path(folder_) / (std::string(number) + "-" + origin + extension)).string();
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        if (!f) throw core::Exception("Não foi possível criar o arquivo " + path);
        f.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    files_.push_back(path);
    out_ << verb << ": " << path << "\n" << std::flush;
    return path;
}

int PrintFolderSink::Run(const ShellRequest& request) {
    if (request.kind == ShellRequest::Kind::Process || request.kind == ShellRequest::Kind::Recorded)
        return next_.Run(request);
    const std::string origin = FileNamePart(origin_ ? origin_() : std::string(), "documento");
    const std::string extension = FileNamePart(fs::path(request.file).extension().string(), "");
    Keep(origin, extension.empty() ? "" : "." + extension, ReadAll(request.file),
         request.kind == ShellRequest::Kind::Print ? "printed" : "opened");
    return 0;
}

void PrintFolderSink::Send(const PrintJob& job) { Keep("printer", ".prn", job.data, "printed"); }

}  // namespace os
