#pragma once
// Internal to the engine: Oracle queries and expressions -> syntax tree.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/engine/SqlTree.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {
[[noreturn]] void OraFail(int code, const std::string& text);
}

namespace db::engine::sql {

bool IsReservedWord(const std::string& upper);
bool IsReserved(const Token& t);
std::string NameOf(const Token& t);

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
    ExprP ParseMembership(ExprP& l);
    ExprP ParseComparison(ExprP& l);
    ExprP ParseAdditive();
    ExprP ParseMul();
    // A left-associative chain of the operators `ops` over the next level.
    ExprP ParseOperators(std::span<const char* const> ops, ExprP (Parser::*next)());
    ExprP ParseUnary();
    ExprP ParsePrimary();
    ExprP ParseLiteral();
    ExprP ParseParenthesised();
    ExprP ParseKeywordForm();
    ExprP ParseTrim();
    ExprP ParseNameOrCall(size_t t0);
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

// NAME@LINK: the schema of a [schema.]name names the link as "SCHEMA@LINK" (or "@LINK").
void AddLink(std::vector<std::string>& name, const std::string& link);

}  // namespace db::engine::sql
