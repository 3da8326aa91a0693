#include "platform/db/Query.h"

#include "platform/core/Text.h"
#include "platform/db/Database.h"

namespace db {

// Follows the master's data source: a detail query reopens when the master moves.
class Query::MasterLink : public DataLink {
public:
    explicit MasterLink(Query& query) : query_(query) {}
    void ActiveChanged() override { query_.MasterChanged(); }
    void RecordChanged(Field* field) override {
        if (!field) query_.MasterChanged();
    }

private:
    Query& query_;
};

Query::Query() = default;

Query::~Query() {
    if (openedOn_) openedOn_->DetachDataSet(this);
    openedOn_ = nullptr;
    master_.reset();
}

bool Query::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, "TQuery") || core::text::SameText(n, "TDBDataSet") ||
           core::text::SameText(n, "TBDEDataSet") || DataSet::InheritsFrom(name);
}

void Query::SetDatabaseName(const std::string& alias) {
    if (alias == databaseName_) return;
    CheckInactive();
    databaseName_ = alias;
}

Database& Query::GetDatabase() const { return AliasTable::Current().Resolve(databaseName_); }

core::StringList& Query::SQL() { return sql_; }

void Query::SetSQL(const core::StringList& lines) {
    if (Active() && !(lines == sql_)) Close();
    sql_ = lines;
}

void Query::SetSQLText(const std::string& text) {
    core::StringList lines;
    lines.SetText(text);
    SetSQL(lines);
}

void Query::SyncSql() {
    if (parsedValid_ && sql_ == parsedFrom_) return;
    parsed_ = ParseSql(sql_.Text());
    if (paramCheck_) {
        Params fresh;
        for (const std::string& name : parsed_.names) fresh.AddParam(name);
        fresh.AssignValues(params_);
        params_ = fresh;
    }
    parsedFrom_ = sql_;
    parsedValid_ = true;
    prepared_ = false;
}

bool Query::DefinitionChanged() const { return !(sql_ == parsedFrom_); }

Params& Query::GetParams() {
    SyncSql();
    return params_;
}

Param& Query::ParamByName(const std::string& name) {
    Param* p = GetParams().FindParam(name);
    if (!p) Error("Parameter '" + name + "' not found");
    return *p;
}

int Query::ParamCount() { return GetParams().Count(); }

void Query::Prepare() {
    SyncSql();
    prepared_ = true;
}

DataSource* Query::GetDataSource() const { return master_ ? master_->GetDataSource() : nullptr; }

void Query::SetDataSource(DataSource* source) {
    if (source && source->GetDataSet() == this) Error("Circular datalinks are not allowed");
    if (!master_) master_ = std::make_unique<MasterLink>(*this);
    master_->SetDataSource(source);
}

bool Query::CanModify() const { return CachedUpdates() || UpdateObject() != nullptr || static_cast<bool>(OnUpdateRecord); }

std::vector<bool> Query::SetParamsFromMaster() {
    std::vector<bool> filled(static_cast<size_t>(params_.Count()), false);
    DataSet* master = master_ ? master_->GetDataSet() : nullptr;
    if (!master || !master->Active()) return filled;
    for (int i = 0; i < params_.Count(); ++i) {
        Param& p = params_[i];
        if (p.Bound()) continue;
        p.AssignField(master->FieldByName(p.Name()));
        p.SetBound(false);  // still follows the master next time
        filled[static_cast<size_t>(i)] = true;
    }
    return filled;
}

void Query::MasterChanged() {
    if (!Active()) return;
    DataSet* master = master_ ? master_->GetDataSet() : nullptr;
    if (!master || !master->Active()) return;
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

ResultSet Query::Run(bool wantRows, bool attach) {
    SyncSql();
    Database& database = GetDatabase();
    Connection& connection = database.GetConnection();
    std::vector<bool> filled = SetParamsFromMaster();
    for (int i = 0; i < params_.Count(); ++i) {
        const Param& p = params_[i];
        bool input = p.ParamType() != ParamDirection::Output && p.ParamType() != ParamDirection::Result;
        if (input && !p.Bound() && !filled[static_cast<size_t>(i)]) Error("No value for parameter '" + p.Name() + "'");
    }
    BindList binds = MakeBinds(parsed_, params_, false);
    ResultSet rs;
    if (wantRows)
        rs = connection.Execute(parsed_.text, binds);
    else
        OwnWrite(database, [&] { rs = connection.Execute(parsed_.text, binds); });
    ReadBackBinds(parsed_, binds, params_);
    rowsAffected_ = rs.rowsAffected;
    if (wantRows && attach) {
        database.AttachDataSet(this);
        openedOn_ = &database;
    }
    return rs;
}

void Query::InternalOpen(std::vector<ColumnInfo>& columns, std::vector<std::vector<core::Variant>>& rows) {
    if (given_) {
        std::unique_ptr<ResultSet> given = std::move(given_);
        Database& database = GetDatabase();
        database.AttachDataSet(this);
        openedOn_ = &database;
        columns = std::move(given->columns);
        rows = std::move(given->rows);
        return;
    }
    ResultSet rs = Run(true);
    if (!rs.isQuery) {
        InternalClose();
        Error("Error creating cursor handle");
    }
    columns = std::move(rs.columns);
    rows = std::move(rs.rows);
}

void Query::InternalClose() {
    if (openedOn_) openedOn_->DetachDataSet(this);
    openedOn_ = nullptr;
}

void Query::InternalApplyRow(UpdateKind) { ReadOnlyError(); }

void Query::ExecSQL() {
    if (Active() && DefinitionChanged()) Close();
    CheckInactive();
    Run(false);
}

ResultSet Query::Read() {
    if (Active()) Close();
    ResultSet rs = Run(true, false);
    if (!rs.isQuery) Error("Error creating cursor handle");
    return rs;
}

void Query::OpenOn(ResultSet rows) {
    if (Active()) Close();
    given_ = std::make_unique<ResultSet>(std::move(rows));
    try {
        Open();
    } catch (...) {
        given_.reset();
        throw;
    }
}

void Query::Refresh() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeRefresh) BeforeRefresh(*this);
    ResultSet rs = Run(true);
    ReplaceRows(std::move(rs.rows));
    if (AfterRefresh) AfterRefresh(*this);
}

}  // namespace db
