#pragma once
// Internal to the engine: the emitter of SQLite statements.
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "platform/db/engine/Emitter.h"
#include "platform/db/engine/SqlParser.h"

namespace db::engine {
struct Routine;
}

namespace db::engine::sql {

struct Builtin;

// The PostgreSQL emitter derives from this one and changes only where the dialects differ.
class SqliteEmitter : public Emitter {
public:
    SqliteEmitter(Parser& parser, SchemaSource& schema, const Catalog& catalog, const std::vector<BindTypeInfo>& binds,
            Translation& tr)
        : P(parser), schema_(schema), catalog_(catalog), binds_(binds), tr_(tr) {}

    std::string EmitQuery(Query& q, Scope* parent, std::vector<OutColumn>* out,
                          const std::vector<ColType>* targets = nullptr) override;
    Em E(Expr& e, Scope& sc) override;
    Em WriteConvert(Em v, const ColumnDef& col, const TableDef& table) override;
    Source TableSource(const std::vector<std::string>& name, const std::string& alias,
                       Privilege use = Privilege::Select) override;
    std::string WithLifted(const std::string& sql) const override;
    std::string Over(Expr& e, Scope& sc) override;
    std::string ColumnRefSql(Scope& sc, const std::string& alias, const std::string& col);
    // A subquery; deep ones that read nothing of the queries around them are lifted into the
    // statement's WITH when `lift` is set.
    std::string Sub(Query& q, Scope* parent, std::vector<OutColumn>* out, bool scalar = false);

protected:
    // Where the engines' SQL differ.
    virtual const sql::Builtin* FindBuiltin(const std::string& name) const;
    virtual std::string BindSql(int index, const ColType& type) const;
    virtual std::string RowidSql(const std::string& alias) const;
    // The row count of a LIMIT; a negative one means no limit.
    virtual std::string LimitSql(const std::string& limit) const { return limit; }
    virtual std::string LeastSql(const std::string& a, const std::string& b) const { return "min(" + a + ", " + b + ")"; }
    // A subquery read as a table of its own.
    virtual std::string Derived(const std::string& sql) const { return "(" + sql + ")"; }
    // Between two tables of the FROM list; an outer join after them may read either.
    virtual std::string ListJoin() const { return ", "; }
    virtual std::string SequenceSql(bool next, const std::string& schema, const std::string& name) const;
    // One operand of ||, as text.
    virtual std::string CatPart(const Em& v);
    // The difference of two dates, a number of days.
    virtual Em DaysBetween(Em difference) { return difference; }
    // CAST(v AS t).
    virtual Em CastSql(const Em& v, const ColType& t);
    // A server routine called inside the statement, with its arguments.
    virtual Em RoutineCall(const Routine& r, const std::vector<Em>& args);
    // The rows of a routine answering rows (the text of its call) as a query of its columns.
    virtual std::string RowsOfCall(const std::string& call, const std::vector<OutColumn>& cols);
    const Routine& RowsRoutineOf(const Expr& call) const;

    std::string EmitCore(SelectCore& c, Scope* parent, std::vector<OutColumn>* out, const std::vector<ColType>* targets,
                         std::vector<OrderItem>* orderBy, bool inCompound);
    // The clauses of one SELECT while they are emitted.
    struct Core {
        std::vector<ExprP*> rest;         // WHERE conjuncts that stay in the WHERE
        std::vector<std::string> limits;  // from ROWNUM conditions, the least applies
        std::string from, where, group, having;
        bool dualOnly = false;  // reads nothing but DUAL: no FROM needed
        std::vector<std::string> itemSql;
        std::vector<OutColumn> cols;
        // The statement's own list: its COUNT/SUM ... OVER () items and each one's per-row operand.
        bool wholeSetList = false;
        std::vector<WholeSetColumn> wholeSet;
        std::vector<std::string> wholeSetSql;
    };
    void WholeSetItem(const Expr& e, const std::string& sql, const std::string& name, Core& k);
    // The statement without its whole-set counts and sums, where the engine can give them.
    void WholeSetStatement(const SelectCore& c, const Core& k, const std::vector<OrderItem>* orderBy,
                           const std::string& order);
    std::string Assemble(const SelectCore& c, const Core& k, const std::vector<std::string>& items);
    void SplitWhere(SelectCore& c, Scope& sc, Core& k);
    void RownumLimit(Expr& x, Scope& sc, Core& k);
    bool MovesToOuterTable(SelectCore& c, Scope& sc, Expr& x);
    std::vector<size_t> FromOrder(SelectCore& c, Scope& sc);
    void FromClause(SelectCore& c, Scope& sc, Scope* parent, Core& k);
    void SelectList(SelectCore& c, Scope& sc, bool single, const std::vector<ColType>* targets, Core& k);
    void StarItems(const SelectItem& it, Scope& sc, Core& k);
    std::string LimitBeforeOrder(SelectCore& c, Scope& sc, Core& k, const std::string& limit,
                                 std::vector<OrderItem>& orderBy);
    void AddSources(const TableRef& r, Scope& sc, size_t item);
    std::string EmitTableRef(TableRef& r, Scope& sc, Scope* subParent);
    std::string EmitPrimary(TableRef& r, Scope& sc, Scope* subParent, bool& isDualOnly);
    Em Name(Expr& e, Scope& sc);
    Em BindRef(Expr& e);
    Em BinaryOp(Expr& e, Scope& sc);
    Em Concatenation(Expr& e, Scope& sc);
    Em Comparison(Expr& e, Scope& sc);
    Em Quantified(Expr& e, const Em& l, Scope& sc);
    Em InList(Expr& e, Scope& sc);
    Em CaseWhen(Expr& e, Scope& sc);
    void CaseBranches(Expr& r, const std::string& guard, Scope& sc, std::string& s, ColType& t);
    Em Chain(Expr& e, Scope& sc);
    Em Negation(Expr& e, Scope& sc);
    Em Func(Expr& e, Scope& sc);
    Em Builtin(Expr& e, Scope& sc, bool& handled);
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
    // A bare NULL in a branch of a compound, while its branches are emitted: it takes the type the
    // other branches give its column, where the engine needs one (TypedCompoundNulls).
    struct CompoundNull {
        std::string marker;
        size_t column;
    };
    const SelectCore* compoundCore_ = nullptr;
    const SelectCore* wholeSetCore_ = nullptr;  // the statement's own SELECT, while it is emitted
    std::vector<CompoundNull> compoundNulls_;
    virtual bool TypedCompoundNulls() const { return false; }
};

// SQLite keeps dates as day numbers and compares what it is given as stored: these convert.
std::string AsText(const Em& e);
std::string AsNumber(const Em& e);
std::string AsDate(const Em& e);

}  // namespace db::engine::sql
