#include "server/Scripts.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/Errors.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Tokenizer.h"

namespace server {

const EmbeddedScript* FindScript(std::string_view kind, std::string_view name) {
    for (const auto& s : EmbeddedScripts())
        if (s.kind == kind && s.name == name) return &s;
    return nullptr;
}

std::vector<const EmbeddedScript*> ScriptsOf(std::string_view kind, std::string_view prefix) {
    std::vector<const EmbeddedScript*> found;
    for (const auto& s : EmbeddedScripts()) {
        if (s.kind != kind) continue;
        const bool part = s.name.size() > prefix.size() && s.name.substr(0, prefix.size()) == prefix &&
                          s.name[prefix.size()] == '-';
        if (prefix.empty() || s.name == prefix || part) found.push_back(&s);
    }
    std::sort(found.begin(), found.end(), [](const EmbeddedScript* a, const EmbeddedScript* b) { return a->name < b->name; });
    return found;
}

std::vector<std::string> SplitStatements(std::string_view script) {
    using db::engine::TokenKind;
    std::vector<std::string> statements;
    auto tokens = db::engine::Tokenize(script);
    size_t start = std::string::npos;  // offset of the first meaningful token of the statement
    size_t end = 0;                    // end of its last meaningful token
    auto flush = [&] {
        if (start != std::string::npos) statements.emplace_back(script.substr(start, end - start));
        start = std::string::npos;
    };
    for (const auto& t : tokens) {
        if (t.Is(TokenKind::End)) break;
        if (t.Is(TokenKind::Whitespace) || t.Is(TokenKind::Comment)) continue;
        if (t.IsOp(";")) {
            flush();
            continue;
        }
        if (start == std::string::npos) start = t.offset;
        end = t.offset + t.length;
    }
    flush();
    return statements;
}

void RunScript(db::Connection& connection, std::string_view script) { RunStatements(connection, SplitStatements(script)); }

void RunStatements(db::Connection& connection, const std::vector<std::string>& statements) {
    for (const auto& statement : statements) {
        try {
            connection.Execute(statement);
        } catch (const core::DatabaseError& e) {
            auto firstLine = statement.substr(0, statement.find('\n'));
            throw core::DatabaseError(e.Code(), e.ServerMessage() + " [" + firstLine + "]");
        }
    }
}

namespace {

using db::engine::Token;
using db::engine::TokenKind;

bool IsName(const Token& t) { return t.Is(TokenKind::Identifier) || t.Is(TokenKind::QuotedIdentifier); }
std::string NameOf(const Token& t) { return t.Is(TokenKind::Identifier) ? db::engine::UpperAscii(t.text) : t.text; }

// "S.T" of tokens [i, i + 3) when they are a qualified name.
std::string QualifiedAt(const std::vector<Token>& tk, size_t i) {
    if (i + 2 >= tk.size() || !IsName(tk[i]) || !tk[i + 1].IsOp(".") || !IsName(tk[i + 2])) return {};
    return NameOf(tk[i]) + "." + NameOf(tk[i + 2]);
}

// The index of the ')' closing the '(' at `open`; npos when unbalanced.
size_t Closing(const std::vector<Token>& tk, size_t open) {
    int depth = 0;
    for (size_t i = open; i < tk.size(); ++i) {
        if (tk[i].IsOp("(")) ++depth;
        else if (tk[i].IsOp(")") && --depth == 0) return i;
    }
    return std::string::npos;
}

// The items of a parenthesised list (tokens (open, close)), split at its own commas.
std::vector<std::pair<size_t, size_t>> Items(const std::vector<Token>& tk, size_t open, size_t close) {
    std::vector<std::pair<size_t, size_t>> items;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open + 1; i < close; ++i) {
        if (tk[i].IsOp("(")) ++depth;
        else if (tk[i].IsOp(")")) --depth;
        else if (depth == 0 && tk[i].IsOp(",")) {
            items.emplace_back(start, i);
            start = i + 1;
        }
    }
    items.emplace_back(start, close);
    return items;
}

bool StartsConstraint(const Token& t) {
    for (const char* w : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (t.IsWord(w)) return true;
    return false;
}

// A column the CREATE TABLE takes as it is: a name, a type and at most DEFAULT, NULL or NOT NULL
// with a DEFAULT; anything that makes statements or constraint names of its own stays behind.
bool PlainColumn(const std::vector<Token>& tk, size_t begin, size_t end) {
    if (begin >= end || !IsName(tk[begin]) || StartsConstraint(tk[begin])) return false;
    bool notNull = false, hasDefault = false;
    for (size_t i = begin + 1; i < end; ++i) {
        for (const char* w : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "REFERENCES"})
            if (tk[i].IsWord(w)) return false;
        if (tk[i].IsWord("DEFAULT") && !tk[i + 1].IsWord("NULL")) hasDefault = true;
        if (tk[i].IsWord("NOT")) notNull = true;
    }
    return !notNull || hasDefault;
}

// The names whose every column a statement reads through its stars: of X.* the name X and each
// name written before X (its table, when X is an alias: "S.T X", "T AS X"); a COUNT(*) reads none.
// Nothing when a star is anything else (SELECT *, a product): the statement may read any table whole.
std::optional<std::vector<std::string>> StarredNames(const std::vector<Token>& tk) {
    std::vector<std::string> names;
    for (size_t i = 1; i + 1 < tk.size(); ++i) {
        if (!tk[i].IsOp("*")) continue;
        if (tk[i - 1].IsOp("(") && tk[i + 1].IsOp(")")) continue;
        if (i < 2 || !tk[i - 1].IsOp(".") || !IsName(tk[i - 2])) return std::nullopt;
        const std::string x = NameOf(tk[i - 2]);
        names.push_back(x);
        for (size_t j = 1; j < tk.size(); ++j) {
            if (!IsName(tk[j]) || NameOf(tk[j]) != x) continue;
            size_t before = j - 1;
            if (tk[before].IsWord("AS") && before > 0) --before;
            if (IsName(tk[before])) names.push_back(NameOf(tk[before]));
        }
    }
    return names;
}

// CREATE INDEX, CREATE VIEW or INSERT INTO t (columns) ... (its stars are looked at apart).
bool NamesItsColumns(const std::vector<Token>& tk) {
    if (tk[0].IsWord("CREATE")) {
        for (size_t i = 1; i < tk.size() && i < 5; ++i) {
            if (tk[i].IsWord("INDEX") || tk[i].IsWord("VIEW")) return true;
            if (!tk[i].IsWord("OR") && !tk[i].IsWord("REPLACE") && !tk[i].IsWord("FORCE") && !tk[i].IsWord("UNIQUE"))
                return false;
        }
        return false;
    }
    if (tk.size() < 4 || !tk[0].IsWord("INSERT") || !tk[1].IsWord("INTO")) return false;
    const size_t after = QualifiedAt(tk, 2).empty() ? 3 : 5;
    return after < tk.size() && tk[after].IsOp("(");
}

// CREATE TABLE S.T ( ... ) with no AS SELECT.
bool MakesPlainTable(const std::vector<Token>& tk) {
    if (tk.size() <= 6 || !tk[0].IsWord("CREATE") || !tk[1].IsWord("TABLE") || !tk[5].IsOp("(")) return false;
    const size_t close = Closing(tk, 5);
    if (close == std::string::npos) return false;
    for (size_t i = close + 1; i < tk.size(); ++i)
        if (tk[i].IsWord("AS")) return false;
    return true;
}

struct OpenTable {
    size_t statement;                 // index of its CREATE TABLE
    size_t at;                        // byte offset in it where the columns go
    std::vector<std::string> columns;  // their text, in order
};

}  // namespace

std::vector<std::string> FoldAddedColumns(const std::vector<std::string>& statements) {
    std::vector<std::string> out;
    std::vector<OpenTable> made;
    // bare table name -> ("S.T", index in made) of the tables still taking columns
    std::map<std::string, std::vector<std::pair<std::string, size_t>>> open;
    std::vector<bool> dropped(statements.size(), false);
    for (size_t n = 0; n < statements.size(); ++n) {
        const std::string& sql = statements[n];
        std::vector<Token> tk;
        try {
            tk = db::engine::Tokenize(sql);
        } catch (const core::DatabaseError&) {
            continue;  // the server names the fault when it runs
        }
        // ALTER TABLE S.T ADD (columns) or ADD column, of a table still open
        if (tk.size() > 6 && tk[0].IsWord("ALTER") && tk[1].IsWord("TABLE") && tk[5].IsWord("ADD")) {
            const size_t* into = nullptr;
            if (auto it = open.find(NameOf(tk[4])); it != open.end())
                for (const auto& [key, index] : it->second)
                    if (key == QualifiedAt(tk, 2)) into = &index;
            if (into) {
                const size_t last = tk.size() - 1;  // End
                std::vector<std::pair<size_t, size_t>> items;
                if (tk[6].IsOp("(")) {
                    if (Closing(tk, 6) == last - 1) items = Items(tk, 6, last - 1);
                } else {
                    items.emplace_back(6, last);
                }
                bool plain = !items.empty();
                for (const auto& [b, e] : items) plain = plain && PlainColumn(tk, b, e);
                if (plain) {
                    for (const auto& [b, e] : items)
                        made[*into].columns.push_back(
                            sql.substr(tk[b].offset, tk[e - 1].offset + tk[e - 1].length - tk[b].offset));
                    dropped[n] = true;
                    continue;
                }
            }
        }
        // any other statement naming a table closes it: what it sees must already be there. Those
        // that name each column they read or write see the same with more columns: an index, a
        // view and rows written with their column list, none with a '*'; a reference is not kept.
        // A new table reads none (its columns may bear other tables' names), unless made AS SELECT.
        // Its stars close the tables they read whole.
        const auto starred = StarredNames(tk);
        if (starred && NamesItsColumns(tk)) {
            for (const auto& name : *starred) open.erase(name);
        } else if (!MakesPlainTable(tk)) {
            for (size_t i = 0; i < tk.size(); ++i) {
                if (tk[i].IsWord("REFERENCES")) i += QualifiedAt(tk, i + 1).empty() ? 1 : 3;
                else if (IsName(tk[i])) open.erase(NameOf(tk[i]));
            }
        }
        // CREATE TABLE S.T ( ... ): its columns go before the first table constraint, or the ')'
        if (tk.size() > 6 && tk[0].IsWord("CREATE") && tk[1].IsWord("TABLE") && tk[5].IsOp("(")) {
            const std::string key = QualifiedAt(tk, 2);
            const size_t close = Closing(tk, 5);
            if (key.empty() || close == std::string::npos) continue;
            bool copies = false;  // CREATE TABLE S.T (names) AS SELECT ...
            for (size_t i = close + 1; i < tk.size(); ++i) copies = copies || tk[i].IsWord("AS");
            if (copies) continue;
            size_t at = tk[close].offset;
            for (const auto& [b, e] : Items(tk, 5, close)) {
                if (b < e && StartsConstraint(tk[b])) {
                    at = tk[b - 1].offset;  // the comma before it
                    break;
                }
            }
            open[NameOf(tk[4])].emplace_back(key, made.size());
            made.push_back(OpenTable{n, at, {}});
        }
    }
    std::vector<const OpenTable*> byStatement(statements.size(), nullptr);
    for (const auto& m : made)
        if (!m.columns.empty()) byStatement[m.statement] = &m;
    for (size_t n = 0; n < statements.size(); ++n) {
        if (dropped[n]) continue;
        if (!byStatement[n]) {
            out.push_back(statements[n]);
            continue;
        }
        const OpenTable& m = *byStatement[n];
        std::string sql = statements[n].substr(0, m.at);
        for (const auto& c : m.columns) sql += ", " + c;
        out.push_back(sql + statements[n].substr(m.at));
    }
    return out;
}

}  // namespace server
