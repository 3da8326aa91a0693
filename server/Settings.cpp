#include "server/Settings.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace server {

namespace {

// SET ROLE sends the password unquoted, so it has to read as an identifier.
void CheckRolePassword(const std::string& p) {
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
    s.rolePassword = NewRolePassword();
    s.cryptKey = NewCryptKey();
    return s;
}

std::string ClientRolePassword(const Settings& settings) {
    const char* env = std::getenv("ORVEX_ROLE_PASSWORD");
    std::string p = env && *env ? std::string(env) : settings.rolePassword;
    CheckRolePassword(p);
    return p;
}

Settings LoadSettings(const std::string& dataDir) {
    Settings s;
    auto path = std::filesystem::path(dataDir) / kSettingsFile;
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
        if (key == "crypt_key") s.cryptKey = value;
        if (key == "lock_wait_seconds") s.lockWaitSeconds = LockWait(value, path.string());
        if (key == "engine") s.engine = value;
        if (key == "postgresql_connection") s.connection = value;
        if (key == "postgresql_password") s.connectionPassword = value;
        if (key == "edoc_nfse_dsn") s.edocNFSeDsn = value;
        if (key == "edoc_nfse_user") s.edocNFSeUser = value;
        if (key == "edoc_nfse_password") s.edocNFSePassword = value;
        if (key.rfind("link.", 0) == 0 && key.size() > 5) {
            std::string name = key.substr(5);
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            s.links[name] = value;
        }
        if (key.rfind("csrt.", 0) == 0 && !value.empty()) {
            const std::string empresa = key.substr(5);
            if (!empresa.empty() && empresa.find_first_not_of("0123456789") == std::string::npos && empresa.size() < 6)
                s.csrt[std::stoi(empresa)] = value;
        }
    }
    if (s.rolePassword.empty()) throw core::Exception(path.string() + " holds no role password");
    if (s.engine != "sqlite" && s.engine != "postgresql")
        throw core::Exception(path.string() + ": engine must be sqlite or postgresql");
    if (s.engine == "postgresql" && s.connection.empty())
        throw core::Exception(path.string() + ": engine postgresql needs postgresql_connection");
    CheckRolePassword(s.rolePassword);
    return s;
}

void SaveSettings(const std::string& dataDir, const Settings& settings) {
    CheckRolePassword(settings.rolePassword);
    // a line break would let the value write settings of its own
    for (const std::string* v : {&settings.engine, &settings.connection, &settings.connectionPassword,
                                 &settings.edocNFSeDsn, &settings.edocNFSeUser, &settings.edocNFSePassword})
        if (v->find_first_of("\r\n") != std::string::npos) throw core::Exception("the storage settings must be one line each");
    for (const auto& [empresa, csrt] : settings.csrt)
        if (csrt.find_first_of("\r\n") != std::string::npos) throw core::Exception("a CSRT must be one line");
    auto path = std::filesystem::path(dataDir) / kSettingsFile;
    // Created owner-only: a chmod after creating would leave a moment where others could read it.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw core::Exception("cannot write " + path.string());
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::string text = "# Settings of this Orvex installation. Keep this file private.\nrole_password=" +
                       settings.rolePassword +
                       (settings.cryptKey.empty() ? std::string() : "\ncrypt_key=" + settings.cryptKey) +
                       "\n# Seconds a writer waits for another program's transaction before ORA-00054.\n"
                       "lock_wait_seconds=" +
                       std::to_string(settings.lockWaitSeconds) + "\n# Where the rows live: sqlite or postgresql.\nengine=" +
                       settings.engine + "\n";
    if (settings.engine == "postgresql") {
        text += "postgresql_connection=" + settings.connection + "\n";
        if (!settings.connectionPassword.empty()) text += "postgresql_password=" + settings.connectionPassword + "\n";
    }
    for (const auto& [name, folder] : settings.links) {
        if ((name + folder).find_first_of("\r\n=") != std::string::npos) throw core::Exception("a database link must be one line");
        text += "# Database link " + name + ": the other database's data folder (empty: this database).\nlink." + name + "=" +
                folder + "\n";
    }
    for (const auto& [empresa, csrt] : settings.csrt) text += "csrt." + std::to_string(empresa) + "=" + csrt + "\n";
    if (!settings.edocNFSeDsn.empty())
        text += "# The NFS-e table of the outside e-document server and its login.\nedoc_nfse_dsn=" + settings.edocNFSeDsn +
                "\nedoc_nfse_user=" + settings.edocNFSeUser + "\nedoc_nfse_password=" + settings.edocNFSePassword + "\n";
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::close(fd) == 0 && ok;
    if (!ok) throw core::Exception("cannot write " + path.string());
}

namespace {

// size characters drawn evenly from alphabet; the first one a letter when firstLetter.
std::string RandomText(std::string_view alphabet, size_t size, bool firstLetter) {
    const unsigned n = static_cast<unsigned>(alphabet.size());
    const unsigned limit = 256 / n * n;  // values from here up would favour the first characters
    std::string out;
    while (out.size() < size) {
        unsigned char buf[32];
        if (RAND_bytes(buf, sizeof buf) != 1) throw core::Exception("no random source for the installation's secrets");
        for (unsigned char b : buf) {
            if (b >= limit || out.size() >= size) continue;
            char c = alphabet[b % n];
            if (firstLetter && out.empty() && !std::isalpha(static_cast<unsigned char>(c))) continue;
            out += c;
        }
    }
    return out;
}

constexpr std::string_view kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

// The first character is a letter: the password is sent unquoted in SET ROLE, where it must
// read as an identifier.
std::string NewRolePassword() { return RandomText(kLettersAndDigits, 29, true); }

std::string NewCryptKey() {
    static const std::string alphabet = std::string(kLettersAndDigits) + "!#$%&*+-./:;<>?@^_~";
    return RandomText(alphabet, 47, false);
}

}  // namespace server
