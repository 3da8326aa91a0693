#include "platform/db/engine/SqlParser.h"

#include <set>

namespace db::engine::sql {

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

namespace {

// A position past the select list is Oracle's own error, not the storage engine's; with a star
// the count is not known here and the storage engine's refusal is mapped instead.
void CheckOrderPositions(const Query& q) {
    const SelectCore* core = &q.cores[0];
    while (core->paren && !core->paren->cores.empty()) core = &core->paren->cores[0];
    for (const auto& item : core->items)
        if (item.star) return;
    for (const auto& o : q.orderBy) {
        if (!o.e || o.e->k != EK::Number || o.e->s.find_first_not_of("0123456789") != std::string::npos) continue;
        const size_t n = o.e->s.size() > 9 ? 0 : std::stoul(o.e->s);
        if (n < 1 || n > core->items.size()) OraFail(1785, "ORDER BY item must be the number of a SELECT-list expression");
    }
}

}  // namespace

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
    if (Word("ORDER") && Peek().IsWord("BY")) {
        q->orderBy = ParseOrderBy();
        CheckOrderPositions(*q);
    }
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
    } else if (Word("TABLE") && Peek().IsOp("(")) {
        p_ += 2;
        r.rows = ParseExpr();
        if (r.rows->k != EK::Func) OraFail(22905, "cannot access rows from a non-nested table item");
        ExpectOp(")");
    } else {
        if (!IsName()) OraFail(903, "invalid table name");
        r.name.push_back(TakeName());
        while (AcceptOp(".")) r.name.push_back(TakeName());
        if (r.name.size() > 2) OraFail(933, "SQL command not properly ended");
        if (AcceptOp("@")) AddLink(r.name, TakeName());
    }
    if (AcceptWord("AS")) r.alias = TakeName();
    else if (Cur().kind == TokenKind::QuotedIdentifier || (Cur().kind == TokenKind::Identifier && !Reserved()))
        r.alias = NameOf(t_[p_++]);
}

void AddLink(std::vector<std::string>& name, const std::string& link) {
    if (name.size() >= 2) name[0] += "@" + link;
    else name.insert(name.begin(), "@" + link);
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
    ExprP e;
    if (Word("EXISTS") && Peek().IsOp("(")) {
        p_ += 2;
        e = std::make_unique<Expr>(EK::Exists);
        e->q = ParseQuery();
        ExpectOp(")");
    } else {
        ExprP l = ParseAdditive();
        e = ParseMembership(l);
        if (!e) e = ParseComparison(l);
        if (!e) return l;
    }
    e->t0 = t0;
    e->t1 = p_;
    return e;
}

// [NOT] LIKE, [NOT] BETWEEN, [NOT] IN after the left operand; null (and l kept) for none of them.
ExprP Parser::ParseMembership(ExprP& l) {
    bool neg = false;
    size_t save = p_;
    if (AcceptWord("NOT")) neg = true;
    ExprP e;
    if (AcceptWord("LIKE")) {
        e = std::make_unique<Expr>(EK::Like);
        e->a.push_back(std::move(l));
        e->a.push_back(ParseAdditive());
        if (AcceptWord("ESCAPE")) e->a.push_back(ParseAdditive());
    } else if (AcceptWord("BETWEEN")) {
        e = std::make_unique<Expr>(EK::Between);
        e->a.push_back(std::move(l));
        e->a.push_back(ParseAdditive());
        ExpectWord("AND");
        e->a.push_back(ParseAdditive());
    } else if (AcceptWord("IN")) {
        e = std::make_unique<Expr>(EK::In);
        e->a.push_back(std::move(l));
        ExpectOp("(");
        if (StartsQuery()) e->q = ParseQuery();
        else
            do e->a.push_back(ParseExpr());
            while (AcceptOp(","));
        ExpectOp(")");
    } else {
        p_ = save;
        return nullptr;
    }
    e->neg = neg;
    return e;
}

// IS [NOT] NULL or a comparison operator, with ANY / SOME / ALL; null (and l kept) for none.
ExprP Parser::ParseComparison(ExprP& l) {
    if (AcceptWord("IS")) {
        auto e = std::make_unique<Expr>(EK::IsNull);
        e->neg = AcceptWord("NOT");
        ExpectWord("NULL");
        e->a.push_back(std::move(l));
        return e;
    }
    static const char* ops[] = {"=", "<>", "!=", "^=", "<=", ">=", "<", ">"};
    if (Cur().kind != TokenKind::Operator) return nullptr;
    for (const char* o : ops) {
        if (!Op(o)) continue;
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
        return e;
    }
    return nullptr;
}

ExprP Parser::ParseAdditive() {
    static const char* const ops[] = {"+", "-", "||"};
    return ParseOperators(ops, &Parser::ParseMul);
}

ExprP Parser::ParseMul() {
    static const char* const ops[] = {"*", "/"};
    return ParseOperators(ops, &Parser::ParseUnary);
}

ExprP Parser::ParseOperators(std::span<const char* const> ops, ExprP (Parser::*next)()) {
    size_t t0 = p_;
    Deeper deeper(*this, 0);
    ExprP l = (this->*next)();
    auto atOp = [&] { return std::any_of(ops.begin(), ops.end(), [&](const char* o) { return Op(o); }); };
    while (atOp()) {
        deeper.Add(1);
        auto e = std::make_unique<Expr>(EK::Binary);
        e->s = t_[p_++].text;
        e->a.push_back(std::move(l));
        e->a.push_back((this->*next)());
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
    ExprP e;
    switch (tk.kind) {
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::Bind: e = ParseLiteral(); break;
        case TokenKind::Operator:
            if (!tk.IsOp("(")) OraFail(936, "missing expression");
            e = ParseParenthesised();
            break;
        case TokenKind::Identifier:
            e = ParseKeywordForm();
            if (!e) e = ParseNameOrCall(t0);
            break;
        case TokenKind::QuotedIdentifier: e = ParseNameOrCall(t0); break;
        default: OraFail(936, "missing expression");
    }
    e->t0 = t0;
    e->t1 = p_;
    return e;
}

ExprP Parser::ParseLiteral() {
    const Token& tk = Cur();
    ExprP e;
    if (tk.kind == TokenKind::Number) {
        e = std::make_unique<Expr>(EK::Number);
        e->s = tk.text;
    } else if (tk.kind == TokenKind::String) {
        e = std::make_unique<Expr>(tk.text.empty() ? EK::Null : EK::String);
        e->s = tk.text;
    } else {
        e = std::make_unique<Expr>(EK::Bind);
        e->s = UpperAscii(tk.text);
    }
    ++p_;
    return e;
}

// ( subquery ), ( expression ) or ( expression, ... )
ExprP Parser::ParseParenthesised() {
    ++p_;
    if (StartsQuery()) {
        auto e = std::make_unique<Expr>(EK::Subquery);
        e->q = ParseQuery();
        ExpectOp(")");
        return e;
    }
    ExprP first = ParseExpr();
    if (AcceptOp(")")) {
        auto e = std::make_unique<Expr>(EK::Paren);
        e->a.push_back(std::move(first));
        return e;
    }
    auto e = std::make_unique<Expr>(EK::List);
    e->a.push_back(std::move(first));
    while (AcceptOp(",")) e->a.push_back(ParseExpr());
    ExpectOp(")");
    return e;
}

// NULL, CASE, DATE '...', CAST, EXTRACT and TRIM; null when the word starts none of them.
ExprP Parser::ParseKeywordForm() {
    const Token& tk = Cur();
    if (tk.IsWord("NULL")) {
        ++p_;
        return std::make_unique<Expr>(EK::Null);
    }
    if (tk.IsWord("CASE")) {
        ++p_;
        return ParseCase();
    }
    if ((tk.IsWord("DATE") || tk.IsWord("TIMESTAMP")) && Peek().kind == TokenKind::String) {
        auto e = std::make_unique<Expr>(EK::DateLit);
        e->s = Peek().text;
        p_ += 2;
        return e;
    }
    if (!Peek().IsOp("(")) return nullptr;
    if (tk.IsWord("CAST")) {
        p_ += 2;
        auto e = std::make_unique<Expr>(EK::Cast);
        e->a.push_back(ParseExpr());
        ExpectWord("AS");
        e->X().castDecl = ParseType();
        ExpectOp(")");
        return e;
    }
    if (tk.IsWord("EXTRACT")) {
        p_ += 2;
        auto e = std::make_unique<Expr>(EK::Extract);
        e->s = UpperAscii(TakeName());
        ExpectWord("FROM");
        e->a.push_back(ParseExpr());
        ExpectOp(")");
        return e;
    }
    if (tk.IsWord("TRIM")) return ParseTrim();
    return nullptr;
}

// TRIM([LEADING | TRAILING | BOTH] [chars] FROM text): the text first, the characters second.
ExprP Parser::ParseTrim() {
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
    return e;
}

ExprP Parser::ParseNameOrCall(size_t t0) {
    std::vector<std::string> parts;
    parts.push_back(NameOf(t_[p_++]));
    while (Op(".") && (Peek().kind == TokenKind::Identifier || Peek().kind == TokenKind::QuotedIdentifier)) {
        ++p_;
        parts.push_back(NameOf(t_[p_++]));
    }
    // SEQ.NEXTVAL@LINK: the sequence's schema carries the link
    if (AcceptOp("@")) {
        std::string link = TakeName();
        std::string last = parts.back();
        parts.pop_back();
        AddLink(parts, link);
        parts.push_back(last);
    }
    if (Op("(")) return ParseFunc(std::move(parts), t0);
    auto e = std::make_unique<Expr>(EK::Name);
    e->parts = std::move(parts);
    if (AcceptOp("(+)")) e->outer = true;
    return e;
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

}  // namespace db::engine::sql
