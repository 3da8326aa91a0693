#include "platform/db/UpdateSql.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#'; }

// Where `word` stands as a whole word outside quotes (and, with `topLevel`, outside parentheses),
// from `from` on; npos when absent. A parameter (:WORD) is not the word.
size_t FindWord(const std::string& s, std::string_view word, size_t from, bool topLevel) {
    int depth = 0;
    for (size_t i = from; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\'' || c == '"') {
            size_t close = s.find(c, i + 1);
            if (close == std::string::npos) return std::string::npos;
            i = close;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if ((!topLevel || depth == 0) && (i == 0 || (!WordChar(s[i - 1]) && s[i - 1] != ':')) &&
                   i + word.size() <= s.size() &&
                   core::text::SameText(std::string_view(s).substr(i, word.size()), word) &&
                   (i + word.size() == s.size() || !WordChar(s[i + word.size()]))) {
            return i;
        }
    }
    return std::string::npos;
}

std::vector<std::string> SplitTopLevelCommas(const std::string& s) {
    std::vector<std::string> out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\'' || c == '"') {
            size_t close = s.find(c, i + 1);
            if (close == std::string::npos) break;
            i = close;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            out.push_back(core::text::Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    out.push_back(core::text::Trim(s.substr(start)));
    return out;
}

bool IsColumnName(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!WordChar(c) && c != '.' && c != '"') return false;
    return true;
}

}  // namespace

// The row a modify writes and the columns it overwrites, read from its own text: a save must not
// overwrite what another session stored in those columns since this one read the row.
struct UpdateSql::Guard {
    std::string parsedFrom;
    std::string table;   // as the statement names it, alias included
    std::string where;
    std::string columns;  // the columns it writes
    std::string select;   // those columns, from the row it names
    bool ok = false;
};

const UpdateSql::Guard& UpdateSql::ModifyGuard() {
    std::string text = SQL(UpdateKind::Modify).Text();
    if (guard_ && guard_->parsedFrom == text) return *guard_;
    guard_ = std::make_unique<Guard>();
    Guard& g = *guard_;
    g.parsedFrom = text;
    std::string sql = StripComments(text);
    if (FirstWord(sql) != "UPDATE") return g;
    size_t setPos = FindWord(sql, "SET", 0, true);
    size_t wherePos = setPos == std::string::npos ? setPos : FindWord(sql, "WHERE", setPos, true);
    if (wherePos == std::string::npos) return g;
    g.table = core::text::Trim(sql.substr(6, setPos - 6));
    g.where = core::text::Trim(sql.substr(wherePos + 5));
    if (g.table.empty() || g.where.find(':') == std::string::npos || FindWord(g.where, "CURRENT", 0, true) != std::string::npos)
        return g;
    std::string columns;
    for (const std::string& item : SplitTopLevelCommas(sql.substr(setPos + 3, wherePos - setPos - 3))) {
        size_t eq = item.find('=');
        if (eq == std::string::npos) continue;
        std::string column = core::text::Trim(item.substr(0, eq));
        std::string bare = column.substr(column.find_last_of('.') == std::string::npos ? 0 : column.find_last_of('.') + 1);
        // a column written from itself (a counter) keeps what others added
        if (!IsColumnName(column) || FindWord(item.substr(eq + 1), bare, 0, false) != std::string::npos) continue;
        columns += (columns.empty() ? "" : ", ") + column;
    }
    if (columns.empty()) return g;
    g.columns = columns;
    g.select = "SELECT " + columns + " FROM " + g.table + " WHERE " + g.where;
    g.ok = true;
    return g;
}

bool UpdateSql::ReadsStored() { return dynamic_cast<Query*>(dataSet_) != nullptr && ModifyGuard().ok; }

std::optional<std::vector<core::Variant>> UpdateSql::ReadStored(bool keysAsWritten, bool lock) {
    auto* owner = dynamic_cast<Query*>(dataSet_);
    if (!owner || !ModifyGuard().ok) return std::nullopt;
    Query q;
    q.SetDatabaseName(owner->DatabaseName());
    q.SetSQLText(guard_->select + (lock ? " FOR UPDATE" : ""));
    Params& params = q.GetParams();
    for (int i = 0; i < params.Count(); ++i) {
        Param& p = params[i];
        std::string name = p.Name();
        bool old = name.size() > 4 && core::text::SameText(name.substr(0, 4), "OLD_");
        Field* field = dataSet_->FindField(old ? name.substr(4) : name);
        if (!field || field->GetFieldKind() != FieldKind::Data) return std::nullopt;
        p.SetDataType(field->DataType());
        p.SetValue(old && !keysAsWritten ? field->OldValue() : field->Value());
    }
    q.Open();
    if (q.RecordCount() != 1) return std::nullopt;
    // the statement first: values read for another modify text are not compared with these
    std::vector<core::Variant> values{core::Variant(guard_->select)};
    values.reserve(static_cast<size_t>(q.FieldCount()) + 1);
    for (int i = 0; i < q.FieldCount(); ++i) values.push_back(q.Fields(i).Value());
    return values;
}

std::vector<std::optional<std::vector<core::Variant>>> UpdateSql::ReadStoredOfRows(
    size_t count, const std::function<void(size_t)>& showRow) {
    std::vector<std::optional<std::vector<core::Variant>>> out;
    auto* owner = dynamic_cast<Query*>(dataSet_);
    if (!owner || !ModifyGuard().ok) return out;
    // The WHERE's parameters, each renamed once per row of a statement (:KEY becomes :KEY__R3).
    const std::string& where = guard_->where;
    std::vector<std::pair<size_t, size_t>> names;  // position and length, colon excluded
    for (size_t i = 0; i < where.size(); ++i) {
        char c = where[i];
        if (c == '\'' || c == '"') {
            size_t close = where.find(c, i + 1);
            if (close == std::string::npos) return out;
            i = close;
        } else if (c == ':') {
            size_t end = i + 1;
            while (end < where.size() && WordChar(where[end])) ++end;
            if (end == i + 1) return out;  // :: or a quoted name: read row by row
            names.emplace_back(i + 1, end - i - 1);
            i = end - 1;
        }
    }
    struct Source {
        Field* field;
        bool old;
    };
    std::vector<Source> sources;
    for (auto [at, len] : names) {
        std::string name = where.substr(at, len);
        bool old = name.size() > 4 && core::text::SameText(name.substr(0, 4), "OLD_");
        Field* field = dataSet_->FindField(old ? name.substr(4) : name);
        if (!field || field->GetFieldKind() != FieldKind::Data) return out;
        sources.push_back({field, old});
    }
    auto branch = [&](size_t row) {
        std::string w;
        size_t from = 0;
        for (auto [at, len] : names) {
            w.append(where, from, at + len - from);
            w += "__R" + std::to_string(row);
            from = at + len;
        }
        w.append(where, from, std::string::npos);
        return "SELECT " + std::to_string(row) + " ORVEX_LINHA_, " + guard_->columns + " FROM " + guard_->table +
               " WHERE " + w;
    };
    // a statement's branches: few enough for any engine's limit on compound selects and binds
    constexpr size_t kRowsPerRead = 50;
    out.resize(count);
    std::vector<int> found(count, 0);
    for (size_t first = 0; first < count; first += kRowsPerRead) {
        const size_t last = std::min(count, first + kRowsPerRead);
        std::string sql;
        for (size_t row = first; row < last; ++row) sql += (sql.empty() ? "" : " UNION ALL ") + branch(row - first);
        Query q;
        q.SetDatabaseName(owner->DatabaseName());
        q.SetSQLText(sql);
        Params& params = q.GetParams();
        for (size_t row = first; row < last; ++row) {
            showRow(row);
            const std::string suffix = "__R" + std::to_string(row - first);
            for (size_t k = 0; k < names.size(); ++k) {
                Param* p = params.FindParam(where.substr(names[k].first, names[k].second) + suffix);
                if (!p) return {};
                p->SetDataType(sources[k].field->DataType());
                p->SetValue(sources[k].old ? sources[k].field->OldValue() : sources[k].field->Value());
            }
        }
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const size_t row = first + static_cast<size_t>(q.Fields(0).AsInteger());
            if (row < first || row >= last) return {};
            if (++found[row] > 1) continue;
            std::vector<core::Variant> values{core::Variant(guard_->select)};
            values.reserve(static_cast<size_t>(q.FieldCount()));
            for (int i = 1; i < q.FieldCount(); ++i) values.push_back(q.Fields(i).Value());
            out[row] = std::move(values);
        }
    }
    // a WHERE naming no single row reads nothing for it, as ReadStored
    for (size_t row = 0; row < count; ++row)
        if (found[row] != 1) out[row].reset();
    return out;
}

void UpdateSql::RefuseChanged(const char* what) {
    std::string key;
    std::string where = ModifyGuard().where;
    for (size_t at = where.find(":OLD_"); at != std::string::npos; at = where.find(":OLD_", at + 1)) {
        size_t end = at + 5;
        while (end < where.size() && WordChar(where[end])) ++end;
        std::string name = where.substr(at + 5, end - at - 5);
        Field* field = dataSet_->FindField(name);
        if (!field || key.find(name + " = ") != std::string::npos) continue;
        core::Variant v = field->OldValue();
        key += (key.empty() ? "" : ", ") + name + " = " + (v.IsNull() ? std::string("NULL") : v.AsString());
    }
    std::string table = guard_->table.substr(0, guard_->table.find_first_of(" \t\r\n"));
    throw EDatabaseError("O registro de " + table + (key.empty() ? "" : " (" + key + ")") + " " + what);
}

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
    // The row must still hold, in the columns this save writes, what it held when read; the
    // check locks it until the transaction ends, so nobody changes it between check and write.
    if (kind == UpdateKind::Modify && dataSet_) {
        if (dataSet_->WritingRowChangedElsewhere())
            RefuseChanged("foi alterado por outro usuário depois de aberto. Feche e abra-o novamente.");
        const std::vector<core::Variant>* read = dataSet_->StoredOfWritingRow();
        if (read && ReadsStored() && read->front() == core::Variant(guard_->select)) {
            std::optional<std::vector<core::Variant>> now = ReadStored(false, true);
            if (!now) RefuseChanged("não existe mais: foi excluído em outra sessão.");
            if (*now != *read) RefuseChanged("foi alterado por outro usuário depois de aberto. Feche e abra-o novamente.");
        }
    }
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
