#include "platform/db/UpdateSql.h"

#include <cctype>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace db {

namespace {

// The statement with comments and blanks removed (text inside quotes kept).
std::string StripComments(const std::string& sql) {
    std::string out;
    size_t i = 0, n = sql.size();
    while (i < n) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            size_t close = sql.find(c, i + 1);
            if (close == std::string::npos) close = n - 1;
            out.append(sql, i, close - i + 1);
            i = close + 1;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t close = sql.find("*/", i + 2);
            i = close == std::string::npos ? n : close + 2;
            out += ' ';
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            size_t close = sql.find('\n', i + 2);
            i = close == std::string::npos ? n : close + 1;
            out += ' ';
        } else {
            out += c;
            ++i;
        }
    }
    return core::text::Trim(out);
}

std::string FirstWord(const std::string& stripped) {
    size_t end = 0;
    while (end < stripped.size() && std::isalpha(static_cast<unsigned char>(stripped[end]))) ++end;
    return core::text::UpperCase(stripped.substr(0, end));
}

size_t Slot(UpdateKind kind) { return static_cast<size_t>(kind); }

}  // namespace

UpdateSql::UpdateSql() {
    for (auto& q : queries_) q = std::make_unique<Query>();
}

UpdateSql::~UpdateSql() {
    if (dataSet_ && dataSet_->UpdateObject() == this) dataSet_->SetUpdateObject(nullptr);
}

bool UpdateSql::InheritsFrom(const char* name) const {
    std::string_view n(name);
    return core::text::SameText(n, "TUpdateSQL") || core::text::SameText(n, "TDataSetUpdateObject") ||
           core::text::SameText(n, "TComponent") || core::text::SameText(n, "TPersistent") ||
           core::text::SameText(n, "TObject");
}

core::StringList& UpdateSql::SQL(UpdateKind kind) { return queries_[Slot(kind)]->SQL(); }
core::StringList& UpdateSql::ModifySQL() { return SQL(UpdateKind::Modify); }
core::StringList& UpdateSql::InsertSQL() { return SQL(UpdateKind::Insert); }
core::StringList& UpdateSql::DeleteSQL() { return SQL(UpdateKind::Delete); }

void UpdateSql::SetSQL(UpdateKind kind, const core::StringList& lines) { queries_[Slot(kind)]->SetSQL(lines); }

Query& UpdateSql::GetQuery(UpdateKind kind) {
    Query& q = *queries_[Slot(kind)];
    if (auto* owner = dynamic_cast<Query*>(dataSet_)) {
        if (q.DatabaseName() != owner->DatabaseName()) q.SetDatabaseName(owner->DatabaseName());
    }
    return q;
}

bool UpdateSql::HasStatement(UpdateKind kind) { return !StripComments(SQL(kind).Text()).empty(); }

void UpdateSql::SetParams(UpdateKind kind) {
    if (!dataSet_) throw EDatabaseError("The update object has no dataset");
    Params& params = GetQuery(kind).GetParams();
    for (int i = 0; i < params.Count(); ++i) {
        Param& p = params[i];
        std::string name = p.Name();
        bool old = name.size() > 4 && core::text::SameText(name.substr(0, 4), "OLD_");
        Field* field = dataSet_->FindField(old ? name.substr(4) : name);
        if (!field) continue;
        p.SetDataType(field->DataType());
        p.SetValue(old ? field->OldValue() : field->Value());
    }
}

void UpdateSql::ExecSQL(UpdateKind kind) {
    Query& q = GetQuery(kind);
    q.ExecSQL();
    std::string word = FirstWord(StripComments(q.SQL().Text()));
    bool dml = word == "UPDATE" || word == "INSERT" || word == "DELETE" || word == "MERGE";
    // A delete that found no row: another session deleted it first, and the clerk is told so.
    if (word == "DELETE" && q.RowsAffected() == 0)
        throw EDatabaseError("O registro não existe mais: foi excluído em outra sessão.");
    // A write that touched no row (or several) means the row was not where the cache thought.
    if (dml && q.RowsAffected() != 1) throw EDatabaseError("Update failed");
}

void UpdateSql::Apply(UpdateKind kind) {
    if (!HasStatement(kind)) return;
    SetParams(kind);
    ExecSQL(kind);
}

}  // namespace db
