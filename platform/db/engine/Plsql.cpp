#include "platform/db/engine/Plsql.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/db/engine/Format.h"
#include "platform/db/engine/PlsqlParser.h"
#include "platform/db/engine/Access.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

using plsql::Arg;
using plsql::Block;
using plsql::Declaration;
using plsql::Expr;
using plsql::Program;
using plsql::Stmt;
using plsql::StmtList;
using plsql::Target;
using plsql::TypeKind;
using plsql::TypeSpec;

namespace {

// Errors that Oracle reports when compiling; here they surface when the statement runs.
[[noreturn]] void CompileError(int line, int column, const std::string& text) {
    throw core::DatabaseError(6550, fmt::format("ORA-06550: line {}, column {}:\n{}", line, column, text));
}

[[noreturn]] void ValueError(std::string_view detail = {}) {
    throw core::DatabaseError(6502, detail.empty() ? std::string("ORA-06502: PL/SQL: numeric or value error")
                                                   : fmt::format("ORA-06502: PL/SQL: numeric or value error: {}", detail));
}

// A RAISE of an exception declared in a block; the identity is the declaration.
class UserException : public core::DatabaseError {
public:
    UserException(const void* id, int code, const std::string& message) : DatabaseError(code, message), id_(id) {}
    const void* Id() const { return id_; }

private:
    const void* id_;
};

struct Predefined {
    const char* name;
    int code;
    const char* message;
};

constexpr Predefined kPredefined[] = {
    {"NO_DATA_FOUND", 1403, "ORA-01403: no data found"},
    {"TOO_MANY_ROWS", 1422, "ORA-01422: exact fetch returns more than requested number of rows"},
    {"DUP_VAL_ON_INDEX", 1, "ORA-00001: unique constraint violated"},
    {"ZERO_DIVIDE", 1476, "ORA-01476: divisor is equal to zero"},
    {"VALUE_ERROR", 6502, "ORA-06502: PL/SQL: numeric or value error"},
    {"INVALID_NUMBER", 1722, "ORA-01722: invalid number"},
    {"INVALID_CURSOR", 1001, "ORA-01001: invalid cursor"},
    {"CURSOR_ALREADY_OPEN", 6511, "ORA-06511: PL/SQL: cursor already open"},
    {"LOGIN_DENIED", 1017, "ORA-01017: invalid username/password; logon denied"},
    {"NOT_LOGGED_ON", 1012, "ORA-01012: not logged on"},
    {"PROGRAM_ERROR", 6501, "ORA-06501: PL/SQL: program error"},
    {"STORAGE_ERROR", 6500, "ORA-06500: PL/SQL: storage error"},
    {"TIMEOUT_ON_RESOURCE", 51, "ORA-00051: timeout occurred while waiting for a resource"},
    {"ROWTYPE_MISMATCH", 6504, "ORA-06504: PL/SQL: Return types of Result Set variables or query do not match"},
    {"CASE_NOT_FOUND", 6592, "ORA-06592: CASE not found while executing CASE statement"},
};

const Predefined* FindPredefined(std::string_view name) {
    for (const auto& p : kPredefined)
        if (name == p.name) return &p;
    return nullptr;
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += '.';
        out += p;
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) { return UpperAscii(a) == UpperAscii(b); }

bool IsName(const Token& t) { return t.Is(TokenKind::Identifier) || t.Is(TokenKind::QuotedIdentifier); }

// Words after which an identifier is an operand, so it may name a variable; after any
// other word (or after a closing parenthesis or a literal) it is a column alias.
bool TakesOperand(const Token& t) {
    static const std::set<std::string> words = {
        "SELECT", "WHERE",  "AND",   "OR",     "NOT",    "THEN",  "ELSE",      "WHEN",   "IN",    "BY",
        "SET",    "VALUES", "ON",    "HAVING", "LIKE",   "BETWEEN", "DISTINCT", "ALL",   "ANY",   "SOME",
        "PRIOR",  "CASE",   "USING", "EXISTS", "UNION",  "MINUS", "INTERSECT", "ESCAPE", "RETURN", "IS",
        "RETURNING", "FROM", "WITH", "MOD",   "ELSIF",  "WHILE", "EXIT",      "RAISE"};
    if (t.Is(TokenKind::Operator)) return !t.IsOp(")");
    if (t.Is(TokenKind::Identifier)) return words.count(UpperAscii(t.text)) > 0;
    return false;
}

// Token positions of an INSERT column list and of UPDATE ... SET targets: columns there are
// never variables.
std::set<size_t> ColumnSlots(const std::vector<Token>& tk) {
    std::set<size_t> slots;
    if (tk.empty()) return slots;
    if (tk[0].IsWord("INSERT")) {
        size_t i = 1;
        while (i < tk.size() && !tk[i].IsOp("(") && !tk[i].IsWord("VALUES") && !tk[i].IsWord("SELECT")) ++i;
        if (i < tk.size() && tk[i].IsOp("(") && !(i + 1 < tk.size() && tk[i + 1].IsWord("SELECT"))) {
            for (++i; i < tk.size() && !tk[i].IsOp(")"); ++i) slots.insert(i);
        }
    } else if (tk[0].IsWord("UPDATE")) {
        int depth = 0;
        bool inSet = false;
        bool expectColumn = false;
        for (size_t i = 1; i < tk.size(); ++i) {
            const Token& t = tk[i];
            if (t.IsOp("(")) ++depth;
            if (t.IsOp(")")) --depth;
            if (depth != 0) continue;
            if (t.IsWord("SET")) {
                inSet = expectColumn = true;
                continue;
            }
            if (t.IsWord("WHERE") || t.IsWord("RETURNING")) break;
            if (!inSet) continue;
            if (t.IsOp(",")) {
                expectColumn = true;
            } else if (expectColumn && IsName(t)) {
                slots.insert(i);
                if (i + 2 < tk.size() && tk[i + 1].IsOp(".")) slots.insert(i + 2);
                expectColumn = false;
            } else {
                expectColumn = false;
            }
        }
    }
    return slots;
}

// Tables whose columns are in scope in a statement (FROM, JOIN, UPDATE, DELETE, MERGE ... USING);
// the target of INSERT INTO is not: its VALUES see only variables.
std::vector<std::string> TablesInScope(const std::vector<Token>& tk) {
    std::vector<std::string> tables;
    auto chainAt = [&](size_t i) {
        std::string name;
        while (i < tk.size() && IsName(tk[i])) {
            name += tk[i].Is(TokenKind::Identifier) ? UpperAscii(tk[i].text) : tk[i].text;
            if (i + 2 < tk.size() && tk[i + 1].IsOp(".")) {
                name += '.';
                i += 2;
            } else {
                ++i;
                break;
            }
        }
        return std::make_pair(name, i);
    };
    for (size_t i = 0; i < tk.size(); ++i) {
        const Token& t = tk[i];
        if (!(t.IsWord("FROM") || t.IsWord("JOIN") || t.IsWord("UPDATE") || t.IsWord("USING") ||
              (t.IsWord("DELETE") && i + 1 < tk.size() && !tk[i + 1].IsWord("FROM")) ||
              (t.IsWord("INTO") && i > 0 && tk[i - 1].IsWord("MERGE"))))
            continue;
        size_t j = i + 1;
        while (true) {
            auto [name, next] = chainAt(j);
            if (name.empty() || name.back() == '.') break;
            tables.push_back(name);
            j = next;
            if (!t.IsWord("FROM")) break;
            // FROM a x, b y: skip the alias and go on after a comma
            if (j < tk.size() && tk[j].Is(TokenKind::Identifier) && !tk[j].IsWord("WHERE") && !tk[j].IsWord("JOIN") &&
                !tk[j].IsWord("GROUP") && !tk[j].IsWord("ORDER") && !tk[j].IsWord("CONNECT") && !tk[j].IsWord("START") &&
                !tk[j].IsWord("UNION") && !tk[j].IsWord("MINUS") && !tk[j].IsWord("INNER") && !tk[j].IsWord("LEFT") &&
                !tk[j].IsWord("RIGHT") && !tk[j].IsWord("FULL") && !tk[j].IsWord("CROSS") && !tk[j].IsWord("HAVING"))
                ++j;
            if (j < tk.size() && tk[j].IsOp(",")) {
                ++j;
                continue;
            }
            break;
        }
    }
    return tables;
}

struct Var {
    TypeSpec type;
    core::Variant value;
    bool constant = false;
    bool notNull = false;
    bool isRecord = false;
    std::vector<std::string> fieldNames;  // upper-case
    std::vector<core::Variant> fields;

    core::Variant* Field(const std::string& name) {
        for (size_t i = 0; i < fieldNames.size(); ++i)
            if (fieldNames[i] == name) return &fields[i];
        return nullptr;
    }
};

struct UserExceptionDef {
    const void* id = nullptr;
    int code = 0;  // PRAGMA EXCEPTION_INIT, positive
};

struct Scope {
    Scope* parent = nullptr;
    std::map<std::string, Var> vars;
    std::map<std::string, const Declaration*> cursors;
    std::map<std::string, UserExceptionDef> exceptions;
};

enum class Flow { Normal, Exit, Continue, Return };

struct ErrorContext {
    std::exception_ptr error;
    int sqlcode = 0;
    std::string sqlerrm;
};

core::Variant BindValue(const core::Variant& v) {
    if (v.Type() == core::VarType::Boolean) return core::Variant(static_cast<int64_t>(v.AsBoolean() ? 1 : 0));
    return v;
}

class Interpreter {
public:
    Interpreter(Session& session, const Program& program, BindList& binds)
        : session_(session),
          state_(session.State()),
          catalog_(session.GetServer().GetCatalog()),
          src_(program.source),
          program_(program),
          binds_(binds) {}

    void Run() {
        Flow flow = RunBlock(program_.root);
        if (flow == Flow::Exit || flow == Flow::Continue)
            CompileError(program_.root.line, program_.root.column,
                         "PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop");
    }

private:
    // ---- names ----------------------------------------------------------------------------
    Var* FindVar(const std::string& name) {
        for (Scope* s = scope_; s; s = s->parent) {
            auto it = s->vars.find(name);
            if (it != s->vars.end()) return &it->second;
        }
        return nullptr;
    }

    const Declaration* FindCursor(const std::string& name) {
        for (Scope* s = scope_; s; s = s->parent) {
            auto it = s->cursors.find(name);
            if (it != s->cursors.end()) return it->second;
        }
        return nullptr;
    }

    UserExceptionDef* FindException(const std::string& name) {
        for (Scope* s = scope_; s; s = s->parent) {
            auto it = s->exceptions.find(name);
            if (it != s->exceptions.end()) return &it->second;
        }
        return nullptr;
    }

    // The session key of a package variable written with or without its schema; empty when none.
    std::string PackageVariable(const std::string& dotted) {
        if (dotted.find('.') == std::string::npos) return {};
        auto& vars = state_.variables;
        if (vars.count(dotted)) return dotted;
        const std::string suffix = "." + dotted;
        for (const auto& [key, value] : vars)
            if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return key;
        for (const auto& [key, value] : catalog_.Variables()) {
            if (key == dotted ||
                (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)) {
                vars.emplace(key, value);
                return key;
            }
        }
        return {};
    }

    BindParam* FindBind(BindList& list, std::string_view name) {
        for (auto& b : list)
            if (SameName(b.name, name)) return &b;
        return nullptr;
    }

    // ---- values ---------------------------------------------------------------------------
    core::Variant Sqlcode() const { return core::Variant(static_cast<int64_t>(errors_.empty() ? 0 : errors_.back().sqlcode)); }
    core::Variant Sqlerrm() const {
        return core::Variant(errors_.empty() ? std::string("ORA-0000: normal, successful completion") : errors_.back().sqlerrm);
    }

    core::Variant CursorAttribute(const std::string& attr, int line, int column) {
        if (attr == "ROWCOUNT") return rowCount_ ? core::Variant(*rowCount_) : core::Variant();
        if (attr == "FOUND") return rowCount_ ? core::Variant(*rowCount_ > 0) : core::Variant();
        if (attr == "NOTFOUND") return rowCount_ ? core::Variant(*rowCount_ == 0) : core::Variant();
        if (attr == "ISOPEN") return core::Variant(false);
        CompileError(line, column, fmt::format("PLS-00207: identifier '{}', applied to implicit cursor SQL, is not a legal cursor attribute", attr));
    }

    core::Variant ReadBind(const std::string& name, bool forOutput = false) {
        if (BindParam* b = FindBind(binds_, name)) return b->value;
        if (forOutput) return {};
        throw core::DatabaseError(1008, "ORA-01008: not all variables bound");
    }

    // Runs SQL in the session; conversion failures of an expression are PL/SQL value errors.
    ResultSet Query(const std::string& sql, BindList& binds, bool expression) {
        try {
            return session_.Execute(sql, binds);
        } catch (const core::DatabaseError& e) {
            if (expression && e.Code() == 1722) ValueError("character to number conversion error");
            throw;
        }
    }

    core::Variant ScalarQuery(const std::string& sql, BindList& binds) {
        ResultSet rs = Query(sql, binds, true);
        if (rs.rows.empty() || rs.rows[0].empty()) return {};
        return rs.rows[0][0];
    }

    // Rewrites an expression or statement for the engine: variables, record fields, package
    // variables, SQL% attributes and SQLCODE/SQLERRM become binds; block binds are copied.
    // `scope` lists the tokens whose tables are in scope (the whole statement when it was split).
    std::string Rewrite(const Expr& e, BindList& binds, bool statement, const std::vector<Token>* scope = nullptr) {
        const auto& tk = e.tokens;
        const std::set<size_t> columns = statement ? ColumnSlots(tk) : std::set<size_t>{};
        std::optional<std::set<std::string>> inScope;  // columns of the statement's tables, read when needed
        auto isColumn = [&](const std::string& word) {
            if (!statement) return false;
            if (!inScope) inScope = ColumnsOf(TablesInScope(scope ? *scope : tk));
            return inScope->count(word) > 0;
        };
        std::string out;
        size_t prevEnd = e.begin;
        auto bindValue = [&](const core::Variant& v) {
            // numbered within the statement, so its text repeats and the engine's caches hold
            std::string name = fmt::format("PLSQL${}", binds.size() + 1);
            binds.push_back(BindParam{name, BindValue(v), FieldType::Unknown, ParamDirection::Input});
            out += ":" + name;
        };
        for (size_t i = 0; i < tk.size();) {
            const Token& t = tk[i];
            out.append(src_, prevEnd, t.offset - prevEnd);
            size_t used = 1;
            bool replaced = false;
            const bool afterDot = i > 0 && tk[i - 1].IsOp(".");
            const bool operand = i == 0 || TakesOperand(tk[i - 1]);
            const bool beforeArrow = i + 1 < tk.size() && tk[i + 1].IsOp("=>");
            if (t.Is(TokenKind::Bind)) {
                if (!FindBind(binds, t.text)) {
                    BindParam* outer = FindBind(binds_, t.text);
                    if (!outer) throw core::DatabaseError(1008, "ORA-01008: not all variables bound");
                    binds.push_back(BindParam{outer->name, outer->value, outer->type, ParamDirection::Input});
                }
            } else if (t.Is(TokenKind::Identifier) && !afterDot && operand && !beforeArrow && !columns.count(i)) {
                const std::string word = UpperAscii(t.text);
                const bool dotNext = i + 2 < tk.size() && tk[i + 1].IsOp(".") && IsName(tk[i + 2]);
                if (word == "SQL" && i + 2 < tk.size() && tk[i + 1].IsOp("%")) {
                    int line, column;
                    plsql::LineColumn(src_, t.offset, line, column);
                    bindValue(CursorAttribute(UpperAscii(tk[i + 2].text), line, column));
                    used = 3;
                    replaced = true;
                } else if (Var* var = FindVar(word); var && !isColumn(word)) {
                    if (var->isRecord && dotNext) {
                        bindValue(RecordField(*var, tk[i + 2]));
                        used = 3;
                        replaced = true;
                    } else if (!var->isRecord && !(i + 1 < tk.size() && (tk[i + 1].IsOp(".") || tk[i + 1].IsOp("(")))) {
                        bindValue(var->value);
                        replaced = true;
                    }
                } else if (dotNext) {
                    size_t j = i;
                    std::string dotted = word;
                    while (j + 2 < tk.size() && tk[j + 1].IsOp(".") && IsName(tk[j + 2])) {
                        dotted += "." + (tk[j + 2].Is(TokenKind::Identifier) ? UpperAscii(tk[j + 2].text) : tk[j + 2].text);
                        j += 2;
                    }
                    if (!(j + 1 < tk.size() && tk[j + 1].IsOp("("))) {
                        std::string key = PackageVariable(dotted);
                        if (!key.empty()) {
                            bindValue(state_.variables[key]);
                            used = j - i + 1;
                            replaced = true;
                        }
                    }
                } else if (word == "SQLCODE") {
                    bindValue(Sqlcode());
                    replaced = true;
                } else if (word == "SQLERRM" && !(i + 1 < tk.size() && tk[i + 1].IsOp("("))) {
                    bindValue(Sqlerrm());
                    replaced = true;
                } else if (word == "TRUE" || word == "FALSE") {
                    out += word == "TRUE" ? "1" : "0";
                    replaced = true;
                }
            }
            const Token& last = tk[i + used - 1];
            if (!replaced) out.append(src_, t.offset, last.offset + last.length - t.offset);
            prevEnd = last.offset + last.length;
            i += used;
        }
        return out;
    }

    // Column names of tables, as a zero-row query shows them; cached for the run.
    std::set<std::string> ColumnsOf(const std::vector<std::string>& tables) {
        std::set<std::string> out;
        for (const auto& table : tables) {
            auto it = tableColumns_.find(table);
            if (it == tableColumns_.end()) {
                std::vector<std::string> names;
                try {
                    BindList none;
                    ResultSet rs = session_.Execute("SELECT * FROM " + table + " WHERE 1 = 0", none);
                    for (const auto& c : rs.columns) names.push_back(UpperAscii(c.name));
                } catch (const core::DatabaseError&) {
                    // not a table: the statement itself will say so
                }
                it = tableColumns_.emplace(table, std::move(names)).first;
            }
            out.insert(it->second.begin(), it->second.end());
        }
        return out;
    }

    core::Variant RecordField(Var& var, const Token& field) {
        std::string name = field.Is(TokenKind::Identifier) ? UpperAscii(field.text) : field.text;
        if (core::Variant* v = var.Field(name)) return *v;
        int line, column;
        plsql::LineColumn(src_, field.offset, line, column);
        CompileError(line, column, fmt::format("PLS-00302: component '{}' must be declared", name));
    }

    static bool ParseNumber(const std::string& text, core::Variant& out) {
        if (text.find_first_of(".eE") == std::string::npos) {
            try {
                out = core::Variant(static_cast<int64_t>(std::stoll(text)));
                return true;
            } catch (...) {
                return false;
            }
        }
        try {
            out = core::Variant(std::stod(text));
            return true;
        } catch (...) {
            return false;
        }
    }

    // Values that need no trip to the engine.
    bool Simple(const Expr& e, core::Variant& out) {
        const auto& tk = e.tokens;
        if (tk.size() == 1) {
            const Token& t = tk[0];
            switch (t.kind) {
            case TokenKind::Number: return ParseNumber(t.text, out);
            case TokenKind::String: out = t.text.empty() ? core::Variant() : core::Variant(t.text); return true;
            case TokenKind::Bind: out = ReadBind(t.text); return true;
            case TokenKind::Identifier: {
                const std::string word = UpperAscii(t.text);
                if (Var* v = FindVar(word)) {
                    if (v->isRecord) return false;
                    out = v->value;
                    return true;
                }
                if (word == "NULL") { out = core::Variant(); return true; }
                if (word == "TRUE" || word == "FALSE") { out = core::Variant(word == "TRUE"); return true; }
                if (word == "SQLCODE") { out = Sqlcode(); return true; }
                if (word == "SQLERRM") { out = Sqlerrm(); return true; }
                return false;
            }
            default: return false;
            }
        }
        if (tk.size() == 2 && tk[0].IsOp("-") && tk[1].Is(TokenKind::Number)) return ParseNumber("-" + tk[1].text, out);
        if (tk.size() == 3 && tk[0].Is(TokenKind::Identifier) && tk[1].IsOp(".") && IsName(tk[2])) {
            if (Var* v = FindVar(UpperAscii(tk[0].text)); v && v->isRecord) {
                out = RecordField(*v, tk[2]);
                return true;
            }
        }
        if (tk.size() == 3 && tk[0].IsWord("SQL") && tk[1].IsOp("%")) {
            int line, column;
            plsql::LineColumn(src_, tk[0].offset, line, column);
            out = CursorAttribute(UpperAscii(tk[2].text), line, column);
            return true;
        }
        return false;
    }

    // An expression that is exactly a call of a server function (or a package variable):
    // called directly, so named arguments and defaults work as in a statement.
    bool DirectCall(const Expr& e, core::Variant& out) {
        const auto& tk = e.tokens;
        if (tk.empty() || !tk[0].Is(TokenKind::Identifier) || FindVar(UpperAscii(tk[0].text))) return false;
        std::vector<std::string> name{UpperAscii(tk[0].text)};
        size_t i = 1;
        while (i + 1 < tk.size() && tk[i].IsOp(".") && IsName(tk[i + 1])) {
            name.push_back(tk[i + 1].Is(TokenKind::Identifier) ? UpperAscii(tk[i + 1].text) : tk[i + 1].text);
            i += 2;
        }
        const std::string dotted = Join(name);
        if (i == tk.size() && name.size() > 1) {
            std::string key = PackageVariable(dotted);
            if (!key.empty()) {
                out = state_.variables[key];
                return true;
            }
        }
        if (i < tk.size() && !tk[i].IsOp("(")) return false;
        const Routine* routine = catalog_.Find(dotted);
        if (!routine || !routine->isFunction) return false;
        std::vector<Arg> args;
        if (i < tk.size()) {
            if (!tk.back().IsOp(")")) return false;
            // the closing parenthesis of the call must be the last token
            int depth = 0;
            size_t close = i;
            for (size_t j = i; j < tk.size(); ++j) {
                if (tk[j].IsOp("(")) ++depth;
                if (tk[j].IsOp(")") && --depth == 0) {
                    close = j;
                    break;
                }
            }
            if (close != tk.size() - 1) return false;
            args = SplitArgs(tk, i + 1, close);
        }
        int line, column;
        plsql::LineColumn(src_, tk[0].offset, line, column);
        out = Call(*routine, dotted, args, line, column);
        return true;
    }

    std::vector<Arg> SplitArgs(const std::vector<Token>& tk, size_t from, size_t to) {
        std::vector<Arg> args;
        if (from >= to) return args;
        Arg current;
        int depth = 0;
        auto flush = [&](size_t) {
            if (!current.value.tokens.empty()) {
                current.value.begin = current.value.tokens.front().offset;
                current.value.end = current.value.tokens.back().offset + current.value.tokens.back().length;
            }
            args.push_back(std::move(current));
            current = Arg{};
        };
        for (size_t j = from; j < to; ++j) {
            const Token& t = tk[j];
            if (depth == 0 && t.IsOp(",")) {
                flush(j);
                continue;
            }
            if (depth == 0 && current.value.tokens.empty() && current.name.empty() && IsName(t) && j + 1 < to &&
                tk[j + 1].IsOp("=>")) {
                current.name = t.Is(TokenKind::Identifier) ? UpperAscii(t.text) : t.text;
                ++j;
                continue;
            }
            if (t.IsOp("(")) ++depth;
            if (t.IsOp(")")) --depth;
            current.value.tokens.push_back(t);
        }
        flush(to);
        return args;
    }

    core::Variant Eval(const Expr& e) {
        core::Variant v;
        if (Simple(e, v) || DirectCall(e, v)) return v;
        BindList binds;
        std::string sql = "SELECT " + Rewrite(e, binds, false) + " FROM DUAL";
        return ScalarQuery(sql, binds);
    }

    // A condition: NULL counts as false.
    bool Condition(const Expr& e) {
        core::Variant v;
        if (e.tokens.size() == 1 && Simple(e, v)) return !v.IsNull() && v.AsBoolean();
        BindList binds;
        std::string cond = Rewrite(e, binds, false);
        v = ScalarQuery("SELECT CASE WHEN " + cond + " THEN 1 ELSE 0 END FROM DUAL", binds);
        return !v.IsNull() && v.AsInteger() == 1;
    }

    // A BOOLEAN value: TRUE, FALSE or NULL.
    core::Variant BooleanValue(const Expr& e) {
        core::Variant v;
        if (Simple(e, v)) return v.IsNull() ? v : core::Variant(v.AsBoolean());
        BindList binds;
        std::string cond = Rewrite(e, binds, false);
        v = ScalarQuery("SELECT CASE WHEN (" + cond + ") THEN 1 WHEN NOT (" + cond + ") THEN 0 END FROM DUAL", binds);
        return v.IsNull() ? v : core::Variant(v.AsInteger() == 1);
    }

    core::Variant EvalFor(const TypeSpec& type, const Expr& e) {
        return type.kind == TypeKind::Boolean ? BooleanValue(e) : Eval(e);
    }

    char DecimalChar() const { return state_.nlsNumericChars.empty() ? ',' : state_.nlsNumericChars[0]; }
    char GroupChar() const { return state_.nlsNumericChars.size() < 2 ? '.' : state_.nlsNumericChars[1]; }

    // NUMBER(p,s): rounded to s places, and no more than p - s digits before the point.
    static core::Variant Scaled(const TypeSpec& type, double v) {
        const double r = ora::RoundNumber(v, type.scale);
        if (!(std::fabs(r) < std::pow(10.0, type.precision - type.scale))) ValueError("number precision too large");
        return core::Variant(r);
    }

    // Assignment conversion to a declared type.
    core::Variant Convert(const TypeSpec& type, const core::Variant& v) {
        if (v.IsNull()) return v;
        switch (type.kind) {
        case TypeKind::Any:
        case TypeKind::ColumnType:
        case TypeKind::RowType: return v;
        case TypeKind::Boolean:
            if (v.Type() == core::VarType::Boolean) return v;
            if (v.IsNumeric()) return core::Variant(v.AsFloat() != 0);
            ValueError();
        case TypeKind::Number:
        case TypeKind::Integer: {
            core::Variant n = v;
            if (v.Type() == core::VarType::String) {
                double d = 0;
                if (!ora::TryParseNumber(v.StringRef(), DecimalChar(), GroupChar(), d))
                    ValueError("character to number conversion error");
                n = core::Variant(d);
            } else if (v.Type() == core::VarType::Boolean || v.Type() == core::VarType::Blob ||
                       v.Type() == core::VarType::DateTime) {
                ValueError();
            }
            if (n.IsNull()) return n;
            if (type.precision > 0) n = Scaled(type, n.AsFloat());
            if (type.kind == TypeKind::Number) return n;
            if (n.Type() == core::VarType::Int64) return n;
            double d = n.AsFloat();
            double r = std::round(d);  // half away from zero
            if (!std::isfinite(r) || std::fabs(r) > 9.2e18) ValueError();
            return core::Variant(static_cast<int64_t>(r));
        }
        case TypeKind::Varchar: {
            core::Variant s;
            switch (v.Type()) {
            case core::VarType::String: s = v; break;
            case core::VarType::Int64: s = core::Variant(std::to_string(v.IntRef())); break;
            case core::VarType::Double: s = core::Variant(ora::NumberText(v.DoubleRef(), DecimalChar())); break;
            case core::VarType::DateTime:
                s = core::Variant(ora::FormatDate(v.DateRef(), state_.nlsDateFormat, state_.nlsDateLanguage));
                break;
            default: ValueError();
            }
            if (s.IsNull() || s.AsString().empty()) return {};
            if (type.size > 0 && Utf8Length(s.StringRef()) > static_cast<size_t>(type.size))
                ValueError("character string buffer too small");
            return s;
        }
        case TypeKind::Date:
            if (v.Type() == core::VarType::DateTime) return v;
            if (v.Type() == core::VarType::String)
                return core::Variant(ora::ParseDateImplicit(v.StringRef(), state_.nlsDateFormat, state_.nlsDateLanguage));
            if (v.IsNumeric()) return core::Variant(core::DateTime(v.AsFloat()));
            ValueError();
        }
        return v;
    }

    // ---- targets --------------------------------------------------------------------------
    [[noreturn]] void Undeclared(const Target& t) {
        CompileError(t.line, t.column, fmt::format("PLS-00201: identifier '{}' must be declared", t.Text()));
    }

    void Assign(const Target& t, const core::Variant& value) {
        if (t.kind == Target::Kind::Bind) {
            if (BindParam* b = FindBind(binds_, t.bind)) {
                b->value = value;
            } else {
                binds_.push_back(BindParam{t.bind, value, FieldType::Unknown, ParamDirection::Output});
            }
            return;
        }
        if (Var* var = FindVar(t.path[0])) {
            if (var->constant)
                CompileError(t.line, t.column,
                             fmt::format("PLS-00363: expression '{}' cannot be used as an assignment target", t.Text()));
            if (t.path.size() == 1) {
                if (var->isRecord) ValueError();
                core::Variant converted = Convert(var->type, value);
                if (var->notNull && converted.IsNull()) ValueError();
                var->value = std::move(converted);
                return;
            }
            if (var->isRecord && t.path.size() == 2) {
                if (core::Variant* f = var->Field(t.path[1])) {
                    *f = value;
                    return;
                }
                CompileError(t.line, t.column, fmt::format("PLS-00302: component '{}' must be declared", t.path[1]));
            }
        }
        std::string key = t.path.size() > 1 ? PackageVariable(Join(t.path)) : std::string();
        if (key.empty()) Undeclared(t);
        state_.variables[key] = value;
    }

    core::Variant Read(const Target& t) {
        if (t.kind == Target::Kind::Bind) return ReadBind(t.bind, true);
        if (Var* var = FindVar(t.path[0])) {
            if (t.path.size() == 1) return var->value;
            if (var->isRecord && t.path.size() == 2)
                if (core::Variant* f = var->Field(t.path[1])) return *f;
        }
        std::string key = t.path.size() > 1 ? PackageVariable(Join(t.path)) : std::string();
        if (key.empty()) Undeclared(t);
        return state_.variables[key];
    }

    // An argument that must receive a value: a name or a bind, nothing else.
    bool AsTarget(const Expr& e, Target& t) {
        const auto& tk = e.tokens;
        if (tk.empty()) return false;
        plsql::LineColumn(src_, tk[0].offset, t.line, t.column);
        if (tk.size() == 1 && tk[0].Is(TokenKind::Bind)) {
            t.kind = Target::Kind::Bind;
            t.bind = tk[0].text;
            return true;
        }
        for (size_t i = 0; i < tk.size(); ++i) {
            if (i % 2 == 0) {
                if (!IsName(tk[i])) return false;
                t.path.push_back(tk[i].Is(TokenKind::Identifier) ? UpperAscii(tk[i].text) : tk[i].text);
            } else if (!tk[i].IsOp(".")) {
                return false;
            }
        }
        return tk.size() % 2 == 1;
    }

    // ---- calls ----------------------------------------------------------------------------
    // link: the database link the routine runs at (its arguments are evaluated here)
    core::Variant Call(const Routine& routine, const std::string& written, const std::vector<Arg>& args, int line,
                       int column, const std::string& link = {}) {
        auto wrongArgs = [&]() {
            CompileError(line, column,
                         fmt::format("PLS-00306: wrong number or types of arguments in call to '{}'", written));
        };
        const size_t n = routine.params.size();
        std::vector<const Arg*> given(n, nullptr);
        size_t position = 0;
        bool named = false;
        for (const Arg& a : args) {
            if (a.value.tokens.empty()) wrongArgs();
            if (a.name.empty()) {
                if (named)
                    CompileError(line, column, "PLS-00312: a positional parameter association may not follow a named association");
                if (position >= n) wrongArgs();
                given[position++] = &a;
                continue;
            }
            named = true;
            size_t k = 0;
            while (k < n && routine.params[k].name != a.name) ++k;
            if (k == n || given[k]) wrongArgs();
            given[k] = &a;
        }
        std::vector<core::Variant> values(n);
        std::vector<Target> targets(n);
        for (size_t k = 0; k < n; ++k) {
            const RoutineParam& p = routine.params[k];
            if (!given[k]) {
                if (!p.hasDefault) wrongArgs();
                values[k] = p.defaultValue;
                continue;
            }
            if (p.out) {
                if (!AsTarget(given[k]->value, targets[k]))
                    CompileError(targets[k].line, targets[k].column,
                                 fmt::format("PLS-00363: expression '{}' cannot be used as an assignment target",
                                             std::string_view(src_).substr(given[k]->value.begin,
                                                                           given[k]->value.end - given[k]->value.begin)));
                values[k] = Read(targets[k]);
            } else {
                values[k] = Eval(given[k]->value);
            }
        }
        core::Variant result;
        if (routine.body) {
            Session::Impl& impl = session_.Internal();
            struct At {
                Session::Impl& impl;
                std::string before;
                ~At() { impl.link = before; }
            } at{impl, impl.link};
            if (!link.empty()) impl.link = link;
            result = CallRoutine(impl, routine, values);
        }
        for (size_t k = 0; k < n; ++k)
            if (routine.params[k].out && given[k]) Assign(targets[k], values[k]);
        return result;
    }

    void RunCall(const Stmt& s) {
        const std::string name = Join(s.name);
        if (name == "RAISE_APPLICATION_ERROR" || name == "DBMS_STANDARD.RAISE_APPLICATION_ERROR") {
            if (s.args.size() < 2 || s.args.size() > 3)
                CompileError(s.line, s.column,
                             "PLS-00306: wrong number or types of arguments in call to 'RAISE_APPLICATION_ERROR'");
            core::Variant codeValue = Eval(s.args[0].value);
            const int64_t code = codeValue.IsNull() ? 0 : codeValue.AsInteger();
            const std::string message = Eval(s.args[1].value).AsString();
            if (code > -20000 || code < -20999)
                throw core::DatabaseError(21000, fmt::format("ORA-21000: error number argument to "
                                                             "raise_application_error of {} is out of range",
                                                             code));
            throw core::DatabaseError(static_cast<int>(-code), fmt::format("ORA-{:05d}: {}", -code, message));
        }
        if (name.rfind("DBMS_OUTPUT.", 0) == 0 || name.rfind("SYS.DBMS_OUTPUT.", 0) == 0) {
            for (const Arg& a : s.args) Eval(a.value);
            return;
        }
        if (!s.link.empty()) session_.Internal().CheckLink(UpperAscii(s.link));
        const Routine* routine = catalog_.Find(name);
        if (!routine) CompileError(s.line, s.column, fmt::format("PLS-00201: identifier '{}' must be declared", name));
        Call(*routine, name, s.args, s.line, s.column, UpperAscii(s.link));
    }

    // ---- SQL ------------------------------------------------------------------------------
    void Fetch(const ResultSet& rs, const std::vector<Target>& into) {
        if (rs.rows.empty()) {
            rowCount_ = 0;
            throw core::DatabaseError(1403, "ORA-01403: no data found");
        }
        if (rs.rows.size() > 1) {
            rowCount_ = static_cast<int64_t>(rs.rows.size());
            throw core::DatabaseError(1422, "ORA-01422: exact fetch returns more than requested number of rows");
        }
        rowCount_ = 1;
        const auto& row = rs.rows[0];
        if (into.size() == 1 && into[0].kind == Target::Kind::Name && into[0].path.size() == 1) {
            Var* var = FindVar(into[0].path[0]);
            if (var && var->isRecord) {
                for (size_t c = 0; c < rs.columns.size() && c < row.size(); ++c) {
                    const std::string name = UpperAscii(rs.columns[c].name);
                    if (core::Variant* f = var->Field(name)) {
                        *f = row[c];
                    } else {
                        var->fieldNames.push_back(name);
                        var->fields.push_back(row[c]);
                    }
                }
                return;
            }
        }
        if (row.size() < into.size()) throw core::DatabaseError(947, "ORA-00947: not enough values");
        if (row.size() > into.size()) throw core::DatabaseError(913, "ORA-00913: too many values");
        for (size_t c = 0; c < into.size(); ++c) Assign(into[c], row[c]);
    }

    void RunSelectInto(const Stmt& s) {
        BindList binds;
        std::vector<Token> whole = s.expr.tokens;
        whole.insert(whole.end(), s.high.tokens.begin(), s.high.tokens.end());
        std::string sql = Rewrite(s.expr, binds, true, &whole) + " " + Rewrite(s.high, binds, true, &whole);
        ResultSet rs = Query(sql, binds, false);
        Fetch(rs, s.into);
    }

    void RunSql(const Stmt& s) {
        BindList binds;
        std::string sql = Rewrite(s.expr, binds, true);
        ResultSet rs = Query(sql, binds, false);
        rowCount_ = rs.rowsAffected;
    }

    void RunExecuteImmediate(const Stmt& s) {
        core::Variant text = Eval(s.expr);
        if (text.IsNull()) throw core::DatabaseError(6535, "ORA-06535: statement string in EXECUTE IMMEDIATE is NULL or 0 length");
        const std::string sql = text.AsString();
        BindList binds;
        size_t next = 0;
        for (const Token& t : Tokenize(sql)) {
            if (!t.Is(TokenKind::Bind) || FindBind(binds, t.text)) continue;
            if (next >= s.args.size()) throw core::DatabaseError(1008, "ORA-01008: not all variables bound");
            binds.push_back(BindParam{t.text, BindValue(Eval(s.args[next++].value)), FieldType::Unknown, ParamDirection::Input});
        }
        if (next < s.args.size()) throw core::DatabaseError(1006, "ORA-01006: bind variable does not exist");
        ResultSet rs = session_.Execute(sql, binds);
        if (!s.into.empty()) {
            Fetch(rs, s.into);
        } else {
            rowCount_ = rs.rowsAffected;
        }
    }

    // ---- declarations ---------------------------------------------------------------------
    // The declared type of a column: a zero-row query tells the engine's view of it.
    TypeSpec ColumnType(const Declaration& d) {
        TypeSpec out;
        const std::string& of = d.type.typeOf;
        if (of.find('.') == std::string::npos) {
            if (Var* v = FindVar(of)) return v->type;
            CompileError(d.line, d.column, fmt::format("PLS-00201: identifier '{}' must be declared", of));
        }
        const size_t dot = of.rfind('.');
        BindList none;
        ResultSet rs;
        try {
            rs = session_.Execute(fmt::format("SELECT {} FROM {} WHERE 1 = 0", of.substr(dot + 1), of.substr(0, dot)), none);
        } catch (const core::DatabaseError&) {
            CompileError(d.line, d.column, fmt::format("PLS-00201: identifier '{}' must be declared", of));
        }
        if (rs.columns.empty()) return out;
        const ColumnInfo& c = rs.columns[0];
        switch (c.type) {
        case FieldType::String:
        case FieldType::Memo:
            out.kind = TypeKind::Varchar;
            out.size = c.size;
            break;
        case FieldType::Smallint:
        case FieldType::Integer: out.kind = TypeKind::Integer; break;
        case FieldType::Float: out.kind = TypeKind::Number; break;
        case FieldType::Date:
        case FieldType::DateTime: out.kind = TypeKind::Date; break;
        default: out.kind = TypeKind::Any; break;
        }
        return out;
    }

    void Declare(const Block& b, Scope& scope) {
        for (const Declaration& d : b.decls) {
            switch (d.kind) {
            case Declaration::Kind::Variable: {
                Var var;
                var.type = d.type;
                if (d.type.kind == TypeKind::ColumnType) {
                    var.type = ColumnType(d);
                } else if (d.type.kind == TypeKind::RowType) {
                    var.isRecord = true;
                    BindList none;
                    ResultSet rs;
                    try {
                        rs = session_.Execute(fmt::format("SELECT * FROM {} WHERE 1 = 0", d.type.typeOf), none);
                    } catch (const core::DatabaseError&) {
                        CompileError(d.line, d.column,
                                     fmt::format("PLS-00201: identifier '{}' must be declared", d.type.typeOf));
                    }
                    for (const auto& c : rs.columns) {
                        var.fieldNames.push_back(UpperAscii(c.name));
                        var.fields.emplace_back();
                    }
                }
                if (!d.init.Empty()) var.value = Convert(var.type, EvalFor(var.type, d.init));
                if (d.notNull && var.value.IsNull()) ValueError();
                var.constant = d.constant;
                var.notNull = d.notNull;
                scope.vars[d.name] = std::move(var);
                break;
            }
            case Declaration::Kind::Cursor: scope.cursors[d.name] = &d; break;
            case Declaration::Kind::Exception: scope.exceptions[d.name] = UserExceptionDef{&d, 0}; break;
            case Declaration::Kind::ExceptionInit: {
                UserExceptionDef* def = FindException(d.name);
                if (!def)
                    CompileError(d.line, d.column, fmt::format("PLS-00201: identifier '{}' must be declared", d.name));
                def->code = d.code < 0 ? -d.code : d.code;
                break;
            }
            }
        }
    }

    // ---- exceptions -----------------------------------------------------------------------
    struct Caught {
        int code = 0;            // Oracle code, 0 for a non-database failure
        const void* user = nullptr;
        std::string message;
    };

    static Caught Classify(const std::exception_ptr& ep) {
        Caught c;
        try {
            std::rethrow_exception(ep);
        } catch (const UserException& e) {
            c.code = e.Code();
            c.user = e.Id();
            c.message = e.Message();
        } catch (const core::DatabaseError& e) {
            c.code = e.Code();
            c.message = e.Message();
        } catch (const core::Exception& e) {
            c.message = e.Message();
        }
        if (c.user && c.code == 6510) c.message = "User-Defined Exception";
        return c;
    }

    static int Sqlcode(const Caught& c) {
        if (c.code == 1403) return 100;
        if (c.user && c.code == 6510) return 1;
        if (c.code == 0) return -20000;
        return -c.code;
    }

    bool Matches(const std::string& name, const Caught& c) {
        if (name == "OTHERS") return true;
        if (const Predefined* p = FindPredefined(name)) return c.code == p->code;
        if (UserExceptionDef* def = FindException(name)) return c.user == def->id || (def->code != 0 && c.code == def->code);
        return false;
    }

    [[noreturn]] void Raise(const Stmt& s) {
        if (s.name.empty()) {
            if (errors_.empty())
                CompileError(s.line, s.column,
                             "PLS-00367: a RAISE statement with no exception name must be inside an exception handler");
            std::rethrow_exception(errors_.back().error);
        }
        const std::string& name = s.name[0];
        if (const Predefined* p = FindPredefined(name)) throw core::DatabaseError(p->code, p->message);
        if (UserExceptionDef* def = FindException(name)) {
            if (def->code != 0) throw UserException(def->id, def->code, fmt::format("ORA-{:05d}: ", def->code));
            throw UserException(def->id, 6510, "ORA-06510: PL/SQL: unhandled user-defined exception");
        }
        CompileError(s.line, s.column, fmt::format("PLS-00201: identifier '{}' must be declared", name));
    }

    // ---- statements -----------------------------------------------------------------------
    Flow RunBlock(const Block& b) {
        Scope scope;
        scope.parent = scope_;
        scope_ = &scope;
        struct Restore {
            Scope*& slot;
            Scope* saved;
            ~Restore() { slot = saved; }
        } restore{scope_, scope.parent};
        // a failure while declaring is not seen by this block's own handlers
        Declare(b, scope);
        std::exception_ptr failure;
        try {
            return RunList(b.body);
        } catch (const core::Exception&) {
            if (b.handlers.empty()) throw;
            failure = std::current_exception();
        }
        const Caught caught = Classify(failure);
        for (const auto& h : b.handlers) {
            for (const auto& name : h.names) {
                if (name != "OTHERS" && !FindPredefined(name) && !FindException(name))
                    CompileError(b.line, b.column, fmt::format("PLS-00201: identifier '{}' must be declared", name));
            }
        }
        for (const auto& h : b.handlers) {
            bool match = false;
            for (const auto& name : h.names) match = match || Matches(name, caught);
            if (!match) continue;
            errors_.push_back(ErrorContext{failure, Sqlcode(caught), caught.message});
            struct Pop {
                std::vector<ErrorContext>& stack;
                ~Pop() { stack.pop_back(); }
            } pop{errors_};
            return RunList(h.body);
        }
        std::rethrow_exception(failure);
    }

    // Runs a loop body once. `stop` tells the loop to end and return the flow: an EXIT aimed at
    // it (flow Normal), or an EXIT/CONTINUE aimed at an outer loop, or a RETURN (passed on).
    Flow RunLoopBody(const Stmt& loop, bool& stop) {
        const Flow flow = RunList(loop.body);
        stop = false;
        if (flow == Flow::Normal) return flow;
        if (flow == Flow::Return || !(label_.empty() || label_ == loop.label)) {
            stop = true;
            return flow;
        }
        label_.clear();
        stop = flow == Flow::Exit;
        return Flow::Normal;
    }

    Flow RunList(const StmtList& list) {
        for (const Stmt& s : list) {
            Flow flow = RunStatement(s);
            if (flow != Flow::Normal) return flow;
        }
        return Flow::Normal;
    }

    Flow RunStatement(const Stmt& s) {
        switch (s.kind) {
        case Stmt::Kind::Null: return Flow::Normal;
        case Stmt::Kind::Assign: {
            core::Variant value;
            if (s.target.kind == Target::Kind::Name) {
                Var* var = FindVar(s.target.path[0]);
                value = var && s.target.path.size() == 1 ? EvalFor(var->type, s.expr) : Eval(s.expr);
            } else {
                value = Eval(s.expr);
            }
            Assign(s.target, value);
            return Flow::Normal;
        }
        case Stmt::Kind::Call: RunCall(s); return Flow::Normal;
        case Stmt::Kind::Sql: RunSql(s); return Flow::Normal;
        case Stmt::Kind::SelectInto: RunSelectInto(s); return Flow::Normal;
        case Stmt::Kind::ExecuteImmediate: RunExecuteImmediate(s); return Flow::Normal;
        case Stmt::Kind::Block: {
            Flow flow = RunBlock(*s.block);
            if ((flow == Flow::Exit || flow == Flow::Continue) && !s.label.empty() && label_ == s.label) {
                label_.clear();
                return Flow::Normal;
            }
            return flow;
        }
        case Stmt::Kind::If:
            for (const auto& [cond, body] : s.branches)
                if (Condition(cond)) return RunList(body);
            return s.hasElse ? RunList(s.body) : Flow::Normal;
        case Stmt::Kind::Loop:
            while (true) {
                bool stop;
                Flow flow = RunLoopBody(s, stop);
                if (stop) return flow;
            }
        case Stmt::Kind::While:
            while (Condition(s.expr)) {
                bool stop;
                Flow flow = RunLoopBody(s, stop);
                if (stop) return flow;
            }
            return Flow::Normal;
        case Stmt::Kind::ForRange: return RunForRange(s);
        case Stmt::Kind::ForQuery: return RunForQuery(s);
        case Stmt::Kind::Exit:
        case Stmt::Kind::Continue:
            if (!s.expr.Empty() && !Condition(s.expr)) return Flow::Normal;
            label_ = s.exitLabel;
            return s.kind == Stmt::Kind::Exit ? Flow::Exit : Flow::Continue;
        case Stmt::Kind::Return: return Flow::Return;
        case Stmt::Kind::Commit: session_.ServerCommit(); return Flow::Normal;
        case Stmt::Kind::Rollback: session_.ServerRollback(); return Flow::Normal;
        case Stmt::Kind::Raise: Raise(s);
        }
        return Flow::Normal;
    }

    Flow RunForRange(const Stmt& s) {
        core::Variant lo = Eval(s.low);
        core::Variant hi = Eval(s.high);
        if (lo.IsNull() || hi.IsNull()) ValueError();
        TypeSpec integer;
        integer.kind = TypeKind::Integer;
        const int64_t from = Convert(integer, lo).AsInteger();
        const int64_t to = Convert(integer, hi).AsInteger();
        Scope scope;
        scope.parent = scope_;
        Var& index = scope.vars[s.name[0]];
        index.type = integer;
        index.constant = true;
        scope_ = &scope;
        struct Restore {
            Scope*& slot;
            Scope* saved;
            ~Restore() { slot = saved; }
        } restore{scope_, scope.parent};
        if (from > to) return Flow::Normal;
        for (int64_t i = 0; i <= to - from; ++i) {
            index.value = core::Variant(s.reverse ? to - i : from + i);
            bool stop;
            Flow flow = RunLoopBody(s, stop);
            if (stop) return flow;
        }
        return Flow::Normal;
    }

    Flow RunForQuery(const Stmt& s) {
        const Expr* query = &s.low;
        if (s.name.size() > 1) {
            const Declaration* cursor = FindCursor(s.name[1]);
            if (!cursor) CompileError(s.line, s.column, fmt::format("PLS-00201: identifier '{}' must be declared", s.name[1]));
            query = &cursor->init;
        }
        BindList binds;
        std::string sql = Rewrite(*query, binds, true);
        ResultSet rs = Query(sql, binds, false);
        Scope scope;
        scope.parent = scope_;
        Var& rec = scope.vars[s.name[0]];
        rec.isRecord = true;
        rec.constant = true;
        for (const auto& c : rs.columns) rec.fieldNames.push_back(UpperAscii(c.name));
        scope_ = &scope;
        struct Restore {
            Scope*& slot;
            Scope* saved;
            ~Restore() { slot = saved; }
        } restore{scope_, scope.parent};
        for (const auto& row : rs.rows) {
            rec.fields = row;
            rec.fields.resize(rec.fieldNames.size());
            bool stop;
            Flow flow = RunLoopBody(s, stop);
            if (stop) return flow;
        }
        return Flow::Normal;
    }

    Session& session_;
    SessionState& state_;
    Catalog& catalog_;
    const std::string& src_;
    const Program& program_;
    BindList& binds_;
    Scope* scope_ = nullptr;
    std::optional<int64_t> rowCount_;
    std::vector<ErrorContext> errors_;
    std::string label_;
    std::map<std::string, std::vector<std::string>> tableColumns_;
};

std::shared_ptr<const Program> CachedParse(std::string_view block) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const Program>> cache;
    {
        std::lock_guard lock(mutex);
        auto it = cache.find(std::string(block));
        if (it != cache.end()) return it->second;
    }
    auto program = plsql::Parse(block);
    std::lock_guard lock(mutex);
    if (cache.size() >= 512) cache.clear();
    cache.emplace(std::string(block), program);
    return program;
}

}  // namespace

void RunPlsqlBlock(Session& session, std::string_view block, BindList& binds) {
    auto program = CachedParse(block);
    Interpreter interpreter(session, *program, binds);
    interpreter.Run();
}

}  // namespace db::engine
