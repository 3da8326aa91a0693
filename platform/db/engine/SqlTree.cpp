#include "platform/db/engine/SqlTree.h"

namespace db::engine::sql {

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

Expr* Unparenthesised(Expr* e) {
    while (e->k == EK::Paren && e->a.size() == 1) e = e->a[0].get();
    return e;
}

}  // namespace db::engine::sql
