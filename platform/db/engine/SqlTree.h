#pragma once
// Internal to the engine: the syntax tree of an Oracle query or expression, as the parser builds
// it and each engine's emitter writes it out.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace db::engine::sql {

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
    ExprP rows;  // TABLE(pkg.fn(...)): the call of a routine answering rows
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

// ---- questions asked of a tree

// The conjuncts of a condition, looking through parentheses around AND.
void SplitAnd(ExprP& e, std::vector<ExprP*>& out);
// Columns marked (+).
void CollectOuter(Expr& e, std::vector<Expr*>& out);
bool IsRownum(const Expr& e);
bool ContainsRownum(const Expr& e);
void CollectNames(Expr& e, std::vector<Expr*>& out);
bool IsAggregateCall(const Expr& e);
bool HasAggregate(const SelectCore& c);
// NVL of two or COALESCE of two or more, without OVER.
bool IsCoalescing(const Expr& e);
void CoalesceOperands(Expr& e, std::vector<Expr*>& out);
// The expression inside any parentheses around it.
Expr* Unparenthesised(Expr* e);

}  // namespace db::engine::sql
