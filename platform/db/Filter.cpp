#include <cctype>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/FilterExpr.h"

namespace db::detail {

namespace {

struct Token {
    enum Kind { Name, Text, Number, Op, LParen, RParen, End } kind;
    std::string text;
};

std::vector<Token> Lex(const std::string& s) {
    std::vector<Token> out;
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '\'') {
            std::string t;
            ++i;
            for (;;) {
                if (i >= n) throw EDatabaseError("Unterminated string in filter expression");
                if (s[i] == '\'') {
                    if (i + 1 < n && s[i + 1] == '\'') {
                        t += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t += s[i++];
            }
            out.push_back({Token::Text, t});
        } else if (c == '[') {
            size_t close = s.find(']', i);
            if (close == std::string::npos) throw EDatabaseError("Unterminated field name in filter expression");
            out.push_back({Token::Name, s.substr(i + 1, close - i - 1)});
            i = close + 1;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t start = i;
            while (i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            out.push_back({Token::Number, s.substr(start, i - start)});
        } else if (c == '(') {
            out.push_back({Token::LParen, "("});
            ++i;
        } else if (c == ')') {
            out.push_back({Token::RParen, ")"});
            ++i;
        } else if (c == '<' || c == '>' || c == '=') {
            std::string op(1, static_cast<char>(c));
            if (i + 1 < n && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>'))) op += s[i + 1];
            i += op.size();
            out.push_back({Token::Op, op});
        } else if (std::isalpha(c) || c == '_' || c >= 0x80) {
            size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                             static_cast<unsigned char>(s[i]) >= 0x80))
                ++i;
            out.push_back({Token::Name, s.substr(start, i - start)});
        } else {
            throw EDatabaseError(std::string("Invalid character in filter expression: ") + static_cast<char>(c));
        }
    }
    out.push_back({Token::End, ""});
    return out;
}

struct Constant : FilterNode {
    core::Variant value;
    explicit Constant(core::Variant v) : value(std::move(v)) {}
    core::Variant Eval(DataSet&, const FilterOptions&) const override { return value; }
};

struct FieldRef : FilterNode {
    std::string name;
    explicit FieldRef(std::string n) : name(std::move(n)) {}
    core::Variant Eval(DataSet& ds, const FilterOptions&) const override { return ds.FieldByName(name).Value(); }
};

struct Logic : FilterNode {
    enum Kind { And, Or, Not } kind;
    std::unique_ptr<FilterNode> a, b;
    Logic(Kind k, std::unique_ptr<FilterNode> x, std::unique_ptr<FilterNode> y)
        : kind(k), a(std::move(x)), b(std::move(y)) {}
    core::Variant Eval(DataSet& ds, const FilterOptions& o) const override {
        if (kind == Not) return core::Variant(!FilterAccepts(*a, ds, o));
        bool left = FilterAccepts(*a, ds, o);
        if (kind == And) return core::Variant(left && FilterAccepts(*b, ds, o));
        return core::Variant(left || FilterAccepts(*b, ds, o));
    }
};

struct IsNull : FilterNode {
    std::unique_ptr<FilterNode> a;
    bool negate;
    IsNull(std::unique_ptr<FilterNode> x, bool n) : a(std::move(x)), negate(n) {}
    core::Variant Eval(DataSet& ds, const FilterOptions& o) const override {
        core::Variant v = a->Eval(ds, o);
        bool null = v.IsNull() || (v.IsString() && v.StringRef().empty());
        return core::Variant(null != negate);
    }
};

struct Compare : FilterNode {
    std::string op;
    std::unique_ptr<FilterNode> a, b;
    Compare(std::string o, std::unique_ptr<FilterNode> x, std::unique_ptr<FilterNode> y)
        : op(std::move(o)), a(std::move(x)), b(std::move(y)) {}

    core::Variant Eval(DataSet& ds, const FilterOptions& o) const override {
        core::Variant x = a->Eval(ds, o);
        core::Variant y = b->Eval(ds, o);
        if (x.IsNull() || y.IsNull()) return core::Variant(false);
        int c;
        bool numeric = x.IsNumeric() || y.IsNumeric() || x.Type() == core::VarType::DateTime ||
                       y.Type() == core::VarType::DateTime;
        if (numeric && !(x.IsString() && y.IsString())) {
            double p = x.Type() == core::VarType::DateTime ? x.DateRef().Value() : x.AsFloat();
            double q = y.Type() == core::VarType::DateTime ? y.DateRef().Value() : y.AsFloat();
            if (x.Type() == core::VarType::DateTime && y.IsString()) q = core::text::StrToDate(y.StringRef()).Value();
            if (y.Type() == core::VarType::DateTime && x.IsString()) p = core::text::StrToDate(x.StringRef()).Value();
            c = p < q ? -1 : (p > q ? 1 : 0);
        } else {
            std::string p = x.AsString(), q = y.AsString();
            if (o.caseInsensitive) {
                p = core::text::UpperCase(p);
                q = core::text::UpperCase(q);
            }
            // 'abc*' compares by prefix unless partial compares are off.
            if ((op == "=" || op == "<>") && !o.noPartialCompare && !q.empty() && q.back() == '*') {
                q.pop_back();
                bool match = p.compare(0, q.size(), q) == 0;
                return core::Variant(op == "=" ? match : !match);
            }
            c = p < q ? -1 : (p > q ? 1 : 0);
        }
        if (op == "=") return core::Variant(c == 0);
        if (op == "<>") return core::Variant(c != 0);
        if (op == "<") return core::Variant(c < 0);
        if (op == ">") return core::Variant(c > 0);
        if (op == "<=") return core::Variant(c <= 0);
        return core::Variant(c >= 0);
    }
};

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    std::unique_ptr<FilterNode> Parse() {
        auto e = OrExpr();
        if (t_[p_].kind != Token::End) Fail();
        return e;
    }

private:
    [[noreturn]] void Fail() const {
        throw EDatabaseError("Filter expression incorrectly terminated" +
                             (t_[p_].text.empty() ? std::string() : " near '" + t_[p_].text + "'"));
    }
    bool Word(const char* w) const { return t_[p_].kind == Token::Name && core::text::SameText(t_[p_].text, w); }

    std::unique_ptr<FilterNode> OrExpr() {
        auto left = AndExpr();
        while (Word("OR")) {
            ++p_;
            left = std::make_unique<Logic>(Logic::Or, std::move(left), AndExpr());
        }
        return left;
    }
    std::unique_ptr<FilterNode> AndExpr() {
        auto left = NotExpr();
        while (Word("AND")) {
            ++p_;
            left = std::make_unique<Logic>(Logic::And, std::move(left), NotExpr());
        }
        return left;
    }
    std::unique_ptr<FilterNode> NotExpr() {
        if (Word("NOT")) {
            ++p_;
            return std::make_unique<Logic>(Logic::Not, NotExpr(), nullptr);
        }
        return Comparison();
    }
    std::unique_ptr<FilterNode> Comparison() {
        if (t_[p_].kind == Token::LParen) {
            ++p_;
            auto inner = OrExpr();
            if (t_[p_].kind != Token::RParen) Fail();
            ++p_;
            return inner;
        }
        auto left = Operand();
        if (Word("IS")) {
            ++p_;
            bool negate = false;
            if (Word("NOT")) {
                negate = true;
                ++p_;
            }
            if (!Word("NULL")) Fail();
            ++p_;
            return std::make_unique<IsNull>(std::move(left), negate);
        }
        if (t_[p_].kind != Token::Op) Fail();
        std::string op = t_[p_++].text;
        return std::make_unique<Compare>(op, std::move(left), Operand());
    }
    std::unique_ptr<FilterNode> Operand() {
        const Token& tok = t_[p_];
        switch (tok.kind) {
            case Token::Text: ++p_; return std::make_unique<Constant>(core::Variant(tok.text));
            case Token::Number: {
                ++p_;
                bool isInt = tok.text.find('.') == std::string::npos;
                if (isInt) return std::make_unique<Constant>(core::Variant(static_cast<long long>(std::stoll(tok.text))));
                return std::make_unique<Constant>(core::Variant(std::stod(tok.text)));
            }
            case Token::Name:
                if (Word("NULL")) {
                    ++p_;
                    return std::make_unique<Constant>(core::Variant());
                }
                ++p_;
                return std::make_unique<FieldRef>(tok.text);
            default: Fail();
        }
    }

    std::vector<Token> t_;
    size_t p_ = 0;
};

}  // namespace

std::unique_ptr<FilterNode> ParseFilter(const std::string& text) { return Parser(Lex(text)).Parse(); }

bool FilterAccepts(const FilterNode& node, DataSet& ds, const FilterOptions& options) {
    core::Variant v = node.Eval(ds, options);
    return !v.IsNull() && v.Type() == core::VarType::Boolean && v.AsBoolean();
}

}  // namespace db::detail
