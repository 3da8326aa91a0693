#include "server/Settings.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace server {

namespace {

// Only for servers without a data folder (tests); a data folder gets its own at creation.
constexpr const char* kBuiltInRolePassword = "K7Q2M9XB4TZ8RW1NV6HC3PJ5LD0FA";

void ApplyEnvironment(Settings& s) {
    if (const char* env = std::getenv("ORVEX_ROLE_PASSWORD"); env && *env) s.rolePassword = env;
}

// SET ROLE sends the password unquoted, so it has to read as an identifier.
void CheckRolePassword(const Settings& s) {
    const auto& p = s.rolePassword;
    bool ok = !p.empty() && std::isalpha(static_cast<unsigned char>(p[0]));
    for (char c : p) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) throw core::Exception("the role password must start with a letter and hold only letters, digits and _");
}

int LockWait(const std::string& value, const std::string& path) {
    size_t used = 0;
    int seconds = -1;
    try {
        seconds = std::stoi(value, &used);
    } catch (const std::exception&) {
    }
    if (used != value.size() || seconds < 0 || seconds > 86400)
        throw core::Exception(path + ": lock_wait_seconds must be a whole number of seconds from 0 to 86400");
    return seconds;
}

}  // namespace

Settings DefaultSettings() {
    Settings s;
    s.rolePassword = kBuiltInRolePassword;
    ApplyEnvironment(s);
    CheckRolePassword(s);
    return s;
}

Settings LoadSettings(const std::string& dataDir) {
    Settings s;
    s.rolePassword = kBuiltInRolePassword;
    auto path = std::filesystem::path(dataDir) / kSettingsFile;
    if (std::filesystem::exists(path)) {
        std::ifstream in(path);
        if (!in) throw core::Exception("cannot read " + path.string());
        std::string line;
        while (std::getline(in, line)) {
            line = core::text::Trim(line);
            if (line.empty() || line[0] == '#') continue;
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            auto key = core::text::Trim(line.substr(0, eq));
            auto value = core::text::Trim(line.substr(eq + 1));
            if (key == "role_password" && !value.empty()) s.rolePassword = value;
            if (key == "lock_wait_seconds") s.lockWaitSeconds = LockWait(value, path.string());
        }
    }
    ApplyEnvironment(s);
    CheckRolePassword(s);
    return s;
}

void SaveSettings(const std::string& dataDir, const Settings& settings) {
    CheckRolePassword(settings);
    auto path = std::filesystem::path(dataDir) / kSettingsFile;
    {
        std::ofstream out(path, std::ios::trunc);
        if (!out) throw core::Exception("cannot write " + path.string());
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
        out << "# Settings of this Orvex installation. Keep this file private.\n"
            << "role_password=" << settings.rolePassword << "\n"
            << "# Seconds a writer waits for another program's transaction before ORA-00054.\n"
            << "lock_wait_seconds=" << settings.lockWaitSeconds << "\n";
        if (!out.flush()) throw core::Exception("cannot write " + path.string());
    }
}

std::string NewRolePassword() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr unsigned kSize = sizeof(kAlphabet) - 1;  // 36
    std::string out;
    // The first character is a letter: the password is sent unquoted in SET ROLE, where it
    // must read as an identifier.
    while (out.size() < 29) {
        unsigned char buf[32];
        if (RAND_bytes(buf, sizeof buf) != 1) throw core::Exception("no random source for the role password");
        for (unsigned char b : buf) {
            // 252 = 7 * 36: drop the top values so every character is equally likely.
            if (b >= 252 || out.size() >= 29) continue;
            char c = kAlphabet[b % kSize];
            if (out.empty() && !(c >= 'A' && c <= 'Z')) continue;
            out += c;
        }
    }
    return out;
}

}  // namespace server
