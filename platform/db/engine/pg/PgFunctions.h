#pragma once
// The engine's SQL functions (ora_substr, ora_to_char, ora_single ...) on a PostgreSQL database,
// with the results the SQLite ones give. They live in a schema of their own, kPostgresFunctionSchema.
//
// Values as on SQLite: a DATE is a day number of type double precision, a NUMBER is numeric,
// '' is Null. The type picks the meaning where the SQLite functions look at a value's subtype:
// ora_to_char(double precision, ...) formats a date, ora_to_char(numeric, ...) a number.
// PostgreSQL prefers double precision for an integer argument, so numbers are passed as
// numeric (a literal 1 as 1::numeric) wherever a date overload exists.
// Failures raise SQLSTATE ORA00 with the ORA text, which the storage reports as that ORA error.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Variant.h"

namespace db::engine {

class StorageConnection;

inline constexpr const char* kPostgresFunctionSchema = "ora";

// What the functions read of the session.
struct PostgresSessionValues {
    std::string user;  // USER, USERENV('SESSION_USER')
    int64_t uid = 0;
    std::string nlsDateFormat = "DD/MM/YYYY";
    std::string nlsNumericChars = ",.";  // decimal, group
    std::string nlsDateLanguage = "BRAZILIAN PORTUGUESE";
    // SYSDATE when the front's clock is fixed; none: the database's clock in the connection's time zone.
    std::optional<double> sysdate;
    // The desktop's time zone ("America/Campo_Grande"), so that SYSDATE reads its wall clock;
    // empty: the database's setting.
    std::string timeZone;
    std::string osUser, serverHost;  // USERENV('OS_USER'), USERENV('SERVER_HOST')
    std::string sessionTimeZone = "-03:00";  // SESSIONTIMEZONE
    // Package variables read by ora_var(name) as text: numbers with '.', dates as day numbers,
    // so a cast gives the value back.
    std::map<std::string, core::Variant> variables;
};

// The zone of this computer's clock ("America/Campo_Grande"): TZ, else the system's setting;
// empty when none is found.
std::string HostTimeZone();

// Creates or replaces the functions in their schema; does nothing when the same version is
// there already. Safe from several connections at once.
void InstallPostgresFunctions(StorageConnection& connection);

// Hands the session's values to the functions and puts their schema on the search path. Like any
// setting they are undone with a transaction that rolls back: set them outside one.
void SetPostgresSessionValues(StorageConnection& connection, const PostgresSessionValues& values);

}  // namespace db::engine
