#include "platform/db/engine/pg/PgFunctions.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/db/engine/Storage.h"

namespace db::engine {

extern const char* const kPostgresFunctionsSql;

namespace {

// Marks the installed schema, so a database already holding this script is left alone.
std::string ScriptVersion() {
    uint64_t h = 1469598103934665603ull;
    for (const char* p = kPostgresFunctionsSql; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return fmt::format("orvex functions {:016x}", h);
}

bool Installed(StorageConnection& c, const std::string& version) {
    auto st = c.Prepare("SELECT obj_description(oid, 'pg_namespace') FROM pg_namespace WHERE nspname = $1");
    st->Bind(1, core::Variant(std::string(kPostgresFunctionSchema)));
    return st->Step() && st->Column(0) == core::Variant(version);
}

void AddToSearchPath(StorageConnection& c) {
    auto st = c.Prepare(
        "SELECT set_config('search_path', CASE WHEN current_setting('search_path') = '' THEN $1 "
        "ELSE current_setting('search_path') || ', ' || $1 END, false) "
        "WHERE NOT ($1 = ANY (current_schemas(false)))");
    st->Bind(1, core::Variant(std::string(kPostgresFunctionSchema)));
    st->Step();
}

// A value as ora_var hands it over: text a cast in SQL reads back.
std::string SettingText(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null: return "";
        case core::VarType::Boolean: return v.AsBoolean() ? "1" : "0";
        case core::VarType::Int64: return std::to_string(v.IntRef());
        case core::VarType::Double: return fmt::format("{}", v.DoubleRef());
        case core::VarType::DateTime: return fmt::format("{}", v.DateRef().Value());
        case core::VarType::String: return v.StringRef();
        case core::VarType::Blob: return std::string(v.BlobRef().begin(), v.BlobRef().end());
    }
    return "";
}

}  // namespace

void InstallPostgresFunctions(StorageConnection& c) {
    const std::string version = ScriptVersion();
    // the usual start: the functions are there, seen without waiting for the installer's lock
    if (Installed(c, version)) return AddToSearchPath(c);
    const bool own = !c.InTransaction();
    if (own) c.Begin();
    try {
        // concurrent CREATE OR REPLACE of one function fails: one installer at a time
        c.Exec("SELECT pg_advisory_xact_lock(hashtext('orvex functions'))");
        if (!Installed(c, version)) {
            c.Exec(kPostgresFunctionsSql);
            c.Exec(fmt::format("COMMENT ON SCHEMA {} IS '{}'", kPostgresFunctionSchema, version));
        }
        if (own) c.Commit();
    } catch (...) {
        if (own && c.InTransaction()) {
            try {
                c.Rollback();
            } catch (...) {
            }
        }
        throw;
    }
    AddToSearchPath(c);
}

namespace {

// The zone of a zoneinfo file's path ("/usr/share/zoneinfo/America/Cuiaba").
std::string ZoneOfPath(const std::string& path) {
    const auto at = path.find("zoneinfo/");
    return at == std::string::npos ? std::string() : path.substr(at + 9);
}

// This computer's present distance from UTC as a POSIX zone ("<-0300>+03:00"), for a database
// that does not know the zone's name.
std::string HostOffsetZone() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long east = local.tm_gmtoff;
    const long a = east < 0 ? -east : east;
    return fmt::format("<{}{:02}{:02}>{}{:02}:{:02}", east < 0 ? '-' : '+', a / 3600, a / 60 % 60, east < 0 ? '+' : '-',
                       a / 3600, a / 60 % 60);
}

}  // namespace

std::string HostTimeZone() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string zone = tz[0] == ':' ? tz + 1 : tz;
        return zone.empty() || zone[0] != '/' ? zone : ZoneOfPath(zone);
    }
    std::ifstream file("/etc/timezone");
    std::string zone;
    if (file && std::getline(file, zone) && !zone.empty()) return zone;
    char link[512];
    const ssize_t n = readlink("/etc/localtime", link, sizeof link - 1);
    return n > 0 ? ZoneOfPath(std::string(link, static_cast<size_t>(n))) : std::string();
}

void SetPostgresSessionValues(StorageConnection& c, const PostgresSessionValues& v) {
    const std::vector<std::pair<const char*, std::string>> settings = {
        {"user", v.user},
        {"uid", std::to_string(v.uid)},
        {"nls_date_format", v.nlsDateFormat},
        {"nls_numeric_characters", v.nlsNumericChars},
        {"nls_date_language", v.nlsDateLanguage},
        {"sysdate", v.sysdate ? fmt::format("{}", *v.sysdate) : std::string()},
        {"os_user", v.osUser},
        {"server_host", v.serverHost},
        {"session_time_zone", v.sessionTimeZone},
    };
    std::string sql = "SELECT 1";
    for (size_t i = 0; i < settings.size(); ++i)
        sql += fmt::format(", set_config('orvex.{}', coalesce(${}, ''), false)", settings[i].first, i + 1);
    auto st = c.Prepare(sql);
    for (size_t i = 0; i < settings.size(); ++i) st->Bind(static_cast<int>(i + 1), core::Variant(settings[i].second));
    st->Step();
    if (!v.timeZone.empty()) {
        auto zone = c.Prepare("SELECT set_config('TimeZone', $1, false)");
        try {
            zone->Bind(1, core::Variant(v.timeZone));
            zone->Step();
        } catch (const core::DatabaseError&) {
            // a zone the database's tables lack: the clock's present offset
            zone->Reset();
            zone->Bind(1, core::Variant(HostOffsetZone()));
            zone->Step();
        }
    }
    if (!v.variables.empty()) {
        auto var = c.Prepare("SELECT set_config('orvex.var.' || lower($1), coalesce($2, ''), false)");
        for (const auto& [name, value] : v.variables) {
            var->Reset();
            var->Bind(1, core::Variant(name));
            var->Bind(2, core::Variant(SettingText(value)));
            var->Step();
        }
    }
    AddToSearchPath(c);
}

}  // namespace db::engine
