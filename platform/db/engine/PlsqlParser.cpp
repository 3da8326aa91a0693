#include "platform/db/engine/PlsqlParser.h"

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/db/engine/Plsql.h"

namespace db::engine::plsql {

std::string Target::Text() const {
    if (kind == Kind::Bind) return ":" + bind;
    std::string out;
    for (const auto& p : path) {
        if (!out.empty()) out += '.';
        out += p;
    }
    return out;
}

void LineColumn(std::string_view source, size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < source.size(); ++i) {
        if (source[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(source[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
}

namespace {

bool IsName(const Token& t) { return t.Is(TokenKind::Identifier) || t.Is(TokenKind::QuotedIdentifier); }

std::string NameOf(const Token& t) { return t.Is(TokenKind::QuotedIdentifier) ? t.text : UpperAscii(t.text); }

// Words that end a statement list.
bool EndsList(const Token& t) {
    return t.IsWord("END") || t.IsWord("ELSIF") || t.IsWord("ELSE") || t.IsWord("EXCEPTION") || t.IsWord("WHEN");
}

class Parser {
public:
    explicit Parser(Program& program) : src_(program.source), t_(Tokenize(program.source)) {}

    void ParseProgram(Block& root) {
        const Token& first = Peek();
        if (!first.IsWord("BEGIN") && !first.IsWord("DECLARE")) Fail(first, "BEGIN DECLARE");
        ParseBlock(root);
        while (Peek().IsOp(";") || Peek().IsOp("/")) ++p_;
        if (!Peek().Is(TokenKind::End)) Fail(Peek(), "end-of-file");
    }

private:
    static constexpr int kMaxNesting = 200;
    int depth_ = 0;

    const Token& Peek(size_t k = 0) const { return t_[std::min(p_ + k, t_.size() - 1)]; }
    const Token& Next() {
        const Token& t = Peek();
        if (!t.Is(TokenKind::End)) ++p_;
        return t;
    }

    std::string Symbol(const Token& t) const {
        switch (t.kind) {
        case TokenKind::End: return "end-of-file";
        case TokenKind::Identifier: return UpperAscii(t.text);
        case TokenKind::Bind: return std::string(src_.substr(t.offset, t.length));
        default: return t.text;
        }
    }

    [[noreturn]] void Fail(const Token& t, std::string_view expecting) const {
        int line, column;
        LineColumn(src_, t.offset, line, column);
        throw core::DatabaseError(
            6550, fmt::format("ORA-06550: line {}, column {}:\nPLS-00103: Encountered the symbol \"{}\" when "
                              "expecting one of the following:\n\n   {}",
                              line, column, Symbol(t), expecting));
    }

    void Position(const Token& t, int& line, int& column) const { LineColumn(src_, t.offset, line, column); }

    // A size, scale or error code: whole and small, else the statement is refused.
    int SmallWholeNumber() {
        const Token& t = Peek();
        if (!t.Is(TokenKind::Number)) Fail(t, "a number");
        int value = 0;
        for (char c : t.text) {
            if (c < '0' || c > '9' || value > 99999) Fail(t, "a whole number up to 999999");
            value = value * 10 + (c - '0');
        }
        Next();
        return value;
    }

    void ExpectWord(std::string_view w) {
        if (!Peek().IsWord(w)) Fail(Peek(), w);
        ++p_;
    }
    void ExpectOp(std::string_view op) {
        if (!Peek().IsOp(op)) Fail(Peek(), op);
        ++p_;
    }
    bool AcceptWord(std::string_view w) {
        if (!Peek().IsWord(w)) return false;
        ++p_;
        return true;
    }
    bool AcceptOp(std::string_view op) {
        if (!Peek().IsOp(op)) return false;
        ++p_;
        return true;
    }

    std::string ExpectName() {
        if (!IsName(Peek())) Fail(Peek(), "an identifier");
        return NameOf(Next());
    }

    // Collects tokens up to a stop token at nesting depth 0 (parentheses and CASE ... END).
    // The stop token is not consumed.
    template <class Stop>
    Expr Scan(Stop stop, std::string_view expecting) {
        Expr e;
        int depth = 0;
        int cases = 0;
        while (true) {
            const Token& t = Peek();
            if (t.Is(TokenKind::End)) Fail(t, expecting);
            if (depth == 0 && cases == 0 && stop(t)) break;
            if (depth == 0 && cases == 0 && t.IsOp(";")) Fail(t, expecting);
            if (cases == 0 && t.IsWord("END")) Fail(t, expecting);
            if (t.IsOp("(")) ++depth;
            if (t.IsOp(")")) {
                if (depth == 0) Fail(t, expecting);
                --depth;
            }
            if (t.IsWord("CASE")) ++cases;
            if (t.IsWord("END") && cases > 0) --cases;
            e.tokens.push_back(t);
            ++p_;
        }
        if (e.tokens.empty()) Fail(Peek(), "an expression");
        e.begin = e.tokens.front().offset;
        e.end = e.tokens.back().offset + e.tokens.back().length;
        return e;
    }

    Expr ScanTo(std::string_view op) {
        return Scan([&](const Token& t) { return t.IsOp(op); }, op);
    }
    Expr ScanToWord(std::string_view w) {
        return Scan([&](const Token& t) { return t.IsWord(w); }, w);
    }

    // SQL statement text up to its semicolon.
    Expr ScanStatement() {
        Expr e = ScanTo(";");
        ExpectOp(";");
        return e;
    }

    void ParseBlock(Block& block) {
        Position(Peek(), block.line, block.column);
        if (AcceptWord("DECLARE")) {
            while (!Peek().IsWord("BEGIN")) ParseDeclaration(block);
        }
        ExpectWord("BEGIN");
        block.body = ParseList();
        if (block.body.empty()) Fail(Peek(), "begin case declare exit for goto if loop mod null pragma raise return select update while with <an identifier>");
        if (AcceptWord("EXCEPTION")) {
            if (!Peek().IsWord("WHEN")) Fail(Peek(), "WHEN");
            while (AcceptWord("WHEN")) {
                Handler h;
                h.names.push_back(ExpectDottedName());
                while (AcceptWord("OR")) h.names.push_back(ExpectDottedName());
                ExpectWord("THEN");
                h.body = ParseList();
                if (h.body.empty()) Fail(Peek(), "begin case declare exit for goto if loop mod null raise return select update while with <an identifier>");
                block.handlers.push_back(std::move(h));
            }
        }
        ExpectWord("END");
        if (IsName(Peek())) ++p_;  // END label
        ExpectOp(";");
    }

    std::string ExpectDottedName() {
        std::string name = ExpectName();
        while (AcceptOp(".")) name += "." + ExpectName();
        return name;
    }

    void ParseDeclaration(Block& block) {
        Declaration d;
        const Token& start = Peek();
        Position(start, d.line, d.column);
        if (AcceptWord("PRAGMA")) {
            ExpectWord("EXCEPTION_INIT");
            ExpectOp("(");
            d.kind = Declaration::Kind::ExceptionInit;
            d.name = ExpectName();
            ExpectOp(",");
            bool negative = AcceptOp("-");
            d.code = SmallWholeNumber();
            if (negative) d.code = -d.code;
            ExpectOp(")");
            ExpectOp(";");
            block.decls.push_back(std::move(d));
            return;
        }
        if (AcceptWord("CURSOR")) {
            d.kind = Declaration::Kind::Cursor;
            d.name = ExpectName();
            ExpectWord("IS");
            d.init = ScanStatement();
            block.decls.push_back(std::move(d));
            return;
        }
        if (Peek().IsWord("BEGIN") || Peek().Is(TokenKind::End)) Fail(Peek(), "an identifier");
        d.name = ExpectName();
        if (AcceptWord("EXCEPTION")) {
            d.kind = Declaration::Kind::Exception;
            ExpectOp(";");
            block.decls.push_back(std::move(d));
            return;
        }
        d.constant = AcceptWord("CONSTANT");
        d.type = ParseType();
        if (AcceptWord("NOT")) {
            ExpectWord("NULL");
            d.notNull = true;
        }
        if (AcceptOp(":=") || AcceptWord("DEFAULT")) {
            d.init = ScanTo(";");
        } else if (d.constant) {
            Fail(Peek(), ":=");
        }
        ExpectOp(";");
        block.decls.push_back(std::move(d));
    }

    TypeSpec ParseType() {
        TypeSpec type;
        const Token& t = Peek();
        if (!IsName(t)) Fail(t, "a type name");
        std::string name = ExpectName();
        while (AcceptOp(".")) name += "." + ExpectName();
        if (AcceptOp("%")) {
            if (AcceptWord("TYPE")) {
                type.kind = TypeKind::ColumnType;
            } else if (AcceptWord("ROWTYPE")) {
                type.kind = TypeKind::RowType;
            } else {
                Fail(Peek(), "TYPE ROWTYPE");
            }
            type.typeOf = name;
            return type;
        }
        if (name == "NUMBER" || name == "FLOAT" || name == "DECIMAL" || name == "NUMERIC" || name == "REAL" ||
            name == "BINARY_DOUBLE" || name == "BINARY_FLOAT") {
            type.kind = TypeKind::Number;
        } else if (name == "INTEGER" || name == "INT" || name == "PLS_INTEGER" || name == "BINARY_INTEGER" ||
                   name == "SMALLINT" || name == "NATURAL" || name == "POSITIVE") {
            type.kind = TypeKind::Integer;
        } else if (name == "VARCHAR2" || name == "VARCHAR" || name == "CHAR" || name == "NVARCHAR2" ||
                   name == "NCHAR" || name == "STRING" || name == "LONG" || name == "CLOB") {
            type.kind = TypeKind::Varchar;
        } else if (name == "DATE" || name == "TIMESTAMP") {
            type.kind = TypeKind::Date;
        } else if (name == "BOOLEAN") {
            type.kind = TypeKind::Boolean;
        } else {
            Fail(t, "a type name");
        }
        if (AcceptOp("(")) {
            int size = SmallWholeNumber();
            // FLOAT(p) counts binary digits and limits nothing here
            if (type.kind == TypeKind::Number && name != "FLOAT") type.precision = size;
            if (AcceptOp(",")) {
                bool negative = AcceptOp("-");
                int scale = SmallWholeNumber();
                if (negative) scale = -scale;
                type.scale = scale;
                if (type.kind == TypeKind::Number && scale == 0) type.kind = TypeKind::Integer;
            } else if (type.kind == TypeKind::Number) {
                type.kind = TypeKind::Integer;  // NUMBER(p) holds whole numbers
            }
            if (!AcceptWord("CHAR")) AcceptWord("BYTE");
            ExpectOp(")");
            if (type.kind == TypeKind::Varchar) type.size = size;
        } else if (name == "CHAR" || name == "NCHAR") {
            type.size = 1;
        }
        return type;
    }

    StmtList ParseList() {
        StmtList list;
        while (!EndsList(Peek()) && !Peek().Is(TokenKind::End)) list.push_back(ParseStatement());
        return list;
    }

    // A name or bind that receives a value.
    Target ParseTarget() {
        Target target;
        const Token& t = Peek();
        Position(t, target.line, target.column);
        if (t.Is(TokenKind::Bind)) {
            target.kind = Target::Kind::Bind;
            target.bind = Next().text;
            return target;
        }
        target.path.push_back(ExpectName());
        while (AcceptOp(".")) target.path.push_back(ExpectName());
        return target;
    }

    Stmt ParseStatement() {
        // Blocks, IFs and loops nest only so deep: parsing and running them recurse.
        struct Nest {
            int& d;
            ~Nest() { --d; }
        } nest{++depth_};
        if (depth_ > kMaxNesting) {
            int line, column;
            LineColumn(src_, Peek().offset, line, column);
            throw core::DatabaseError(6550, fmt::format("ORA-06550: line {}, column {}:\nPLS-00123: program too large "
                                                        "(blocks nested too deeply)",
                                                        line, column));
        }
        Stmt s;
        while (Peek().IsOp("<") && Peek(1).IsOp("<")) {
            p_ += 2;
            s.label = ExpectName();
            ExpectOp(">");
            ExpectOp(">");
        }
        const Token& t = Peek();
        Position(t, s.line, s.column);
        if (t.IsWord("BEGIN") || t.IsWord("DECLARE")) {
            s.kind = Stmt::Kind::Block;
            s.block = std::make_shared<Block>();
            ParseBlock(*s.block);
        } else if (AcceptWord("NULL")) {
            s.kind = Stmt::Kind::Null;
            ExpectOp(";");
        } else if (AcceptWord("IF")) {
            s.kind = Stmt::Kind::If;
            Expr cond = ScanToWord("THEN");
            ExpectWord("THEN");
            s.branches.emplace_back(std::move(cond), ParseNonEmptyList());
            while (AcceptWord("ELSIF")) {
                Expr c = ScanToWord("THEN");
                ExpectWord("THEN");
                s.branches.emplace_back(std::move(c), ParseNonEmptyList());
            }
            if (AcceptWord("ELSE")) {
                s.hasElse = true;
                s.body = ParseNonEmptyList();
            }
            ExpectWord("END");
            ExpectWord("IF");
            ExpectOp(";");
        } else if (AcceptWord("LOOP")) {
            s.kind = Stmt::Kind::Loop;
            ParseLoopBody(s);
        } else if (AcceptWord("WHILE")) {
            s.kind = Stmt::Kind::While;
            s.expr = ScanToWord("LOOP");
            ExpectWord("LOOP");
            ParseLoopBody(s);
        } else if (AcceptWord("FOR")) {
            s.name.push_back(ExpectName());
            ExpectWord("IN");
            if (Peek().IsOp("(") && IsQueryStart(Peek(1))) {
                s.kind = Stmt::Kind::ForQuery;
                ++p_;
                s.low = ScanTo(")");
                ExpectOp(")");
            } else if (IsName(Peek()) && Peek(1).IsWord("LOOP")) {
                s.kind = Stmt::Kind::ForQuery;
                s.name.push_back(ExpectName());  // cursor
            } else {
                s.kind = Stmt::Kind::ForRange;
                s.reverse = AcceptWord("REVERSE");
                s.low = ScanTo("..");
                ExpectOp("..");
                s.high = ScanToWord("LOOP");
            }
            ExpectWord("LOOP");
            ParseLoopBody(s);
        } else if (t.IsWord("EXIT") || t.IsWord("CONTINUE")) {
            s.kind = t.IsWord("EXIT") ? Stmt::Kind::Exit : Stmt::Kind::Continue;
            ++p_;
            if (IsName(Peek()) && !Peek().IsWord("WHEN")) s.exitLabel = ExpectName();
            if (AcceptWord("WHEN")) s.expr = ScanTo(";");
            ExpectOp(";");
        } else if (AcceptWord("RETURN")) {
            s.kind = Stmt::Kind::Return;
            ExpectOp(";");
        } else if (t.IsWord("COMMIT")) {
            ++p_;
            s.kind = Stmt::Kind::Commit;
            AcceptWord("WORK");
            ExpectOp(";");
        } else if (t.IsWord("ROLLBACK") && !Peek(1).IsWord("TO") && !(Peek(1).IsWord("WORK") && Peek(2).IsWord("TO"))) {
            ++p_;
            s.kind = Stmt::Kind::Rollback;
            AcceptWord("WORK");
            ExpectOp(";");
        } else if (AcceptWord("RAISE")) {
            s.kind = Stmt::Kind::Raise;
            if (!Peek().IsOp(";")) s.name.push_back(ExpectDottedName());
            ExpectOp(";");
        } else if (t.IsWord("EXECUTE") && Peek(1).IsWord("IMMEDIATE")) {
            p_ += 2;
            s.kind = Stmt::Kind::ExecuteImmediate;
            s.expr = Scan([](const Token& x) { return x.IsOp(";") || x.IsWord("INTO") || x.IsWord("USING"); }, ";");
            if (AcceptWord("INTO")) {
                s.into.push_back(ParseTarget());
                while (AcceptOp(",")) s.into.push_back(ParseTarget());
            }
            if (AcceptWord("USING")) {
                do {
                    if (!AcceptWord("IN")) AcceptWord("OUT");
                    Arg a;
                    a.value = Scan([](const Token& x) { return x.IsOp(",") || x.IsOp(";"); }, ";");
                    s.args.push_back(std::move(a));
                } while (AcceptOp(","));
            }
            ExpectOp(";");
        } else if (t.IsWord("SELECT") || t.IsWord("WITH")) {
            ParseSelectInto(s);
        } else if (t.IsWord("INSERT") || t.IsWord("UPDATE") || t.IsWord("DELETE") || t.IsWord("MERGE") ||
                   t.IsWord("LOCK") || t.IsWord("SAVEPOINT") || t.IsWord("ROLLBACK") || t.IsWord("SET")) {
            s.kind = Stmt::Kind::Sql;
            s.expr = ScanStatement();
        } else if (t.Is(TokenKind::Bind)) {
            s.kind = Stmt::Kind::Assign;
            s.target = ParseTarget();
            ExpectOp(":=");
            s.expr = ScanTo(";");
            ExpectOp(";");
        } else if (IsName(t) && !EndsList(t)) {
            size_t save = p_;
            Target target = ParseTarget();
            if (AcceptOp(":=")) {
                s.kind = Stmt::Kind::Assign;
                s.target = std::move(target);
                s.expr = ScanTo(";");
                ExpectOp(";");
            } else {
                p_ = save;
                ParseCall(s);
            }
        } else {
            Fail(t, "begin case declare exit for goto if loop mod null pragma raise return select update while with "
                    "<an identifier> <a double-quoted delimited-identifier> <a bind variable> << close current "
                    "delete fetch lock insert open rollback savepoint set sql execute commit forall merge pipe");
        }
        return s;
    }

    StmtList ParseNonEmptyList() {
        StmtList list = ParseList();
        if (list.empty()) Fail(Peek(), "begin case declare exit for goto if loop mod null raise return select update while with <an identifier>");
        return list;
    }

    void ParseLoopBody(Stmt& s) {
        s.body = ParseNonEmptyList();
        ExpectWord("END");
        ExpectWord("LOOP");
        if (IsName(Peek())) ++p_;  // END LOOP label
        ExpectOp(";");
    }

    static bool IsQueryStart(const Token& t) { return t.IsWord("SELECT") || t.IsWord("WITH"); }

    void ParseCall(Stmt& s) {
        s.kind = Stmt::Kind::Call;
        s.name.push_back(ExpectName());
        while (AcceptOp(".")) s.name.push_back(ExpectName());
        if (AcceptOp("@")) s.link = NameOf(Next());
        if (AcceptOp("(")) {
            s.parens = true;
            if (!AcceptOp(")")) {
                do {
                    Arg a;
                    if (IsName(Peek()) && Peek(1).IsOp("=>")) {
                        a.name = NameOf(Next());
                        ++p_;
                    }
                    a.value = Scan([](const Token& x) { return x.IsOp(",") || x.IsOp(")"); }, ")");
                    s.args.push_back(std::move(a));
                } while (AcceptOp(","));
                ExpectOp(")");
            }
        }
        ExpectOp(";");
    }

    void ParseSelectInto(Stmt& s) {
        s.kind = Stmt::Kind::SelectInto;
        const Token& start = Peek();
        // the select list: up to INTO at depth 0
        Expr head = Scan([](const Token& x) { return x.IsWord("INTO") || x.IsWord("FROM"); }, "INTO");
        if (!Peek().IsWord("INTO")) {
            int line, column;
            Position(start, line, column);
            throw core::DatabaseError(6550, fmt::format("ORA-06550: line {}, column {}:\nPLS-00428: an INTO clause "
                                                        "is expected in this SELECT statement",
                                                        line, column));
        }
        s.intoBegin = Peek().offset;
        ++p_;
        s.into.push_back(ParseTarget());
        while (AcceptOp(",")) s.into.push_back(ParseTarget());
        if (!Peek().IsWord("FROM")) Fail(Peek(), "FROM");
        s.intoEnd = Peek().offset;
        s.expr = std::move(head);
        s.high = ScanStatement();
    }

    std::string_view src_;
    std::vector<Token> t_;
    size_t p_ = 0;
};

}  // namespace

std::shared_ptr<const Program> Parse(std::string_view source) {
    auto program = std::make_shared<Program>();
    program->source = std::string(source);
    Parser parser(*program);
    parser.ParseProgram(program->root);
    return program;
}

}  // namespace db::engine::plsql

namespace db::engine {

bool IsPlsqlBlock(std::string_view sql) {
    auto tokens = Tokenize(sql);
    return !tokens.empty() && (tokens[0].IsWord("BEGIN") || tokens[0].IsWord("DECLARE"));
}

}  // namespace db::engine
