#include "platform/db/Params.h"

#include "platform/core/Text.h"
#include "platform/db/Field.h"

namespace db {

namespace {

FieldType TypeOf(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::String: return FieldType::String;
        case core::VarType::Int64: return FieldType::Integer;
        case core::VarType::Double: return FieldType::Float;
        case core::VarType::DateTime: return FieldType::DateTime;
        case core::VarType::Boolean: return FieldType::Boolean;
        case core::VarType::Blob: return FieldType::Blob;
        case core::VarType::Null: break;
    }
    return FieldType::Unknown;
}

bool IsNameChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '#' || c >= 0x80;
}

}  // namespace

// ---- Param ----

void Param::SetValue(const core::Variant& v) {
    value_ = v;
    bound_ = true;
    if (type_ == FieldType::Unknown) type_ = TypeOf(v);
}

void Param::Clear() {
    value_ = core::Variant();
    bound_ = true;
}

void Param::Assign(const core::Variant& v, FieldType t) {
    value_ = v;
    type_ = t;
    bound_ = true;
}

void Param::AssignField(const Field& field) {
    value_ = field.Value();
    type_ = field.DataType();
    bound_ = true;
}

void Param::Assign(const Param& other) {
    name_ = other.name_;
    type_ = other.type_;
    direction_ = other.direction_;
    value_ = other.value_;
    bound_ = other.bound_;
}

// ---- Params ----

Param* Params::FindParam(const std::string& name) const {
    for (const auto& p : items_) {
        if (core::text::SameText(p->Name(), name)) return p.get();
    }
    return nullptr;
}

Param& Params::ParamByName(const std::string& name) const {
    Param* p = FindParam(name);
    if (!p) throw EDatabaseError("Parameter '" + name + "' not found");
    return *p;
}

Param& Params::CreateParam(FieldType type, const std::string& name, ParamDirection direction) {
    items_.push_back(std::make_unique<Param>(name, type, direction));
    return *items_.back();
}

void Params::Assign(const Params& other) {
    items_.clear();
    for (const auto& p : other.items_) {
        items_.push_back(std::make_unique<Param>());
        items_.back()->Assign(*p);
    }
}

void Params::AssignValues(const Params& other) {
    for (auto& p : items_) {
        if (Param* o = other.FindParam(p->Name())) {
            std::string name = p->Name();
            p->Assign(*o);
            p->SetName(name);
        }
    }
}

bool Params::IsEqual(const Params& other) const {
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i) {
        const Param& a = (*this)[i];
        const Param& b = other[i];
        if (a.Name() != b.Name() || a.DataType() != b.DataType() || a.ParamType() != b.ParamType() || a.Value() != b.Value())
            return false;
    }
    return true;
}

// ---- parsing ----

ParsedSql ParseSql(const std::string& sql) {
    ParsedSql out;
    out.text.reserve(sql.size());
    auto indexOf = [&](const std::string& name) {
        for (size_t i = 0; i < out.names.size(); ++i) {
            if (core::text::SameText(out.names[i], name)) return i;
        }
        out.names.push_back(name);
        return out.names.size() - 1;
    };
    char literal = 0;  // the quote that opened the literal in progress
    size_t i = 0;
    const size_t n = sql.size();
    while (i < n) {
        char c = sql[i];
        if (literal) {
            if (c == literal) literal = 0;
            out.text += c;
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            literal = c;
            out.text += c;
            ++i;
            continue;
        }
        if (c != ':') {
            out.text += c;
            ++i;
            continue;
        }
        char next = i + 1 < n ? sql[i + 1] : '\0';
        if (next == ':') {
            out.text += ':';
            i += 2;
            continue;
        }
        std::string name;
        size_t end = i + 1;
        if (next == '"') {
            size_t close = sql.find('"', i + 2);
            if (close == std::string::npos) {
                out.text += sql.substr(i);
                break;
            }
            name = sql.substr(i + 2, close - i - 2);
            end = close + 1;
        } else {
            while (end < n && IsNameChar(static_cast<unsigned char>(sql[end]))) ++end;
            name = sql.substr(i + 1, end - i - 1);
        }
        if (name.empty()) {
            out.text += c;
            ++i;
            continue;
        }
        out.text += ':' + std::to_string(indexOf(name) + 1);
        i = end;
    }
    return out;
}

BindList MakeBinds(const ParsedSql& parsed, const Params& params, bool requireValues) {
    BindList binds;
    binds.reserve(parsed.names.size());
    for (size_t i = 0; i < parsed.names.size(); ++i) {
        const Param& p = params.ParamByName(parsed.names[i]);
        bool input = p.ParamType() != ParamDirection::Output && p.ParamType() != ParamDirection::Result;
        if (requireValues && input && !p.Bound())
            throw EDatabaseError("No value for parameter '" + p.Name() + "'");
        binds.push_back(BindParam{std::to_string(i + 1), p.Value(), p.DataType(), p.ParamType()});
    }
    return binds;
}

void ReadBackBinds(const ParsedSql& parsed, const BindList& binds, Params& params) {
    for (size_t i = 0; i < parsed.names.size() && i < binds.size(); ++i) {
        Param& p = params.ParamByName(parsed.names[i]);
        if (p.ParamType() == ParamDirection::Input || p.ParamType() == ParamDirection::Unknown) continue;
        core::Variant v = binds[i].value;
        p.SetValue(v);
    }
}

}  // namespace db
