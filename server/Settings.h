#pragma once
#include <map>
#include <string>

namespace server {

inline constexpr const char* kSettingsFile = "server.conf";

// Settings of one installation, kept in DATA_DIR/server.conf (key=value lines).
struct Settings {
    // Password of the role ORVEX_USER that every client enables after logging in; the server
    // accepts only this one. Never shown or logged.
    std::string rolePassword;
    // The modules' fixed scrambling key (crypt_key, 47 characters), made at random by init and
    // handed to each module the host loads; empty for a folder made before it existed.
    std::string cryptKey;
    // PBKDF2 rounds for passwords stored from now on; stored hashes keep their own count.
    int hashIterations = 100000;
    // How long a writer waits for another process's transaction before ORA-00054 (lock_wait_seconds).
    int lockWaitSeconds = 60;
    // Where the rows live (engine): "sqlite", the file in DATA_DIR, or "postgresql".
    std::string engine = "sqlite";
    // The PostgreSQL database as a libpq connection string without its password (postgresql_connection).
    std::string connection;
    // Its password (postgresql_password); empty: the libpq password file. Never shown or logged.
    std::string connectionPassword;
    // Each company's CSRT, the code the tax authority gave the NF-e software's technical
    // responsible (csrt.<company>=...). Only the server reads it, to sign the notes' keys; never
    // shown or logged.
    std::map<int, std::string> csrt;
    // The workstation data source of the outside e-document server's NFS-e table (edoc_nfse_dsn,
    // "EdocNFSe" as init makes it) and the login it connects with (edoc_nfse_user,
    // edoc_nfse_password): a session of its own that may only read and update that table. The
    // password is never shown or logged.
    std::string edocNFSeDsn;
    std::string edocNFSeUser;
    std::string edocNFSePassword;
    // Database links by upper-case name (link.<NAME>=<folder>): on SQLite the data folder of the
    // other database, relative to DATA_DIR unless absolute; on PostgreSQL the link is the same
    // database and the folder is empty. init makes MASTER in DATA_DIR/master.
    std::map<std::string, std::string> links;
};

// Settings of a server without a data folder (tests): a fresh random role password and key each time.
Settings DefaultSettings();
// Reads DATA_DIR/server.conf. core::Exception when it cannot be read or has no role password.
Settings LoadSettings(const std::string& dataDir);
// The role password a client sends: ORVEX_ROLE_PASSWORD when set, else the installation's.
std::string ClientRolePassword(const Settings& settings);
// Writes DATA_DIR/server.conf, readable by its owner only from the moment it exists.
void SaveSettings(const std::string& dataDir, const Settings& settings);
// A fresh random role password: 29 letters (either case) and digits, starting with a letter.
std::string NewRolePassword();
// A fresh random key for the modules' scrambling: 47 printable characters, no blank.
std::string NewCryptKey();

}  // namespace server
