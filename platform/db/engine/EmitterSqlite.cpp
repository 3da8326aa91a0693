#include "platform/db/engine/EmitterSqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "platform/db/engine/Builtins.h"
#include "platform/db/engine/Catalog.h"
#include "platform/db/engine/EmitterPostgres.h"
#include "platform/db/engine/Format.h"

namespace db::engine::sql {

std::string AsText(const Em& e) { return e.t.vt == VT::Date ? "ora_dtext(" + e.sql + ")" : e.sql; }
std::string AsNumber(const Em& e) { return TextLike(e.t.vt) ? "ora_num(" + e.sql + ")" : e.sql; }
std::string AsDate(const Em& e) {
    return e.t.vt == VT::Date || e.t.vt == VT::Null || e.t.vt == VT::Number ? e.sql : "ora_to_date(" + e.sql + ")";
}

namespace {

// Oracle puts Nulls last ascending and first descending, SQLite the other way round: always written out.
std::string Direction(const OrderItem& it) {
    int nulls = it.nulls ? it.nulls : (it.desc ? 1 : 2);
    return std::string(it.desc ? " DESC" : "") + (nulls == 1 ? " NULLS FIRST" : " NULLS LAST");
}

// An item of INSERT ... SELECT as the column it goes into takes it.
std::string ConvertForTarget(const Em& v, const ColType& target) {
    if (target.vt == VT::Date && v.t.vt != VT::Date && v.t.vt != VT::Null) return "ora_wdate(" + v.sql + ")";
    if (target.vt == VT::Number && (TextLike(v.t.vt) || v.t.vt == VT::Unknown)) return "ora_wnum(" + v.sql + ")";
    if (target.vt == VT::Text && v.t.vt != VT::Text && v.t.vt != VT::Null) return "ora_wtxt(" + v.sql + ", 0, '')";
    return v.sql;
}

}  // namespace

int SqliteEmitter::BindIndex(const std::string& name) {
    if (noBinds) OraFail(1027, "bind variables not allowed for data definition operations");
    for (size_t i = 0; i < tr_.bindNames.size(); ++i)
        if (tr_.bindNames[i] == name) return static_cast<int>(i) + 1;
    tr_.bindNames.push_back(name);
    return static_cast<int>(tr_.bindNames.size());
}

std::string SqliteEmitter::ColumnRefSql(Scope&, const std::string& emitAlias, const std::string& col) {
    return emitAlias.empty() ? QuoteIdent(col) : emitAlias + "." + QuoteIdent(col);
}

namespace {

bool IsSearchedCase(const Expr& e) { return e.k == EK::Case && !e.simpleCase; }

void MergeResultType(ColType& t, const ColType& r) {
    if (t.vt == VT::Unknown || t.vt == VT::Null) t = r;
    else if (t.vt == VT::Text && r.vt == VT::Text) t.size = std::max(t.size, r.size);
}

std::string Balanced(const std::vector<std::string>& parts, size_t from, size_t to, const char* op) {
    if (to - from == 1) return parts[from];
    const size_t mid = from + (to - from) / 2;
    return "(" + Balanced(parts, from, mid, op) + op + Balanced(parts, mid, to, op) + ")";
}

}  // namespace

Source SqliteEmitter::TableSource(const std::vector<std::string>& name, const std::string& alias, Privilege use) {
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
    if (t->frontCalls) tr_.frontCalls = tr_.sideEffects = true;
    s.table = t;
    s.alias = alias.empty() ? t->name : alias;
    s.emitAlias = QuoteIdent(s.alias);
    for (const auto& c : t->columns) s.cols.push_back(OutColumn{c.name, c.type});
    s.isDual = t->schema == "SYS" && t->name == "DUAL";
    return s;
}

void SqliteEmitter::AddSources(const TableRef& r, Scope& sc, size_t item) {
    auto add = [&](const TableRef& t) {
        Source s;
        if (t.sub) {
            s.alias = t.alias;
            s.emitAlias = t.alias.empty() ? "" : QuoteIdent(t.alias);
            s.known = false;  // filled when the subquery is emitted
        } else if (t.rows) {
            s.alias = t.alias;
            s.emitAlias = QuoteIdent(t.alias.empty() ? fmt::format("__r{}", sc.sources.size()) : t.alias);
            for (const auto& [name, type] : RowsRoutineOf(*t.rows).rowColumns)
                s.cols.push_back(OutColumn{name, TypeOfField(type)});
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

std::string SqliteEmitter::EmitPrimary(TableRef& r, Scope& sc, Scope* subParent, bool& isDualOnly) {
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
    if (r.rows) {
        isDualOnly = false;
        std::vector<Em> args;
        for (auto& a : r.rows->a) args.push_back(E(*a, sc));
        return "(" + RowsOfCall(RoutineCall(RowsRoutineOf(*r.rows), args).sql, src->cols) + ") AS " + src->emitAlias;
    }
    if (!src->isDual) isDualOnly = false;
    if (!src->table) return QuoteIdent(r.name.back()) + " AS " + src->emitAlias;  // a WITH name
    return src->table->sqlRef + " AS " + src->emitAlias;
}

std::string SqliteEmitter::EmitTableRef(TableRef& r, Scope& sc, Scope* subParent) {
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

std::string SqliteEmitter::EmitQuery(Query& q, Scope* parent, std::vector<OutColumn>* out,
                               const std::vector<ColType>* targets) {
    const bool own = wholeSet;
    wholeSet = false;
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
        if (own) wholeSetCore_ = &q.cores[0];
        sql += EmitCore(q.cores[0], parent, &first, targets, &q.orderBy, false);
    } else {
        const SelectCore* outerCore = compoundCore_;
        std::vector<CompoundNull> outerNulls;
        outerNulls.swap(compoundNulls_);
        for (size_t i = 0; i < q.cores.size(); ++i) {
            std::vector<OutColumn> cols;
            compoundCore_ = TypedCompoundNulls() ? &q.cores[i] : nullptr;
            std::string core = EmitCore(q.cores[i], parent, &cols, targets, nullptr, true);
            compoundCore_ = nullptr;
            if (i == 0) first = cols;
            else if (cols.size() != first.size()) OraFail(1789, "query block has incorrect number of result columns");
            else
                for (size_t k = 0; k < cols.size(); ++k)
                    if (first[k].type.vt == VT::Null || first[k].type.vt == VT::Unknown) first[k].type = cols[k].type;
            if (i > 0) sql += " " + q.ops[i - 1] + " ";
            sql += core;
        }
        for (const CompoundNull& n : compoundNulls_) {
            const ColType& t = first[n.column].type;
            const std::string typed =
                t.vt == VT::Null || t.vt == VT::Unknown ? "NULL" : CastSql(Em{"NULL", TNull()}, t).sql;
            sql.replace(sql.find(n.marker), n.marker.size(), typed);
        }
        compoundNulls_.swap(outerNulls);
        compoundCore_ = outerCore;
        if (!q.orderBy.empty()) sql += " ORDER BY " + OrderSql(q.orderBy, nullptr, first);
    }
    ctes_.pop_back();
    if (out) *out = first;
    return sql;
}

std::string SqliteEmitter::Sub(Query& q, Scope* parent, std::vector<OutColumn>* out, bool scalar) {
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

std::string SqliteEmitter::WithLifted(const std::string& sql) const {
    if (lifted_.empty()) return sql;
    std::string with = "WITH ";
    for (size_t i = 0; i < lifted_.size(); ++i) with += (i ? ", " : "") + lifted_[i];
    if (sql.rfind("WITH ", 0) == 0) return with + ", " + sql.substr(5);
    return with + " " + sql;
}

std::string SqliteEmitter::OrderSql(std::vector<OrderItem>& items, Scope* sc, const std::vector<OutColumn>& outCols) {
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
        sql += (i ? ", " : "") + term + Direction(it);
    }
    return sql;
}

std::string SqliteEmitter::EmitCore(SelectCore& c, Scope* parent, std::vector<OutColumn>* out,
                              const std::vector<ColType>* targets, std::vector<OrderItem>* orderBy, bool inCompound) {
    if (c.paren) {
        std::vector<OutColumn> cols;
        std::string inner = EmitQuery(*c.paren, parent, &cols);
        if (out) *out = cols;
        return "SELECT * FROM " + Derived(inner);
    }
    const bool single = wantSingle_;
    wantSingle_ = false;
    const bool ownList = wholeSetCore_ == &c;
    wholeSetCore_ = nullptr;
    if (!c.into.empty()) tr_.intoBinds = c.into;
    Scope sc;
    sc.parent = parent;
    sc.level = parent ? parent->level + 1 : 0;
    for (size_t i = 0; i < c.from.size(); ++i) AddSources(c.from[i], sc, i);

    Core k;
    k.wholeSetList = ownList && c.into.empty();
    SplitWhere(c, sc, k);
    FromClause(c, sc, parent, k);
    SelectList(c, sc, single, targets, k);
    if (!k.rest.empty()) {
        std::vector<std::string> conjuncts;
        if (!k.where.empty()) conjuncts.push_back(k.where);
        for (ExprP* cp : k.rest) conjuncts.push_back(E(**cp, sc).sql);
        k.where = Balanced(conjuncts, 0, conjuncts.size(), " AND ");
    }
    for (size_t i = 0; i < c.groupBy.size(); ++i) k.group += (i ? ", " : "") + E(*c.groupBy[i], sc).sql;
    k.having = c.having ? E(*c.having, sc).sql : "";
    if (k.dualOnly && sc.usedDummy) k.dualOnly = false;

    std::string limit;
    if (!k.limits.empty()) {
        limit = k.limits[0];
        for (size_t i = 1; i < k.limits.size(); ++i) limit = LeastSql(limit, k.limits[i]);
        limit = LimitSql(limit);
    }
    if (out) *out = k.cols;
    // ROWNUM counts rows before they are grouped
    if (!limit.empty() && (!c.groupBy.empty() || HasAggregate(c)) && c.from.size() == 1 && c.from[0].joins.empty() &&
        sc.sources.size() == 1 && !k.dualOnly) {
        k.from = "(SELECT * FROM " + k.from + (k.where.empty() ? "" : " WHERE " + k.where) + " LIMIT " + limit +
                 ") AS " + sc.sources[0].emitAlias;
        k.where.clear();
        limit.clear();
    }
    bool hasOrder = orderBy && !orderBy->empty();
    if (!limit.empty() && hasOrder) {
        std::string sql = LimitBeforeOrder(c, sc, k, limit, *orderBy);
        return inCompound ? "SELECT * FROM " + Derived(sql) : sql;
    }
    std::string sql = Assemble(c, k, k.itemSql);
    std::string order;
    if (hasOrder) order = " ORDER BY " + OrderSql(*orderBy, &sc, k.cols);
    // a limit or a grouping counts other rows than the ones read
    if (!k.wholeSet.empty() && limit.empty()) WholeSetStatement(c, k, orderBy, order);
    if (hasOrder) {
        sql += order;
        orderBy->clear();
    }
    if (!limit.empty()) {
        sql += " LIMIT " + limit;
        if (inCompound) sql = "SELECT * FROM " + Derived(sql);
    }
    return sql;
}

std::string SqliteEmitter::Assemble(const SelectCore& c, const Core& k, const std::vector<std::string>& items) {
    std::string s = "SELECT ";
    if (c.distinct) s += "DISTINCT ";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    if (!k.from.empty() && !k.dualOnly) s += " FROM " + k.from;
    if (!k.where.empty()) s += " WHERE " + k.where;
    if (!k.group.empty()) s += " GROUP BY " + k.group;
    if (!k.having.empty()) s += " HAVING " + k.having;
    return s;
}

// WHERE conjuncts: (+) conditions move to their outer table, ROWNUM limits become LIMIT
void SqliteEmitter::SplitWhere(SelectCore& c, Scope& sc, Core& k) {
    std::vector<ExprP*> conj;
    if (c.where) SplitAnd(c.where, conj);
    for (ExprP* cp : conj) {
        Expr& x = **cp;
        if (x.k == EK::Compare && x.Quant().empty() && (IsRownum(*x.a[0]) || IsRownum(*x.a[1])) &&
            !(IsRownum(*x.a[0]) && IsRownum(*x.a[1]))) {
            RownumLimit(x, sc, k);
            continue;
        }
        if (MovesToOuterTable(c, sc, x)) continue;
        if (ContainsRownum(x)) OraFail(900, "invalid SQL statement: this ROWNUM condition is not supported");
        k.rest.push_back(cp);
    }
}

void SqliteEmitter::RownumLimit(Expr& x, Scope& sc, Core& k) {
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
    auto& limits = k.limits;
    if (op == "<=") limits.push_back(n);
    else if (op == "<") limits.push_back("(" + n + " - 1)");
    else if (op == "=") limits.push_back(other.k == EK::Number && other.s == "1" ? "1" : "(CASE WHEN " + n + " = 1 THEN 1 ELSE 0 END)");
    else if (op == ">" || op == ">=" || op == "<>") {
        // ROWNUM > n holds for no row when n >= 1 (ROWNUM >= 1 for every row)
        if (op == ">=") limits.push_back("(CASE WHEN " + n + " <= 1 THEN -1 ELSE 0 END)");
        else if (op == ">") limits.push_back("(CASE WHEN " + n + " < 1 THEN -1 ELSE 0 END)");
        else limits.push_back("(CASE WHEN " + n + " = 1 THEN 0 ELSE -1 END)");
    }
}

// A condition with (+) on a comma-joined table becomes the ON of that table's LEFT JOIN.
bool SqliteEmitter::MovesToOuterTable(SelectCore& c, Scope& sc, Expr& x) {
    std::vector<Expr*> outs;
    CollectOuter(x, outs);
    if (outs.empty()) return false;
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
    if (!(target && target->ref && target->ref->joins.empty() && c.from.size() > 1)) return false;
    target->outer = true;
    target->outerConds.push_back(&x);
    return true;
}

// The comma items in the order they are joined: outer tables after the tables their conditions name.
std::vector<size_t> SqliteEmitter::FromOrder(SelectCore& c, Scope& sc) {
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
    return order;
}

void SqliteEmitter::FromClause(SelectCore& c, Scope& sc, Scope* parent, Core& k) {
    k.dualOnly = !c.from.empty();
    std::vector<size_t> order = FromOrder(c, sc);
    for (size_t n = 0; n < order.size(); ++n) {
        size_t i = order[n];
        Source* me = nullptr;
        for (auto& s : sc.sources)
            if (s.item == i) me = &s;
        bool d = true;
        std::string text;
        if (me && me->outer) {
            text = EmitPrimary(c.from[i], sc, parent, d);
            std::string on;
            for (Expr* cond : me->outerConds) on += (on.empty() ? "" : " AND ") + E(*cond, sc).sql;
            k.from += " LEFT JOIN " + text + " ON " + on;
        } else {
            text = EmitTableRef(c.from[i], sc, parent);
            for (auto& s : sc.sources)
                if (s.item == i && !s.isDual) d = false;
            k.from += (n == 0 ? "" : ListJoin()) + text;
        }
        if (!d) k.dualOnly = false;
    }
}

void SqliteEmitter::SelectList(SelectCore& c, Scope& sc, bool single, const std::vector<ColType>* targets, Core& k) {
    sc.allowRownum = true;
    const bool compoundBranch = compoundCore_ == &c;
    for (auto& it : c.items) {
        if (it.star) {
            StarItems(it, sc, k);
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
        if (single && c.items.size() == 1 && k.limits.empty() && c.groupBy.empty() && !c.distinct) {
            // A scalar subquery checks its own rows: no query around it, no nesting spent. SQLite
            // gives an aggregate that reads only outer columns to the outer query: not those.
            // DUAL alone and an aggregate without groups give one row at most.
            if (HasAggregate(c) || k.dualOnly) {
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
        if (targets && k.cols.size() < targets->size()) v.sql = ConvertForTarget(v, (*targets)[k.cols.size()]);
        if (compoundBranch && it.e->k == EK::Null) {
            v.sql = fmt::format("NULL/*orvex-compound-null-{}*/", compoundNulls_.size() + 1);
            compoundNulls_.push_back(CompoundNull{v.sql, k.cols.size()});
        }
        if (k.wholeSetList) WholeSetItem(*it.e, v.sql, name, k);
        k.itemSql.push_back(v.sql + " AS " + QuoteIdent(name));
        k.cols.push_back(OutColumn{name, v.t});
    }
    sc.allowRownum = false;
}

namespace {

bool WholeSetCall(const Expr& e) {
    if (e.k != EK::Func || e.parts.size() != 1 || !e.hasOver || e.distinct || (e.s != "COUNT" && e.s != "SUM"))
        return false;
    return !e.ext || (e.ext->partition.empty() && e.ext->order.empty() && e.ext->frame.empty());
}

}  // namespace

// A COUNT(...) OVER () or SUM(...) OVER () item of the statement's own list and its operand per
// row, taken from the call as emitted.
void SqliteEmitter::WholeSetItem(const Expr& e, const std::string& sql, const std::string& name, Core& k) {
    if (!WholeSetCall(e)) return;
    const std::string head = e.s + "(", tail = ") OVER ()";
    if (sql.size() < head.size() + tail.size() || sql.compare(0, head.size(), head) != 0 ||
        sql.compare(sql.size() - tail.size(), tail.size(), tail) != 0)
        return;
    const std::string operand = sql.substr(head.size(), sql.size() - head.size() - tail.size());
    // the unary plus keeps the column an expression, without a declared type, as the call was
    k.wholeSetSql.push_back((e.star ? std::string("1") : "+(" + operand + ")") + " AS " + QuoteIdent(name));
    k.wholeSet.push_back(WholeSetColumn{k.itemSql.size(), e.s == "SUM"});
}

void SqliteEmitter::WholeSetStatement(const SelectCore& c, const Core& k, const std::vector<OrderItem>* orderBy,
                                      const std::string& order) {
    // the rows read must be the rows counted, each with its own operand, and nothing else may
    // read the totals
    if (c.distinct || !c.groupBy.empty() || HasAggregate(c) || order.find(" OVER (") != std::string::npos) return;
    std::vector<std::string> items = k.itemSql;
    for (size_t i = 0, w = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item == "*" || item.ends_with(".*")) return;  // columns not known one by one
        if (w < k.wholeSet.size() && k.wholeSet[w].column == i) {
            items[i] = k.wholeSetSql[w++];
            continue;
        }
        if (item.find(" OVER (") != std::string::npos) return;
    }
    // SQLite sums the rows in the order it reads them, before they are sorted: the doubles of a sum
    // added in another order may round otherwise
    if (!order.empty())
        for (const WholeSetColumn& w : k.wholeSet)
            if (w.sum) return;
    if (orderBy)
        for (const OrderItem& o : *orderBy) {
            if (o.e->k == EK::Number) return;
            if (o.e->k == EK::Name && o.e->parts.size() == 1)
                for (const WholeSetColumn& w : k.wholeSet)
                    if (k.cols[w.column].name == o.e->parts[0]) return;
        }
    tr_.wholeSet = k.wholeSet;
    tr_.wholeSetStatement = Assemble(c, k, items) + order;
}

// * or t.*: the columns of every source, or of the one named.
void SqliteEmitter::StarItems(const SelectItem& it, Scope& sc, Core& k) {
    bool any = false;
    for (auto& s : sc.sources) {
        if (!it.starQual.empty() && s.alias != it.starQual) continue;
        any = true;
        if (!s.known) {
            k.itemSql.push_back(it.starQual.empty() ? "*" : s.emitAlias + ".*");
            k.cols.push_back(OutColumn{"", ColType{}});
            continue;
        }
        if (s.isDual) sc.usedDummy = true;
        for (auto& col : s.cols) {
            k.itemSql.push_back(ColumnRefSql(sc, s.emitAlias, col.name) + " AS " + QuoteIdent(col.name));
            k.cols.push_back(col);
        }
        if (!it.starQual.empty()) break;
    }
    if (!any) OraFail(904, "\"" + it.starQual + "\": invalid identifier");
}

// ROWNUM is taken before the rows are sorted: limit inside, sort outside.
std::string SqliteEmitter::LimitBeforeOrder(SelectCore& c, Scope& sc, Core& k, const std::string& limit,
                                            std::vector<OrderItem>& orderBy) {
    std::vector<std::string> inner;
    std::string outer = "SELECT ";
    for (size_t i = 0; i < k.itemSql.size(); ++i) {
        std::string as = k.itemSql[i];
        size_t p = as.rfind(" AS ");
        std::string expr = p == std::string::npos ? as : as.substr(0, p);
        inner.push_back(expr + " AS " + QuoteIdent(fmt::format("__c{}", i + 1)));
        outer += (i ? ", " : "") + QuoteIdent(fmt::format("__c{}", i + 1)) + " AS " + QuoteIdent(k.cols[i].name);
    }
    std::string orderSql;
    for (size_t i = 0; i < orderBy.size(); ++i) {
        OrderItem& it = orderBy[i];
        std::string term;
        Expr& e = *it.e;
        if (e.k == EK::Number) {
            term = QuoteIdent(fmt::format("__c{}", e.s));
        } else {
            int found = -1;
            if (e.k == EK::Name && e.parts.size() == 1)
                for (size_t n = 0; n < k.cols.size(); ++n)
                    if (k.cols[n].name == e.parts[0] && found < 0) found = static_cast<int>(n);
            if (found >= 0) {
                term = QuoteIdent(fmt::format("__c{}", found + 1));
            } else {
                inner.push_back(E(e, sc).sql + " AS " + QuoteIdent(fmt::format("__o{}", i + 1)));
                term = QuoteIdent(fmt::format("__o{}", i + 1));
            }
        }
        orderSql += (i ? ", " : "") + term + Direction(it);
    }
    orderBy.clear();
    // materialised, so the planner cannot read the rows in the order the outer sort wants
    return outer + " FROM " +
           Derived("WITH \"__rn\" AS MATERIALIZED (" + Assemble(c, k, inner) + " LIMIT " + limit +
                   ") SELECT * FROM \"__rn\"") +
           " ORDER BY " + orderSql;
}

bool SqliteEmitter::FindColumn(Scope& sc0, const std::vector<std::string>& parts, Em& out, bool& uncertain) {
    ColumnHit h = ResolveColumn(sc0, parts, uncertain);
    if (!h.source) return false;
    hitLevel_ = h.scope->level;
    if (h.rowid) {
        out.sql = RowidSql(h.source->emitAlias);
        out.t = TText(18);
    } else if (!h.column) {
        out.sql = ColumnRefSql(*h.scope, h.source->emitAlias, parts.back());
        out.t = ColType{};
    } else {
        if (h.source->isDual) sc0.usedDummy = true;
        out.sql = ColumnRefSql(*h.scope, h.source->emitAlias, h.column->name);
        out.t = h.column->type;
    }
    return true;
}

Em SqliteEmitter::Name(Expr& e, Scope& sc) {
    const auto& parts = e.parts;
    Em out;
    if (parts.size() == 1) {
        const std::string& n = parts[0];
        if (n == "SYSDATE" || n == "CURRENT_DATE" || n == "SYSTIMESTAMP" || n == "CURRENT_TIMESTAMP") {
            return Em{"ora_sysdate()", TDate()};
        }
        if (n == "USER") return Em{"ora_user()", TText(30)};
        if (n == "SESSIONTIMEZONE") return Em{"ora_sessiontimezone()", TText(64)};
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
            if (src.table && !src.table->isView) return Em{RowidSql(src.emitAlias), TText(18)};
    }
    if (parts.size() >= 2 && (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL")) {
        std::string schemaName = parts.size() == 3 ? parts[0] : "";
        const std::string& seq = parts[parts.size() - 2];
        if (const std::string owner = schema_.SequenceSchema(schemaName, seq); !owner.empty()) {
            tr_.uses.push_back(ObjectUse{owner, seq, Privilege::Select, true});
            schema_.Using(tr_.uses.back());
        }
        return Em{SequenceSql(parts.back() == "NEXTVAL", schemaName, seq), TNumber()};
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
    if (const Routine* r = catalog_.Find(full)) return RoutineCall(*r, {});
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

std::string SqliteEmitter::Over(Expr& e, Scope& sc) {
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

Em SqliteEmitter::Builtin(Expr& e, Scope& sc, bool& handled) {
    handled = true;
    const sql::Builtin* b = FindBuiltin(e.s);
    BuiltinCall call{e, sc, *this};
    if (b && b->analytic) {
        Em r = b->emit(call);
        if (!call.declined) return r;
        b = nullptr;
    }
    if (e.hasOver) OraFail(904, "\"" + e.s + "\": invalid identifier");
    if (b) return b->emit(call);
    handled = false;
    return Em{};
}

Em SqliteEmitter::Func(Expr& e, Scope& sc) {
    bool handled = false;
    if (e.parts.size() == 1) {
        Em r = Builtin(e, sc, handled);
        if (handled) return r;
    }
    std::string full;
    for (size_t i = 0; i < e.parts.size(); ++i) full += (i ? "." : "") + e.parts[i];
    const Routine* r = catalog_.Find(full);
    if (!r) OraFail(904, "\"" + full + "\": invalid identifier");
    std::vector<Em> args;
    for (auto& a : e.a) args.push_back(E(*a, sc));
    return RoutineCall(*r, args);
}

const Routine& SqliteEmitter::RowsRoutineOf(const Expr& call) const {
    std::string full;
    for (size_t i = 0; i < call.parts.size(); ++i) full += (i ? "." : "") + call.parts[i];
    const Routine* r = catalog_.Find(full);
    if (!r) OraFail(904, "\"" + full + "\": invalid identifier");
    if (r->rowColumns.empty()) OraFail(22905, "cannot access rows from a non-nested table item");
    return *r;
}

std::string SqliteEmitter::RowsOfCall(const std::string& call, const std::vector<OutColumn>& cols) {
    std::string list;
    for (size_t i = 0; i < cols.size(); ++i)
        list += fmt::format("{}json_extract(value, '$[{}]') AS {}", i ? ", " : "", i, QuoteIdent(cols[i].name));
    return "SELECT " + list + " FROM json_each(" + call + ")";
}

Em SqliteEmitter::RoutineCall(const Routine& r, const std::vector<Em>& args) {
    tr_.sideEffects = true;
    std::string sql = "ora_call(" + QuoteString(r.name);
    for (const Em& v : args) sql += ", " + (v.t.vt == VT::Date ? "ora_asdate(" + v.sql + ")" : v.sql);
    return Em{sql + ")", TypeOfField(r.resultType)};
}

Em SqliteEmitter::E(Expr& e, Scope& sc) {
    switch (e.k) {
        case EK::Number: return Em{e.s, TNumber()};
        case EK::String: return Em{QuoteString(e.s), TText(static_cast<int>(Utf8Chars(e.s)))};
        case EK::Null: return Em{"NULL", TNull()};
        case EK::DateLit: {
            core::DateTime d = ora::ParseDate(e.s, e.s.size() > 10 ? "YYYY-MM-DD HH24:MI:SS" : "YYYY-MM-DD", "AMERICAN");
            return Em{fmt::format("{:.10f}", d.Value()), TDate()};
        }
        case EK::Bind: return BindRef(e);
        case EK::Name: return Name(e, sc);
        case EK::Func: return Func(e, sc);
        case EK::Neg: {
            Em v = E(*e.a[0], sc);
            return Em{"(-" + AsNumber(v) + ")", TNumber()};
        }
        case EK::Binary: return BinaryOp(e, sc);
        case EK::And:
        case EK::Or: return Chain(e, sc);
        case EK::Not: return Negation(e, sc);
        case EK::Compare: return Comparison(e, sc);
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
        case EK::In: return InList(e, sc);
        case EK::IsNull: return Em{"(" + E(*e.a[0], sc).sql + (e.neg ? " IS NOT NULL)" : " IS NULL)"), TNumber()};
        case EK::Exists: return Em{std::string(e.neg ? "NOT " : "") + "EXISTS (" + Sub(*e.q, &sc, nullptr) + ")", TNumber()};
        case EK::Subquery: {
            std::vector<OutColumn> cols;
            std::string s = "(" + Sub(*e.q, &sc, &cols, true) + ")";
            return Em{s, cols.empty() ? ColType{} : cols[0].type};
        }
        case EK::Case: return CaseWhen(e, sc);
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
        case EK::Cast: return CastSql(E(*e.a[0], sc), TypeFromDecl(e.ext->castDecl));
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

Em SqliteEmitter::CastSql(const Em& v, const ColType& t) {
    if (t.vt == VT::Number) return Em{"ora_num(" + AsText(v) + ")", t};
    if (t.vt == VT::Text) return Em{"ora_txt(" + AsText(v) + ")", t};
    if (t.vt == VT::Date) return Em{AsDate(v), t};
    return Em{v.sql, t};
}

// ?N, typed as the value bound to it.
Em SqliteEmitter::BindRef(Expr& e) {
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
    return Em{BindSql(idx, t), t};
}

const sql::Builtin* SqliteEmitter::FindBuiltin(const std::string& name) const { return FindSqliteBuiltin(name); }

std::string SqliteEmitter::BindSql(int index, const ColType&) const { return fmt::format("?{}", index); }

std::string SqliteEmitter::RowidSql(const std::string& alias) const { return alias + ".rowid"; }

std::string SqliteEmitter::SequenceSql(bool next, const std::string& schema, const std::string& name) const {
    return fmt::format("ora_{}({}, {})", next ? "nextval" : "currval", QuoteString(schema), QuoteString(name));
}

Em SqliteEmitter::BinaryOp(Expr& e, Scope& sc) {
    if (e.s == "||") return Concatenation(e, sc);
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
    Em out{"(" + left + " " + e.s + " " + AsNumber(r) + ")", t};
    // a number out of a date (date less date, or beside a routine whose date result is not known yet)
    return t.vt == VT::Number && (l.t.vt == VT::Date || r.t.vt == VT::Date) ? DaysBetween(std::move(out)) : out;
}

std::string SqliteEmitter::CatPart(const Em& v) { return AsText(v); }

Em SqliteEmitter::Concatenation(Expr& e, Scope& sc) {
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
        s += (i ? ", " : "") + CatPart(v);
        if (TextLike(v.t.vt)) size += v.t.size;
        else if (v.t.vt == VT::Date) size += 19;
        else if (v.t.vt != VT::Null) size += 40;
    }
    return Em{s + ")", TText(size)};
}

Em SqliteEmitter::Comparison(Expr& e, Scope& sc) {
    Em l = E(*e.a[0], sc);
    if (!e.Quant().empty()) return Quantified(e, l, sc);
    Em r = E(*e.a[1], sc);
    std::string ls = l.sql, rs = r.sql;
    if (l.t.vt == VT::Date && TextLike(r.t.vt)) rs = AsDate(r);
    else if (r.t.vt == VT::Date && TextLike(l.t.vt)) ls = AsDate(l);
    else if (l.t.vt == VT::Number && TextLike(r.t.vt)) rs = AsNumber(r);
    else if (r.t.vt == VT::Number && TextLike(l.t.vt)) ls = AsNumber(l);
    return Em{"(" + ls + " " + e.s + " " + rs + ")", TNumber()};
}

// x op ANY / ALL (list or subquery).
Em SqliteEmitter::Quantified(Expr& e, const Em& l, Scope& sc) {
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

Em SqliteEmitter::InList(Expr& e, Scope& sc) {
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


// A chain of ORs (or ANDs) is written as a balanced tree: SQLite's parser stack and expression
// depth would not take a generated filter of a thousand terms nested one in the other.
Em SqliteEmitter::Chain(Expr& e, Scope& sc) {
    const EK kind = e.k;
    std::vector<Expr*> pending{&e}, terms;
    while (!pending.empty()) {
        Expr* x = pending.back();
        pending.pop_back();
        if (Expr* inner = Unparenthesised(x); inner->k == kind) {
            pending.push_back(inner->a[1].get());
            pending.push_back(inner->a[0].get());
        } else {
            terms.push_back(x);
        }
    }
    std::vector<std::string> parts;
    parts.reserve(terms.size());
    for (Expr* t : terms) parts.push_back(E(*t, sc).sql);
    const std::string joined = Balanced(parts, 0, parts.size(), kind == EK::Or ? " OR " : " AND ");
    return Em{parts.size() == 1 ? "(" + joined + ")" : joined, TNumber()};
}

// NOT NOT c is c, also when c is NULL: a run of NOTs nests one level at most.
Em SqliteEmitter::Negation(Expr& e, Scope& sc) {
    Expr* x = &e;
    bool negated = false;
    for (Expr* inner = x; inner->k == EK::Not; inner = Unparenthesised(x)) {
        negated = !negated;
        x = inner->a[0].get();
    }
    const std::string c = E(*x, sc).sql;
    return Em{negated ? "(NOT " + c + ")" : "(" + c + ")", TNumber()};
}

// The branches giving r when guard holds (guard empty: the ELSE). A searched CASE in a result is
// written as branches of the outer one, so that a hundred nested levels stay one CASE deep.
void SqliteEmitter::CaseBranches(Expr& r, const std::string& guard, Scope& sc, std::string& s, ColType& t) {
    Expr* x = Unparenthesised(&r);
    if (IsSearchedCase(*x)) {
        const size_t pairsEnd = x->hasElse ? x->a.size() - 1 : x->a.size();
        for (size_t i = 0; i + 1 < pairsEnd + 1 && i < pairsEnd; i += 2) {
            const std::string c = "(" + E(*x->a[i], sc).sql + ")";
            CaseBranches(*x->a[i + 1], guard.empty() ? c : guard + " AND " + c, sc, s, t);
        }
        if (x->hasElse) CaseBranches(*x->a.back(), guard, sc, s, t);
        else if (!guard.empty()) s += " WHEN " + guard + " THEN NULL";
        return;
    }
    Em v = E(r, sc);
    MergeResultType(t, v.t);
    s += guard.empty() ? " ELSE " + v.sql : " WHEN " + guard + " THEN " + v.sql;
}

Em SqliteEmitter::CaseWhen(Expr& e, Scope& sc) {
    if (!e.simpleCase && std::any_of(e.a.begin(), e.a.end(), [](const ExprP& a) { return IsSearchedCase(*Unparenthesised(a.get())); })) {
        std::string s = "(CASE";
        ColType t;
        CaseBranches(e, "", sc, s, t);
        return Em{s + " END)", t};
    }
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

Em SqliteEmitter::WriteConvert(Em v, const ColumnDef& col, const TableDef& table) {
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

std::unique_ptr<Emitter> MakeEmitter(TargetEngine engine, Parser& parser, SchemaSource& schema,
                                     const Catalog& catalog, const std::vector<BindTypeInfo>& binds,
                                     Translation& tr) {
    switch (engine) {
        case TargetEngine::Sqlite: break;
        case TargetEngine::Postgres: return std::make_unique<PostgresEmitter>(parser, schema, catalog, binds, tr);
    }
    return std::make_unique<SqliteEmitter>(parser, schema, catalog, binds, tr);
}

}  // namespace db::engine::sql
