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
#include "platform/db/engine/Emitter.h"
#include "platform/db/engine/EmitterPostgres.h"
#include "platform/db/engine/Format.h"
#include "platform/db/engine/SqlParser.h"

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

namespace {

using namespace sql;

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

std::string ForUpdate(bool nowait) { return nowait ? " FOR UPDATE NOWAIT" : " FOR UPDATE"; }

class StatementTranslator {
public:
    StatementTranslator(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                        const Catalog& catalog, TargetEngine engine)
        : P(sql, Tokenize(sql)), schema_(schema), em_(MakeEmitter(engine, P, schema, catalog, binds, tr_)),
          pg_(engine == TargetEngine::Postgres) {}

    Translation Run();

private:
    void Transaction();
    void LockTable();
    void Set();
    void Truncate();
    void Call();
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
    void PostgresSequence(const std::string& s, const std::string& n, double start, double inc, double minv,
                          double maxv, bool cycle);
    void Drop();
    void Alter();
    void AlterSession();
    void AlterEach(const std::function<void()>& one);
    void AddToTable(const TableDef& t);
    void AddConstraint(const TableDef& t);
    void DropFromTable(const TableDef& t);
    void RenameInTable(const TableDef& t);
    void ModifyColumn(const TableDef& t);
    // The parts of CREATE TABLE ( ... ) gathered before the statement is written.
    struct TableParts {
        std::vector<std::string> defs;
        std::vector<ColumnDef> columns;
        std::vector<std::pair<std::string, std::vector<std::string>>> keys;  // for the registry
    };
    void CreateTableAs(const std::string& target);
    void TableConstraint(TableParts& parts);
    void SkipClause();
    std::string ColumnDefault(const ColumnDef& col);
    std::string ColumnCheck(const ColumnDef& col, std::string cname);
    void SkipReferences();
    bool SkipConstraintState();
    std::pair<std::string, std::string> QualifiedName();
    bool ConstraintNext() const;
    std::string ColumnDefinition(ColumnDef& col, std::vector<std::string>& registry);
    void SkipToEnd() {
        while (P.Cur().kind != TokenKind::End) P.Skip();
    }
    void Registry(const std::string& schemaName, const std::string& table, const std::string& name,
                  const std::vector<std::string>& cols) {
        std::string list;
        for (size_t i = 0; i < cols.size(); ++i) list += (i ? "," : "") + cols[i];
        Upsert("ORA$CONSTRAINTS", "OWNER, CONSTRAINT_NAME", "OWNER, TABLE_NAME, CONSTRAINT_NAME, COLUMNS",
               {QuoteString(schemaName), QuoteString(table), QuoteString(name), QuoteString(list)});
    }
    // A row of the engine's own bookkeeping, replacing the one of the same key.
    void Upsert(const std::string& table, const std::string& key, const std::string& columns,
                const std::vector<std::string>& values);
    // Where the engine keeps its bookkeeping table of that name.
    std::string Book(const std::string& table) const { return pg_ ? "\"SYS\"." + QuoteIdent(table) : QuoteIdent(table); }
    // A table, view or sequence of a schema: one SQLite database holds all schemas, PostgreSQL has schemas.
    std::string Phys(const std::string& schemaName, const std::string& name) const {
        return pg_ ? QuoteIdent(schemaName) + "." + QuoteIdent(name) : PhysName(schemaName, name);
    }
    // The name CREATE INDEX gives: PostgreSQL puts an index in its table's schema.
    std::string NewIndexName(const std::string& schemaName, const std::string& name) const {
        return pg_ ? QuoteIdent(name) : PhysName(schemaName, name);
    }
    // The column as the engine declares it: SQLite keeps the Oracle declaration itself, PostgreSQL
    // stores its own type and keeps the declaration as the column's comment.
    std::string StoredType(const std::string& decl) const { return pg_ ? PostgresType(TypeFromDecl(decl)) : decl; }
    // The table that holds the definition: a global temporary table's, not the session's copy,
    // which catches up with it before the session's next statement.
    std::string Defining(const TableDef& t) const {
        if (!t.temporary) return t.sqlRef;
        return pg_ ? Phys(t.schema, t.name) : "main." + PhysName(t.schema, t.name);
    }
    void KeepDeclaration(const std::string& target, const std::string& column, const std::string& decl) {
        if (pg_ && !decl.empty())
            tr_.statements.push_back("COMMENT ON COLUMN " + target + "." + QuoteIdent(column) + " IS " + QuoteString(decl));
    }
    void ModifyColumnHere(const TableDef& t, const ColumnChange& ch);

    Parser P;
    SchemaSource& schema_;
    Translation tr_;
    std::unique_ptr<Emitter> em_;
    bool pg_;
};

void StatementTranslator::Upsert(const std::string& table, const std::string& key, const std::string& columns,
                                 const std::vector<std::string>& values) {
    std::string list;
    for (size_t i = 0; i < values.size(); ++i) list += (i ? ", " : "") + values[i];
    if (!pg_) {
        tr_.statements.push_back("INSERT OR REPLACE INTO " + Book(table) + " (" + columns + ") VALUES (" + list + ")");
        return;
    }
    std::string sets;
    size_t from = 0;
    while (from <= columns.size()) {
        size_t comma = columns.find(", ", from);
        std::string c = columns.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        sets += (sets.empty() ? "" : ", ") + c + " = EXCLUDED." + c;
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    tr_.statements.push_back("INSERT INTO " + Book(table) + " (" + columns + ") VALUES (" + list + ") ON CONFLICT (" +
                             key + ") DO UPDATE SET " + sets);
}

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
        em_->lift = true;
        em_->wholeSet = !pg_;
        tr_.statements.push_back(em_->WithLifted(em_->EmitQuery(*q, nullptr, &tr_.columns)));
        if (!tr_.wholeSet.empty()) tr_.wholeSetStatement = em_->WithLifted(tr_.wholeSetStatement);
        tr_.lock = P.forUpdate;
        tr_.nowait = P.noWait;
        // PostgreSQL locks the rows themselves
        if (pg_ && tr_.lock) tr_.statements.back() += ForUpdate(tr_.nowait);
        return std::move(tr_);
    }
    if (t.IsWord("INSERT")) Insert();
    else if (t.IsWord("UPDATE")) Update();
    else if (t.IsWord("DELETE")) Delete();
    else if (t.IsWord("COMMIT") || t.IsWord("ROLLBACK")) Transaction();
    else if (t.IsWord("SAVEPOINT") || t.IsWord("LOCK") || t.IsWord("COMMENT") || t.IsWord("GRANT") ||
             t.IsWord("REVOKE") || t.IsWord("ANALYZE") || t.IsWord("AUDIT") || t.IsWord("NOAUDIT")) {
        if (t.IsWord("LOCK")) LockTable();
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
    } else if (t.IsWord("SET")) Set();
    else if (t.IsWord("ALTER")) Alter();
    else if (t.IsWord("CREATE")) Create();
    else if (t.IsWord("DROP")) Drop();
    else if (t.IsWord("TRUNCATE")) Truncate();
    else if (t.IsWord("CALL")) Call();
    else OraFail(900, "invalid SQL statement");
    return std::move(tr_);
}

void StatementTranslator::Transaction() {
    if (P.Word("COMMIT")) {
        P.Skip();
        P.AcceptWord("WORK");
        if (P.AcceptWord("COMMENT")) P.Skip();
        if (P.AcceptWord("WRITE")) SkipToEnd();
        P.ExpectEnd();
        tr_.kind = StmtKind::Commit;
        return;
    }
    P.Skip();
    P.AcceptWord("WORK");
    if (P.Word("TO")) OraFail(900, "invalid SQL statement: ROLLBACK TO SAVEPOINT is not supported");
    P.ExpectEnd();
    tr_.kind = StmtKind::Rollback;
}

void StatementTranslator::LockTable() {
    P.Skip();
    P.ExpectWord("TABLE");
    std::string tables;
    do {
        auto [s, n] = QualifiedName();
        const TableDef* t = schema_.FindTable(s, n);
        if (!t) OraFail(942, "table or view does not exist");
        tables += (tables.empty() ? "" : ", ") + t->sqlRef;
    } while (P.AcceptOp(","));
    // every mode takes the one write lock the database has
    tr_.lock = true;
    while (!P.AtEnd()) {
        if (P.AcceptWord("NOWAIT")) tr_.nowait = true;
        else P.Skip();
    }
    // PostgreSQL's own table lock: other sessions still read, as Oracle's EXCLUSIVE mode lets them
    if (pg_) tr_.statements.push_back("LOCK TABLE " + tables + " IN EXCLUSIVE MODE" + (tr_.nowait ? " NOWAIT" : ""));
}

// SET ROLE and SET TRANSACTION.
void StatementTranslator::Set() {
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
}

void StatementTranslator::Truncate() {
    P.Skip();
    P.ExpectWord("TABLE");
    auto [s, n] = QualifiedName();
    const TableDef* def = schema_.FindTable(s, n);
    if (!def || def->isView) OraFail(942, "table or view does not exist");
    SkipToEnd();
    tr_.kind = StmtKind::Ddl;
    tr_.statements.push_back("DELETE FROM " + def->sqlRef);
}

void StatementTranslator::Call() {
    P.Skip();
    ExprP e = P.ParsePrimary();
    P.ExpectEnd();
    Scope sc;
    if (e->k != EK::Func && e->k != EK::Name) OraFail(900, "invalid SQL statement");
    Em v = em_->E(*e, sc);
    tr_.kind = StmtKind::Dml;
    tr_.sideEffects = true;
    tr_.statements.push_back("SELECT " + v.sql);
}

void StatementTranslator::Returning(Scope& target) {
    if (!(P.AcceptWord("RETURNING") || P.AcceptWord("RETURN"))) return;
    // SQLite's RETURNING names the columns of the written row without a qualifier
    Scope sc = target;
    for (auto& src : sc.sources) src.emitAlias.clear();
    std::string list;
    do {
        ExprP e = P.ParseExpr();
        list += (list.empty() ? "" : ", ") + em_->E(*e, sc).sql;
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
    if (P.AcceptOp("@")) sql::AddLink(name, P.TakeName());
    std::string alias;
    if (P.Cur().kind == TokenKind::Identifier && !IsReserved(P.Cur()) && !P.Word("VALUES") && !P.Word("SELECT") && !P.Word("WITH"))
        alias = P.TakeName();
    Source src = em_->TableSource(name, alias, Privilege::Insert);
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
            Em x = em_->WriteConvert(em_->E(*values[i], sc), table.columns[static_cast<size_t>(cols[i])], table);
            v += (i ? ", " : "") + x.sql;
        }
        tr_.statements.push_back(head + " VALUES (" + v + ")");
    } else if (P.StartsQuery() || P.Op("(")) {
        QueryP q = P.ParseQuery();
        std::vector<ColType> targets;
        for (int c : cols) targets.push_back(table.columns[static_cast<size_t>(c)].type);
        std::vector<OutColumn> out;
        std::string sel = em_->EmitQuery(*q, nullptr, &out, &targets);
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
    if (P.AcceptOp("@")) sql::AddLink(name, P.TakeName());
    std::string alias;
    if (P.Cur().kind == TokenKind::Identifier && !P.Word("SET")) alias = P.TakeName();
    else if (P.Cur().kind == TokenKind::QuotedIdentifier) alias = P.TakeName();
    Source src = em_->TableSource(name, alias, Privilege::Update);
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
            sets += (sets.empty() ? "" : ", ") + ("(" + list + ") = (" + em_->EmitQuery(*q, &sc, nullptr) + ")");
        } else {
            std::string c = P.TakeName();
            while (P.AcceptOp(".")) c = P.TakeName();
            int idx = table.Find(c);
            if (idx < 0) OraFail(904, "\"" + c + "\": invalid identifier");
            if (!P.AcceptOp("=")) OraFail(927, "missing equal sign");
            ExprP e = P.ParseExpr();
            Em v = em_->WriteConvert(em_->E(*e, sc), table.columns[static_cast<size_t>(idx)], table);
            sets += (sets.empty() ? "" : ", ") + QuoteIdent(c) + " = " + v.sql;
        }
    } while (P.AcceptOp(","));
    std::string sql = "UPDATE " + table.sqlRef + " AS " + src.emitAlias + " SET " + sets;
    if (P.AcceptWord("WHERE")) sql += " WHERE " + em_->E(*P.ParseExpr(), sc).sql;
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
    if (P.AcceptOp("@")) sql::AddLink(name, P.TakeName());
    std::string alias;
    if ((P.Cur().kind == TokenKind::Identifier && !IsReserved(P.Cur())) || P.Cur().kind == TokenKind::QuotedIdentifier)
        alias = P.TakeName();
    Source src = em_->TableSource(name, alias, Privilege::Delete);
    if (!src.table) OraFail(942, "table or view does not exist");
    const TableDef& table = *src.table;
    if (table.isView) OraFail(1732, "data manipulation operation not legal on this view");
    tr_.kind = StmtKind::Dml;
    tr_.targetTable = table.schema + "." + table.name;
    Scope sc;
    sc.sources.push_back(src);
    std::string sql = "DELETE FROM " + table.sqlRef + " AS " + src.emitAlias;
    if (P.AcceptWord("WHERE")) sql += " WHERE " + em_->E(*P.ParseExpr(), sc).sql;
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

// Skips a clause up to the comma or parenthesis that ends it.
void StatementTranslator::SkipClause() {
    int depth = 0;
    while (P.Cur().kind != TokenKind::End && !(depth == 0 && (P.Op(",") || P.Op(")")))) {
        if (P.Op("(")) ++depth;
        if (P.Op(")")) --depth;
        P.Skip();
    }
}

bool StatementTranslator::ConstraintNext() const {
    return P.Word("CONSTRAINT") || P.Word("PRIMARY") || P.Word("UNIQUE") || P.Word("CHECK") || P.Word("FOREIGN");
}

// name TYPE [DEFAULT ...] [constraints]: the column and its SQL; the keys it declares go to registry.
std::string StatementTranslator::ColumnDefinition(ColumnDef& col, std::vector<std::string>& registry) {
    col.name = P.TakeName();
    col.decl = P.ParseType();
    col.type = TypeFromDecl(col.decl);
    std::string sql = QuoteIdent(col.name) + " " + StoredType(col.decl);
    std::string cname;
    for (;;) {
        if (P.AcceptWord("DEFAULT")) {
            sql += ColumnDefault(col);
        } else if (P.AcceptWord("CONSTRAINT")) {
            cname = P.TakeName();
        } else if (P.Word("NOT") && P.Peek().IsWord("NULL")) {
            P.Skip();
            P.Skip();
            col.notNull = true;
            sql += " NOT NULL";
            cname.clear();
        } else if (P.AcceptWord("NULL")) {
        } else if (P.Word("PRIMARY") || P.Word("UNIQUE")) {
            bool pk = P.AcceptWord("PRIMARY");
            if (pk) P.ExpectWord("KEY");
            else P.Skip();
            if (cname.empty()) cname = NewConstraintName();
            sql += " CONSTRAINT " + QuoteIdent(cname) + (pk ? " PRIMARY KEY" : " UNIQUE");
            registry.push_back(cname);
            cname.clear();
        } else if (P.AcceptWord("CHECK")) {
            sql += ColumnCheck(col, cname);
            cname.clear();
        } else if (P.AcceptWord("REFERENCES")) {
            SkipReferences();
            cname.clear();
        } else if (!SkipConstraintState()) {
            break;
        }
    }
    return sql;
}

std::string StatementTranslator::ColumnDefault(const ColumnDef& col) {
    Scope sc;
    ExprP e = P.ParseExpr();
    Em v = em_->E(*e, sc);
    if (v.t.vt == VT::Null) return "";
    if (col.type.vt == VT::Date && v.t.vt == VT::Text) v.sql = "ora_wdate(" + v.sql + ")";
    return " DEFAULT (" + v.sql + ")";
}

// CHECK (...) of one column, which may name only that column.
std::string StatementTranslator::ColumnCheck(const ColumnDef& col, std::string cname) {
    P.ExpectOp("(");
    ExprP e = P.ParseExpr();
    P.ExpectOp(")");
    Scope cs;
    Source self;
    self.known = true;
    self.cols.push_back(OutColumn{col.name, col.type});
    cs.sources.push_back(self);
    if (cname.empty()) cname = NewConstraintName();
    return " CONSTRAINT " + QuoteIdent(cname) + " CHECK (" + em_->E(*e, cs).sql + ")";
}

// REFERENCES t [(cols)] [ON DELETE ...]: kept by the application, not the database.
void StatementTranslator::SkipReferences() {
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
}

// ENABLE, VALIDATE, INITIALLY ..., USING INDEX (...) and the like; false when none is next.
bool StatementTranslator::SkipConstraintState() {
    if (P.AcceptWord("ENABLE") || P.AcceptWord("DISABLE") || P.AcceptWord("DEFERRABLE") ||
        P.AcceptWord("NOVALIDATE") || P.AcceptWord("VALIDATE"))
        return true;
    if (P.AcceptWord("INITIALLY")) {
        P.Skip();
        return true;
    }
    if (!(P.Word("USING") && P.Peek().IsWord("INDEX"))) return false;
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
    return true;
}

void StatementTranslator::CreateTable(const std::string& schemaName, const std::string& name, bool temporary) {
    if (const TableDef* existing = schema_.FindTable(schemaName, name); existing && existing->schema == schemaName)
        OraFail(955, "name is already used by an existing object");
    std::string target = Phys(schemaName, name);
    if (P.AcceptWord("AS")) {
        CreateTableAs(target);
        return;
    }
    P.ExpectOp("(");
    TableParts parts;
    do {
        if (ConstraintNext()) {
            TableConstraint(parts);
            continue;
        }
        ColumnDef col;
        std::vector<std::string> reg;
        parts.defs.push_back(ColumnDefinition(col, reg));
        for (const auto& r : reg) parts.keys.emplace_back(r, std::vector<std::string>{col.name});
        parts.columns.push_back(col);
    } while (P.AcceptOp(","));
    P.ExpectOp(")");
    // the table in the database only describes it; each session's rows live in a copy of its own
    bool deleteRows = true;
    while (temporary && !P.AtEnd()) {
        if (P.AcceptWord("ON") && P.AcceptWord("COMMIT")) deleteRows = P.AcceptWord("DELETE") || !P.AcceptWord("PRESERVE");
        else P.Skip();
    }
    if (temporary)
        tr_.statements.push_back(fmt::format("INSERT INTO {} (OWNER, NAME, ON_COMMIT) VALUES ({}, {}, {})",
                                             Book("ORA$TEMPORARY"), QuoteString(schemaName), QuoteString(name),
                                             QuoteString(deleteRows ? "DELETE" : "PRESERVE")));
    SkipToEnd();  // storage clauses
    std::string sql = "CREATE TABLE " + target + " (";
    for (size_t i = 0; i < parts.defs.size(); ++i) sql += (i ? ", " : "") + parts.defs[i];
    tr_.statements.push_back(sql + ")");
    for (const auto& col : parts.columns) KeepDeclaration(target, col.name, col.decl);
    for (const auto& [cname, cs] : parts.keys) Registry(schemaName, name, cname, cs);
}

void StatementTranslator::CreateTableAs(const std::string& target) {
    QueryP q = P.ParseQuery();
    std::vector<OutColumn> cols;
    std::string sel = em_->EmitQuery(*q, nullptr, &cols);
    std::string defs;
    for (size_t i = 0; i < cols.size(); ++i) {
        std::string decl = DeclOf(cols[i].type);
        defs += (i ? ", " : "") + QuoteIdent(cols[i].name) + (decl.empty() && !pg_ ? "" : " " + StoredType(decl));
    }
    tr_.statements.push_back("CREATE TABLE " + target + " (" + defs + ")");
    for (const auto& c : cols) KeepDeclaration(target, c.name, DeclOf(c.type));
    tr_.statements.push_back("INSERT INTO " + target + " " + sel);
}

// A table constraint of CREATE TABLE: keys and checks are kept, references are the application's.
void StatementTranslator::TableConstraint(TableParts& parts) {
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
        parts.defs.push_back("CONSTRAINT " + QuoteIdent(cname) + (pk ? " PRIMARY KEY (" : " UNIQUE (") + list + ")");
        parts.keys.emplace_back(cname, cs);
    } else if (P.AcceptWord("CHECK")) {
        P.ExpectOp("(");
        ExprP e = P.ParseExpr();
        P.ExpectOp(")");
        Scope cs;
        Source self;
        for (const auto& c : parts.columns) self.cols.push_back(OutColumn{c.name, c.type});
        cs.sources.push_back(self);
        if (cname.empty()) cname = NewConstraintName();
        parts.defs.push_back("CONSTRAINT " + QuoteIdent(cname) + " CHECK (" + em_->E(*e, cs).sql + ")");
    } else {
        P.ExpectWord("FOREIGN");
        P.ExpectWord("KEY");
        SkipClause();
    }
    while (P.AcceptWord("ENABLE") || P.AcceptWord("DISABLE") || P.AcceptWord("NOVALIDATE") || P.AcceptWord("VALIDATE")) {
    }
    if (P.Word("USING") && P.Peek().IsWord("INDEX")) SkipClause();
}

void StatementTranslator::CreateIndex(bool unique) {
    auto [ischema, iname] = QualifiedName();
    P.ExpectWord("ON");
    std::vector<std::string> tname;
    tname.push_back(P.TakeName());
    if (P.AcceptOp(".")) tname.push_back(P.TakeName());
    Source src = em_->TableSource(tname, "");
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
        list += (list.empty() ? "" : ", ") + em_->E(*e, sc).sql;
        if (P.AcceptWord("DESC")) list += " DESC";
        else P.AcceptWord("ASC");
    } while (P.AcceptOp(","));
    P.ExpectOp(")");
    SkipToEnd();
    const std::string& s = src.table->schema;
    tr_.statements.push_back(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + NewIndexName(s, iname) +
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
    em_->noBinds = true;
    QueryP q = P.ParseQuery();
    if (P.AcceptWord("WITH")) SkipToEnd();
    P.ExpectEnd();
    std::vector<OutColumn> cols;
    std::string sql = em_->EmitQuery(*q, nullptr, &cols);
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
    tr_.statements.push_back("DROP VIEW IF EXISTS " + Phys(s, n));
    tr_.statements.push_back("CREATE VIEW " + Phys(s, n) + " (" + names2 + ") AS " + sql);
    for (const auto& c : cols) KeepDeclaration(Phys(s, n), c.name, DeclOf(c.type));
    Upsert("ORA$VIEWS", "OWNER, NAME", "OWNER, NAME, SQL, COLUMNS",
           {QuoteString(s), QuoteString(n), QuoteString(sql), QuoteString(colText)});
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
    if (pg_) {
        PostgresSequence(s, n, start, inc, minv, maxv, cycle);
        return;
    }
    tr_.statements.push_back(fmt::format(
        "SELECT ora_raise(955, 'name is already used by an existing object') FROM \"ORA$SEQ\" WHERE OWNER = {} AND NAME = {}",
        QuoteString(s), QuoteString(n)));
    tr_.statements.push_back(fmt::format(
        "INSERT INTO \"ORA$SEQ\" (OWNER, NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE_FLAG, SERIAL) "
        "VALUES ({}, {}, {}, {}, {}, {}, {}, random())",
        QuoteString(s), QuoteString(n), ora::NumberText(start, '.'), ora::NumberText(inc, '.'),
        ora::NumberText(minv, '.'), ora::NumberText(maxv, '.'), cycle ? 1 : 0));
}

// PostgreSQL counts a sequence in 64 bits, Oracle in 28 digits: the bounds are cut to what it holds.
void StatementTranslator::PostgresSequence(const std::string& s, const std::string& n, double start, double inc,
                                           double minv, double maxv, bool cycle) {
    constexpr double kMax = 9223372036854775807.0, kMin = -9223372036854775808.0;
    auto bound = [&](double v, const char* word) {
        return v >= kMax || v <= kMin ? fmt::format(" NO {}", word) : fmt::format(" {} {}", word, ora::NumberText(v, '.'));
    };
    tr_.statements.push_back(fmt::format("CREATE SEQUENCE {} INCREMENT BY {}{}{} START WITH {}{}", Phys(s, n),
                                         ora::NumberText(inc, '.'), bound(minv, "MINVALUE"), bound(maxv, "MAXVALUE"),
                                         ora::NumberText(start, '.'), cycle ? " CYCLE" : ""));
}

void StatementTranslator::Drop() {
    P.Skip();
    tr_.kind = StmtKind::Ddl;
    if (P.AcceptWord("TABLE")) {
        auto [s, n] = QualifiedName();
        const TableDef* t = schema_.FindTable(s, n);
        if (!t || t->isView || t->schema != s) OraFail(942, "table or view does not exist");
        SkipToEnd();
        // a global temporary table on PostgreSQL: the session's copy, then the table itself
        if (pg_ && t->temporary) tr_.statements.push_back("DROP TABLE IF EXISTS " + t->sqlRef);
        // PostgreSQL refuses to leave a view without its table, which Oracle keeps as invalid
        tr_.statements.push_back(pg_ ? "DROP TABLE " + (t->temporary ? Phys(s, n) : t->sqlRef) + " CASCADE"
                                     : "DROP TABLE main." + t->sqlRef);
        tr_.statements.push_back(fmt::format("DELETE FROM {} WHERE OWNER = {} AND TABLE_NAME = {}",
                                             Book("ORA$CONSTRAINTS"), QuoteString(s), QuoteString(n)));
        tr_.statements.push_back(fmt::format("DELETE FROM {} WHERE OWNER = {} AND NAME = {}", Book("ORA$TEMPORARY"),
                                             QuoteString(s), QuoteString(n)));
    } else if (P.AcceptWord("VIEW")) {
        auto [s, n] = QualifiedName();
        const TableDef* t = schema_.FindTable(s, n);
        if (!t || !t->isView || t->schema != s) OraFail(942, "table or view does not exist");
        SkipToEnd();
        tr_.statements.push_back("DROP VIEW " + Phys(s, n));
        tr_.statements.push_back(fmt::format("DELETE FROM {} WHERE OWNER = {} AND NAME = {}", Book("ORA$VIEWS"),
                                             QuoteString(s), QuoteString(n)));
    } else if (P.AcceptWord("SEQUENCE")) {
        auto [s, n] = QualifiedName();
        P.ExpectEnd();
        if (pg_) {
            tr_.statements.push_back("DROP SEQUENCE " + Phys(s, n));
            return;
        }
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
        tr_.statements.push_back("DROP INDEX " + Phys(owner, n));
        tr_.statements.push_back(fmt::format("DELETE FROM {} WHERE OWNER = {} AND CONSTRAINT_NAME = {}",
                                             Book("ORA$CONSTRAINTS"), QuoteString(owner), QuoteString(n)));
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
        AlterSession();
        return;
    }
    if (!P.AcceptWord("TABLE")) {
        SkipToEnd();
        tr_.kind = StmtKind::NoOp;
        return;
    }
    tr_.kind = StmtKind::Ddl;
    auto [s, n] = QualifiedName();
    const TableDef* t = schema_.FindTable(s, n);
    if (!t || t->isView || t->schema != s) OraFail(942, "table or view does not exist");
    if (P.AcceptWord("ADD")) {
        AlterEach([&] { AddToTable(*t); });
    } else if (t->temporary && (P.Word("DROP") || P.Word("RENAME") || P.Word("MODIFY"))) {
        // the sessions' copies only catch up with added columns
        OraFail(14451, "unsupported feature with temporary table");
    } else if (P.AcceptWord("DROP")) {
        DropFromTable(*t);
    } else if (P.AcceptWord("RENAME")) {
        RenameInTable(*t);
    } else if (P.AcceptWord("MODIFY")) {
        AlterEach([&] { ModifyColumn(*t); });
    } else {
        // storage clauses and other changes leave the table as it is
        tr_.kind = StmtKind::NoOp;
    }
    SkipToEnd();
}

void StatementTranslator::AlterSession() {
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
}

// One change, or a parenthesised list of them.
void StatementTranslator::AlterEach(const std::function<void()>& one) {
    if (P.AcceptOp("(")) {
        do one();
        while (P.AcceptOp(","));
        P.ExpectOp(")");
    } else {
        one();
    }
}

void StatementTranslator::AddToTable(const TableDef& t) {
    if (ConstraintNext()) {
        AddConstraint(t);
        return;
    }
    ColumnDef col;
    std::vector<std::string> reg;
    std::string def = ColumnDefinition(col, reg);
    if (t.temporary && !reg.empty()) OraFail(14451, "unsupported feature with temporary table");
    // SQLite cannot add these inline: a key becomes a unique index
    for (const char* cut : {" PRIMARY KEY", " UNIQUE"}) {
        size_t p = def.find(cut);
        if (p != std::string::npos) {
            size_t c = def.rfind(" CONSTRAINT ", p);
            def.erase(c, p + std::strlen(cut) - c);
        }
    }
    const bool mandatory = col.notNull && def.find(" DEFAULT ") == std::string::npos;
    if (mandatory && !t.temporary) {
        // rows there would have no value for it
        tr_.statements.push_back(std::string("SELECT ") + (pg_ ? "ora." : "") +
                                 "ora_raise(1758, 'table must be empty to add mandatory (NOT NULL) column') FROM " +
                                 t.sqlRef + " LIMIT 1");
    }
    if (mandatory && (t.temporary || !pg_)) {
        // SQLite adds no NOT NULL column without a default: it is added plain and made NOT NULL
        // in the stored definition
        size_t p = def.find(" NOT NULL");
        if (p != std::string::npos) def.erase(p, 9);
        if (!t.temporary) {
            ColumnChange ch;
            ch.table = t.sqlRef.substr(1, t.sqlRef.size() - 2);
            ch.column = col.name;
            ch.notNull = 1;
            tr_.columnChanges.push_back(ch);
        }
    }
    tr_.statements.push_back("ALTER TABLE " + Defining(t) + " ADD COLUMN " + def);
    KeepDeclaration(Defining(t), col.name, col.decl);
    for (const auto& r : reg) {
        tr_.statements.push_back("CREATE UNIQUE INDEX " + NewIndexName(t.schema, r) + " ON " + t.sqlRef + " (" + QuoteIdent(col.name) + ")");
        Registry(t.schema, t.name, r, {col.name});
    }
}

// A key added to a table becomes a unique index; checks and references are not kept.
void StatementTranslator::AddConstraint(const TableDef& t) {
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
        if (t.temporary) OraFail(14451, "unsupported feature with temporary table");
        if (cname.empty()) cname = NewConstraintName();
        tr_.statements.push_back("CREATE UNIQUE INDEX " + NewIndexName(t.schema, cname) + " ON " + t.sqlRef + " (" + list + ")");
        Registry(t.schema, t.name, cname, cs);
    }
    SkipClause();
}

void StatementTranslator::DropFromTable(const TableDef& t) {
    const std::string& target = t.sqlRef;
    if (P.AcceptWord("COLUMN")) {
        tr_.statements.push_back("ALTER TABLE " + target + " DROP COLUMN " + QuoteIdent(P.TakeName()));
    } else if (P.AcceptOp("(")) {
        do tr_.statements.push_back("ALTER TABLE " + target + " DROP COLUMN " + QuoteIdent(P.TakeName()));
        while (P.AcceptOp(","));
        P.ExpectOp(")");
    } else if (P.AcceptWord("CONSTRAINT")) {
        std::string c = P.TakeName();
        // a key made with the table is PostgreSQL's constraint, one added later a unique index
        if (pg_) tr_.statements.push_back("ALTER TABLE " + target + " DROP CONSTRAINT IF EXISTS " + QuoteIdent(c));
        tr_.statements.push_back("DROP INDEX IF EXISTS " + Phys(t.schema, c));
        tr_.statements.push_back(fmt::format("DELETE FROM {} WHERE OWNER = {} AND CONSTRAINT_NAME = {}",
                                             Book("ORA$CONSTRAINTS"), QuoteString(t.schema), QuoteString(c)));
    }
}

void StatementTranslator::RenameInTable(const TableDef& t) {
    if (P.AcceptWord("COLUMN")) {
        std::string a = P.TakeName();
        P.ExpectWord("TO");
        std::string b = P.TakeName();
        tr_.statements.push_back("ALTER TABLE " + t.sqlRef + " RENAME COLUMN " + QuoteIdent(a) + " TO " + QuoteIdent(b));
    } else {
        P.ExpectWord("TO");
        tr_.statements.push_back("ALTER TABLE " + t.sqlRef + " RENAME TO " + QuoteIdent(P.TakeName()));
    }
}

void StatementTranslator::ModifyColumn(const TableDef& t) {
    ColumnChange ch;
    ch.table = t.sqlRef.substr(1, t.sqlRef.size() - 2);
    ch.column = P.TakeName();
    if (t.Find(ch.column) < 0) OraFail(904, "\"" + ch.column + "\": invalid identifier");
    if (P.IsName() && !P.Word("DEFAULT") && !P.Word("NOT") && !P.Word("NULL") && !P.Word("CONSTRAINT"))
        ch.decl = P.ParseType();
    for (;;) {
        if (P.AcceptWord("DEFAULT")) {
            ch.setDefault = true;
            Scope none;
            Em v = em_->E(*P.ParseExpr(), none);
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
    if (pg_) ModifyColumnHere(t, ch);
    else tr_.columnChanges.push_back(ch);
}

// PostgreSQL changes a column in place; the stored declaration follows the new type.
void StatementTranslator::ModifyColumnHere(const TableDef& t, const ColumnChange& ch) {
    const std::string head = "ALTER TABLE " + t.sqlRef + " ALTER COLUMN " + QuoteIdent(ch.column);
    if (!ch.decl.empty()) {
        const std::string type = StoredType(ch.decl);
        tr_.statements.push_back(head + " TYPE " + type + " USING " + QuoteIdent(ch.column) + "::" + type);
        KeepDeclaration(t.sqlRef, ch.column, ch.decl);
    }
    if (ch.setDefault) tr_.statements.push_back(head + (ch.defaultSql.empty() ? " DROP DEFAULT" : " SET DEFAULT (" + ch.defaultSql + ")"));
    if (ch.notNull >= 0) tr_.statements.push_back(head + (ch.notNull ? " SET NOT NULL" : " DROP NOT NULL"));
}

}  // namespace

namespace {

Translation TranslateOne(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                         const Catalog& catalog, TargetEngine engine) {
    if (AccountStatement account = ParseAccountStatement(sql); account.op != AccountStatement::Op::None) {
        Translation tr;
        tr.kind = StmtKind::Account;
        tr.account = std::move(account);
        return tr;
    }
    StatementTranslator st(sql, binds, schema, catalog, engine);
    return st.Run();
}

bool Dumping() {
    const char* env = std::getenv("ORVEX_SQL_DUMP");
    return env && *env;
}

// One file per process, so processes that translate at the same time never interleave records.
// The switch is read at each statement: a test turns it on and off.
void WriteDump(const std::string& rec) {
    static std::mutex m;
    static std::FILE* f = nullptr;
    static std::string folder;
    std::lock_guard<std::mutex> lock(m);
    const char* env = std::getenv("ORVEX_SQL_DUMP");
    std::string want = env ? env : "";
    if (want != folder) {
        if (f) std::fclose(f);
        f = nullptr;
        folder = want;
        if (!folder.empty()) f = std::fopen(fmt::format("{}/{}.sqldump", folder, static_cast<long>(getpid())).c_str(), "a");
    }
    if (!f) return;
    std::fwrite(rec.data(), 1, rec.size(), f);
    std::fflush(f);
}

// An account statement may carry a password: the dump keeps its kind only.
std::string DumpedText(std::string_view sql) {
    return ParseAccountStatement(sql).op != AccountStatement::Op::None ? "-- account statement" : std::string(sql);
}

void Dump(std::string_view sql, const std::vector<BindTypeInfo>& binds, const Translation* tr, const char* error) {
    std::string rec = "-- in\n" + DumpedText(sql) + "\n-- binds";
    for (const auto& b : binds) rec += fmt::format(" {}:{}:{}", b.name, static_cast<int>(b.vt), b.size);
    rec += "\n-- out\n";
    if (tr)
        for (const auto& s : tr->statements) rec += s + "\n";
    if (error) rec += fmt::format("-- error {}\n", error);
    rec += "\x1e\n";
    WriteDump(rec);
}

}  // namespace

void DumpRunError(std::string_view sql, const std::string& error) {
    if (Dumping()) WriteDump("-- in\n" + DumpedText(sql) + "\n-- run error " + error + "\n\x1e\n");
}

Translation Translate(std::string_view sql, const std::vector<BindTypeInfo>& binds, SchemaSource& schema,
                      const Catalog& catalog, TargetEngine engine) {
    if (!Dumping()) return TranslateOne(sql, binds, schema, catalog, engine);
    try {
        Translation tr = TranslateOne(sql, binds, schema, catalog, engine);
        Dump(sql, binds, &tr, nullptr);
        return tr;
    } catch (const std::exception& e) {
        Dump(sql, binds, nullptr, e.what());
        throw;
    }
}

}  // namespace db::engine
