#include "platform/db/engine/Catalog.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace {

// Full names are SCHEMA.PACKAGE.NAME or SCHEMA.NAME; callers may leave the schema out.
template <typename Map>
auto FindDotted(const Map& map, std::string_view dottedName) -> decltype(map.begin()) {
    std::string key = UpperAscii(dottedName);
    auto it = map.find(key);
    if (it != map.end()) return it;
    for (auto i = map.begin(); i != map.end(); ++i) {
        const std::string& full = i->first;
        size_t dot = full.find('.');
        if (dot != std::string::npos && full.compare(dot + 1, std::string::npos, key) == 0) return i;
    }
    return map.end();
}

void AppendJsonText(std::string& out, const std::string& text) {
    out += '"';
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\', out += static_cast<char>(ch);
        else if (ch < 0x20) out += fmt::format("\\u{:04x}", ch);
        else out += static_cast<char>(ch);
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) throw core::DatabaseError(1426, "ORA-01426: numeric overflow");
    out += fmt::format("{}", value);
}

}  // namespace

std::string RowsText(const RoutineRows& rows) {
    std::string out = "[";
    for (size_t r = 0; r < rows.size(); ++r) {
        out += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (c) out += ',';
            const core::Variant& v = rows[r][c];
            switch (v.Type()) {
                case core::VarType::Null: out += "null"; break;
                case core::VarType::Boolean: out += v.AsBoolean() ? "1" : "0"; break;
                case core::VarType::Int64: out += std::to_string(v.IntRef()); break;
                case core::VarType::Double: AppendJsonNumber(out, v.DoubleRef()); break;
                case core::VarType::DateTime: AppendJsonNumber(out, v.DateRef().Value()); break;
                case core::VarType::String:
                    if (v.StringRef().empty()) out += "null";  // '' is Null, as everywhere in the server
                    else AppendJsonText(out, v.StringRef());
                    break;
                default: throw core::DatabaseError(932, "ORA-00932: inconsistent datatypes: a row routine gave a BLOB");
            }
        }
        out += ']';
    }
    return out + "]";
}

Routine RowsRoutine(std::string name, std::vector<RoutineParam> params,
                    std::vector<std::pair<std::string, db::FieldType>> columns,
                    std::function<RoutineRows(CallContext&)> body) {
    Routine r;
    r.name = UpperAscii(name);
    r.params = std::move(params);
    r.rowColumns = std::move(columns);
    r.resultType = db::FieldType::String;
    r.effect = Routine::Effect::ReadsOnly;
    r.body = [body = std::move(body)](CallContext& ctx) { return core::Variant(RowsText(body(ctx))); };
    return r;
}

bool Catalog::HasPrefix(std::string_view prefix) const {
    std::string key = UpperAscii(prefix);
    auto it = routines_.lower_bound(key);
    return it != routines_.end() && it->first.compare(0, key.size(), key) == 0;
}

void Catalog::Register(Routine routine) {
    routine.name = UpperAscii(routine.name);
    for (auto& p : routine.params) p.name = UpperAscii(p.name);
    std::string key = routine.name;
    routines_[key] = std::move(routine);
    ++version_;
}

const Routine* Catalog::Find(std::string_view dottedName) const {
    auto it = FindDotted(routines_, dottedName);
    return it == routines_.end() ? nullptr : &it->second;
}

void Catalog::RegisterVariable(std::string_view dottedName, core::Variant initial) {
    variables_[UpperAscii(dottedName)] = std::move(initial);
    ++version_;
}

void Catalog::RegisterRowHook(std::string_view table, std::string_view procedure, std::string_view keyColumn) {
    rowHooks_[UpperAscii(table)] = RowHookDef{UpperAscii(procedure), UpperAscii(keyColumn)};
    ++version_;
}

const Catalog::RowHookDef* Catalog::RowHook(std::string_view table) const {
    if (rowHooks_.empty()) return nullptr;
    auto it = rowHooks_.find(UpperAscii(table));
    return it == rowHooks_.end() ? nullptr : &it->second;
}

bool Catalog::IsVariable(std::string_view dottedName) const {
    return FindDotted(variables_, dottedName) != variables_.end();
}

std::string Catalog::VariableName(std::string_view dottedName) const {
    auto it = FindDotted(variables_, dottedName);
    return it == variables_.end() ? std::string() : it->first;
}

}  // namespace db::engine
