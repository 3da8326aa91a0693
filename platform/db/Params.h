#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Types.h"

namespace db {

class Field;

// One parameter of a statement, as the toolkit's TParam.
class Param {
public:
    Param() = default;
    Param(std::string name, FieldType type = FieldType::Unknown, ParamDirection direction = ParamDirection::Input)
        : name_(std::move(name)), type_(type), direction_(direction) {}

    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }
    FieldType DataType() const { return type_; }
    void SetDataType(FieldType t) { type_ = t; }
    ParamDirection ParamType() const { return direction_; }
    void SetParamType(ParamDirection d) { direction_ = d; }
    // Set once a value was given; an unbound parameter of a detail query takes the master's field.
    bool Bound() const { return bound_; }
    void SetBound(bool v) { bound_ = v; }

    const core::Variant& Value() const { return value_; }
    void SetValue(const core::Variant& v);
    bool IsNull() const { return value_.IsNull(); }
    void Clear();

    std::string AsString() const { return value_.AsString(); }
    void SetAsString(const std::string& v) { Assign(core::Variant(v), FieldType::String); }
    int64_t AsInteger() const { return value_.AsInteger(); }
    void SetAsInteger(int64_t v) { Assign(core::Variant(static_cast<long long>(v)), FieldType::Integer); }
    double AsFloat() const { return value_.AsFloat(); }
    void SetAsFloat(double v) { Assign(core::Variant(v), FieldType::Float); }
    core::DateTime AsDateTime() const { return value_.AsDateTime(); }
    void SetAsDateTime(core::DateTime v) { Assign(core::Variant(v), FieldType::DateTime); }
    void SetAsDate(core::DateTime v) { Assign(core::Variant(v), FieldType::Date); }
    bool AsBoolean() const { return value_.AsBoolean(); }
    void SetAsBoolean(bool v) { Assign(core::Variant(v), FieldType::Boolean); }
    void SetAsBlob(const core::Blob& v) { Assign(core::Variant(v), FieldType::Blob); }
    void SetAsMemo(const std::string& v) { Assign(core::Variant(v), FieldType::Memo); }
    // Value and type of a field (Null stays Null).
    void AssignField(const Field& field);
    void Assign(const Param& other);

private:
    void Assign(const core::Variant& v, FieldType t);

    std::string name_;
    FieldType type_ = FieldType::Unknown;
    ParamDirection direction_ = ParamDirection::Input;
    core::Variant value_;
    bool bound_ = false;
};

// The toolkit's TParams: parameters in order of first appearance, names case-insensitive.
class Params {
public:
    Params() = default;
    Params(const Params& other) { Assign(other); }
    Params& operator=(const Params& other) {
        if (this != &other) Assign(other);
        return *this;
    }

    int Count() const { return static_cast<int>(items_.size()); }
    Param& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
    Param& Items(int index) const { return (*this)[index]; }
    Param& ParamByName(const std::string& name) const;  // "Parameter 'X' not found"
    Param* FindParam(const std::string& name) const;
    Param& CreateParam(FieldType type, const std::string& name, ParamDirection direction);
    Param& AddParam(const std::string& name) { return CreateParam(FieldType::Unknown, name, ParamDirection::Input); }
    void Clear() { items_.clear(); }
    void Assign(const Params& other);
    // Takes the values of same-named parameters of another list.
    void AssignValues(const Params& other);
    bool IsEqual(const Params& other) const;

private:
    std::vector<std::unique_ptr<Param>> items_;
};

// A statement's text split into parameters as the toolkit's engine read it:
// ":NAME" and ":1" are parameters, "::" is a literal colon, ":"Name with blanks"" is a
// quoted name, and nothing inside a string literal is a parameter.
struct ParsedSql {
    std::string text;                 // for the server: parameters as ":<n>" (1-based index in names)
    std::vector<std::string> names;   // distinct names in order of first appearance
};
ParsedSql ParseSql(const std::string& sql);

// Bind list for ParsedSql::text from a parameter list; "No value for parameter 'X'" when
// an input parameter was never given a value.
BindList MakeBinds(const ParsedSql& parsed, const Params& params, bool requireValues = true);
// Writes output binds back into their parameters.
void ReadBackBinds(const ParsedSql& parsed, const BindList& binds, Params& params);

}  // namespace db
