#include "platform/db/engine/Translator.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

void OraFail(int code, const std::string& text) {
    throw core::DatabaseError(code, fmt::format("ORA-{:05d}: {}", code, text));
}

std::string QuoteIdent(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string PhysName(std::string_view schema, std::string_view name) {
    return QuoteIdent(std::string(schema) + "$" + std::string(name));
}

std::string QuoteString(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + '\'';
}

int TableDef::Find(const std::string& column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == column) return static_cast<int>(i);
    return -1;
}

// ------------------------------------------------------------------ declared types

namespace {

struct DeclParts {
    std::string base;
    std::vector<int> args;
};

DeclParts SplitDecl(std::string_view decl) {
    DeclParts d;
    std::string u = UpperAscii(decl);
    size_t paren = u.find('(');
    std::string base = u.substr(0, paren);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    d.base = base;
    if (paren != std::string::npos) {
        size_t i = paren + 1;
        while (i < u.size() && u[i] != ')') {
            while (i < u.size() && (u[i] == ' ' || u[i] == ',')) ++i;
            if (i < u.size() && (std::isdigit(static_cast<unsigned char>(u[i])) || u[i] == '-')) {
                d.args.push_back(std::atoi(u.c_str() + i));
                ++i;
                while (i < u.size() && std::isdigit(static_cast<unsigned char>(u[i]))) ++i;
            } else if (i < u.size() && u[i] != ')') {
                ++i;
            }
        }
    }
    return d;
}

}  // namespace

ColType TypeFromDecl(std::string_view decl) {
    DeclParts d = SplitDecl(decl);
    ColType t;
    const std::string& b = d.base;
    if (b.empty()) return t;
    if (b == "VARCHAR2" || b == "NVARCHAR2" || b == "CHAR" || b == "NCHAR" || b == "VARCHAR" || b == "TEXT") {
        t.vt = VT::Text;
        t.ft = db::FieldType::String;
        t.size = d.args.empty() ? (b == "CHAR" || b == "NCHAR" ? 1 : 4000) : d.args[0];
    } else if (b == "NUMBER" || b == "NUMERIC" || b == "DECIMAL") {
        t.vt = VT::Number;
        if (d.args.empty()) {
            t.ft = db::FieldType::Float;
        } else {
            t.precision = d.args[0];
            t.scale = d.args.size() > 1 ? d.args[1] : 0;
            t.ft = t.scale > 0 || t.precision > 9 ? db::FieldType::Float : db::FieldType::Integer;
        }
    } else if (b == "FLOAT" || b == "REAL" || b == "DOUBLE" || b == "INTEGER" || b == "INT" || b == "BINARY_DOUBLE") {
        t.vt = VT::Number;
        t.ft = db::FieldType::Float;
    } else if (b == "DATE" || b.rfind("TIMESTAMP", 0) == 0) {
        t.vt = VT::Date;
        t.ft = db::FieldType::DateTime;
    } else if (b == "CLOB" || b == "NCLOB" || b == "LONG_TEXT") {
        t.vt = VT::Clob;
        t.ft = db::FieldType::Memo;
    } else if (b == "BLOB" || b == "LONG_RAW_BLOB" || b == "RAW_BLOB") {
        t.vt = VT::Blob;
        t.ft = db::FieldType::Blob;
        if (!d.args.empty()) t.size = d.args[0];
    }
    return t;
}

DictType DictTypeFromDecl(std::string_view decl) {
    DeclParts d = SplitDecl(decl);
    DictType t;
    const std::string& b = d.base;
    if (b == "VARCHAR2" || b == "NVARCHAR2" || b == "CHAR" || b == "NCHAR") {
        t.dataType = b;
        t.length = d.args.empty() ? 1 : d.args[0];
    } else if (b == "NUMBER") {
        t.dataType = "NUMBER";
        t.length = 22;
        if (!d.args.empty()) {
            t.precision = d.args[0];
            t.scale = d.args.size() > 1 ? d.args[1] : 0;
        }
    } else if (b == "FLOAT") {
        t.dataType = "FLOAT";
        t.length = 22;
        t.precision = d.args.empty() ? 126 : d.args[0];
    } else if (b == "DATE") {
        t.dataType = "DATE";
        t.length = 7;
    } else if (b.rfind("TIMESTAMP", 0) == 0) {
        t.dataType = "TIMESTAMP(6)";
        t.length = 11;
        t.scale = 6;
    } else if (b == "CLOB" || b == "NCLOB" || b == "BLOB") {
        t.dataType = b;
        t.length = 4000;
    } else if (b == "LONG_TEXT") {
        t.dataType = "LONG";
        t.length = 0;
    } else if (b == "LONG_RAW_BLOB") {
        t.dataType = "LONG RAW";
        t.length = 0;
    } else if (b == "RAW_BLOB") {
        t.dataType = "RAW";
        t.length = d.args.empty() ? 2000 : d.args[0];
    } else {
        t.dataType = b;
    }
    return t;
}

namespace {

// ------------------------------------------------------------------ syntax tree

struct Expr;
struct Query;
using ExprP = std::unique_ptr<Expr>;
using QueryP = std::unique_ptr<Query>;

enum class EK {
    Number, String, Null, Bind, Name, Func, Neg, Binary, And, Or, Not, Compare, Like, Between, In, IsNull, Exists,
    Subquery, Case, Paren, List, Cast, Extract, DateLit, Trim
};

struct OrderItem {
    ExprP e;
    bool desc = false;
    int nulls = 0;  // 0 Oracle default, 1 first, 2 last
};

struct ExprExtra {
    std::string quant;  // ANY / ALL of a comparison
    std::vector<ExprP> partition;
    std::vector<OrderItem> order;  // OVER (ORDER BY) and WITHIN GROUP
    std::string frame;
    std::string castDecl;
};

struct Expr {
    EK k;
    std::string s;                   // literal, operator, function name, bind name
    std::vector<std::string> parts;  // name chain
    std::vector<ExprP> a;
    QueryP q;
    bool neg = false;       // NOT LIKE / NOT IN / NOT BETWEEN / IS NOT NULL / NOT EXISTS
    bool outer = false;     // (+)
    bool distinct = false;  // aggregate DISTINCT
    bool star = false;      // COUNT(*)
    bool hasOver = false;
    bool hasElse = false;   // CASE ... ELSE
    bool simpleCase = false;
    std::unique_ptr<ExprExtra> ext;  // the rarely used parts, kept apart so nodes stay small
    size_t t0 = 0, t1 = 0;  // token range (for the column name of an unaliased item)
    explicit Expr(EK kind) : k(kind) {}
    ExprExtra& X() {
        if (!ext) ext = std::make_unique<ExprExtra>();
        return *ext;
    }
    const std::string& Quant() const {
        static const std::string none;
        return ext ? ext->quant : none;
    }
};

struct SelectItem {
    ExprP e;
    std::string alias;
    bool star = false;
    std::string starQual;  // t.* qualifier (upper)
    size_t t0 = 0, t1 = 0;
};

struct TableRef;
struct Join {
    std::string type;  // "JOIN", "LEFT JOIN", ...
    std::unique_ptr<TableRef> right;
    ExprP on;
    std::vector<std::string> usingCols;
};

struct TableRef {
    std::vector<std::string> name;  // [schema,] table
    QueryP sub;
    std::string alias;
    std::vector<Join> joins;
};

struct SelectCore {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<std::string> into;
    std::vector<TableRef> from;
    ExprP where;
    std::vector<ExprP> groupBy;
    ExprP having;
    QueryP paren;  // a parenthesised query standing as a member of a compound
};

struct Query {
    std::vector<std::pair<std::string, QueryP>> with;
    std::vector<SelectCore> cores;
    std::vector<std::string> ops;  // between cores
    std::vector<OrderItem> orderBy;
};

bool IsReservedWord(const std::string& upper) {
    static const std::set<std::string, std::less<>> words = {
        "FROM", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "MINUS", "INTERSECT", "EXCEPT", "INTO", "CONNECT",
        "START", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "ON", "USING", "FOR", "AND",
        "OR", "NOT", "SET", "VALUES", "RETURNING", "WHEN", "THEN", "ELSE", "END", "AS", "IS", "IN", "LIKE",
        "BETWEEN", "SELECT", "WITH", "BY", "ESCAPE", "NULLS", "ASC", "DESC"};
    return !upper.empty() && words.count(upper) > 0;
}

bool IsReserved(const Token& t) { return t.kind == TokenKind::Identifier && IsReservedWord(UpperAscii(t.text)); }

std::string NameOf(const Token& t) { return t.kind == TokenKind::QuotedIdentifier ? t.text : UpperAscii(t.text); }

// ------------------------------------------------------------------ parser

class Parser {
public:
    Parser(std::string_view src, std::vector<Token> tokens) : src_(src), t_(std::move(tokens)) {
        upper_.reserve(t_.size());
        for (const Token& t : t_) upper_.push_back(t.kind == TokenKind::Identifier ? UpperAscii(t.text) : std::string());
    }

    const Token& Cur() const { return t_[p_]; }
    const Token& Peek(size_t k = 1) const { return t_[std::min(p_ + k, t_.size() - 1)]; }
    size_t Pos() const { return p_; }
    bool AtEnd() const { return Cur().kind == TokenKind::End || (Cur().IsOp(";") && Peek().kind == TokenKind::End); }
    bool Word(const char* w) const {
        const std::string& u = upper_[p_];
        return !u.empty() && u[0] == w[0] && u == w;
    }
    bool Reserved() const { return IsReservedWord(upper_[p_]); }
    bool Op(const char* o) const {
        const Token& t = t_[p_];
        return t.kind == TokenKind::Operator && t.text[0] == o[0] && t.text == o;
    }
    bool AcceptWord(const char* w) {
        if (!Word(w)) return false;
        ++p_;
        return true;
    }
    bool AcceptOp(const char* o) {
        if (!Op(o)) return false;
        ++p_;
        return true;
    }
    void ExpectOp(const char* o) {
        if (AcceptOp(o)) return;
        if (std::strcmp(o, ")") == 0) OraFail(907, "missing right parenthesis");
        if (std::strcmp(o, "(") == 0) OraFail(906, "missing left parenthesis");
        if (std::strcmp(o, ",") == 0) OraFail(917, "missing comma");
        OraFail(933, "SQL command not properly ended");
    }
    void ExpectWord(const char* w) {
        if (AcceptWord(w)) return;
        if (std::strcmp(w, "FROM") == 0) OraFail(923, "FROM keyword not found where expected");
        if (std::strcmp(w, "INTO") == 0) OraFail(925, "missing INTO keyword");
        if (std::strcmp(w, "SET") == 0) OraFail(971, "missing SET keyword");
        if (std::strcmp(w, "BY") == 0) OraFail(924, "missing BY keyword");
        if (std::strcmp(w, "THEN") == 0) OraFail(905, "missing keyword");
        if (std::strcmp(w, "END") == 0) OraFail(905, "missing keyword");
        if (std::strcmp(w, "AS") == 0) OraFail(905, "missing keyword");
        OraFail(933, "SQL command not properly ended");
    }
    bool IsName() const { return Cur().kind == TokenKind::Identifier || Cur().kind == TokenKind::QuotedIdentifier; }
    std::string TakeName() {
        if (!IsName()) OraFail(Cur().kind == TokenKind::End ? 936 : 903, Cur().kind == TokenKind::End ? "missing expression" : "invalid table name");
        return NameOf(t_[p_++]);
    }
    void ExpectEnd() {
        AcceptOp(";");
        if (Cur().kind != TokenKind::End) OraFail(933, "SQL command not properly ended");
    }
    std::string Text(size_t t0, size_t t1) const {
        if (t1 <= t0) return {};
        size_t b = t_[t0].offset, e = t_[t1 - 1].offset + t_[t1 - 1].length;
        return std::string(src_.substr(b, e - b));
    }
    // The column name Oracle gives an unaliased expression: its text upper-cased without blanks.
    std::string ExprName(size_t t0, size_t t1) const {
        std::string out;
        for (size_t i = t0; i < t1; ++i) {
            const Token& tk = t_[i];
            std::string part = Text(i, i + 1);
            if (tk.kind == TokenKind::String) out += part;
            else if (tk.kind == TokenKind::QuotedIdentifier) out += tk.text;
            else out += UpperAscii(part);
        }
        std::string r;
        bool inStr = false;
        for (char c : out) {
            if (c == '\'') inStr = !inStr;
            if (!inStr && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) continue;
            r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return r;
    }
    void Skip() { ++p_; }

    // ---- queries
    QueryP ParseQuery();
    SelectCore ParseCore();
    void ParseFromList(std::vector<TableRef>& out);
    TableRef ParseTableRef();
    void ParseTablePrimary(TableRef& r);
    std::vector<OrderItem> ParseOrderBy();

    // ---- expressions
    ExprP ParseExpr() { return ParseOr(); }
    ExprP ParseOr();
    ExprP ParseAnd();
    // A left-associative chain of one keyword operator (OR, AND) over the next level.
    ExprP ParseChain(const char* word, EK kind, ExprP (Parser::*next)());
    ExprP ParseNot();
    ExprP ParseCompare();
    ExprP ParseAdditive();
    ExprP ParseMul();
    ExprP ParseUnary();
    ExprP ParsePrimary();
    ExprP ParseCase();
    ExprP ParseFunc(std::vector<std::string> parts, size_t t0);
    std::string ParseType();

    bool StartsQuery() const { return Word("SELECT") || Word("WITH"); }

    bool forUpdate = false;  // a FOR UPDATE clause was read
    bool noWait = false;     // ... with NOWAIT
    // Counts nesting while it lives. A statement nests only so deep: beyond it the parser, the
    // emitter and SQLite would run out of stack. A nesting level weighs more than a chained operator.
    class Deeper {
    public:
        Deeper(Parser& p, int weight) : p_(p) { Add(weight); }
        ~Deeper() { p_.depth_ -= n_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        void Add(int weight) {
            n_ += weight;
            p_.depth_ += weight;
            if (p_.depth_ > kMaxDepth) OraFail(6500, "PL/SQL: storage error: statement nested too deeply");
        }

    private:
        Parser& p_;
        int n_ = 0;
    };
    static constexpr int kMaxDepth = 1200;
    static constexpr int kLevel = 4;

private:
    std::string_view src_;
    std::vector<Token> t_;
    std::vector<std::string> upper_;  // upper-case text of identifiers, empty for other tokens
    size_t p_ = 0;
    int depth_ = 0;
};

QueryP Parser::ParseQuery() {
    Deeper deeper(*this, kLevel);
    auto q = std::make_unique<Query>();
    if (AcceptWord("WITH")) {
        do {
            std::string name = TakeName();
            ExpectWord("AS");
            ExpectOp("(");
            q->with.emplace_back(name, ParseQuery());
            ExpectOp(")");
        } while (AcceptOp(","));
    }
    auto member = [&]() {
        if (Op("(")) {
            size_t save = p_;
            ++p_;
            if (StartsQuery() || Op("(")) {
                SelectCore c;
                c.paren = ParseQuery();
                ExpectOp(")");
                return c;
            }
            p_ = save;
        }
        return ParseCore();
    };
    q->cores.push_back(member());
    for (;;) {
        std::string op;
        if (AcceptWord("UNION")) op = AcceptWord("ALL") ? "UNION ALL" : "UNION";
        else if (AcceptWord("MINUS") || AcceptWord("EXCEPT")) op = "EXCEPT";
        else if (AcceptWord("INTERSECT")) op = "INTERSECT";
        else break;
        q->ops.push_back(op);
        q->cores.push_back(member());
    }
    if (Word("ORDER") && Peek().IsWord("BY")) q->orderBy = ParseOrderBy();
    if (Word("FOR") && Peek().IsWord("UPDATE")) {
        p_ += 2;
        forUpdate = true;
        if (AcceptWord("OF")) {
            do {
                TakeName();
                while (AcceptOp(".")) TakeName();
            } while (AcceptOp(","));
        }
        if (AcceptWord("NOWAIT")) {
            noWait = true;
        } else if (AcceptWord("WAIT")) {
            ++p_;
        } else if (AcceptWord("SKIP")) {
            AcceptWord("LOCKED");
        }
    }
    return q;
}

std::vector<OrderItem> Parser::ParseOrderBy() {
    std::vector<OrderItem> out;
    ExpectWord("ORDER");
    AcceptWord("SIBLINGS");
    ExpectWord("BY");
    do {
        OrderItem it;
        it.e = ParseExpr();
        if (AcceptWord("DESC")) it.desc = true;
        else AcceptWord("ASC");
        if (AcceptWord("NULLS")) {
            if (AcceptWord("FIRST")) it.nulls = 1;
            else if (AcceptWord("LAST")) it.nulls = 2;
            else OraFail(933, "SQL command not properly ended");
        }
        out.push_back(std::move(it));
    } while (AcceptOp(","));
    return out;
}

SelectCore Parser::ParseCore() {
    SelectCore c;
    if (!AcceptWord("SELECT")) OraFail(Cur().kind == TokenKind::End ? 936 : 928, Cur().kind == TokenKind::End ? "missing expression" : "missing SELECT keyword");
    if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) c.distinct = true;
    else AcceptWord("ALL");
    do {
        SelectItem it;
        it.t0 = p_;
        if (Op("*")) {
            ++p_;
            it.star = true;
        } else if (IsName() && Peek().IsOp(".") && Peek(2).IsOp("*")) {
            it.starQual = NameOf(Cur());
            p_ += 3;
            it.star = true;
        } else if (IsName() && Peek().IsOp(".") && (Peek(2).kind == TokenKind::Identifier || Peek(2).kind == TokenKind::QuotedIdentifier) &&
                   Peek(3).IsOp(".") && Peek(4).IsOp("*")) {
            it.starQual = NameOf(Peek(2));
            p_ += 5;
            it.star = true;
        } else {
            it.e = ParseExpr();
            it.t1 = p_;
            if (AcceptWord("AS")) {
                if (!IsName()) OraFail(923, "FROM keyword not found where expected");
                it.alias = NameOf(t_[p_++]);
            } else if (Cur().kind == TokenKind::QuotedIdentifier || (Cur().kind == TokenKind::Identifier && !Reserved())) {
                it.alias = NameOf(t_[p_++]);
            }
        }
        c.items.push_back(std::move(it));
    } while (AcceptOp(","));
    if (AcceptWord("INTO")) {
        do {
            if (Cur().kind == TokenKind::Bind) c.into.push_back(UpperAscii(t_[p_++].text));
            else {
                std::string n = TakeName();
                while (AcceptOp(".")) n += "." + TakeName();
                c.into.push_back(n);
            }
        } while (AcceptOp(","));
    }
    if (!AcceptWord("FROM")) OraFail(923, "FROM keyword not found where expected");
    ParseFromList(c.from);
    if (AcceptWord("WHERE")) c.where = ParseExpr();
    if (Word("START") || Word("CONNECT")) OraFail(900, "invalid SQL statement: hierarchical queries are not supported");
    for (int round = 0; round < 2; ++round) {
        if (Word("GROUP") && Peek().IsWord("BY")) {
            p_ += 2;
            do c.groupBy.push_back(ParseExpr());
            while (AcceptOp(","));
        }
        if (AcceptWord("HAVING")) c.having = ParseExpr();
    }
    return c;
}

void Parser::ParseFromList(std::vector<TableRef>& out) {
    do out.push_back(ParseTableRef());
    while (AcceptOp(","));
}

void Parser::ParseTablePrimary(TableRef& r) {
    if (AcceptOp("(")) {
        if (!StartsQuery() && !Op("(")) OraFail(903, "invalid table name");
        r.sub = ParseQuery();
        ExpectOp(")");
    } else {
        if (!IsName()) OraFail(903, "invalid table name");
        r.name.push_back(TakeName());
        while (AcceptOp(".")) r.name.push_back(TakeName());
        if (r.name.size() > 2) OraFail(933, "SQL command not properly ended");
        if (Op("@")) OraFail(2019, "connection description for remote database not found");
    }
    if (AcceptWord("AS")) r.alias = TakeName();
    else if (Cur().kind == TokenKind::QuotedIdentifier || (Cur().kind == TokenKind::Identifier && !Reserved()))
        r.alias = NameOf(t_[p_++]);
}

TableRef Parser::ParseTableRef() {
    TableRef r;
    ParseTablePrimary(r);
    for (;;) {
        std::string type;
        size_t save = p_;
        if (AcceptWord("NATURAL")) type = "NATURAL ";
        if (AcceptWord("INNER")) type += "JOIN";
        else if (AcceptWord("LEFT")) AcceptWord("OUTER"), type += "LEFT JOIN";
        else if (AcceptWord("RIGHT")) AcceptWord("OUTER"), type += "RIGHT JOIN";
        else if (AcceptWord("FULL")) AcceptWord("OUTER"), type += "FULL JOIN";
        else if (AcceptWord("CROSS")) type += "CROSS JOIN";
        else if (Word("JOIN")) type += "JOIN";
        else {
            p_ = save;
            break;
        }
        ExpectWord("JOIN");
        Join j;
        j.type = type;
        j.right = std::make_unique<TableRef>();
        ParseTablePrimary(*j.right);
        if (AcceptWord("ON")) j.on = ParseExpr();
        else if (AcceptWord("USING")) {
            ExpectOp("(");
            do j.usingCols.push_back(TakeName());
            while (AcceptOp(","));
            ExpectOp(")");
        }
        r.joins.push_back(std::move(j));
    }
    return r;
}

ExprP Parser::ParseChain(const char* word, EK kind, ExprP (Parser::*next)()) {
    size_t t0 = p_;
    Deeper deeper(*this, kind == EK::Or ? kLevel : 0);
    ExprP l = (this->*next)();
    while (AcceptWord(word)) {
        deeper.Add(1);
        auto e = std::make_unique<Expr>(kind);
        e->a.push_back(std::move(l));
        e->a.push_back((this->*next)());
        e->t0 = t0;
        e->t1 = p_;
        l = std::move(e);
    }
    return l;
}

ExprP Parser::ParseOr() { return ParseChain("OR", EK::Or, &Parser::ParseAnd); }

ExprP Parser::ParseAnd() { return ParseChain("AND", EK::And, &Parser::ParseNot); }

ExprP Parser::ParseNot() {
    size_t t0 = p_;
    if (AcceptWord("NOT")) {
        Deeper deeper(*this, 1);
        auto e = std::make_unique<Expr>(EK::Not);
        e->a.push_back(ParseNot());
        e->t0 = t0;
        e->t1 = p_;
        return e;
    }
    return ParseCompare();
}

ExprP Parser::ParseCompare() {
    size_t t0 = p_;
    if (Word("EXISTS") && Peek().IsOp("(")) {
        p_ += 2;
        auto e = std::make_unique<Expr>(EK::Exists);
        e->q = ParseQuery();
        ExpectOp(")");
        e->t0 = t0;
        e->t1 = p_;
        return e;
    }
    ExprP l = ParseAdditive();
    auto finish = [&](ExprP e) {
        e->t0 = t0;
        e->t1 = p_;
        return e;
    };
    bool neg = false;
    size_t save = p_;
    if (AcceptWord("NOT")) neg = true;
    if (AcceptWord("LIKE")) {
        auto e = std::make_unique<Expr>(EK::Like);
        e->neg = neg;
        e->a.push_back(std::move(l));
        e->a.push_back(ParseAdditive());
        if (AcceptWord("ESCAPE")) e->a.push_back(ParseAdditive());
        return finish(std::move(e));
    }
    if (AcceptWord("BETWEEN")) {
        auto e = std::make_unique<Expr>(EK::Between);
        e->neg = neg;
        e->a.push_back(std::move(l));
        e->a.push_back(ParseAdditive());
        ExpectWord("AND");
        e->a.push_back(ParseAdditive());
        return finish(std::move(e));
    }
    if (AcceptWord("IN")) {
        auto e = std::make_unique<Expr>(EK::In);
        e->neg = neg;
        e->a.push_back(std::move(l));
        ExpectOp("(");
        if (StartsQuery()) e->q = ParseQuery();
        else
            do e->a.push_back(ParseExpr());
            while (AcceptOp(","));
        ExpectOp(")");
        return finish(std::move(e));
    }
    if (neg) {
        p_ = save;
        return l;
    }
    if (AcceptWord("IS")) {
        auto e = std::make_unique<Expr>(EK::IsNull);
        e->neg = AcceptWord("NOT");
        ExpectWord("NULL");
        e->a.push_back(std::move(l));
        return finish(std::move(e));
    }
    static const char* ops[] = {"=", "<>", "!=", "^=", "<=", ">=", "<", ">"};
    if (Cur().kind != TokenKind::Operator) return l;
    for (const char* o : ops) {
        if (Op(o)) {
            ++p_;
            auto e = std::make_unique<Expr>(EK::Compare);
            e->s = (std::strcmp(o, "!=") == 0 || std::strcmp(o, "^=") == 0) ? "<>" : o;
            e->a.push_back(std::move(l));
            if (Word("ANY") || Word("SOME") || Word("ALL")) {
                e->X().quant = Word("ALL") ? "ALL" : "ANY";
                ++p_;
                ExpectOp("(");
                auto list = std::make_unique<Expr>(EK::List);
                if (StartsQuery()) list->q = ParseQuery();
                else
                    do list->a.push_back(ParseExpr());
                    while (AcceptOp(","));
                ExpectOp(")");
                e->a.push_back(std::move(list));
            } else {
                e->a.push_back(ParseAdditive());
            }
            return finish(std::move(e));
        }
    }
    return l;
}

ExprP Parser::ParseAdditive() {
    size_t t0 = p_;
    Deeper deeper(*this, 0);
    ExprP l = ParseMul();
    while (Op("+") || Op("-") || Op("||")) {
        deeper.Add(1);
        auto e = std::make_unique<Expr>(EK::Binary);
        e->s = t_[p_++].text;
        e->a.push_back(std::move(l));
        e->a.push_back(ParseMul());
        e->t0 = t0;
        e->t1 = p_;
        l = std::move(e);
    }
    return l;
}

ExprP Parser::ParseMul() {
    size_t t0 = p_;
    Deeper deeper(*this, 0);
    ExprP l = ParseUnary();
    while (Op("*") || Op("/")) {
        deeper.Add(1);
        auto e = std::make_unique<Expr>(EK::Binary);
        e->s = t_[p_++].text;
        e->a.push_back(std::move(l));
        e->a.push_back(ParseUnary());
        e->t0 = t0;
        e->t1 = p_;
        l = std::move(e);
    }
    return l;
}

ExprP Parser::ParseUnary() {
    size_t t0 = p_;
    if (Op("-") || Op("+")) {
        bool minus = Op("-");
        ++p_;
        Deeper deeper(*this, 1);
        ExprP inner = ParseUnary();
        if (!minus) return inner;
        auto e = std::make_unique<Expr>(EK::Neg);
        e->a.push_back(std::move(inner));
        e->t0 = t0;
        e->t1 = p_;
        return e;
    }
    if (Word("PRIOR")) OraFail(900, "invalid SQL statement: hierarchical queries are not supported");
    return ParsePrimary();
}

std::string Parser::ParseType() {
    std::string base = UpperAscii(TakeName());
    if (base == "LONG" && AcceptWord("RAW")) return "LONG_RAW_BLOB";
    if (base == "LONG") return "LONG_TEXT";
    if (base == "DOUBLE") {
        AcceptWord("PRECISION");
        return "FLOAT";
    }
    if (base == "CHARACTER" && AcceptWord("VARYING")) base = "VARCHAR2";
    std::vector<std::string> args;
    if (AcceptOp("(")) {
        do {
            if (Cur().kind == TokenKind::Number) args.push_back(t_[p_++].text);
            else if (Op("*")) {
                ++p_;
                args.push_back("38");
            } else OraFail(910, "specified length too long for its datatype");
            AcceptWord("BYTE") || AcceptWord("CHAR");
        } while (AcceptOp(","));
        ExpectOp(")");
    }
    if (base == "TIMESTAMP") {
        if (AcceptWord("WITH")) {
            AcceptWord("LOCAL");
            AcceptWord("TIME");
            AcceptWord("ZONE");
        }
        return "TIMESTAMP";
    }
    auto withArgs = [&](const std::string& b) {
        std::string s = b;
        if (!args.empty()) {
            s += "(";
            for (size_t i = 0; i < args.size(); ++i) s += (i ? "," : "") + args[i];
            s += ")";
        }
        return s;
    };
    if (base == "VARCHAR" || base == "VARCHAR2") return withArgs("VARCHAR2");
    if (base == "NVARCHAR2" || base == "CHAR" || base == "NCHAR") return withArgs(base);
    if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL" || base == "DEC") return withArgs("NUMBER");
    if (base == "INTEGER" || base == "INT" || base == "SMALLINT") return "NUMBER(38)";
    if (base == "FLOAT" || base == "REAL" || base == "BINARY_DOUBLE" || base == "BINARY_FLOAT") return withArgs("FLOAT");
    if (base == "DATE") return "DATE";
    if (base == "CLOB" || base == "NCLOB") return "CLOB";
    if (base == "BLOB") return "BLOB";
    if (base == "RAW") return withArgs("RAW_BLOB");
    if (base == "ROWID" || base == "UROWID") return "VARCHAR2(18)";
    if (base == "XMLTYPE") return "CLOB";
    OraFail(902, "invalid datatype");
}

ExprP Parser::ParseCase() {
    auto e = std::make_unique<Expr>(EK::Case);
    if (!Word("WHEN")) {
        e->simpleCase = true;
        e->a.push_back(ParseExpr());
    }
    if (!Word("WHEN")) OraFail(905, "missing keyword");
    while (AcceptWord("WHEN")) {
        e->a.push_back(ParseExpr());
        ExpectWord("THEN");
        e->a.push_back(ParseExpr());
    }
    if (AcceptWord("ELSE")) {
        e->hasElse = true;
        e->a.push_back(ParseExpr());
    }
    ExpectWord("END");
    return e;
}

ExprP Parser::ParsePrimary() {
    size_t t0 = p_;
    const Token& tk = Cur();
    auto finish = [&](ExprP e) {
        e->t0 = t0;
        e->t1 = p_;
        return e;
    };
    switch (tk.kind) {
        case TokenKind::Number: {
            auto e = std::make_unique<Expr>(EK::Number);
            e->s = tk.text;
            ++p_;
            return finish(std::move(e));
        }
        case TokenKind::String: {
            auto e = std::make_unique<Expr>(tk.text.empty() ? EK::Null : EK::String);
            e->s = tk.text;
            ++p_;
            return finish(std::move(e));
        }
        case TokenKind::Bind: {
            auto e = std::make_unique<Expr>(EK::Bind);
            e->s = UpperAscii(tk.text);
            ++p_;
            return finish(std::move(e));
        }
        case TokenKind::Operator: {
            if (tk.IsOp("(")) {
                ++p_;
                if (StartsQuery()) {
                    auto e = std::make_unique<Expr>(EK::Subquery);
                    e->q = ParseQuery();
                    ExpectOp(")");
                    return finish(std::move(e));
                }
                ExprP first = ParseExpr();
                if (AcceptOp(")")) {
                    auto e = std::make_unique<Expr>(EK::Paren);
                    e->a.push_back(std::move(first));
                    return finish(std::move(e));
                }
                auto e = std::make_unique<Expr>(EK::List);
                e->a.push_back(std::move(first));
                while (AcceptOp(",")) e->a.push_back(ParseExpr());
                ExpectOp(")");
                return finish(std::move(e));
            }
            if (tk.kind == TokenKind::End) OraFail(936, "missing expression");
            OraFail(936, "missing expression");
        }
        case TokenKind::Identifier:
        case TokenKind::QuotedIdentifier:
            break;
        default:
            OraFail(936, "missing expression");
    }
    if (tk.kind == TokenKind::Identifier) {
        if (tk.IsWord("NULL")) {
            ++p_;
            return finish(std::make_unique<Expr>(EK::Null));
        }
        if (tk.IsWord("CASE")) {
            ++p_;
            return finish(ParseCase());
        }
        if ((tk.IsWord("DATE") || tk.IsWord("TIMESTAMP")) && Peek().kind == TokenKind::String) {
            auto e = std::make_unique<Expr>(EK::DateLit);
            e->s = Peek().text;
            p_ += 2;
            return finish(std::move(e));
        }
        if (tk.IsWord("CAST") && Peek().IsOp("(")) {
            p_ += 2;
            auto e = std::make_unique<Expr>(EK::Cast);
            e->a.push_back(ParseExpr());
            ExpectWord("AS");
            e->X().castDecl = ParseType();
            ExpectOp(")");
            return finish(std::move(e));
        }
        if (tk.IsWord("EXTRACT") && Peek().IsOp("(")) {
            p_ += 2;
            auto e = std::make_unique<Expr>(EK::Extract);
            e->s = UpperAscii(TakeName());
            ExpectWord("FROM");
            e->a.push_back(ParseExpr());
            ExpectOp(")");
            return finish(std::move(e));
        }
        if (tk.IsWord("TRIM") && Peek().IsOp("(")) {
            p_ += 2;
            auto e = std::make_unique<Expr>(EK::Trim);
            e->s = "BOTH";
            if (Word("LEADING") || Word("TRAILING") || Word("BOTH")) e->s = UpperAscii(t_[p_++].text);
            if (AcceptWord("FROM")) {
                e->a.push_back(ParseExpr());
            } else {
                ExprP first = ParseExpr();
                if (AcceptWord("FROM")) {
                    e->a.push_back(ParseExpr());
                    e->a.push_back(std::move(first));
                } else {
                    e->a.push_back(std::move(first));
                }
            }
            ExpectOp(")");
            return finish(std::move(e));
        }
    }
    std::vector<std::string> parts;
    parts.push_back(NameOf(t_[p_++]));
    while (Op(".") && (Peek().kind == TokenKind::Identifier || Peek().kind == TokenKind::QuotedIdentifier)) {
        ++p_;
        parts.push_back(NameOf(t_[p_++]));
    }
    if (Op("(")) return finish(ParseFunc(std::move(parts), t0));
    auto e = std::make_unique<Expr>(EK::Name);
    e->parts = std::move(parts);
    if (AcceptOp("(+)")) e->outer = true;
    return finish(std::move(e));
}

ExprP Parser::ParseFunc(std::vector<std::string> parts, size_t t0) {
    auto e = std::make_unique<Expr>(EK::Func);
    e->parts = std::move(parts);
    e->s = e->parts.back();
    ExpectOp("(");
    if (AcceptOp("*")) {
        e->star = true;
    } else if (!Op(")")) {
        if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) e->distinct = true;
        else AcceptWord("ALL");
        do {
            // named notation name => value: the name is dropped (positional order kept)
            if (IsName() && Peek().IsOp("=>")) p_ += 2;
            e->a.push_back(ParseExpr());
        } while (AcceptOp(","));
    }
    ExpectOp(")");
    if (Word("WITHIN") && Peek().IsWord("GROUP")) {
        p_ += 2;
        ExpectOp("(");
        e->X().order = ParseOrderBy();
        ExpectOp(")");
    }
    if (AcceptWord("OVER")) {
        e->hasOver = true;
        ExpectOp("(");
        if (Word("PARTITION")) {
            ++p_;
            ExpectWord("BY");
            do e->X().partition.push_back(ParseExpr());
            while (AcceptOp(","));
        }
        if (Word("ORDER")) e->X().order = ParseOrderBy();
        if (Word("ROWS") || Word("RANGE")) {
            size_t f0 = p_;
            int depth = 0;
            while (Cur().kind != TokenKind::End && !(depth == 0 && Op(")"))) {
                if (Op("(")) ++depth;
                if (Op(")")) --depth;
                ++p_;
            }
            e->X().frame = UpperAscii(Text(f0, p_));
        }
        ExpectOp(")");
    }
    (void)t0;
    return e;
}

}  // namespace
}  // namespace db::engine

// ====================================================================== emitter

#include "platform/db/engine/Format.h"

namespace db::engine {
namespace {

struct Em {
    std::string sql;
    ColType t;
};

ColType TNumber() {
    ColType t;
    t.vt = VT::Number;
    t.ft = db::FieldType::Float;
    return t;
}
ColType TText(int size) {
    ColType t;
    t.vt = VT::Text;
    t.ft = db::FieldType::String;
    t.size = size;
    return t;
}
ColType TDate() {
    ColType t;
    t.vt = VT::Date;
    t.ft = db::FieldType::DateTime;
    return t;
}
ColType TNull() {
    ColType t;
    t.vt = VT::Null;
    return t;
}

bool TextLike(VT v) { return v == VT::Text || v == VT::Clob; }

size_t Utf8Chars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct Source {
    std::string alias;      // how the statement refers to it
    std::string emitAlias;  // quoted alias in the SQLite text; empty: columns emitted bare
    const TableDef* table = nullptr;
    std::vector<OutColumn> cols;
    bool known = true;
    bool isDual = false;
    bool outer = false;
    std::vector<Expr*> outerConds;
    const TableRef* ref = nullptr;  // the comma item it came from
    size_t item = 0;                // index of that comma item
};

struct Scope {
    std::vector<Source> sources;
    Scope* parent = nullptr;
    bool allowRownum = false;
    bool usedDummy = false;
    int level = 0;  // queries around this one
};

class Emitter {
public:
    Emitter(Parser& parser, SchemaSource& schema, const Catalog& catalog, const std::vector<BindTypeInfo>& binds,
            Translation& tr)
        : P(parser), schema_(schema), catalog_(catalog), binds_(binds), tr_(tr) {}

    std::string EmitQuery(Query& q, Scope* parent, std::vector<OutColumn>* out,
                          const std::vector<ColType>* targets = nullptr);
    Em E(Expr& e, Scope& sc);
    Em WriteConvert(Em v, const ColumnDef& col, const TableDef& table);
    std::string ColumnRefSql(Scope& sc, const std::string& alias, const std::string& col);
    Source TableSource(const std::vector<std::string>& name, const std::string& alias,
                       Privilege use = Privilege::Select);
    // A subquery; deep ones that read nothing of the queries around them are lifted into the
    // statement's WITH when `lift` is set.
    std::string Sub(Query& q, Scope* parent, std::vector<OutColumn>* out, bool scalar = false);
    std::string WithLifted(const std::string& sql) const;
    bool noBinds = false;
    bool lift = false;

private:
    std::string EmitCore(SelectCore& c, Scope* parent, std::vector<OutColumn>* out, const std::vector<ColType>* targets,
                         std::vector<OrderItem>* orderBy, bool inCompound);
    void AddSources(const TableRef& r, Scope& sc, size_t item);
    std::string EmitTableRef(TableRef& r, Scope& sc, Scope* subParent);
    std::string EmitPrimary(TableRef& r, Scope& sc, Scope* subParent, bool& isDualOnly);
    Em Name(Expr& e, Scope& sc);
    Em Func(Expr& e, Scope& sc);
    Em Builtin(Expr& e, Scope& sc, bool& handled);
    Em Coalesce(Expr& e, Scope& sc);
    std::string Over(Expr& e, Scope& sc);
    std::string OrderSql(std::vector<OrderItem>& items, Scope* sc, const std::vector<OutColumn>& outCols);
    int BindIndex(const std::string& name);
    bool FindColumn(Scope& sc, const std::vector<std::string>& parts, Em& out, bool& uncertain);

    Parser& P;
    SchemaSource& schema_;
    const Catalog& catalog_;
    const std::vector<BindTypeInfo>& binds_;
    Translation& tr_;
    std::vector<std::map<std::string, std::vector<OutColumn>>> ctes_;
    int hitLevel_ = 0;          // scope level of the last column found
    int minRef_ = INT_MAX;      // lowest scope level read by the subquery being emitted
    bool refsWith_ = false;     // ... or whether it reads a WITH name
    int depth_ = 0;             // subqueries nested in what is being emitted
    bool wantSingle_ = false;   // the next core is a scalar subquery's own
    bool singleDone_ = false;   // ... and it checks its row count itself
    int recording_ = 0;         // scope levels of the columns read are logged while above 0
    std::vector<int> hits_;
    std::vector<std::string> lifted_;
};

int Emitter::BindIndex(const std::string& name) {
    if (noBinds) OraFail(1027, "bind variables not allowed for data definition operations");
    for (size_t i = 0; i < tr_.bindNames.size(); ++i)
        if (tr_.bindNames[i] == name) return static_cast<int>(i) + 1;
    tr_.bindNames.push_back(name);
    return static_cast<int>(tr_.bindNames.size());
}

std::string Emitter::ColumnRefSql(Scope&, const std::string& emitAlias, const std::string& col) {
    return emitAlias.empty() ? QuoteIdent(col) : emitAlias + "." + QuoteIdent(col);
}

Source Emitter::TableSource(const std::vector<std::string>& name, const std::string& alias, Privilege use) {
    Source s;
    if (name.size() == 1) {
        for (auto it = ctes_.rbegin(); it != ctes_.rend(); ++it) {
            auto f = it->find(name[0]);
            if (f != it->end()) {
                refsWith_ = true;
                s.alias = alias.empty() ? name[0] : alias;
                s.emitAlias = QuoteIdent(s.alias);
                s.cols = f->second;
                s.known = !s.cols.empty();
                return s;
            }
        }
    }
    const TableDef* t = name.size() == 2 ? schema_.FindTable(name[0], name[1]) : schema_.FindTable("", name[0]);
    if (!t) OraFail(942, "table or view does not exist");
    tr_.uses.push_back(ObjectUse{t->schema, t->name, use});
    schema_.Using(tr_.uses.back());
    s.table = t;
    s.alias = alias.empty() ? t->name : alias;
    s.emitAlias = QuoteIdent(s.alias);
    for (const auto& c : t->columns) s.cols.push_back(OutColumn{c.name, c.type});
    s.isDual = t->schema == "SYS" && t->name == "DUAL";
    return s;
}

void Emitter::AddSources(const TableRef& r, Scope& sc, size_t item) {
    auto add = [&](const TableRef& t) {
        Source s;
        if (t.sub) {
            s.alias = t.alias;
            s.emitAlias = t.alias.empty() ? "" : QuoteIdent(t.alias);
            s.known = false;  // filled when the subquery is emitted
        } else {
            s = TableSource(t.name, t.alias);
        }
        s.ref = &t;
        s.item = item;
        sc.sources.push_back(std::move(s));
    };
    add(r);
    for (const auto& j : r.joins) add(*j.right);
}

std::string Emitter::EmitPrimary(TableRef& r, Scope& sc, Scope* subParent, bool& isDualOnly) {
    Source* src = nullptr;
    for (auto& s : sc.sources)
        if (s.ref == &r) src = &s;
    if (r.sub) {
        std::vector<OutColumn> cols;
        std::string sql = "(" + Sub(*r.sub, subParent, &cols) + ")";
        if (src) {
            src->cols = cols;
            src->known = true;
            for (const auto& c : cols)
                if (c.name.empty()) src->known = false;
        }
        isDualOnly = false;
        if (src && src->emitAlias.empty()) {
            src->emitAlias = QuoteIdent(fmt::format("__s{}", sc.sources.size() + (src - sc.sources.data())));
        }
        return sql + (src ? " AS " + src->emitAlias : "");
    }
    if (!src) OraFail(942, "table or view does not exist");
    if (!src->isDual) isDualOnly = false;
    if (!src->table) return QuoteIdent(r.name.back()) + " AS " + src->emitAlias;  // a WITH name
    return src->table->sqlRef + " AS " + src->emitAlias;
}

std::string Emitter::EmitTableRef(TableRef& r, Scope& sc, Scope* subParent) {
    bool dual = true;
    std::string sql = EmitPrimary(r, sc, subParent, dual);
    for (auto& j : r.joins) {
        sql += " " + j.type + " " + EmitPrimary(*j.right, sc, subParent, dual);
        if (j.on) sql += " ON " + E(*j.on, sc).sql;
        if (!j.usingCols.empty()) {
            sql += " USING (";
            for (size_t i = 0; i < j.usingCols.size(); ++i) sql += (i ? ", " : "") + QuoteIdent(j.usingCols[i]);
            sql += ")";
        }
    }
    return sql;
}

// ---- helpers on the tree

void SplitAnd(ExprP& e, std::vector<ExprP*>& out) {
    if (e->k == EK::And) {
        SplitAnd(e->a[0], out);
        SplitAnd(e->a[1], out);
    } else if (e->k == EK::Paren && e->a[0]->k == EK::And) {
        SplitAnd(e->a[0], out);
    } else {
        out.push_back(&e);
    }
}

void CollectOuter(Expr& e, std::vector<Expr*>& out) {
    if (e.k == EK::Name && e.outer) out.push_back(&e);
    for (auto& c : e.a) CollectOuter(*c, out);
}

bool IsRownum(const Expr& e) { return e.k == EK::Name && e.parts.size() == 1 && e.parts[0] == "ROWNUM"; }

bool ContainsRownum(const Expr& e) {
    if (IsRownum(e)) return true;
    for (const auto& c : e.a)
        if (ContainsRownum(*c)) return true;
    return false;
}

void CollectNames(Expr& e, std::vector<Expr*>& out) {
    if (e.k == EK::Name) out.push_back(&e);
    for (auto& c : e.a) CollectNames(*c, out);
}

std::string Emitter::EmitQuery(Query& q, Scope* parent, std::vector<OutColumn>* out,
                               const std::vector<ColType>* targets) {
    std::string sql;
    ctes_.emplace_back();
    if (!q.with.empty()) {
        sql += "WITH ";
        for (size_t i = 0; i < q.with.size(); ++i) {
            std::vector<OutColumn> cols;
            std::string body = EmitQuery(*q.with[i].second, parent, &cols);
            ctes_.back()[q.with[i].first] = cols;
            sql += (i ? ", " : "") + QuoteIdent(q.with[i].first) + " AS (" + body + ")";
        }
        sql += " ";
    }
    std::vector<OutColumn> first;
    if (q.cores.size() == 1) {
        sql += EmitCore(q.cores[0], parent, &first, targets, &q.orderBy, false);
    } else {
        for (size_t i = 0; i < q.cores.size(); ++i) {
            std::vector<OutColumn> cols;
            std::string core = EmitCore(q.cores[i], parent, &cols, targets, nullptr, true);
            if (i == 0) first = cols;
            else if (cols.size() != first.size()) OraFail(1789, "query block has incorrect number of result columns");
            else
                for (size_t k = 0; k < cols.size(); ++k)
                    if (first[k].type.vt == VT::Null || first[k].type.vt == VT::Unknown) first[k].type = cols[k].type;
            if (i > 0) sql += " " + q.ops[i - 1] + " ";
            sql += core;
        }
        if (!q.orderBy.empty()) sql += " ORDER BY " + OrderSql(q.orderBy, nullptr, first);
    }
    ctes_.pop_back();
    if (out) *out = first;
    return sql;
}

std::string Emitter::Sub(Query& q, Scope* parent, std::vector<OutColumn>* out, bool scalar) {
    // SQLite's parser takes about fifteen nested subqueries
    constexpr int kLiftDepth = 4;
    const int outerMin = minRef_, outerDepth = depth_;
    const bool outerWith = refsWith_, outerDone = singleDone_;
    minRef_ = INT_MAX;
    depth_ = 0;
    refsWith_ = false;
    singleDone_ = false;
    wantSingle_ = scalar && q.cores.size() == 1 && q.with.empty() && !q.cores[0].paren && q.orderBy.empty();
    std::vector<OutColumn> cols;
    std::string sql = EmitQuery(q, parent, &cols);
    wantSingle_ = false;
    int depth = depth_ + 1;
    // a scalar subquery of more than one row is an error, not its first row
    if (scalar && !singleDone_ && cols.size() == 1 && !cols[0].name.empty()) {
        sql = "SELECT ora_single(\"__q\"." + QuoteIdent(cols[0].name) + ") AS " + QuoteIdent(cols[0].name) +
              " FROM (" + sql + ") AS \"__q\"";
        ++depth;
    }
    const bool closed = !refsWith_ && (!parent || minRef_ > parent->level);
    if (lift && closed && depth >= kLiftDepth) {
        std::string name = QuoteIdent(fmt::format("__w{}", lifted_.size() + 1));
        lifted_.push_back(name + " AS (" + sql + ")");
        sql = "SELECT * FROM " + name;
        depth = 1;
    }
    minRef_ = std::min(outerMin, minRef_);
    refsWith_ = outerWith || refsWith_;
    singleDone_ = outerDone;
    depth_ = std::max(outerDepth, depth);
    if (out) *out = cols;
    return sql;
}

std::string Emitter::WithLifted(const std::string& sql) const {
    if (lifted_.empty()) return sql;
    std::string with = "WITH ";
    for (size_t i = 0; i < lifted_.size(); ++i) with += (i ? ", " : "") + lifted_[i];
    if (sql.rfind("WITH ", 0) == 0) return with + ", " + sql.substr(5);
    return with + " " + sql;
}

std::string Emitter::OrderSql(std::vector<OrderItem>& items, Scope* sc, const std::vector<OutColumn>& outCols) {
    std::string sql;
    for (size_t i = 0; i < items.size(); ++i) {
        OrderItem& it = items[i];
        std::string term;
        Expr& e = *it.e;
        if (e.k == EK::Number) {
            term = e.s;
        } else if (e.k == EK::Name && e.parts.size() == 1) {
            bool isOut = false;
            for (const auto& c : outCols)
                if (c.name == e.parts[0]) isOut = true;
            // a select-list name wins over a column of the same name, as in Oracle
            if (isOut)
                term = QuoteIdent(e.parts[0]);
            else if (sc)
                term = E(e, *sc).sql;
            else
                term = QuoteIdent(e.parts[0]);
        } else if (sc) {
            term = E(e, *sc).sql;
        } else {
            // a compound is ordered by its result columns
            term = QuoteIdent(P.ExprName(e.t0, e.t1));
        }
        sql += (i ? ", " : "") + term + (it.desc ? " DESC" : "");
        int nulls = it.nulls ? it.nulls : (it.desc ? 1 : 2);
        sql += nulls == 1 ? " NULLS FIRST" : " NULLS LAST";
    }
    return sql;
}

bool IsAggregateCall(const Expr& e) {
    if (e.k == EK::Func && !e.hasOver && e.parts.size() == 1) {
        static const char* names[] = {"COUNT", "SUM", "AVG", "MIN", "MAX", "LISTAGG", "WM_CONCAT"};
        for (const char* n : names)
            if (e.s == n && !(e.a.size() > 1 && (e.s == "MIN" || e.s == "MAX"))) return true;
    }
    if (e.k == EK::Subquery || e.k == EK::Exists) return false;
    for (const auto& c : e.a)
        if (IsAggregateCall(*c)) return true;
    return false;
}

bool HasAggregate(const SelectCore& c) {
    for (const auto& it : c.items)
        if (it.e && IsAggregateCall(*it.e)) return true;
    return c.having != nullptr;
}

std::string Emitter::EmitCore(SelectCore& c, Scope* parent, std::vector<OutColumn>* out,
                              const std::vector<ColType>* targets, std::vector<OrderItem>* orderBy, bool inCompound) {
    if (c.paren) {
        std::vector<OutColumn> cols;
        std::string inner = EmitQuery(*c.paren, parent, &cols);
        if (out) *out = cols;
        return "SELECT * FROM (" + inner + ")";
    }
    const bool single = wantSingle_;
    wantSingle_ = false;
    if (!c.into.empty()) tr_.intoBinds = c.into;
    Scope sc;
    sc.parent = parent;
    sc.level = parent ? parent->level + 1 : 0;
    for (size_t i = 0; i < c.from.size(); ++i) AddSources(c.from[i], sc, i);

    // WHERE conjuncts: (+) conditions move to their outer table, ROWNUM limits become LIMIT
    std::vector<ExprP*> conj;
    if (c.where) SplitAnd(c.where, conj);
    std::vector<ExprP*> rest;
    std::vector<std::string> limits;
    std::vector<Expr*> limitExprs;
    for (ExprP* cp : conj) {
        Expr& x = **cp;
        if (x.k == EK::Compare && x.Quant().empty() && (IsRownum(*x.a[0]) || IsRownum(*x.a[1])) &&
            !(IsRownum(*x.a[0]) && IsRownum(*x.a[1]))) {
            bool left = IsRownum(*x.a[0]);
            std::string op = x.s;
            Expr& other = left ? *x.a[1] : *x.a[0];
            if (!left) {
                if (op == "<") op = ">";
                else if (op == ">") op = "<";
                else if (op == "<=") op = ">=";
                else if (op == ">=") op = "<=";
            }
            Em v = E(other, sc);
            std::string n = "CAST(" + v.sql + " AS INTEGER)";
            if (op == "<=") limits.push_back(n);
            else if (op == "<") limits.push_back("(" + n + " - 1)");
            else if (op == "=") limits.push_back(other.k == EK::Number && other.s == "1" ? "1" : "(CASE WHEN " + n + " = 1 THEN 1 ELSE 0 END)");
            else if (op == ">" || op == ">=" || op == "<>") {
                // ROWNUM > n holds for no row when n >= 1 (ROWNUM >= 1 for every row)
                if (op == ">=") limits.push_back("(CASE WHEN " + n + " <= 1 THEN -1 ELSE 0 END)");
                else if (op == ">") limits.push_back("(CASE WHEN " + n + " < 1 THEN -1 ELSE 0 END)");
                else limits.push_back("(CASE WHEN " + n + " = 1 THEN 0 ELSE -1 END)");
            }
            continue;
        }
        std::vector<Expr*> outs;
        CollectOuter(x, outs);
        if (!outs.empty()) {
            Source* target = nullptr;
            for (Expr* o : outs) {
                Source* found = nullptr;
                for (auto& s : sc.sources) {
                    if (o->parts.size() >= 2 && s.alias == o->parts[o->parts.size() - 2]) found = &s;
                    else if (o->parts.size() == 1) {
                        for (auto& col : s.cols)
                            if (col.name == o->parts[0]) found = &s;
                    }
                }
                if (found) target = found;
            }
            if (target && target->ref && target->ref->joins.empty() && c.from.size() > 1) {
                target->outer = true;
                target->outerConds.push_back(&x);
                continue;
            }
        }
        if (ContainsRownum(x)) OraFail(900, "invalid SQL statement: this ROWNUM condition is not supported");
        rest.push_back(cp);
    }

    // FROM
    std::string from;
    bool dualOnly = !c.from.empty();
    {
        std::vector<size_t> order;
        std::vector<bool> placed(c.from.size(), false);
        for (size_t i = 0; i < c.from.size(); ++i) {
            bool isOuter = false;
            for (auto& s : sc.sources)
                if (s.item == i && s.outer) isOuter = true;
            if (!isOuter) {
                order.push_back(i);
                placed[i] = true;
            }
        }
        // outer tables after the tables their conditions name
        for (size_t guard = 0; order.size() < c.from.size() && guard < c.from.size() * c.from.size() + 1; ++guard) {
            for (size_t i = 0; i < c.from.size(); ++i) {
                if (placed[i]) continue;
                Source* me = nullptr;
                for (auto& s : sc.sources)
                    if (s.item == i) me = &s;
                bool ready = true;
                for (Expr* cond : me->outerConds) {
                    std::vector<Expr*> names;
                    CollectNames(*cond, names);
                    for (Expr* n : names) {
                        if (n->parts.size() < 2) continue;
                        for (auto& s : sc.sources)
                            if (&s != me && s.alias == n->parts[n->parts.size() - 2] && !placed[s.item]) ready = false;
                    }
                }
                if (ready || guard >= c.from.size() * c.from.size()) {
                    order.push_back(i);
                    placed[i] = true;
                }
            }
        }
        for (size_t k = 0; k < order.size(); ++k) {
            size_t i = order[k];
            Source* me = nullptr;
            for (auto& s : sc.sources)
                if (s.item == i) me = &s;
            bool d = true;
            std::string text;
            if (me && me->outer) {
                text = EmitPrimary(c.from[i], sc, parent, d);
                std::string on;
                for (Expr* cond : me->outerConds) on += (on.empty() ? "" : " AND ") + E(*cond, sc).sql;
                from += " LEFT JOIN " + text + " ON " + on;
            } else {
                text = EmitTableRef(c.from[i], sc, parent);
                for (auto& s : sc.sources)
                    if (s.item == i && !s.isDual) d = false;
                from += (k == 0 ? "" : ", ") + text;
            }
            if (!d) dualOnly = false;
        }
    }

    // select list
    sc.allowRownum = true;
    std::vector<std::string> itemSql;
    std::vector<OutColumn> cols;
    for (auto& it : c.items) {
        if (it.star) {
            bool any = false;
            for (auto& s : sc.sources) {
                if (!it.starQual.empty() && s.alias != it.starQual) continue;
                any = true;
                if (!s.known) {
                    itemSql.push_back(it.starQual.empty() ? "*" : s.emitAlias + ".*");
                    cols.push_back(OutColumn{"", ColType{}});
                    continue;
                }
                if (s.isDual) sc.usedDummy = true;
                for (auto& col : s.cols) {
                    itemSql.push_back(ColumnRefSql(sc, s.emitAlias, col.name) + " AS " + QuoteIdent(col.name));
                    cols.push_back(col);
                }
                if (!it.starQual.empty()) break;
            }
            if (!any) OraFail(904, "\"" + it.starQual + "\": invalid identifier");
            continue;
        }
        const size_t mark = hits_.size();
        ++recording_;
        Em v = E(*it.e, sc);
        --recording_;
        bool own = false, outer = false;
        for (size_t i = mark; i < hits_.size(); ++i) {
            own = own || hits_[i] == sc.level;
            outer = outer || hits_[i] < sc.level;
        }
        if (!recording_) hits_.clear();
        if (single && c.items.size() == 1 && limits.empty() && c.groupBy.empty() && !c.distinct) {
            // A scalar subquery checks its own rows: no query around it, no nesting spent. SQLite
            // gives an aggregate that reads only outer columns to the outer query: not those.
            // DUAL alone and an aggregate without groups give one row at most.
            if (HasAggregate(c) || dualOnly) {
                singleDone_ = true;
            } else if ((own || !outer) && v.sql.find(" OVER (") == std::string::npos) {
                v.sql = "ora_single(" + v.sql + ")";
                singleDone_ = true;
            }
        }
        std::string name;
        if (!it.alias.empty()) name = it.alias;
        else if (it.e->k == EK::Name && !IsRownum(*it.e) && it.e->parts.size() >= 1) name = it.e->parts.back();
        else name = P.ExprName(it.t0, it.t1);
        if (it.e->k == EK::String) v.t = TText(static_cast<int>(Utf8Chars(it.e->s)));
        if (targets && cols.size() < targets->size()) {
            ColumnDef fake;
            fake.type = (*targets)[cols.size()];
            if (fake.type.vt == VT::Date && v.t.vt != VT::Date && v.t.vt != VT::Null) v.sql = "ora_wdate(" + v.sql + ")";
            else if (fake.type.vt == VT::Number && (TextLike(v.t.vt) || v.t.vt == VT::Unknown)) v.sql = "ora_wnum(" + v.sql + ")";
            else if (fake.type.vt == VT::Text && v.t.vt != VT::Text && v.t.vt != VT::Null)
                v.sql = "ora_wtxt(" + v.sql + ", 0, '')";
        }
        itemSql.push_back(v.sql + " AS " + QuoteIdent(name));
        cols.push_back(OutColumn{name, v.t});
    }
    sc.allowRownum = false;

    std::string where;
    for (ExprP* cp : rest) where += (where.empty() ? "" : " AND ") + E(**cp, sc).sql;
    std::string group;
    for (size_t i = 0; i < c.groupBy.size(); ++i) group += (i ? ", " : "") + E(*c.groupBy[i], sc).sql;
    std::string having = c.having ? E(*c.having, sc).sql : "";
    if (dualOnly && sc.usedDummy) dualOnly = false;

    auto assemble = [&](const std::vector<std::string>& items) {
        std::string s = "SELECT ";
        if (c.distinct) s += "DISTINCT ";
        for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
        if (!from.empty() && !dualOnly) s += " FROM " + from;
        if (!where.empty()) s += " WHERE " + where;
        if (!group.empty()) s += " GROUP BY " + group;
        if (!having.empty()) s += " HAVING " + having;
        return s;
    };
    std::string limit;
    if (!limits.empty()) {
        limit = limits[0];
        for (size_t i = 1; i < limits.size(); ++i) limit = "min(" + limit + ", " + limits[i] + ")";
    }
    if (out) *out = cols;
    // ROWNUM counts rows before they are grouped
    if (!limit.empty() && (!c.groupBy.empty() || HasAggregate(c)) && c.from.size() == 1 && c.from[0].joins.empty() &&
        sc.sources.size() == 1 && !dualOnly) {
        from = "(SELECT * FROM " + from + (where.empty() ? "" : " WHERE " + where) + " LIMIT " + limit + ") AS " +
               sc.sources[0].emitAlias;
        where.clear();
        limit.clear();
    }
    bool hasOrder = orderBy && !orderBy->empty();
    if (!limit.empty() && hasOrder) {
        // ROWNUM is taken before the rows are sorted: limit inside, sort outside
        std::vector<std::string> inner;
        std::string outer = "SELECT ";
        for (size_t i = 0; i < itemSql.size(); ++i) {
            std::string as = itemSql[i];
            size_t p = as.rfind(" AS ");
            std::string expr = p == std::string::npos ? as : as.substr(0, p);
            inner.push_back(expr + " AS " + QuoteIdent(fmt::format("__c{}", i + 1)));
            outer += (i ? ", " : "") + QuoteIdent(fmt::format("__c{}", i + 1)) + " AS " + QuoteIdent(cols[i].name);
        }
        std::string orderSql;
        for (size_t i = 0; i < orderBy->size(); ++i) {
            OrderItem& it = (*orderBy)[i];
            std::string term;
            Expr& e = *it.e;
            if (e.k == EK::Number) {
                term = QuoteIdent(fmt::format("__c{}", e.s));
            } else {
                int found = -1;
                if (e.k == EK::Name && e.parts.size() == 1)
                    for (size_t k = 0; k < cols.size(); ++k)
                        if (cols[k].name == e.parts[0] && found < 0) found = static_cast<int>(k);
                if (found >= 0) {
                    term = QuoteIdent(fmt::format("__c{}", found + 1));
                } else {
                    inner.push_back(E(e, sc).sql + " AS " + QuoteIdent(fmt::format("__o{}", i + 1)));
                    term = QuoteIdent(fmt::format("__o{}", i + 1));
                }
            }
            orderSql += (i ? ", " : "") + term + (it.desc ? " DESC" : "");
            int nulls = it.nulls ? it.nulls : (it.desc ? 1 : 2);
            orderSql += nulls == 1 ? " NULLS FIRST" : " NULLS LAST";
        }
        orderBy->clear();
        // materialised, so the planner cannot read the rows in the order the outer sort wants
        std::string sql = outer + " FROM (WITH \"__rn\" AS MATERIALIZED (" + assemble(inner) + " LIMIT " + limit +
                          ") SELECT * FROM \"__rn\") ORDER BY " + orderSql;
        return inCompound ? "SELECT * FROM (" + sql + ")" : sql;
    }
    std::string sql = assemble(itemSql);
    if (hasOrder) {
        sql += " ORDER BY " + OrderSql(*orderBy, &sc, cols);
        orderBy->clear();
    }
    if (!limit.empty()) {
        sql += " LIMIT " + limit;
        if (inCompound) sql = "SELECT * FROM (" + sql + ")";
    }
    return sql;
}

bool Emitter::FindColumn(Scope& sc0, const std::vector<std::string>& parts, Em& out, bool& uncertain) {
    for (Scope* s = &sc0; s; s = s->parent) {
        hitLevel_ = s->level;
        Source* hit = nullptr;
        const OutColumn* col = nullptr;
        int count = 0;
        if (parts.size() == 1) {
            for (auto& src : s->sources) {
                if (!src.known) {
                    uncertain = true;
                    continue;
                }
                for (auto& c : src.cols)
                    if (c.name == parts[0]) {
                        if (hit != &src) ++count;
                        hit = &src;
                        col = &c;
                    }
            }
            if (count > 1) OraFail(918, "column ambiguously defined");
        } else {
            const std::string& q = parts[parts.size() - 2];
            for (auto& src : s->sources) {
                bool match = src.alias == q;
                if (parts.size() == 3) match = match && src.table && src.table->schema == parts[0];
                if (!match) continue;
                if (parts.back() == "ROWID") {
                    out.sql = src.emitAlias + ".rowid";
                    out.t = TText(18);
                    return true;
                }
                if (!src.known) {
                    out.sql = ColumnRefSql(*s, src.emitAlias, parts.back());
                    out.t = ColType{};
                    return true;
                }
                for (auto& c : src.cols)
                    if (c.name == parts.back()) {
                        hit = &src;
                        col = &c;
                    }
                if (!hit) {
                    std::string n;
                    for (size_t i = 0; i < parts.size(); ++i) n += (i ? "." : "") + ("\"" + parts[i] + "\"");
                    OraFail(904, n + ": invalid identifier");
                }
            }
        }
        if (hit) {
            if (hit->isDual) sc0.usedDummy = true;
            out.sql = ColumnRefSql(*s, hit->emitAlias, col->name);
            out.t = col->type;
            return true;
        }
    }
    return false;
}

ColType TypeOfVariant(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Int64:
        case core::VarType::Double:
        case core::VarType::Boolean: return TNumber();
        case core::VarType::String: return TText(4000);
        case core::VarType::DateTime: return TDate();
        default: return ColType{};
    }
}

ColType TypeOfField(db::FieldType ft) {
    switch (ft) {
        case db::FieldType::String: return TText(4000);
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Boolean: return TNumber();
        case db::FieldType::Date:
        case db::FieldType::DateTime: return TDate();
        default: return ColType{};
    }
}

Em Emitter::Name(Expr& e, Scope& sc) {
    const auto& parts = e.parts;
    Em out;
    if (parts.size() == 1) {
        const std::string& n = parts[0];
        if (n == "SYSDATE" || n == "CURRENT_DATE" || n == "SYSTIMESTAMP" || n == "CURRENT_TIMESTAMP") {
            return Em{"ora_sysdate()", TDate()};
        }
        if (n == "USER") return Em{"ora_user()", TText(30)};
        if (n == "UID") return Em{"ora_uid()", TNumber()};
        if (n == "ROWNUM") {
            if (!sc.allowRownum) OraFail(900, "invalid SQL statement: ROWNUM is not supported here");
            return Em{"ROW_NUMBER() OVER ()", TNumber()};
        }
        if (n == "LEVEL") OraFail(900, "invalid SQL statement: hierarchical queries are not supported");
    }
    bool uncertain = false;
    if (FindColumn(sc, parts, out, uncertain)) {
        minRef_ = std::min(minRef_, hitLevel_);
        if (recording_) hits_.push_back(hitLevel_);
        return out;
    }
    if (parts.size() == 1 && parts[0] == "ROWID") {
        for (auto& src : sc.sources)
            if (src.table && !src.table->isView) return Em{src.emitAlias + ".rowid", TText(18)};
    }
    if (parts.size() >= 2 && (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL")) {
        std::string schemaName = parts.size() == 3 ? parts[0] : "";
        const std::string& seq = parts[parts.size() - 2];
        return Em{fmt::format("ora_{}({}, {})", parts.back() == "NEXTVAL" ? "nextval" : "currval",
                              QuoteString(schemaName), QuoteString(seq)),
                  TNumber()};
    }
    std::string full;
    for (size_t i = 0; i < parts.size(); ++i) full += (i ? "." : "") + parts[i];
    if (parts.size() >= 2) {
        std::string var = catalog_.VariableName(full);
        if (!var.empty()) {
            auto it = catalog_.Variables().find(var);
            return Em{"ora_var(" + QuoteString(var) + ")", it == catalog_.Variables().end() ? ColType{} : TypeOfVariant(it->second)};
        }
    }
    if (const Routine* r = catalog_.Find(full)) {
        tr_.sideEffects = true;
        return Em{"ora_call(" + QuoteString(r->name) + ")", TypeOfField(r->resultType)};
    }
    if (uncertain) {
        minRef_ = -1;  // may be any query's column: never lifted
        if (recording_) hits_.push_back(-1);
        std::string sql;
        for (size_t i = 0; i < parts.size(); ++i) sql += (i ? "." : "") + QuoteIdent(parts[i]);
        return Em{sql, ColType{}};
    }
    std::string n;
    for (size_t i = 0; i < parts.size(); ++i) n += (i ? "." : "") + ("\"" + parts[i] + "\"");
    OraFail(904, n + ": invalid identifier");
}

std::string AsText(const Em& e) { return e.t.vt == VT::Date ? "ora_dtext(" + e.sql + ")" : e.sql; }
std::string AsNumber(const Em& e) { return TextLike(e.t.vt) ? "ora_num(" + e.sql + ")" : e.sql; }
std::string AsDate(const Em& e) {
    return e.t.vt == VT::Date || e.t.vt == VT::Null || e.t.vt == VT::Number ? e.sql : "ora_to_date(" + e.sql + ")";
}

std::string Emitter::Over(Expr& e, Scope& sc) {
    if (!e.hasOver) return "";
    std::string s = " OVER (";
    if (!e.ext) return s + ")";
    ExprExtra& x = *e.ext;
    if (!x.partition.empty()) {
        s += "PARTITION BY ";
        for (size_t i = 0; i < x.partition.size(); ++i) s += (i ? ", " : "") + E(*x.partition[i], sc).sql;
    }
    if (!x.order.empty()) {
        if (!x.partition.empty()) s += " ";
        s += "ORDER BY " + OrderSql(x.order, &sc, {});
    }
    if (!x.frame.empty()) s += " " + x.frame;
    return s + ")";
}

Em Emitter::Func(Expr& e, Scope& sc) {
    bool handled = false;
    if (e.parts.size() == 1) {
        Em r = Builtin(e, sc, handled);
        if (handled) return r;
    }
    std::string full;
    for (size_t i = 0; i < e.parts.size(); ++i) full += (i ? "." : "") + e.parts[i];
    const Routine* r = catalog_.Find(full);
    if (!r) OraFail(904, "\"" + full + "\": invalid identifier");
    tr_.sideEffects = true;
    std::string sql = "ora_call(" + QuoteString(r->name);
    for (auto& a : e.a) {
        Em v = E(*a, sc);
        sql += ", " + (v.t.vt == VT::Date ? "ora_asdate(" + v.sql + ")" : v.sql);
    }
    return Em{sql + ")", TypeOfField(r->resultType)};
}

bool IsCoalescing(const Expr& e) {
    return e.k == EK::Func && e.parts.size() == 1 && !e.hasOver && !e.star &&
           ((e.s == "NVL" && e.a.size() == 2) || (e.s == "COALESCE" && e.a.size() >= 2));
}

// NVL and COALESCE nested in one another are one COALESCE: SQLite's parser takes fewer than
// twenty nested calls, programs send sixty.
void CoalesceOperands(Expr& e, std::vector<Expr*>& out) {
    for (auto& a : e.a) {
        Expr* x = a.get();
        while (x->k == EK::Paren && x->a[0]->k != EK::Subquery) x = x->a[0].get();
        if (IsCoalescing(*x)) CoalesceOperands(*x, out);
        else out.push_back(x);
    }
}

Em Emitter::Coalesce(Expr& e, Scope& sc) {
    std::vector<Expr*> ops;
    CoalesceOperands(e, ops);
    std::vector<Em> v;
    ColType t;
    for (Expr* x : ops) {
        v.push_back(E(*x, sc));
        if (t.vt == VT::Unknown || t.vt == VT::Null) t = v.back().t;
    }
    // the later values take the type of the first, as NVL converts its second argument
    std::string s = "coalesce(";
    for (size_t i = 0; i < v.size(); ++i) {
        std::string x = v[i].sql;
        if (t.vt == VT::Number && TextLike(v[i].t.vt)) x = AsNumber(v[i]);
        else if (TextLike(t.vt) && v[i].t.vt == VT::Date) x = AsText(v[i]);
        else if (t.vt == VT::Date && TextLike(v[i].t.vt)) x = AsDate(v[i]);
        if (i && i % 100 == 0) s = "coalesce(" + s + ")";  // at most 127 arguments a call
        s += (i ? ", " : "") + x;
    }
    return Em{s + ")", t};
}

Em Emitter::Builtin(Expr& e, Scope& sc, bool& handled) {
    handled = true;
    const std::string& f = e.s;
    auto arg = [&](size_t i) { return E(*e.a[i], sc); };
    auto need = [&](size_t lo, size_t hi) {
        if (e.a.size() < lo || e.a.size() > hi) OraFail(909, "invalid number of arguments");
    };
    auto call = [&](const std::string& fn, const std::vector<std::string>& args) {
        std::string s = fn + "(";
        for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
        return s + ")";
    };
    auto texts = [&](size_t from = 0) {
        std::vector<std::string> v;
        for (size_t i = from; i < e.a.size(); ++i) v.push_back(AsText(arg(i)));
        return v;
    };
    auto plain = [&](size_t from = 0) {
        std::vector<std::string> v;
        for (size_t i = from; i < e.a.size(); ++i) v.push_back(arg(i).sql);
        return v;
    };
    // aggregates and analytics
    if (f == "COUNT") {
        std::string s = e.star ? "COUNT(*)" : "COUNT(" + std::string(e.distinct ? "DISTINCT " : "") + arg(0).sql + ")";
        return Em{s + Over(e, sc), TNumber()};
    }
    if (f == "SUM" || f == "AVG") {
        need(1, 1);
        Em v = arg(0);
        return Em{f + "(" + (e.distinct ? "DISTINCT " : "") + AsNumber(v) + ")" + Over(e, sc), TNumber()};
    }
    if ((f == "MIN" || f == "MAX") && (e.a.size() == 1)) {
        Em v = arg(0);
        return Em{f + "(" + (e.distinct ? "DISTINCT " : "") + v.sql + ")" + Over(e, sc), v.t};
    }
    if (f == "ROW_NUMBER" || f == "RANK" || f == "DENSE_RANK" || f == "NTILE" || f == "PERCENT_RANK" || f == "CUME_DIST") {
        return Em{call(f, plain()) + Over(e, sc), TNumber()};
    }
    if (f == "LAG" || f == "LEAD" || f == "FIRST_VALUE" || f == "LAST_VALUE") {
        Em v = arg(0);
        return Em{call(f, plain()) + Over(e, sc), v.t};
    }
    if (f == "LISTAGG" || f == "WM_CONCAT") {
        std::vector<std::string> a = texts();
        if (a.size() == 1) a.push_back("','");
        if (f == "LISTAGG" && e.a.size() == 1) a[1] = "''";
        return Em{"group_concat(" + a[0] + ", " + a[1] + ")" + Over(e, sc), TText(4000)};
    }
    if (f == "STDDEV" || f == "VARIANCE" || f == "MEDIAN") OraFail(904, "\"" + f + "\": invalid identifier");
    if (e.hasOver) OraFail(904, "\"" + f + "\": invalid identifier");

    if (f == "NVL" || f == "COALESCE") {
        if (f == "NVL") need(2, 2);
        if (e.a.size() < 2) OraFail(938, "not enough arguments for function");
        return Coalesce(e, sc);
    }
    if (f == "NVL2") {
        need(3, 3);
        Em a = arg(0), b = arg(1), c = arg(2);
        return Em{"(CASE WHEN " + a.sql + " IS NOT NULL THEN " + b.sql + " ELSE " + c.sql + " END)",
                  b.t.vt == VT::Null ? c.t : b.t};
    }
    if (f == "NULLIF") {
        need(2, 2);
        Em a = arg(0), b = arg(1);
        return Em{"nullif(" + a.sql + ", " + b.sql + ")", a.t};
    }
    if (f == "DECODE") {
        if (e.a.size() < 3) OraFail(938, "not enough arguments for function");
        Em x = arg(0);
        std::string s = "(CASE";
        ColType t;
        bool first = true;
        size_t i = 1;
        std::string firstResult;
        VT rt = VT::Unknown;
        auto conv = [&](const Em& r) {
            if (first) return r.sql;
            if (rt == VT::Number) return TextLike(r.t.vt) || r.t.vt == VT::Unknown ? "ora_num(" + r.sql + ")" : r.sql;
            if (TextLike(rt) || rt == VT::Null) return r.t.vt == VT::Number || r.t.vt == VT::Date || r.t.vt == VT::Unknown ? "ora_txt(" + AsText(r) + ")" : r.sql;
            if (rt == VT::Unknown) return "ora_like(" + r.sql + ", " + firstResult + ")";
            return r.sql;
        };
        // expr and every search value are compared as the type of the first search value
        Em firstSearch = arg(1);
        for (; i + 1 < e.a.size(); i += 2) {
            Em search = i == 1 ? firstSearch : arg(i);
            Em res = arg(i + 1);
            std::string cond;
            if (search.t.vt == VT::Null) cond = x.sql + " IS NULL";
            else if (x.t.vt == search.t.vt && x.t.vt == firstSearch.t.vt && x.t.vt != VT::Unknown) cond = x.sql + " IS " + search.sql;
            else cond = "ora_deq(" + x.sql + ", " + search.sql + ", " + firstSearch.sql + ")";
            std::string r = conv(res);
            if (first) {
                t = res.t;
                rt = res.t.vt;
                firstResult = res.sql;
                if (rt == VT::Null) t = TText(0);
            } else if (t.vt == VT::Text && res.t.vt == VT::Text) {
                t.size = std::max(t.size, res.t.size);
            }
            first = false;
            s += " WHEN " + cond + " THEN " + r;
        }
        if (i < e.a.size()) {
            Em def = arg(i);
            s += " ELSE " + conv(def);
            if (t.vt == VT::Text && def.t.vt == VT::Text) t.size = std::max(t.size, def.t.size);
        }
        return Em{s + " END)", t};
    }
    if (f == "TO_CHAR") {
        need(1, 3);
        Em v = arg(0);
        std::string nls = e.a.size() > 2 ? arg(2).sql : "NULL";
        if (e.a.size() == 1) {
            if (TextLike(v.t.vt)) return v;
            if (v.t.vt == VT::Date) return Em{"ora_dtext(" + v.sql + ")", TText(19)};
            return Em{"ora_txt(" + v.sql + ")", TText(40)};
        }
        Em fm = arg(1);
        // sized by the picture: a number gets its sign position, names their longest spelling
        int size = 64;
        if (e.a[1]->k == EK::String) {
            std::string pic = UpperAscii(e.a[1]->s);
            size = static_cast<int>(Utf8Chars(pic));
            for (size_t p = pic.find("FM"); p != std::string::npos; p = pic.find("FM", p + 1)) size -= 2;
            if (v.t.vt == VT::Date || !ora::IsNumberFormat(pic)) {
                for (const char* name : {"MONTH", "DAY"})
                    for (size_t p = pic.find(name); p != std::string::npos; p = pic.find(name, p + 1)) size += 13 - static_cast<int>(std::strlen(name));
            } else {
                size += 1;
            }
            size = std::max(size, 1);
        }
        if (v.t.vt == VT::Date) return Em{call("ora_to_char_date", {v.sql, fm.sql, nls}), TText(size)};
        if (v.t.vt == VT::Number) return Em{call("ora_to_char_num", {v.sql, fm.sql}), TText(size)};
        return Em{call("ora_to_char", {v.sql, fm.sql, nls}), TText(size)};
    }
    if (f == "TO_DATE") {
        need(1, 3);
        Em v = arg(0);
        if (v.t.vt == VT::Date) return v;
        return Em{call("ora_to_date", e.a.size() >= 2 ? std::vector<std::string>{v.sql, arg(1).sql} : std::vector<std::string>{v.sql}), TDate()};
    }
    if (f == "TO_NUMBER") {
        need(1, 3);
        Em v = arg(0);
        if (e.a.size() == 1) return Em{v.t.vt == VT::Number ? v.sql : "ora_to_number(" + AsText(v) + ")", TNumber()};
        return Em{call("ora_to_number", {AsText(v), arg(1).sql}), TNumber()};
    }
    if (f == "TRUNC" || f == "ROUND") {
        need(1, 2);
        Em v = arg(0);
        bool dateArg = v.t.vt == VT::Date || (e.a.size() == 2 && e.a[1]->k == EK::String && v.t.vt != VT::Number);
        std::string lower = f == "TRUNC" ? "trunc" : "round";
        if (dateArg) {
            return Em{call("ora_" + lower + "_date", {AsDate(v), e.a.size() == 2 ? arg(1).sql : "'DD'"}), TDate()};
        }
        if (v.t.vt == VT::Unknown)
            return Em{call("ora_" + lower, {v.sql, e.a.size() == 2 ? arg(1).sql : "0"}), ColType{}};
        return Em{call("ora_" + lower + "_num", {AsNumber(v), e.a.size() == 2 ? arg(1).sql : "0"}), TNumber()};
    }
    if (f == "SUBSTR" || f == "SUBSTRB") {
        need(2, 3);
        Em v = arg(0);
        int size = TextLike(v.t.vt) ? v.t.size : 40;
        if (e.a.size() == 3 && e.a[2]->k == EK::Number) size = std::min(size ? size : 4000, std::atoi(e.a[2]->s.c_str()));
        return Em{call("ora_substr", texts()), TText(std::max(size, 0))};
    }
    if (f == "INSTR") {
        need(2, 4);
        return Em{call("ora_instr", texts()), TNumber()};
    }
    if (f == "LENGTH" || f == "LENGTHB") {
        need(1, 1);
        return Em{call("ora_length", texts()), TNumber()};
    }
    if (f == "UPPER" || f == "LOWER" || f == "INITCAP") {
        need(1, 1);
        Em v = arg(0);
        std::string fn = f == "UPPER" ? "ora_upper" : f == "LOWER" ? "ora_lower" : "ora_initcap";
        return Em{call(fn, {AsText(v)}), TText(TextLike(v.t.vt) ? v.t.size : 40)};
    }
    if (f == "LTRIM" || f == "RTRIM") {
        need(1, 2);
        Em v = arg(0);
        std::vector<std::string> a = texts();
        return Em{call(f == "LTRIM" ? "ora_ltrim" : "ora_rtrim", a), TText(TextLike(v.t.vt) ? v.t.size : 40)};
    }
    if (f == "LPAD" || f == "RPAD") {
        need(2, 3);
        std::vector<std::string> a = texts();
        int size = e.a[1]->k == EK::Number ? std::atoi(e.a[1]->s.c_str()) : 4000;
        return Em{call(f == "LPAD" ? "ora_lpad" : "ora_rpad", a), TText(size)};
    }
    if (f == "REPLACE") {
        need(2, 3);
        Em v = arg(0);
        return Em{call("ora_replace", texts()), TText(TextLike(v.t.vt) ? std::max(v.t.size, 1) * 2 : 4000)};
    }
    if (f == "TRANSLATE") {
        need(3, 3);
        Em v = arg(0);
        return Em{call("ora_translate", texts()), TText(TextLike(v.t.vt) ? v.t.size : 4000)};
    }
    if (f == "CHR") {
        need(1, 1);
        return Em{call("ora_chr", plain()), TText(1)};
    }
    if (f == "ASCII") {
        need(1, 1);
        return Em{call("ora_ascii", texts()), TNumber()};
    }
    if (f == "CONCAT") {
        need(2, 2);
        Em a = arg(0), b = arg(1);
        return Em{call("ora_cat", {AsText(a), AsText(b)}), TText(a.t.size + b.t.size)};
    }
    if (f == "ABS" || f == "CEIL" || f == "FLOOR" || f == "SIGN" || f == "SQRT" || f == "EXP" || f == "LN") {
        need(1, 1);
        std::string fn = "ora_" + std::string(f == "ABS" ? "abs" : f == "CEIL" ? "ceil" : f == "FLOOR" ? "floor" : f == "SIGN" ? "sign" : f == "SQRT" ? "sqrt" : f == "EXP" ? "exp" : "ln");
        return Em{call(fn, {AsNumber(arg(0))}), TNumber()};
    }
    if (f == "MOD" || f == "POWER" || f == "LOG" || f == "REMAINDER") {
        need(2, 2);
        std::string fn = f == "MOD" ? "ora_mod" : f == "POWER" ? "ora_power" : f == "LOG" ? "ora_log" : "ora_remainder";
        return Em{call(fn, {AsNumber(arg(0)), AsNumber(arg(1))}), TNumber()};
    }
    if (f == "ADD_MONTHS") {
        need(2, 2);
        return Em{call("ora_add_months", {AsDate(arg(0)), AsNumber(arg(1))}), TDate()};
    }
    if (f == "LAST_DAY") {
        need(1, 1);
        return Em{call("ora_last_day", {AsDate(arg(0))}), TDate()};
    }
    if (f == "MONTHS_BETWEEN") {
        need(2, 2);
        return Em{call("ora_months_between", {AsDate(arg(0)), AsDate(arg(1))}), TNumber()};
    }
    if (f == "NEXT_DAY") {
        need(2, 2);
        return Em{call("ora_next_day", {AsDate(arg(0)), arg(1).sql}), TDate()};
    }
    if (f == "GREATEST" || f == "LEAST") {
        if (e.a.empty()) OraFail(938, "not enough arguments for function");
        Em first = arg(0);
        std::vector<std::string> a;
        for (size_t i = 0; i < e.a.size(); ++i) {
            Em x = i == 0 ? first : arg(i);
            if (first.t.vt == VT::Date) a.push_back(AsDate(x));
            else if (first.t.vt == VT::Number) a.push_back(AsNumber(x));
            else if (TextLike(first.t.vt)) a.push_back(AsText(x));
            else a.push_back(x.sql);
        }
        return Em{call(f == "GREATEST" ? "ora_greatest" : "ora_least", a), first.t};
    }
    if (f == "SYS_GUID") return Em{"upper(hex(randomblob(16)))", TText(32)};
    if (f == "REGEXP_LIKE") {
        need(2, 3);
        return Em{call("ora_regexp_like", texts()), TNumber()};
    }
    if (f == "REGEXP_REPLACE") {
        need(2, 3);
        return Em{call("ora_regexp_replace", texts()), TText(4000)};
    }
    if (f == "REGEXP_SUBSTR") {
        need(2, 2);
        return Em{call("ora_regexp_substr", texts()), TText(4000)};
    }
    if (f == "VSIZE") return Em{call("length", texts()), TNumber()};
    if (f == "USERENV" || f == "SYS_CONTEXT") {
        return Em{call("ora_userenv", texts()), TText(64)};
    }
    if (f == "EMPTY_CLOB" || f == "EMPTY_BLOB") return Em{"NULL", TNull()};
    handled = false;
    return Em{};
}

Em Emitter::E(Expr& e, Scope& sc) {
    switch (e.k) {
        case EK::Number: return Em{e.s, TNumber()};
        case EK::String: return Em{QuoteString(e.s), TText(static_cast<int>(Utf8Chars(e.s)))};
        case EK::Null: return Em{"NULL", TNull()};
        case EK::DateLit: {
            core::DateTime d = ora::ParseDate(e.s, e.s.size() > 10 ? "YYYY-MM-DD HH24:MI:SS" : "YYYY-MM-DD", "AMERICAN");
            return Em{fmt::format("{:.10f}", d.Value()), TDate()};
        }
        case EK::Bind: {
            int idx = BindIndex(e.s);
            ColType t;
            for (const auto& b : binds_)
                if (b.name == e.s) {
                    t.vt = b.vt;
                    if (b.vt == VT::Number) t = TNumber();
                    else if (b.vt == VT::Text) t = TText(std::max(b.size, 1));
                    else if (b.vt == VT::Date) t = TDate();
                    else if (b.vt == VT::Blob) t.ft = db::FieldType::Blob;
                }
            return Em{fmt::format("?{}", idx), t};
        }
        case EK::Name: return Name(e, sc);
        case EK::Func: return Func(e, sc);
        case EK::Neg: {
            Em v = E(*e.a[0], sc);
            return Em{"(-" + AsNumber(v) + ")", TNumber()};
        }
        case EK::Binary: {
            if (e.s == "||") {
                std::vector<Expr*> ops;
                std::function<void(Expr&)> flat = [&](Expr& x) {
                    if (x.k == EK::Binary && x.s == "||") {
                        flat(*x.a[0]);
                        flat(*x.a[1]);
                    } else {
                        ops.push_back(&x);
                    }
                };
                flat(e);
                // SQLite takes at most 127 arguments: longer chains go in nested calls of 100
                std::string s = "ora_cat(";
                int size = 0;
                for (size_t i = 0; i < ops.size(); ++i) {
                    Em v = E(*ops[i], sc);
                    if (i && i % 100 == 0) s = "ora_cat(" + s + ")";
                    s += (i ? ", " : "") + AsText(v);
                    if (TextLike(v.t.vt)) size += v.t.size;
                    else if (v.t.vt == VT::Date) size += 19;
                    else if (v.t.vt != VT::Null) size += 40;
                }
                return Em{s + ")", TText(size)};
            }
            Em l = E(*e.a[0], sc), r = E(*e.a[1], sc);
            if (e.s == "/") return Em{"ora_div(" + AsNumber(l) + ", " + AsNumber(r) + ")", TNumber()};
            ColType t = TNumber();
            if (e.s == "+" && (l.t.vt == VT::Date || r.t.vt == VT::Date)) t = TDate();
            if (e.s == "-" && l.t.vt == VT::Date && r.t.vt != VT::Date) t = TDate();
            // A left operand of the same level needs no parentheses of its own: SQLite's parser has
            // a short stack, and a long sum would overflow it one parenthesis per term.
            std::string left = AsNumber(l);
            auto level = [](const std::string& op) { return op == "+" || op == "-" ? 1 : op == "*" ? 2 : 0; };
            if (e.a[0]->k == EK::Binary && level(e.s) != 0 && level(e.a[0]->s) == level(e.s) && left.size() > 2 &&
                left.front() == '(' && left.back() == ')')
                left = left.substr(1, left.size() - 2);
            return Em{"(" + left + " " + e.s + " " + AsNumber(r) + ")", t};
        }
        case EK::And: return Em{"(" + E(*e.a[0], sc).sql + " AND " + E(*e.a[1], sc).sql + ")", TNumber()};
        case EK::Or: return Em{"(" + E(*e.a[0], sc).sql + " OR " + E(*e.a[1], sc).sql + ")", TNumber()};
        case EK::Not: return Em{"(NOT " + E(*e.a[0], sc).sql + ")", TNumber()};
        case EK::Compare: {
            Em l = E(*e.a[0], sc);
            if (!e.Quant().empty()) {
                Expr& list = *e.a[1];
                if (list.q) {
                    std::vector<OutColumn> cols;
                    std::string sub = Sub(*list.q, &sc, &cols);
                    if (e.Quant() == "ANY" && e.s == "=") return Em{"(" + l.sql + " IN (" + sub + "))", TNumber()};
                    if (e.Quant() == "ALL" && e.s == "<>") return Em{"(" + l.sql + " NOT IN (" + sub + "))", TNumber()};
                    std::string col = cols.empty() || cols[0].name.empty() ? "1" : "\"__q\"." + QuoteIdent(cols[0].name);
                    if (e.Quant() == "ANY")
                        return Em{"EXISTS (SELECT 1 FROM (" + sub + ") AS \"__q\" WHERE " + l.sql + " " + e.s + " " + col + ")", TNumber()};
                    std::string inv = e.s == "=" ? "<>" : e.s == "<" ? ">=" : e.s == ">" ? "<=" : e.s == "<=" ? ">" : ">=" == e.s ? "<" : "=";
                    return Em{"NOT EXISTS (SELECT 1 FROM (" + sub + ") AS \"__q\" WHERE " + l.sql + " " + inv + " " + col + ")", TNumber()};
                }
                std::string s = "(";
                for (size_t i = 0; i < list.a.size(); ++i)
                    s += (i ? (e.Quant() == "ANY" ? " OR " : " AND ") : "") + l.sql + " " + e.s + " " + E(*list.a[i], sc).sql;
                return Em{s + ")", TNumber()};
            }
            Em r = E(*e.a[1], sc);
            std::string ls = l.sql, rs = r.sql;
            if (l.t.vt == VT::Date && TextLike(r.t.vt)) rs = AsDate(r);
            else if (r.t.vt == VT::Date && TextLike(l.t.vt)) ls = AsDate(l);
            else if (l.t.vt == VT::Number && TextLike(r.t.vt)) rs = AsNumber(r);
            else if (r.t.vt == VT::Number && TextLike(l.t.vt)) ls = AsNumber(l);
            return Em{"(" + ls + " " + e.s + " " + rs + ")", TNumber()};
        }
        case EK::Like: {
            Em l = E(*e.a[0], sc), r = E(*e.a[1], sc);
            std::string s = "(" + AsText(l) + (e.neg ? " NOT LIKE " : " LIKE ") + AsText(r);
            if (e.a.size() > 2) s += " ESCAPE " + E(*e.a[2], sc).sql;
            return Em{s + ")", TNumber()};
        }
        case EK::Between: {
            Em x = E(*e.a[0], sc), lo = E(*e.a[1], sc), hi = E(*e.a[2], sc);
            std::string ls = lo.sql, hs = hi.sql;
            if (x.t.vt == VT::Date) ls = AsDate(lo), hs = AsDate(hi);
            else if (x.t.vt == VT::Number) ls = AsNumber(lo), hs = AsNumber(hi);
            return Em{"(" + x.sql + (e.neg ? " NOT BETWEEN " : " BETWEEN ") + ls + " AND " + hs + ")", TNumber()};
        }
        case EK::In: {
            Em x = E(*e.a[0], sc);
            std::string s = "(" + x.sql + (e.neg ? " NOT IN (" : " IN (");
            if (e.q) {
                s += Sub(*e.q, &sc, nullptr);
            } else {
                for (size_t i = 1; i < e.a.size(); ++i) {
                    Em v = E(*e.a[i], sc);
                    std::string vs = v.sql;
                    if (x.t.vt == VT::Date && TextLike(v.t.vt)) vs = AsDate(v);
                    else if (x.t.vt == VT::Number && TextLike(v.t.vt) && e.a[i]->k != EK::String) vs = AsNumber(v);
                    s += (i > 1 ? ", " : "") + vs;
                }
            }
            return Em{s + "))", TNumber()};
        }
        case EK::IsNull: return Em{"(" + E(*e.a[0], sc).sql + (e.neg ? " IS NOT NULL)" : " IS NULL)"), TNumber()};
        case EK::Exists: return Em{std::string(e.neg ? "NOT " : "") + "EXISTS (" + Sub(*e.q, &sc, nullptr) + ")", TNumber()};
        case EK::Subquery: {
            std::vector<OutColumn> cols;
            std::string s = "(" + Sub(*e.q, &sc, &cols, true) + ")";
            return Em{s, cols.empty() ? ColType{} : cols[0].type};
        }
        case EK::Case: {
            std::string s = "(CASE";
            size_t i = 0;
            if (e.simpleCase) s += " " + E(*e.a[i++], sc).sql;
            ColType t;
            size_t pairsEnd = e.hasElse ? e.a.size() - 1 : e.a.size();
            for (; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
                s += " WHEN " + E(*e.a[i], sc).sql;
                Em r = E(*e.a[i + 1], sc);
                if (t.vt == VT::Unknown || t.vt == VT::Null) t = r.t;
                else if (t.vt == VT::Text && r.t.vt == VT::Text) t.size = std::max(t.size, r.t.size);
                s += " THEN " + r.sql;
            }
            if (e.hasElse) {
                Em r = E(*e.a.back(), sc);
                if (t.vt == VT::Unknown || t.vt == VT::Null) t = r.t;
                else if (t.vt == VT::Text && r.t.vt == VT::Text) t.size = std::max(t.size, r.t.size);
                s += " ELSE " + r.sql;
            }
            return Em{s + " END)", t};
        }
        case EK::Paren: {
            Em v = E(*e.a[0], sc);
            if (e.a[0]->k == EK::Paren) return v;  // one pair is as good as many
            return Em{"(" + v.sql + ")", v.t};
        }
        case EK::List: {
            std::string s = "(";
            for (size_t i = 0; i < e.a.size(); ++i) s += (i ? ", " : "") + E(*e.a[i], sc).sql;
            return Em{s + ")", ColType{}};
        }
        case EK::Cast: {
            Em v = E(*e.a[0], sc);
            ColType t = TypeFromDecl(e.ext->castDecl);
            if (t.vt == VT::Number) return Em{"ora_num(" + AsText(v) + ")", t};
            if (t.vt == VT::Text) return Em{"ora_txt(" + AsText(v) + ")", t};
            if (t.vt == VT::Date) return Em{AsDate(v), t};
            return Em{v.sql, t};
        }
        case EK::Extract: {
            Em v = E(*e.a[0], sc);
            return Em{"ora_extract(" + QuoteString(e.s) + ", " + AsDate(v) + ")", TNumber()};
        }
        case EK::Trim: {
            Em v = E(*e.a[0], sc);
            std::string chars = e.a.size() > 1 ? AsText(E(*e.a[1], sc)) : "' '";
            return Em{"ora_trim(" + QuoteString(e.s) + ", " + AsText(v) + ", " + chars + ")",
                      TText(TextLike(v.t.vt) ? v.t.size : 40)};
        }
    }
    OraFail(936, "missing expression");
}

Em Emitter::WriteConvert(Em v, const ColumnDef& col, const TableDef& table) {
    const VT target = col.type.vt;
    if (v.t.vt == VT::Null) return v;
    if (target == VT::Date) {
        if (v.t.vt != VT::Date) v.sql = "ora_wdate(" + v.sql + ")";
    } else if (target == VT::Number) {
        // NUMBER(p,s) keeps s decimals, rounded as ROUND does, and refuses what p cannot hold
        if (col.type.precision > 0) v.sql = fmt::format("ora_wscale({}, {}, {})", v.sql, col.type.precision, col.type.scale);
        else if (v.t.vt != VT::Number) v.sql = "ora_wnum(" + v.sql + ")";
    } else if (target == VT::Text) {
        v.sql = fmt::format("ora_wtxt({}, {}, {})", AsText(v), col.type.size,
                            QuoteString("\"" + table.schema + "\".\"" + table.name + "\".\"" + col.name + "\""));
    } else if (target == VT::Clob) {
        if (v.t.vt != VT::Text && v.t.vt != VT::Clob) v.sql = "ora_wtxt(" + AsText(v) + ", 0, '')";
    }
    return v;
}

}  // namespace
}  // namespace db::engine

// ====================================================================== statements

namespace db::engine {
namespace {

std::string DeclOf(const ColType& t) {
    switch (t.vt) {
        case VT::Text: return fmt::format("VARCHAR2({})", std::max(t.size, 1));
        case VT::Number:
            if (t.precision > 0) return t.scale > 0 ? fmt::format("NUMBER({},{})", t.precision, t.scale) : fmt::format("NUMBER({})", t.precision);
            return "NUMBER";
        case VT::Date: return "DATE";
        case VT::Clob: return "CLOB";
        case VT::Blob: return "BLOB";
        default: return "";
    }
}

std::string NewConstraintName() {
    static std::atomic<int> counter{7001};
    return fmt::format("SYS_C{:07d}", counter++);
}

class StatementTranslator {
public:
    StatementTranslator(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                        const Catalog& catalog)
        : P(sql, Tokenize(sql)), schema_(schema), em_(P, schema, catalog, binds, tr_) {}

    Translation Run();

private:
    void Insert();
    std::string ScaledRows(const std::string& sel, const TableDef& table, const std::vector<int>& cols);
    void Update();
    void Delete();
    void Returning(Scope& sc);
    void Create();
    void CreateTable(const std::string& schemaName, const std::string& name, bool temporary = false);
    void CreateIndex(bool unique);
    void CreateView(bool orReplace);
    void CreateSequence();
    void Drop();
    void Alter();
    std::pair<std::string, std::string> QualifiedName();
    std::string ColumnDefSql(ColumnDef& col, const std::string& schemaName, const std::string& table,
                             std::vector<std::string>& registry, std::string& pkOrUnique);
    void SkipToEnd() {
        while (P.Cur().kind != TokenKind::End) P.Skip();
    }
    void Registry(const std::string& schemaName, const std::string& table, const std::string& name,
                  const std::vector<std::string>& cols) {
        std::string list;
        for (size_t i = 0; i < cols.size(); ++i) list += (i ? "," : "") + cols[i];
        tr_.statements.push_back(fmt::format(
            "INSERT OR REPLACE INTO \"ORA$CONSTRAINTS\" (OWNER, TABLE_NAME, CONSTRAINT_NAME, COLUMNS) VALUES ({}, {}, {}, {})",
            QuoteString(schemaName), QuoteString(table), QuoteString(name), QuoteString(list)));
    }

    Parser P;
    SchemaSource& schema_;
    Translation tr_;
    Emitter em_;
};

std::pair<std::string, std::string> StatementTranslator::QualifiedName() {
    std::string a = P.TakeName();
    if (P.AcceptOp(".")) {
        std::string b = P.TakeName();
        if (!schema_.IsSchema(a)) OraFail(1918, "user '" + a + "' does not exist");
        tr_.ddlSchemas.push_back(a);
        return {a, b};
    }
    std::string s = schema_.Schemas().empty() ? "SYS" : schema_.Schemas().front();
    tr_.ddlSchemas.push_back(s);
    return {s, a};
}

Translation StatementTranslator::Run() {
    const Token& t = P.Cur();
    if (t.kind == TokenKind::End) OraFail(900, "invalid SQL statement");
    if (t.IsWord("SELECT") || t.IsWord("WITH") || t.IsOp("(")) {
        tr_.kind = StmtKind::Query;
        QueryP q = P.ParseQuery();
        P.ExpectEnd();
        em_.lift = true;
        tr_.statements.push_back(em_.WithLifted(em_.EmitQuery(*q, nullptr, &tr_.columns)));
        tr_.lock = P.forUpdate;
        tr_.nowait = P.noWait;
        return std::move(tr_);
    }
    if (t.IsWord("INSERT")) Insert();
    else if (t.IsWord("UPDATE")) Update();
    else if (t.IsWord("DELETE")) Delete();
    else if (t.IsWord("COMMIT")) {
        P.Skip();
        P.AcceptWord("WORK");
        if (P.AcceptWord("COMMENT")) P.Skip();
        if (P.AcceptWord("WRITE")) SkipToEnd();
        P.ExpectEnd();
        tr_.kind = StmtKind::Commit;
    } else if (t.IsWord("ROLLBACK")) {
        P.Skip();
        P.AcceptWord("WORK");
        if (P.Word("TO")) OraFail(900, "invalid SQL statement: ROLLBACK TO SAVEPOINT is not supported");
        P.ExpectEnd();
        tr_.kind = StmtKind::Rollback;
    } else if (t.IsWord("SAVEPOINT") || t.IsWord("LOCK") || t.IsWord("COMMENT") || t.IsWord("GRANT") ||
               t.IsWord("REVOKE") || t.IsWord("ANALYZE") || t.IsWord("AUDIT") || t.IsWord("NOAUDIT")) {
        if (t.IsWord("LOCK")) {
            P.Skip();
            P.ExpectWord("TABLE");
            do {
                auto [s, n] = QualifiedName();
                if (!schema_.FindTable(s, n)) OraFail(942, "table or view does not exist");
            } while (P.AcceptOp(","));
            // every mode takes the one write lock the database has
            tr_.lock = true;
            while (!P.AtEnd()) {
                if (P.AcceptWord("NOWAIT")) tr_.nowait = true;
                else P.Skip();
            }
        }
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
    } else if (t.IsWord("SET")) {
        P.Skip();
        if (P.AcceptWord("ROLE")) {
            tr_.kind = StmtKind::SetRole;
            if (P.AcceptWord("NONE") || P.AcceptWord("ALL")) {
                SkipToEnd();
            } else {
                tr_.role = P.TakeName();
                if (P.AcceptWord("IDENTIFIED")) {
                    P.ExpectWord("BY");
                    const Token& pw = P.Cur();
                    if (pw.kind == TokenKind::End) OraFail(1979, "missing or invalid password for role '" + tr_.role + "'");
                    tr_.rolePassword = pw.text;  // case-sensitive as typed, quoted or not
                    P.Skip();
                }
                SkipToEnd();
            }
        } else if (P.AcceptWord("TRANSACTION")) {
            SkipToEnd();
            tr_.kind = StmtKind::NoOp;
        } else {
            OraFail(922, "missing or invalid option");
        }
    } else if (t.IsWord("ALTER")) {
        Alter();
    } else if (t.IsWord("CREATE")) {
        Create();
    } else if (t.IsWord("DROP")) {
        Drop();
    } else if (t.IsWord("TRUNCATE")) {
        P.Skip();
        P.ExpectWord("TABLE");
        auto [s, n] = QualifiedName();
        const TableDef* def = schema_.FindTable(s, n);
        if (!def || def->isView) OraFail(942, "table or view does not exist");
        SkipToEnd();
        tr_.kind = StmtKind::Ddl;
        tr_.statements.push_back("DELETE FROM " + def->sqlRef);
    } else if (t.IsWord("CALL")) {
        P.Skip();
        size_t t0 = P.Pos();
        ExprP e = P.ParsePrimary();
        (void)t0;
        P.ExpectEnd();
        Scope sc;
        if (e->k != EK::Func && e->k != EK::Name) OraFail(900, "invalid SQL statement");
        Em v = em_.E(*e, sc);
        tr_.kind = StmtKind::Dml;
        tr_.sideEffects = true;
        tr_.statements.push_back("SELECT " + v.sql);
    } else {
        OraFail(900, "invalid SQL statement");
    }
    return std::move(tr_);
}

void StatementTranslator::Returning(Scope& target) {
    if (!(P.AcceptWord("RETURNING") || P.AcceptWord("RETURN"))) return;
    // SQLite's RETURNING names the columns of the written row without a qualifier
    Scope sc = target;
    for (auto& src : sc.sources) src.emitAlias.clear();
    std::string list;
    do {
        ExprP e = P.ParseExpr();
        list += (list.empty() ? "" : ", ") + em_.E(*e, sc).sql;
    } while (P.AcceptOp(","));
    P.ExpectWord("INTO");
    do {
        if (P.Cur().kind != TokenKind::Bind) OraFail(1008, "not all variables bound");
        tr_.intoBinds.push_back(UpperAscii(P.Cur().text));
        P.Skip();
    } while (P.AcceptOp(","));
    tr_.statements.back() += " RETURNING " + list;
}

void StatementTranslator::Insert() {
    P.Skip();
    P.ExpectWord("INTO");
    std::vector<std::string> name;
    name.push_back(P.TakeName());
    if (P.AcceptOp(".")) name.push_back(P.TakeName());
    std::string alias;
    if (P.Cur().kind == TokenKind::Identifier && !IsReserved(P.Cur()) && !P.Word("VALUES") && !P.Word("SELECT") && !P.Word("WITH"))
        alias = P.TakeName();
    Source src = em_.TableSource(name, alias, Privilege::Insert);
    if (!src.table) OraFail(942, "table or view does not exist");
    const TableDef& table = *src.table;
    if (table.isView) OraFail(1732, "data manipulation operation not legal on this view");
    tr_.kind = StmtKind::Dml;
    tr_.isInsert = true;
    tr_.targetTable = table.schema + "." + table.name;
    std::vector<int> cols;
    if (P.Op("(") && !(P.Peek().IsWord("SELECT") || P.Peek().IsWord("WITH"))) {
        P.Skip();
        do {
            std::string c = P.TakeName();
            if (P.AcceptOp(".")) c = P.TakeName();
            int idx = table.Find(c);
            if (idx < 0) OraFail(904, "\"" + c + "\": invalid identifier");
            cols.push_back(idx);
        } while (P.AcceptOp(","));
        P.ExpectOp(")");
    } else {
        for (size_t i = 0; i < table.columns.size(); ++i) cols.push_back(static_cast<int>(i));
    }
    std::string head = "INSERT INTO " + table.sqlRef + " (";
    for (size_t i = 0; i < cols.size(); ++i) head += (i ? ", " : "") + QuoteIdent(table.columns[static_cast<size_t>(cols[i])].name);
    head += ")";
    Scope sc;
    if (P.AcceptWord("VALUES")) {
        P.ExpectOp("(");
        std::vector<ExprP> values;
        do values.push_back(P.ParseExpr());
        while (P.AcceptOp(","));
        P.ExpectOp(")");
        if (values.size() > cols.size()) OraFail(913, "too many values");
        if (values.size() < cols.size()) OraFail(947, "not enough values");
        std::string v;
        for (size_t i = 0; i < values.size(); ++i) {
            Em x = em_.WriteConvert(em_.E(*values[i], sc), table.columns[static_cast<size_t>(cols[i])], table);
            v += (i ? ", " : "") + x.sql;
        }
        tr_.statements.push_back(head + " VALUES (" + v + ")");
    } else if (P.StartsQuery() || P.Op("(")) {
        QueryP q = P.ParseQuery();
        std::vector<ColType> targets;
        for (int c : cols) targets.push_back(table.columns[static_cast<size_t>(c)].type);
        std::vector<OutColumn> out;
        std::string sel = em_.EmitQuery(*q, nullptr, &out, &targets);
        bool known = std::all_of(out.begin(), out.end(), [](const OutColumn& c) { return !c.name.empty(); });
        if (known && out.size() > cols.size()) OraFail(913, "too many values");
        if (known && out.size() < cols.size()) OraFail(947, "not enough values");
        tr_.statements.push_back(head + " " + ScaledRows(sel, table, cols));
    } else {
        OraFail(926, "missing VALUES keyword");
    }
    Source self = src;
    self.emitAlias.clear();
    Scope rs;
    rs.sources.push_back(self);
    Returning(rs);
    P.ExpectEnd();
}

// Rows of INSERT ... SELECT with the NUMBER(p,s) columns rounded and checked, as VALUES gets them.
std::string StatementTranslator::ScaledRows(const std::string& sel, const TableDef& table, const std::vector<int>& cols) {
    std::string names, values;
    bool scaled = false;
    for (size_t i = 0; i < cols.size(); ++i) {
        const ColType& t = table.columns[static_cast<size_t>(cols[i])].type;
        std::string name = fmt::format("ora_c{}", i + 1);
        names += (i ? ", " : "") + name;
        if (t.vt == VT::Number && t.precision > 0) {
            values += fmt::format("{}ora_wscale({}, {}, {})", i ? ", " : "", name, t.precision, t.scale);
            scaled = true;
        } else {
            values += (i ? ", " : "") + name;
        }
    }
    if (!scaled) return sel;
    return "WITH ora_rows (" + names + ") AS (" + sel + ") SELECT " + values + " FROM ora_rows";
}

void StatementTranslator::Update() {
    P.Skip();
    std::vector<std::string> name;
    name.push_back(P.TakeName());
    if (P.AcceptOp(".")) name.push_back(P.TakeName());
    std::string alias;
    if (P.Cur().kind == TokenKind::Identifier && !P.Word("SET")) alias = P.TakeName();
    else if (P.Cur().kind == TokenKind::QuotedIdentifier) alias = P.TakeName();
    Source src = em_.TableSource(name, alias, Privilege::Update);
    if (!src.table) OraFail(942, "table or view does not exist");
    const TableDef& table = *src.table;
    if (table.isView) OraFail(1732, "data manipulation operation not legal on this view");
    tr_.kind = StmtKind::Dml;
    tr_.isUpdate = true;
    tr_.targetTable = table.schema + "." + table.name;
    Scope sc;
    sc.sources.push_back(src);
    P.ExpectWord("SET");
    std::string sets;
    do {
        if (P.AcceptOp("(")) {
            std::vector<std::string> cs;
            do {
                std::string c = P.TakeName();
                while (P.AcceptOp(".")) c = P.TakeName();
                if (table.Find(c) < 0) OraFail(904, "\"" + c + "\": invalid identifier");
                cs.push_back(QuoteIdent(c));
            } while (P.AcceptOp(","));
            P.ExpectOp(")");
            if (!P.AcceptOp("=")) OraFail(927, "missing equal sign");
            P.ExpectOp("(");
            QueryP q = P.ParseQuery();
            P.ExpectOp(")");
            std::string list;
            for (size_t i = 0; i < cs.size(); ++i) list += (i ? ", " : "") + cs[i];
            sets += (sets.empty() ? "" : ", ") + ("(" + list + ") = (" + em_.EmitQuery(*q, &sc, nullptr) + ")");
        } else {
            std::string c = P.TakeName();
            while (P.AcceptOp(".")) c = P.TakeName();
            int idx = table.Find(c);
            if (idx < 0) OraFail(904, "\"" + c + "\": invalid identifier");
            if (!P.AcceptOp("=")) OraFail(927, "missing equal sign");
            ExprP e = P.ParseExpr();
            Em v = em_.WriteConvert(em_.E(*e, sc), table.columns[static_cast<size_t>(idx)], table);
            sets += (sets.empty() ? "" : ", ") + QuoteIdent(c) + " = " + v.sql;
        }
    } while (P.AcceptOp(","));
    std::string sql = "UPDATE " + table.sqlRef + " AS " + src.emitAlias + " SET " + sets;
    if (P.AcceptWord("WHERE")) sql += " WHERE " + em_.E(*P.ParseExpr(), sc).sql;
    tr_.statements.push_back(sql);
    Returning(sc);
    P.ExpectEnd();
}

void StatementTranslator::Delete() {
    P.Skip();
    P.AcceptWord("FROM");
    std::vector<std::string> name;
    name.push_back(P.TakeName());
    if (P.AcceptOp(".")) name.push_back(P.TakeName());
    std::string alias;
    if ((P.Cur().kind == TokenKind::Identifier && !IsReserved(P.Cur())) || P.Cur().kind == TokenKind::QuotedIdentifier)
        alias = P.TakeName();
    Source src = em_.TableSource(name, alias, Privilege::Delete);
    if (!src.table) OraFail(942, "table or view does not exist");
    const TableDef& table = *src.table;
    if (table.isView) OraFail(1732, "data manipulation operation not legal on this view");
    tr_.kind = StmtKind::Dml;
    tr_.targetTable = table.schema + "." + table.name;
    Scope sc;
    sc.sources.push_back(src);
    std::string sql = "DELETE FROM " + table.sqlRef + " AS " + src.emitAlias;
    if (P.AcceptWord("WHERE")) sql += " WHERE " + em_.E(*P.ParseExpr(), sc).sql;
    tr_.statements.push_back(sql);
    Returning(sc);
    P.ExpectEnd();
}

void StatementTranslator::Create() {
    P.Skip();
    bool orReplace = false;
    if (P.AcceptWord("OR")) {
        P.ExpectWord("REPLACE");
        orReplace = true;
    }
    P.AcceptWord("FORCE") || P.AcceptWord("NOFORCE");
    tr_.kind = StmtKind::Ddl;
    if (P.AcceptWord("GLOBAL")) {
        P.ExpectWord("TEMPORARY");
        P.ExpectWord("TABLE");
        auto [s, n] = QualifiedName();
        CreateTable(s, n, true);
    } else if (P.AcceptWord("TABLE")) {
        auto [s, n] = QualifiedName();
        CreateTable(s, n);
    } else if (P.AcceptWord("UNIQUE")) {
        P.ExpectWord("INDEX");
        CreateIndex(true);
    } else if (P.AcceptWord("BITMAP")) {
        P.ExpectWord("INDEX");
        CreateIndex(false);
    } else if (P.AcceptWord("INDEX")) {
        CreateIndex(false);
    } else if (P.AcceptWord("VIEW")) {
        CreateView(orReplace);
    } else if (P.AcceptWord("SEQUENCE")) {
        CreateSequence();
    } else if (P.Word("SYNONYM") || P.Word("PUBLIC") || P.Word("USER") || P.Word("ROLE")) {
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
    } else {
        OraFail(900, "invalid SQL statement");
    }
}

std::string StatementTranslator::ColumnDefSql(ColumnDef& col, const std::string& schemaName, const std::string& table,
                                              std::vector<std::string>& registry, std::string& extra) {
    std::string sql = QuoteIdent(col.name) + " " + col.decl;
    std::string cname;
    Scope sc;
    for (;;) {
        if (P.AcceptWord("DEFAULT")) {
            ExprP e = P.ParseExpr();
            Em v = em_.E(*e, sc);
            if (v.t.vt != VT::Null) {
                TableDef fake;
                fake.schema = schemaName;
                fake.name = table;
                if (col.type.vt == VT::Date && v.t.vt == VT::Text) v.sql = "ora_wdate(" + v.sql + ")";
                sql += " DEFAULT (" + v.sql + ")";
            }
        } else if (P.AcceptWord("CONSTRAINT")) {
            cname = P.TakeName();
        } else if (P.Word("NOT") && P.Peek().IsWord("NULL")) {
            P.Skip();
            P.Skip();
            col.notNull = true;
            sql += " NOT NULL";
            cname.clear();
        } else if (P.AcceptWord("NULL")) {
        } else if (P.Word("PRIMARY")) {
            P.Skip();
            P.ExpectWord("KEY");
            if (cname.empty()) cname = NewConstraintName();
            sql += " CONSTRAINT " + QuoteIdent(cname) + " PRIMARY KEY";
            registry.push_back(cname);
            cname.clear();
        } else if (P.AcceptWord("UNIQUE")) {
            if (cname.empty()) cname = NewConstraintName();
            sql += " CONSTRAINT " + QuoteIdent(cname) + " UNIQUE";
            registry.push_back(cname);
            cname.clear();
        } else if (P.AcceptWord("CHECK")) {
            P.ExpectOp("(");
            ExprP e = P.ParseExpr();
            P.ExpectOp(")");
            Scope cs;
            Source self;
            self.known = true;
            self.cols.push_back(OutColumn{col.name, col.type});
            cs.sources.push_back(self);
            if (cname.empty()) cname = NewConstraintName();
            sql += " CONSTRAINT " + QuoteIdent(cname) + " CHECK (" + em_.E(*e, cs).sql + ")";
            cname.clear();
        } else if (P.AcceptWord("REFERENCES")) {
            QualifiedName();
            if (P.AcceptOp("(")) {
                while (!P.AcceptOp(")")) P.Skip();
            }
            if (P.AcceptWord("ON")) {
                P.ExpectWord("DELETE");
                if (!P.AcceptWord("CASCADE")) {
                    P.AcceptWord("SET");
                    P.AcceptWord("NULL");
                }
            }
            cname.clear();
        } else if (P.AcceptWord("ENABLE") || P.AcceptWord("DISABLE") || P.AcceptWord("DEFERRABLE") ||
                   P.AcceptWord("NOVALIDATE") || P.AcceptWord("VALIDATE")) {
        } else if (P.AcceptWord("INITIALLY")) {
            P.Skip();
        } else if (P.Word("USING") && P.Peek().IsWord("INDEX")) {
            P.Skip();
            P.Skip();
            if (P.AcceptOp("(")) {
                int depth = 1;
                while (depth > 0 && P.Cur().kind != TokenKind::End) {
                    if (P.Op("(")) ++depth;
                    if (P.Op(")")) --depth;
                    P.Skip();
                }
            } else {
                while (!P.Op(",") && !P.Op(")") && P.Cur().kind != TokenKind::End) P.Skip();
            }
        } else {
            break;
        }
    }
    (void)extra;
    return sql;
}

void StatementTranslator::CreateTable(const std::string& schemaName, const std::string& name, bool temporary) {
    if (const TableDef* existing = schema_.FindTable(schemaName, name); existing && existing->schema == schemaName)
        OraFail(955, "name is already used by an existing object");
    std::string target = PhysName(schemaName, name);
    if (P.AcceptWord("AS")) {
        QueryP q = P.ParseQuery();
        std::vector<OutColumn> cols;
        std::string sel = em_.EmitQuery(*q, nullptr, &cols);
        std::string defs;
        for (size_t i = 0; i < cols.size(); ++i) {
            std::string decl = DeclOf(cols[i].type);
            defs += (i ? ", " : "") + QuoteIdent(cols[i].name) + (decl.empty() ? "" : " " + decl);
        }
        tr_.statements.push_back("CREATE TABLE " + target + " (" + defs + ")");
        tr_.statements.push_back("INSERT INTO " + target + " " + sel);
        return;
    }
    P.ExpectOp("(");
    std::vector<std::string> defs;
    std::vector<ColumnDef> columns;
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;  // registry
    do {
        if (P.Word("CONSTRAINT") || P.Word("PRIMARY") || P.Word("UNIQUE") || P.Word("CHECK") || P.Word("FOREIGN")) {
            std::string cname;
            if (P.AcceptWord("CONSTRAINT")) cname = P.TakeName();
            if (P.Word("PRIMARY") || P.Word("UNIQUE")) {
                bool pk = P.AcceptWord("PRIMARY");
                if (pk) P.ExpectWord("KEY");
                else P.Skip();
                P.ExpectOp("(");
                std::vector<std::string> cs;
                do cs.push_back(P.TakeName());
                while (P.AcceptOp(","));
                P.ExpectOp(")");
                if (cname.empty()) cname = NewConstraintName();
                std::string list;
                for (size_t i = 0; i < cs.size(); ++i) list += (i ? ", " : "") + QuoteIdent(cs[i]);
                defs.push_back("CONSTRAINT " + QuoteIdent(cname) + (pk ? " PRIMARY KEY (" : " UNIQUE (") + list + ")");
                keys.emplace_back(cname, cs);
            } else if (P.AcceptWord("CHECK")) {
                P.ExpectOp("(");
                ExprP e = P.ParseExpr();
                P.ExpectOp(")");
                Scope cs;
                Source self;
                for (const auto& c : columns) self.cols.push_back(OutColumn{c.name, c.type});
                cs.sources.push_back(self);
                if (cname.empty()) cname = NewConstraintName();
                defs.push_back("CONSTRAINT " + QuoteIdent(cname) + " CHECK (" + em_.E(*e, cs).sql + ")");
            } else {
                P.ExpectWord("FOREIGN");
                P.ExpectWord("KEY");
                // references are kept by the application, as the old schema did not rely on them here
                int depth = 0;
                while (P.Cur().kind != TokenKind::End && !(depth == 0 && (P.Op(",") || P.Op(")")))) {
                    if (P.Op("(")) ++depth;
                    if (P.Op(")")) --depth;
                    P.Skip();
                }
            }
            while (P.AcceptWord("ENABLE") || P.AcceptWord("DISABLE") || P.AcceptWord("NOVALIDATE") || P.AcceptWord("VALIDATE")) {
            }
            if (P.Word("USING") && P.Peek().IsWord("INDEX")) {
                int depth = 0;
                while (P.Cur().kind != TokenKind::End && !(depth == 0 && (P.Op(",") || P.Op(")")))) {
                    if (P.Op("(")) ++depth;
                    if (P.Op(")")) --depth;
                    P.Skip();
                }
            }
            continue;
        }
        ColumnDef col;
        col.name = P.TakeName();
        col.decl = P.ParseType();
        col.type = TypeFromDecl(col.decl);
        std::vector<std::string> reg;
        std::string extra;
        defs.push_back(ColumnDefSql(col, schemaName, name, reg, extra));
        for (const auto& r : reg) keys.emplace_back(r, std::vector<std::string>{col.name});
        columns.push_back(col);
    } while (P.AcceptOp(","));
    P.ExpectOp(")");
    // the table in the database only describes it; each session's rows live in a copy of its own
    bool deleteRows = true;
    while (temporary && !P.AtEnd()) {
        if (P.AcceptWord("ON") && P.AcceptWord("COMMIT")) deleteRows = P.AcceptWord("DELETE") || !P.AcceptWord("PRESERVE");
        else P.Skip();
    }
    if (temporary)
        tr_.statements.push_back(fmt::format("INSERT INTO \"ORA$TEMPORARY\" (OWNER, NAME, ON_COMMIT) VALUES ({}, {}, {})",
                                             QuoteString(schemaName), QuoteString(name),
                                             QuoteString(deleteRows ? "DELETE" : "PRESERVE")));
    SkipToEnd();  // storage clauses
    std::string sql = "CREATE TABLE " + target + " (";
    for (size_t i = 0; i < defs.size(); ++i) sql += (i ? ", " : "") + defs[i];
    tr_.statements.push_back(sql + ")");
    for (const auto& [cname, cs] : keys) Registry(schemaName, name, cname, cs);
}

void StatementTranslator::CreateIndex(bool unique) {
    auto [ischema, iname] = QualifiedName();
    P.ExpectWord("ON");
    std::vector<std::string> tname;
    tname.push_back(P.TakeName());
    if (P.AcceptOp(".")) tname.push_back(P.TakeName());
    Source src = em_.TableSource(tname, "");
    if (!src.table || src.table->isView) OraFail(942, "table or view does not exist");
    (void)ischema;
    src.emitAlias.clear();
    Scope sc;
    sc.sources.push_back(src);
    P.ExpectOp("(");
    std::string list;
    std::vector<std::string> names;
    do {
        ExprP e = P.ParseExpr();
        if (e->k == EK::Name) names.push_back(e->parts.back());
        list += (list.empty() ? "" : ", ") + em_.E(*e, sc).sql;
        if (P.AcceptWord("DESC")) list += " DESC";
        else P.AcceptWord("ASC");
    } while (P.AcceptOp(","));
    P.ExpectOp(")");
    SkipToEnd();
    const std::string& s = src.table->schema;
    tr_.statements.push_back(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + PhysName(s, iname) +
                             " ON " + src.table->sqlRef + " (" + list + ")");
    if (unique) Registry(s, src.table->name, iname, names);
}

void StatementTranslator::CreateView(bool orReplace) {
    auto [s, n] = QualifiedName();
    std::vector<std::string> names;
    if (P.AcceptOp("(")) {
        do names.push_back(P.TakeName());
        while (P.AcceptOp(","));
        P.ExpectOp(")");
    }
    P.ExpectWord("AS");
    if (const TableDef* t = schema_.FindTable(s, n); t && t->schema == s && (!t->isView || !orReplace))
        OraFail(955, "name is already used by an existing object");
    em_.noBinds = true;
    QueryP q = P.ParseQuery();
    if (P.AcceptWord("WITH")) SkipToEnd();
    P.ExpectEnd();
    std::vector<OutColumn> cols;
    std::string sql = em_.EmitQuery(*q, nullptr, &cols);
    if (!names.empty()) {
        if (names.size() != cols.size()) OraFail(1730, "invalid number of column names specified");
        for (size_t i = 0; i < names.size(); ++i) cols[i].name = names[i];
    }
    std::string colText;
    for (const auto& c : cols) {
        if (c.name.empty()) OraFail(998, "must name this expression with a column alias");
        colText += c.name + "\t" + DeclOf(c.type) + "\n";
    }
    std::string names2;
    for (size_t i = 0; i < cols.size(); ++i) names2 += (i ? ", " : "") + QuoteIdent(cols[i].name);
    tr_.statements.push_back("DROP VIEW IF EXISTS " + PhysName(s, n));
    tr_.statements.push_back("CREATE VIEW " + PhysName(s, n) + " (" + names2 + ") AS " + sql);
    tr_.statements.push_back(fmt::format(
        "INSERT OR REPLACE INTO \"ORA$VIEWS\" (OWNER, NAME, SQL, COLUMNS) VALUES ({}, {}, {}, {})",
        QuoteString(s), QuoteString(n), QuoteString(sql), QuoteString(colText)));
}

void StatementTranslator::CreateSequence() {
    auto [s, n] = QualifiedName();
    double start = 0, inc = 1, minv = 1, maxv = 1e28;
    bool hasStart = false, hasMin = false, hasMax = false, cycle = false;
    auto number = [&]() {
        bool neg = P.AcceptOp("-");
        if (P.Cur().kind != TokenKind::Number) OraFail(4000, "the value is not a number");
        double v = std::atof(P.Cur().text.c_str());
        P.Skip();
        return neg ? -v : v;
    };
    while (!P.AtEnd()) {
        if (P.AcceptWord("START")) {
            P.ExpectWord("WITH");
            start = number();
            hasStart = true;
        } else if (P.AcceptWord("INCREMENT")) {
            P.ExpectWord("BY");
            inc = number();
        } else if (P.AcceptWord("MINVALUE")) {
            minv = number();
            hasMin = true;
        } else if (P.AcceptWord("MAXVALUE")) {
            maxv = number();
            hasMax = true;
        } else if (P.AcceptWord("CACHE")) {
            number();
        } else if (P.AcceptWord("CYCLE")) {
            cycle = true;
        } else if (P.AcceptWord("NOCYCLE") || P.AcceptWord("NOCACHE") || P.AcceptWord("ORDER") ||
                   P.AcceptWord("NOORDER") || P.AcceptWord("NOMINVALUE") || P.AcceptWord("NOMAXVALUE")) {
        } else {
            OraFail(933, "SQL command not properly ended");
        }
    }
    if (inc == 0) OraFail(4002, "INCREMENT must be a non-zero integer");
    if (inc < 0) {
        if (!hasMax) maxv = -1;
        if (!hasMin) minv = -1e27;
    }
    if (!hasStart) start = inc > 0 ? minv : maxv;
    (void)hasMin;
    tr_.statements.push_back(fmt::format(
        "SELECT ora_raise(955, 'name is already used by an existing object') FROM \"ORA$SEQ\" WHERE OWNER = {} AND NAME = {}",
        QuoteString(s), QuoteString(n)));
    tr_.statements.push_back(fmt::format(
        "INSERT INTO \"ORA$SEQ\" (OWNER, NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG, SERIAL) "
        "VALUES ({}, {}, {}, {}, {}, {}, {}, random())",
        QuoteString(s), QuoteString(n), ora::NumberText(start, '.'), ora::NumberText(inc, '.'),
        ora::NumberText(minv, '.'), ora::NumberText(maxv, '.'), cycle ? 1 : 0));
}

void StatementTranslator::Drop() {
    P.Skip();
    tr_.kind = StmtKind::Ddl;
    if (P.AcceptWord("TABLE")) {
        auto [s, n] = QualifiedName();
        const TableDef* t = schema_.FindTable(s, n);
        if (!t || t->isView || t->schema != s) OraFail(942, "table or view does not exist");
        SkipToEnd();
        tr_.statements.push_back("DROP TABLE main." + t->sqlRef);
        tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$CONSTRAINTS\" WHERE OWNER = {} AND TABLE_NAME = {}",
                                             QuoteString(s), QuoteString(n)));
        tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$TEMPORARY\" WHERE OWNER = {} AND NAME = {}",
                                             QuoteString(s), QuoteString(n)));
    } else if (P.AcceptWord("VIEW")) {
        auto [s, n] = QualifiedName();
        const TableDef* t = schema_.FindTable(s, n);
        if (!t || !t->isView || t->schema != s) OraFail(942, "table or view does not exist");
        SkipToEnd();
        tr_.statements.push_back("DROP VIEW " + PhysName(s, n));
        tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$VIEWS\" WHERE OWNER = {} AND NAME = {}",
                                             QuoteString(s), QuoteString(n)));
    } else if (P.AcceptWord("SEQUENCE")) {
        auto [s, n] = QualifiedName();
        P.ExpectEnd();
        tr_.statements.push_back(fmt::format(
            "SELECT ora_raise(2289, 'sequence does not exist') WHERE NOT EXISTS (SELECT 1 FROM \"ORA$SEQ\" WHERE OWNER = {} AND NAME = {})",
            QuoteString(s), QuoteString(n)));
        tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$SEQ\" WHERE OWNER = {} AND NAME = {}", QuoteString(s), QuoteString(n)));
    } else if (P.AcceptWord("INDEX")) {
        std::string a = P.TakeName(), s, n;
        if (P.AcceptOp(".")) {
            s = a;
            n = P.TakeName();
        } else {
            n = a;
        }
        std::string owner = schema_.IndexSchema(s, n);
        if (owner.empty()) OraFail(1418, "specified index does not exist");
        tr_.ddlSchemas.push_back(owner);
        SkipToEnd();
        tr_.statements.push_back("DROP INDEX " + PhysName(owner, n));
        tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$CONSTRAINTS\" WHERE OWNER = {} AND CONSTRAINT_NAME = {}",
                                             QuoteString(owner), QuoteString(n)));
    } else if (P.Word("SYNONYM") || P.Word("PUBLIC") || P.Word("USER") || P.Word("ROLE") || P.Word("PACKAGE") ||
               P.Word("PROCEDURE") || P.Word("FUNCTION") || P.Word("TRIGGER")) {
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
    } else {
        OraFail(950, "invalid DROP option");
    }
}

void StatementTranslator::Alter() {
    P.Skip();
    if (P.AcceptWord("SESSION")) {
        P.ExpectWord("SET");
        tr_.kind = StmtKind::AlterSession;
        while (!P.AtEnd()) {
            std::string name = P.TakeName();
            if (!P.AcceptOp("=")) OraFail(922, "missing or invalid option");
            const Token& v = P.Cur();
            std::string value = v.kind == TokenKind::Identifier ? UpperAscii(v.text) : v.text;
            P.Skip();
            tr_.settings.emplace_back(UpperAscii(name), value);
        }
        return;
    }
    if (!P.AcceptWord("TABLE")) {
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
        return;
    }
    tr_.kind = StmtKind::Ddl;
    // named, not a structured binding: the lambdas below capture them
    const auto name = QualifiedName();
    const std::string& s = name.first;
    const std::string& n = name.second;
    const TableDef* t = schema_.FindTable(s, n);
    if (!t || t->isView || t->schema != s) OraFail(942, "table or view does not exist");
    const std::string target = t->sqlRef;
    if (P.AcceptWord("ADD")) {
        auto addConstraint = [&]() {
            std::string cname;
            if (P.AcceptWord("CONSTRAINT")) cname = P.TakeName();
            if (P.Word("PRIMARY") || P.Word("UNIQUE")) {
                if (P.AcceptWord("PRIMARY")) P.ExpectWord("KEY");
                else P.Skip();
                P.ExpectOp("(");
                std::vector<std::string> cs;
                std::string list;
                do {
                    cs.push_back(P.TakeName());
                    list += (list.size() ? ", " : "") + QuoteIdent(cs.back());
                } while (P.AcceptOp(","));
                P.ExpectOp(")");
                if (cname.empty()) cname = NewConstraintName();
                tr_.statements.push_back("CREATE UNIQUE INDEX " + PhysName(s, cname) + " ON " + target + " (" + list + ")");
                Registry(s, n, cname, cs);
            }
            int depth = 0;
            while (P.Cur().kind != TokenKind::End && !(depth == 0 && (P.Op(",") || P.Op(")")))) {
                if (P.Op("(")) ++depth;
                if (P.Op(")")) --depth;
                P.Skip();
            }
        };
        auto addColumn = [&]() {
            if (P.Word("CONSTRAINT") || P.Word("PRIMARY") || P.Word("UNIQUE") || P.Word("CHECK") || P.Word("FOREIGN")) {
                addConstraint();
                return;
            }
            ColumnDef col;
            col.name = P.TakeName();
            col.decl = P.ParseType();
            col.type = TypeFromDecl(col.decl);
            std::vector<std::string> reg;
            std::string extra;
            std::string def = ColumnDefSql(col, s, n, reg, extra);
            // SQLite cannot add these inline: a key becomes a unique index
            for (const char* cut : {" PRIMARY KEY", " UNIQUE"}) {
                size_t p = def.find(cut);
                if (p != std::string::npos) {
                    size_t c = def.rfind(" CONSTRAINT ", p);
                    def.erase(c, p + std::strlen(cut) - c);
                }
            }
            if (col.notNull && def.find(" DEFAULT ") == std::string::npos) {
                size_t p = def.find(" NOT NULL");
                if (p != std::string::npos) def.erase(p, 9);
            }
            tr_.statements.push_back("ALTER TABLE " + target + " ADD COLUMN " + def);
            for (const auto& r : reg) {
                tr_.statements.push_back("CREATE UNIQUE INDEX " + PhysName(s, r) + " ON " + target + " (" + QuoteIdent(col.name) + ")");
                Registry(s, n, r, {col.name});
            }
        };
        if (P.AcceptOp("(")) {
            do addColumn();
            while (P.AcceptOp(","));
            P.ExpectOp(")");
        } else {
            addColumn();
        }
        SkipToEnd();
    } else if (P.AcceptWord("DROP")) {
        if (P.AcceptWord("COLUMN")) {
            tr_.statements.push_back("ALTER TABLE " + target + " DROP COLUMN " + QuoteIdent(P.TakeName()));
        } else if (P.AcceptOp("(")) {
            do tr_.statements.push_back("ALTER TABLE " + target + " DROP COLUMN " + QuoteIdent(P.TakeName()));
            while (P.AcceptOp(","));
            P.ExpectOp(")");
        } else if (P.AcceptWord("CONSTRAINT")) {
            std::string c = P.TakeName();
            tr_.statements.push_back("DROP INDEX IF EXISTS " + PhysName(s, c));
            tr_.statements.push_back(fmt::format("DELETE FROM \"ORA$CONSTRAINTS\" WHERE OWNER = {} AND CONSTRAINT_NAME = {}",
                                                 QuoteString(s), QuoteString(c)));
        }
        SkipToEnd();
    } else if (P.AcceptWord("RENAME")) {
        if (P.AcceptWord("COLUMN")) {
            std::string a = P.TakeName();
            P.ExpectWord("TO");
            std::string b = P.TakeName();
            tr_.statements.push_back("ALTER TABLE " + target + " RENAME COLUMN " + QuoteIdent(a) + " TO " + QuoteIdent(b));
        } else {
            P.ExpectWord("TO");
            tr_.statements.push_back("ALTER TABLE " + target + " RENAME TO " + QuoteIdent(P.TakeName()));
        }
        SkipToEnd();
    } else if (P.AcceptWord("MODIFY")) {
        auto modify = [&]() {
            ColumnChange ch;
            ch.table = t->sqlRef.substr(1, t->sqlRef.size() - 2);
            ch.column = P.TakeName();
            if (t->Find(ch.column) < 0) OraFail(904, "\"" + ch.column + "\": invalid identifier");
            if (P.IsName() && !P.Word("DEFAULT") && !P.Word("NOT") && !P.Word("NULL") && !P.Word("CONSTRAINT"))
                ch.decl = P.ParseType();
            for (;;) {
                if (P.AcceptWord("DEFAULT")) {
                    ch.setDefault = true;
                    Scope none;
                    Em v = em_.E(*P.ParseExpr(), none);
                    ch.defaultSql = v.t.vt == VT::Null ? "" : v.sql;
                } else if (P.AcceptWord("CONSTRAINT")) {
                    P.TakeName();
                } else if (P.Word("NOT") && P.Peek().IsWord("NULL")) {
                    P.Skip();
                    P.Skip();
                    ch.notNull = 1;
                } else if (P.AcceptWord("NULL")) {
                    ch.notNull = 0;
                } else {
                    break;
                }
            }
            tr_.columnChanges.push_back(ch);
        };
        if (P.AcceptOp("(")) {
            do modify();
            while (P.AcceptOp(","));
            P.ExpectOp(")");
        } else {
            modify();
        }
        SkipToEnd();
    } else {
        // storage clauses and other changes leave the table as it is
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
    }
}

}  // namespace

namespace {

Translation TranslateOne(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                         const Catalog& catalog) {
    if (AccountStatement account = ParseAccountStatement(sql); account.op != AccountStatement::Op::None) {
        Translation tr;
        tr.kind = StmtKind::Account;
        tr.account = std::move(account);
        return tr;
    }
    StatementTranslator st(sql, binds, schema, catalog);
    return st.Run();
}

// One file per process, so processes that translate at the same time never interleave records.
std::FILE* DumpFile() {
    static std::mutex m;
    static std::FILE* f = nullptr;
    static bool opened = false;
    std::lock_guard<std::mutex> lock(m);
    if (!opened) {
        opened = true;
        if (const char* dir = std::getenv("ORVEX_SQL_DUMP"); dir && *dir)
            f = std::fopen(fmt::format("{}/{}.sqldump", dir, static_cast<long>(getpid())).c_str(), "a");
    }
    return f;
}

void Dump(std::string_view sql, const std::vector<BindTypeInfo>& binds, const Translation* tr, const char* error) {
    std::FILE* f = DumpFile();
    if (!f) return;
    std::string rec = "-- in\n" + std::string(sql) + "\n-- binds";
    for (const auto& b : binds) rec += fmt::format(" {}:{}:{}", b.name, static_cast<int>(b.vt), b.size);
    rec += "\n-- out\n";
    if (tr)
        for (const auto& s : tr->statements) rec += s + "\n";
    if (error) rec += fmt::format("-- error {}\n", error);
    rec += "\x1e\n";
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::fwrite(rec.data(), 1, rec.size(), f);
    std::fflush(f);
}

}  // namespace

Translation Translate(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                      const Catalog& catalog) {
    if (!DumpFile()) return TranslateOne(sql, binds, schema, catalog);
    try {
        Translation tr = TranslateOne(sql, binds, schema, catalog);
        Dump(sql, binds, &tr, nullptr);
        return tr;
    } catch (const std::exception& e) {
        Dump(sql, binds, nullptr, e.what());
        throw;
    }
}

}  // namespace db::engine
