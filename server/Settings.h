#pragma once
#include <string>

namespace server {

inline constexpr const char* kSettingsFile = "server.conf";

// Settings of one installation, kept in DATA_DIR/server.conf (key=value lines).
struct Settings {
    // Password of the role ORVEX_USER that every client enables after logging in.
    // Never shown or logged. The environment variable ORVEX_ROLE_PASSWORD overrides it.
    std::string rolePassword;
    // PBKDF2 rounds for passwords stored from now on; stored hashes keep their own count.
    int hashIterations = 100000;
    // How long a writer waits for another process's transaction before ORA-00054 (lock_wait_seconds).
    int lockWaitSeconds = 60;
};

// The built-in settings (used by in-memory servers), with the environment override applied.
Settings DefaultSettings();
// Reads DATA_DIR/server.conf; a missing key keeps its built-in value.
// core::Exception when the file exists but cannot be read.
Settings LoadSettings(const std::string& dataDir);
// Writes DATA_DIR/server.conf readable by its owner only.
void SaveSettings(const std::string& dataDir, const Settings& settings);
// A fresh random role password: 29 upper-case letters and digits.
std::string NewRolePassword();

}  // namespace server
