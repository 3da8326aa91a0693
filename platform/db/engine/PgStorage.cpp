#include <fmt/format.h>
#include <libpq-fe.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/LibraryLoad.h"
#include "platform/db/engine/Storage.h"

namespace db::engine {

namespace pg_storage {

[[noreturn]] void Ora(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

// libpq is loaded the first time a PostgreSQL storage is asked for, so that a program on SQLite
// never maps it (nor the Kerberos and LDAP libraries it brings).
#define ORVEX_PQ_FUNCTIONS(X) X(PQclear) X(PQcmdStatus) X(PQcmdTuples) X(PQconnectdbParams) X(PQconninfoFree) X(PQconninfoParse) X(PQdescribePrepared) X(PQerrorMessage) X(PQexec) X(PQexecPrepared) X(PQfinish) X(PQfname) X(PQfreemem) X(PQftype) X(PQgetisnull) X(PQgetlength) X(PQgetvalue) X(PQnfields) X(PQnparams) X(PQntuples) X(PQprepare) X(PQresultErrorField) X(PQresultErrorMessage) X(PQresultStatus) X(PQsetNoticeReceiver) X(PQstatus) X(PQtransactionStatus) X(PQunescapeBytea)

struct PqApi {
#define ORVEX_PQ_MEMBER(f) decltype(&::f) f = nullptr;
    ORVEX_PQ_FUNCTIONS(ORVEX_PQ_MEMBER)
#undef ORVEX_PQ_MEMBER
};

const PqApi& Pq() {
    static PqApi api;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] {
#define ORVEX_PQ_SLOT(f) {#f, reinterpret_cast<void**>(&api.f)},
        failure = core::LoadLibrarySymbols("libpq.so.5", {ORVEX_PQ_FUNCTIONS(ORVEX_PQ_SLOT)});
#undef ORVEX_PQ_SLOT
    });
    if (!failure.empty()) Ora(12154, "TNS:could not resolve the connect identifier specified (" + failure + ")");
    return api;
}


std::string FirstLine(const char* text) {
    std::string s = text ? text : "";
    if (size_t nl = s.find('\n'); nl != std::string::npos) s.erase(nl);
    return s;
}

std::string Field(const PGresult* res, int code) {
    const char* v = res ? Pq().PQresultErrorField(res, code) : nullptr;
    return v ? v : "";
}

// The backend's type numbers (pg_type.oid), fixed since long ago.
enum : Oid { kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700 };

// NUMERIC holds both Oracle integers and fractions; a whole value comes back as an integer,
// as SQLite's numeric affinity gives it.
// The backend writes numbers in C form; from_chars reads them without the locale's cost.
core::Variant Double(const char* text, size_t length) {
    double d = 0;
    if (auto [ptr, ec] = std::from_chars(text, text + length, d); ec == std::errc() && ptr == text + length)
        return core::Variant(d);
    return core::Variant(std::strtod(text, nullptr));
}

core::Variant Numeric(const char* text, size_t length) {
    const char* end = text + length;
    int64_t whole = 0;
    if (auto [ptr, ec] = std::from_chars(text, end, whole); ec == std::errc() && ptr == end) return core::Variant(whole);
    return Double(text, length);
}

class PgConnection;

// The parameter types to prepare sql with: none when it reads every parameter up to its last;
// else text for those it skips (bound, never read: an INTO target), which PostgreSQL could not
// type otherwise, and the server's choice for the others.
std::vector<Oid> ParameterTypes(const std::string& sql) {
    constexpr Oid kText = 25;
    std::vector<bool> read;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const size_t end = sql.find(c, i + 1);
            if (end == std::string::npos) break;
            i = end;  // a doubled quote is two quoted runs side by side
        } else if (c == '$' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            size_t n = 0;
            while (i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))
                n = n * 10 + static_cast<size_t>(sql[++i] - '0');
            if (n > read.size()) read.resize(n, false);
            if (n > 0) read[n - 1] = true;
        }
    }
    if (std::find(read.begin(), read.end(), false) == read.end()) return {};
    std::vector<Oid> types(read.size(), 0);
    for (size_t i = 0; i < read.size(); ++i)
        if (!read[i]) types[i] = kText;
    return types;
}

class PgStatement : public StorageStatement {
public:
    PgStatement(PgConnection& owner, std::string name, PGresult* description);
    ~PgStatement() override;
    int ParameterCount() override { return static_cast<int>(values_.size()); }
    void Bind(int index, const core::Variant& value) override;
    bool Step() override;
    int ColumnCount() override { return Pq().PQnfields(description_); }
    std::string ColumnName(int column) override { return Pq().PQfname(description_, column); }
    core::Variant Column(int column) override;
    int64_t RowsAffected() override { return result_ ? std::atoll(Pq().PQcmdTuples(result_)) : affected_; }
    int64_t RowsFetched() override { return result_ ? Pq().PQntuples(result_) : -1; }
    void Reset() override;

private:
    PgConnection& owner_;
    std::string name_;
    PGresult* description_;
    PGresult* result_ = nullptr;
    int row_ = -1;
    // the result is let go once its last row is read; what it said stays here
    bool done_ = false;
    int64_t affected_ = 0;
    std::vector<std::optional<std::string>> values_;
    std::vector<int> formats_;
};

class PgConnection : public StorageConnection {
public:
    explicit PgConnection(PGconn* conn) : conn_(conn) {}
    ~PgConnection() override { Pq().PQfinish(conn_); }
    StorageEngine Engine() const override { return StorageEngine::Postgres; }
    std::unique_ptr<StorageStatement> Prepare(const std::string& sql) override {
        const std::string name = fmt::format("orvex_{}", ++statements_);
        const std::vector<Oid> types = ParameterTypes(sql);
        Pq().PQclear(Check(Pq().PQprepare(Live(), name.c_str(), sql.c_str(), static_cast<int>(types.size()),
                                types.empty() ? nullptr : types.data())));
        return std::make_unique<PgStatement>(*this, name, Check(Pq().PQdescribePrepared(conn_, name.c_str())));
    }
    void Exec(const std::string& sql) override { Pq().PQclear(Check(Pq().PQexec(Live(), sql.c_str()))); }
    bool InTransaction() override { return !lost_ && Pq().PQtransactionStatus(conn_) != PQTRANS_IDLE; }
    void Begin() override { Exec("BEGIN"); }
    // A transaction a failed statement aborted answers COMMIT with a rollback, not an error.
    void Commit() override {
        PGresult* res = Check(Pq().PQexec(Live(), "COMMIT"));
        const bool rolledBack = std::strcmp(Pq().PQcmdStatus(res), "ROLLBACK") == 0;
        Pq().PQclear(res);
        if (rolledBack) Ora(2091, "transaction rolled back");
    }
    // lock_timeout 0 would mean waiting for ever: NOWAIT waits the smallest step instead.
    void SetLockWait(int ms) override { Exec(fmt::format("SET lock_timeout = {}", ms > 0 ? ms : 1)); }

    // A lost server fails every later call at once instead of trying the socket again.
    PGconn* Live() {
        if (lost_) Ora(3114, "not connected to ORACLE");
        return conn_;
    }
    bool Usable() const { return !lost_ && Pq().PQtransactionStatus(conn_) != PQTRANS_INERROR; }

    // Takes over res; raises the ORA error of a failed one.
    PGresult* Check(PGresult* res) {
        const ExecStatusType status = res ? Pq().PQresultStatus(res) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return res;
        PostgresError e{Field(res, PG_DIAG_SQLSTATE),
                        res ? FirstLine(Pq().PQresultErrorMessage(res)) : FirstLine(Pq().PQerrorMessage(conn_)),
                        Field(res, PG_DIAG_SCHEMA_NAME),
                        Field(res, PG_DIAG_TABLE_NAME),
                        Field(res, PG_DIAG_COLUMN_NAME),
                        Field(res, PG_DIAG_CONSTRAINT_NAME)};
        Pq().PQclear(res);
        e.connectionLost = Pq().PQstatus(conn_) == CONNECTION_BAD || e.sqlstate.rfind("08", 0) == 0 ||
                           e.sqlstate.rfind("57P0", 0) == 0;
        lost_ = lost_ || e.connectionLost;
        RaisePostgresError(e);
    }

    std::vector<std::string> calls;  // routine calls met since they were last taken

private:
    PGconn* conn_;
    int statements_ = 0;
    bool lost_ = false;
};

PgStatement::PgStatement(PgConnection& owner, std::string name, PGresult* description)
    : owner_(owner), name_(std::move(name)), description_(description),
      values_(static_cast<size_t>(Pq().PQnparams(description))), formats_(values_.size(), 0) {}

PgStatement::~PgStatement() {
    Pq().PQclear(result_);
    Pq().PQclear(description_);
    // a failed transaction refuses everything but its end; the name dies with the connection then
    if (owner_.Usable()) {
        try {
            owner_.Exec("DEALLOCATE " + name_);
        } catch (const core::DatabaseError&) {
        }
    }
}

void PgStatement::Bind(int index, const core::Variant& v) {
    if (index < 1 || index > ParameterCount()) Ora(1006, "bind variable does not exist");
    auto& slot = values_[static_cast<size_t>(index - 1)];
    int& format = formats_[static_cast<size_t>(index - 1)];
    format = 0;
    switch (v.Type()) {
        case core::VarType::Null: slot.reset(); break;
        case core::VarType::Boolean: slot = v.AsBoolean() ? "1" : "0"; break;
        case core::VarType::Int64: slot = std::to_string(v.IntRef()); break;
        case core::VarType::Double: slot = fmt::format("{}", v.DoubleRef()); break;
        case core::VarType::String:
            if (v.StringRef().empty()) slot.reset();
            else slot = v.StringRef();
            break;
        case core::VarType::DateTime: slot = fmt::format("{}", v.DateRef().Value()); break;
        case core::VarType::Blob:
            slot = std::string(v.BlobRef().begin(), v.BlobRef().end());
            format = 1;
            break;
    }
}

bool PgStatement::Step() {
    if (done_) return false;
    if (!result_) {
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const auto& v : values_) {
            values.push_back(v ? v->data() : nullptr);
            lengths.push_back(v ? static_cast<int>(v->size()) : 0);
        }
        result_ = owner_.Check(Pq().PQexecPrepared(owner_.Live(), name_.c_str(), static_cast<int>(values.size()), values.data(),
                                              lengths.data(), formats_.data(), 0));
        row_ = -1;
    }
    if (++row_ < Pq().PQntuples(result_)) return true;
    // a statement kept for its next run must not hold its last rows
    affected_ = std::atoll(Pq().PQcmdTuples(result_));
    Pq().PQclear(result_);
    result_ = nullptr;
    done_ = true;
    return false;
}

core::Variant PgStatement::Column(int column) {
    if (!result_ || row_ < 0 || row_ >= Pq().PQntuples(result_) || Pq().PQgetisnull(result_, row_, column)) return core::Variant();
    const char* text = Pq().PQgetvalue(result_, row_, column);
    switch (Pq().PQftype(result_, column)) {
        case kBool: return core::Variant(text[0] == 't');
        case kInt2:
        case kInt4:
        case kInt8: return core::Variant(static_cast<int64_t>(std::atoll(text)));
        case kFloat4:
        case kFloat8: return Double(text, static_cast<size_t>(Pq().PQgetlength(result_, row_, column)));
        case kNumeric: return Numeric(text, static_cast<size_t>(Pq().PQgetlength(result_, row_, column)));
        case kBytea: {
            size_t n = 0;
            unsigned char* raw = Pq().PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
            core::Blob blob(raw, raw + n);
            Pq().PQfreemem(raw);
            return core::Variant(std::move(blob));
        }
        default: return core::Variant(std::string(text, static_cast<size_t>(Pq().PQgetlength(result_, row_, column))));
    }
}

void PgStatement::Reset() {
    Pq().PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    done_ = false;
    affected_ = 0;
    for (auto& v : values_) v.reset();
    std::fill(formats_.begin(), formats_.end(), 0);
}

bool MentionsPassword(const std::string& conninfo) {
    std::string lower = conninfo;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("password") != std::string::npos || lower.find('@') != std::string::npos;
}

}  // namespace

std::string CheckPostgresConninfo(const std::string& conninfo) {
    if (conninfo.find_first_not_of(" \t") == std::string::npos) return "empty connection string";
    char* err = nullptr;
    PQconninfoOption* options = pg_storage::Pq().PQconninfoParse(conninfo.c_str(), &err);
    pg_storage::Pq().PQconninfoFree(options);
    if (!options) {
        std::string why = err ? pg_storage::FirstLine(err) : "out of memory";
        pg_storage::Pq().PQfreemem(err);
        // libpq quotes pieces of the string, which may be the password
        return pg_storage::MentionsPassword(conninfo) ? "invalid connection string" : "invalid connection string: " + why;
    }
    return "";
}

std::vector<std::string> TakePostgresCalls(StorageConnection& connection) {
    auto* pg = dynamic_cast<pg_storage::PgConnection*>(&connection);
    if (!pg) return {};
    std::vector<std::string> calls;
    calls.swap(pg->calls);
    return calls;
}

PostgresConninfoParts SplitPostgresPassword(const std::string& conninfo) {
    PostgresConninfoParts parts;
    PQconninfoOption* options = pg_storage::Pq().PQconninfoParse(conninfo.c_str(), nullptr);
    if (!options) return parts;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        const std::string value = o->val;
        if (std::strcmp(o->keyword, "password") == 0) {
            parts.password = value;
            continue;
        }
        std::string quoted;
        for (char c : value) quoted += c == '\\' || c == '\'' ? std::string("\\") + c : std::string(1, c);
        parts.conninfo += (parts.conninfo.empty() ? "" : " ") + std::string(o->keyword) + "='" + quoted + "'";
    }
    pg_storage::Pq().PQconninfoFree(options);
    return parts;
}

void RaisePostgresError(const PostgresError& e) {
    if (e.connectionLost) pg_storage::Ora(3113, "end-of-file on communication channel");
    const std::string& s = e.sqlstate;
    // the engine's own SQL functions fail with the ORA error in the message
    if (size_t at = e.message.find("ORA-"); s == "ORA00" && at != std::string::npos) {
        const std::string text = e.message.substr(at);
        throw core::DatabaseError(std::atoi(text.c_str() + 4), text);
    }
    if (s == "23505") pg_storage::Ora(1, fmt::format("unique constraint ({}.{}) violated", e.schema, e.constraint));
    if (s == "23502") pg_storage::Ora(1400, fmt::format("cannot insert NULL into (\"{}\".\"{}\".\"{}\")", e.schema, e.table, e.column));
    // NOWAIT and lock_timeout both end here
    if (s == "55P03") pg_storage::Ora(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    if (s == "40P01") pg_storage::Ora(60, "deadlock detected while waiting for resource");
    if (s == "23514") pg_storage::Ora(2290, fmt::format("check constraint ({}.{}) violated", e.schema, e.constraint));
    if (s == "42P01" && e.message.find("sequence") != std::string::npos) pg_storage::Ora(2289, "sequence does not exist");
    if (s == "42P01") pg_storage::Ora(942, "table or view does not exist");
    if (s == "42P07") pg_storage::Ora(955, "name is already used by an existing object");
    if (s == "55000" && e.message.find("currval") != std::string::npos)
        pg_storage::Ora(8002, "sequence CURRVAL is not yet defined in this session");
    if (s == "22001") pg_storage::Ora(12899, "value too large for column");
    if (s == "22003") pg_storage::Ora(1438, "value larger than specified precision allowed for this column");
    if (s == "2200H") pg_storage::Ora(8004, "sequence NEXTVAL exceeds MAXVALUE and cannot be instantiated");
    if (s == "42P10" && e.message.find("ORDER BY position") != std::string::npos)
        pg_storage::Ora(1785, "ORDER BY item must be the number of a SELECT-list expression");
    if (s == "42601") pg_storage::Ora(933, "SQL command not properly ended");
    pg_storage::Ora(600, "internal error code, arguments: [postgresql], [" + s + "], [" + e.message + "]");
}

std::unique_ptr<StorageConnection> OpenPostgresStorage(const std::string& conninfo, const std::string& password,
                                                       int lockWaitMs) {
    if (std::string why = CheckPostgresConninfo(conninfo); !why.empty()) pg_storage::Ora(12154, why);
    // A result comes whole from libpq and its rows are copied again for the client: tens of
    // megabytes freed after each large query. Given back to the system, every page of the next
    // one faults in anew, which cost more than reading the rows; the process keeps them instead.
    static std::once_flag keepFreed;
    std::call_once(keepFreed, [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
    });
    // Defaults first: what the connection string names wins. Keepalives turn a server that
    // vanished from the network into an error instead of a wait without end.
    std::vector<const char*> keys = {"connect_timeout", "keepalives", "keepalives_idle", "keepalives_interval",
                                     "keepalives_count", "application_name", "dbname"};
    std::vector<const char*> values = {"10", "1", "30", "10", "3", "orvex", conninfo.c_str()};
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = pg_storage::Pq().PQconnectdbParams(keys.data(), values.data(), 1);
    if (!conn) pg_storage::Ora(12541, "TNS:no listener (out of memory)");
    if (pg_storage::Pq().PQstatus(conn) != CONNECTION_OK) {
        const std::string why = pg_storage::FirstLine(pg_storage::Pq().PQerrorMessage(conn));
        pg_storage::Pq().PQfinish(conn);
        if (why.find("password") != std::string::npos || why.find("authentication") != std::string::npos)
            pg_storage::Ora(1017, "invalid username/password; logon denied");
        pg_storage::Ora(12541, "TNS:no listener (" + why + ")");
    }
    auto connection = std::make_unique<pg_storage::PgConnection>(conn);
    // notices ("skipping", "drop cascades") are no business of a client's output; those of the
    // routine calls the front must compute are kept for it
    pg_storage::Pq().PQsetNoticeReceiver(
        conn,
        [](void* self, const PGresult* res) {
            const char* text = pg_storage::Pq().PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
            constexpr std::string_view kCall = "orvex-call ";
            if (text && std::string_view(text).rfind(kCall, 0) == 0)
                static_cast<pg_storage::PgConnection*>(self)->calls.emplace_back(text + kCall.size());
        },
        connection.get());
    connection->SetLockWait(lockWaitMs);
    return connection;
}

}  // namespace db::engine

#undef ORVEX_PQ_FUNCTIONS
