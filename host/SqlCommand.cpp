// orvex-host sql DATA_DIR [--user U --password P] "STATEMENT": runs one statement or
// PL/SQL block as the host's session and prints what it returns.
#include <cstdio>
#include <iostream>
#include <optional>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Tokenizer.h"

namespace host {
namespace sql_command {

const std::string kUsage = "usage: orvex-host sql DATA_DIR [--user U --password P] \"STATEMENT\"";

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string FormatValue(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Null:
            return "";
        case core::VarType::Boolean:
            return v.AsBoolean() ? "1" : "0";
        case core::VarType::Int64:
            return std::to_string(v.IntRef());
        case core::VarType::Double:
            return core::text::ShortestNumber(v.DoubleRef());
        case core::VarType::DateTime: {
            int y, m, d, h, n, s, ms;
            v.DateRef().DecodeDate(y, m, d);
            v.DateRef().DecodeTime(h, n, s, ms);
            return std::to_string(y) + "-" + TwoDigits(m) + "-" + TwoDigits(d) + " " + TwoDigits(h) + ":" +
                   TwoDigits(n) + ":" + TwoDigits(s);
        }
        case core::VarType::String:
            return v.StringRef();
        case core::VarType::Blob:
            return "<BLOB " + std::to_string(v.BlobRef().size()) + " bytes>";
    }
    return "";
}

// Server messages may span lines (PL/SQL errors); the command reports one line.
std::string OneLine(std::string text) {
    text = core::text::TrimRight(text);
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

bool IsDml(const std::string& sql) {
    for (const auto& t : db::engine::Tokenize(sql)) {
        if (t.Is(db::engine::TokenKind::End)) break;
        return t.IsWord("INSERT") || t.IsWord("UPDATE") || t.IsWord("DELETE") || t.IsWord("MERGE");
    }
    return false;
}

int RunSql(const std::vector<std::string>& args) {
    std::optional<std::string> dataDir, statement;
    std::string user = HostSession::kDefaultUser;
    std::string password = HostSession::kDefaultPassword;
    bool userGiven = false, passwordGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        if (a == "--user" || a == "--password") {
            if (i + 1 >= args.size()) return Fail("option " + a + " needs a value; " + kUsage, 2);
            (a == "--user" ? user : password) = args[++i];
            (a == "--user" ? userGiven : passwordGiven) = true;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return Fail("unknown option '" + a + "'; " + kUsage, 2);
        } else if (!dataDir) {
            dataDir = a;
        } else if (!statement) {
            statement = a;
        } else {
            return Fail("one statement at a time; " + kUsage, 2);
        }
    }
    if (!dataDir || !statement) return Fail(kUsage, 2);
    if (passwordGiven && !userGiven) return Fail("--password goes with --user; " + kUsage, 2);
    if (std::string error; userGiven && !LoginPassword(passwordGiven, password, error))
        return Fail(error + "; " + kUsage, 2);
    if (core::text::Trim(*statement).empty()) return Fail("empty statement", 2);

    try {
        HostSession session(*dataDir, user, password);
        auto rs = session.Connection().Execute(*statement);
        if (rs.isQuery) {
            std::string out;
            for (size_t c = 0; c < rs.columns.size(); ++c) out += (c ? "\t" : "") + rs.columns[c].name;
            out += "\n";
            for (const auto& row : rs.rows) {
                for (size_t c = 0; c < row.size(); ++c) out += (c ? "\t" : "") + FormatValue(row[c]);
                out += "\n";
            }
            std::cout << out << std::flush;
        } else if (IsDml(*statement)) {
            std::cerr << rs.rowsAffected << (rs.rowsAffected == 1 ? " row" : " rows") << " affected\n";
        }
        return 0;
    } catch (const core::Exception& e) {
        return Fail(OneLine(e.what()));
    }
}

const CommandRegistrar registrar("sql", "sql DATA_DIR [--user U --password P] \"STATEMENT\"", RunSql);

}  // namespace
}  // namespace host
