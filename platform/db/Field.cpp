#include "platform/db/Field.h"

#include <cmath>

#include "platform/core/Text.h"
#include "platform/db/DataSet.h"

namespace db {

namespace {

const char* const kChainString[] = {"TStringField", nullptr};
const char* const kChainSmallint[] = {"TSmallintField", "TIntegerField", "TNumericField", nullptr};
const char* const kChainInteger[] = {"TIntegerField", "TNumericField", nullptr};
const char* const kChainFloat[] = {"TFloatField", "TNumericField", nullptr};
const char* const kChainBoolean[] = {"TBooleanField", nullptr};
const char* const kChainDate[] = {"TDateField", "TDateTimeField", nullptr};
const char* const kChainDateTime[] = {"TDateTimeField", nullptr};
const char* const kChainBlob[] = {"TBlobField", nullptr};
const char* const kChainMemo[] = {"TMemoField", "TBlobField", nullptr};
const char* const kChainUnknown[] = {"TField", nullptr};

const char* const* Chain(FieldType t) {
    switch (t) {
        case FieldType::String: return kChainString;
        case FieldType::Smallint: return kChainSmallint;
        case FieldType::Integer: return kChainInteger;
        case FieldType::Float: return kChainFloat;
        case FieldType::Boolean: return kChainBoolean;
        case FieldType::Date: return kChainDate;
        case FieldType::DateTime: return kChainDateTime;
        case FieldType::Blob: return kChainBlob;
        case FieldType::Memo: return kChainMemo;
        case FieldType::Unknown: break;
    }
    return kChainUnknown;
}

bool IsInteger(FieldType t) { return t == FieldType::Integer || t == FieldType::Smallint; }
bool IsDate(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }

// The toolkit's Round: halves go to the even neighbour.
int64_t RoundEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

std::string BlobText(const core::Variant& v) {
    if (v.Type() == core::VarType::Blob) {
        const core::Blob& b = v.BlobRef();
        return std::string(b.begin(), b.end());
    }
    return v.AsString();
}

}  // namespace

Field::Field(DataSet& dataSet, std::string fieldName, FieldType type, int size, FieldKind kind)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), type_(type), size_(size), kind_(kind) {}

const char* Field::ClassName() const { return Chain(type_)[0]; }

bool Field::InheritsFrom(const char* name) const {
    std::string_view n(name);
    for (const char* const* c = Chain(type_); *c; ++c) {
        if (core::text::SameText(n, *c)) return true;
    }
    return core::text::SameText(n, "TField") || core::text::SameText(n, "TComponent") ||
           core::text::SameText(n, "TPersistent") || core::text::SameText(n, "TObject");
}

void Field::SetFieldName(const std::string& name) {
    fieldName_ = name;
    dataSet_.FieldNamesChanged();
}

int Field::Index() const {
    const auto& list = dataSet_.FieldList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == this) return static_cast<int>(i);
    }
    return -1;
}

core::Variant Field::Value() const { return dataSet_.ActiveValue(bufIndex_); }

// without a copy of the value
bool Field::IsNull() const { return dataSet_.ActiveValue(bufIndex_).IsNull(); }

core::Variant Field::OldValue() const {
    const core::Variant* v = dataSet_.OldValueOf(bufIndex_);
    return v ? *v : core::Variant();
}

core::Variant Field::Convert(const core::Variant& v) const {
    if (v.IsNull()) return v;
    switch (type_) {
        case FieldType::String:
        case FieldType::Memo:
        case FieldType::Unknown:
            if (v.IsString()) return v;
            if (v.Type() == core::VarType::Blob) return core::Variant(BlobText(v));
            if (v.Type() == core::VarType::DateTime) {
                core::DateTime d = v.DateRef();
                return core::Variant(d.TimeOf() == 0.0 ? core::text::DateToStr(d) : core::text::DateTimeToStr(d));
            }
            return core::Variant(v.AsString());
        case FieldType::Integer:
        case FieldType::Smallint:
            if (v.IsString()) {
                std::string t = core::text::Trim(v.StringRef());
                if (t.empty()) return core::Variant();
                return core::Variant(static_cast<long long>(core::text::StrToInt(t)));
            }
            if (v.Type() == core::VarType::Double) return core::Variant(static_cast<long long>(RoundEven(v.DoubleRef())));
            return core::Variant(static_cast<long long>(v.AsInteger()));
        case FieldType::Float:
            if (v.IsString()) {
                std::string t = core::text::Trim(v.StringRef());
                if (t.empty()) return core::Variant();
                return core::Variant(core::text::StrToFloat(t));
            }
            return core::Variant(v.AsFloat());
        case FieldType::Date:
        case FieldType::DateTime:
            if (v.IsString()) {
                std::string t = core::text::Trim(v.StringRef());
                if (t.empty()) return core::Variant();
                return core::Variant(core::text::StrToDate(t));
            }
            return core::Variant(v.AsDateTime());
        case FieldType::Boolean: return core::Variant(v.AsBoolean());
        case FieldType::Blob:
            if (v.Type() == core::VarType::Blob) return v;
            {
                std::string s = v.AsString();
                return core::Variant(core::Blob(s.begin(), s.end()));
            }
    }
    return v;
}

void Field::SetValue(const core::Variant& v) {
    dataSet_.CheckCanSet(*this);
    core::Variant converted = Convert(v);
    core::Variant& slot = dataSet_.ActiveValue(bufIndex_);
    if (dataSet_.State() == DataSetState::CalcFields) {
        slot = std::move(converted);
        return;
    }
    core::Variant previous = slot;
    slot = std::move(converted);
    if (OnValidate) {
        try {
            OnValidate(*this);
        } catch (...) {
            dataSet_.ActiveValue(bufIndex_) = std::move(previous);
            throw;
        }
    }
    dataSet_.FieldChanged(*this);
}

void Field::SetValueRaw(const core::Variant& v) { dataSet_.ActiveValue(bufIndex_) = v; }

std::string Field::AsString() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return "";
    switch (type_) {
        case FieldType::Float: return core::text::FloatToStr(v.AsFloat());
        case FieldType::Integer:
        case FieldType::Smallint: return core::text::IntToStr(v.AsInteger());
        case FieldType::Date: return core::text::DateToStr(v.AsDateTime());
        case FieldType::DateTime: {
            core::DateTime d = v.AsDateTime();
            return d.TimeOf() == 0.0 ? core::text::DateToStr(d) : core::text::DateTimeToStr(d);
        }
        case FieldType::Boolean: return v.AsBoolean() ? "True" : "False";
        case FieldType::Blob:
        case FieldType::Memo: return BlobText(v);
        default: return v.AsString();
    }
}

void Field::SetAsString(const std::string& v) {
    if (type_ == FieldType::Boolean) {
        std::string t = core::text::UpperCase(core::text::Trim(v));
        if (t.empty()) {
            Clear();
        } else if (t == "TRUE" || t == "T" || t == "1") {
            SetValue(core::Variant(true));
        } else if (t == "FALSE" || t == "F" || t == "0") {
            SetValue(core::Variant(false));
        } else {
            throw core::ConvertError("'" + v + "' is not a valid boolean value for field '" + fieldName_ + "'");
        }
        return;
    }
    SetValue(core::Variant(v));
}

int64_t Field::AsInteger() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return 0;
    if (v.Type() == core::VarType::Double) return RoundEven(v.DoubleRef());
    return v.AsInteger();
}

void Field::SetAsInteger(int64_t v) { SetValue(core::Variant(static_cast<long long>(v))); }

double Field::AsFloat() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return 0.0;
    if (v.Type() == core::VarType::DateTime) return v.DateRef().Value();
    return v.AsFloat();
}

void Field::SetAsFloat(double v) { SetValue(core::Variant(v)); }

core::DateTime Field::AsDateTime() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return core::DateTime();
    return v.AsDateTime();
}

void Field::SetAsDateTime(core::DateTime v) { SetValue(core::Variant(v)); }

bool Field::AsBoolean() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return false;
    return v.AsBoolean();
}

void Field::SetAsBoolean(bool v) { SetValue(core::Variant(v)); }

core::Blob Field::AsBlob() const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (v.IsNull()) return {};
    if (v.Type() == core::VarType::Blob) return v.BlobRef();
    std::string s = v.AsString();
    return core::Blob(s.begin(), s.end());
}

void Field::SetAsBlob(const core::Blob& v) { SetValue(core::Variant(v)); }

std::string Field::FormatValue(bool display) const {
    const core::Variant& v = dataSet_.ActiveValue(bufIndex_);
    if (type_ == FieldType::Memo || type_ == FieldType::Blob) {
        if (!display) return AsString();
        const char* kind = type_ == FieldType::Memo ? "MEMO" : "BLOB";
        // A grid shows the kind of a large value, upper case when it holds data.
        return v.IsNull() ? std::string("(") + kind[0] + core::text::LowerCase(kind + 1) + ")" : std::string("(") + kind + ")";
    }
    if (v.IsNull()) return "";
    const std::string& format = display ? displayFormat_ : editFormat_;
    if ((type_ == FieldType::Float || IsInteger(type_)) && !format.empty())
        return core::text::FormatFloat(format, v.AsFloat());
    if (IsDate(type_) && display && !format.empty()) return core::text::FormatDateTime(format, v.AsDateTime());
    return AsString();
}

void Field::SetDisplayFormat(const std::string& v) {
    if (v == displayFormat_) return;
    displayFormat_ = v;
    dataSet_.FieldDisplayChanged(*this);
}

void Field::SetEditFormat(const std::string& v) {
    if (v == editFormat_) return;
    editFormat_ = v;
    dataSet_.FieldDisplayChanged(*this);
}

std::string Field::DisplayText() const {
    if (OnGetText) {
        std::string text;
        const_cast<Field*>(this)->OnGetText(*const_cast<Field*>(this), text, true);
        return text;
    }
    return FormatValue(true);
}

std::string Field::Text() const {
    if (OnGetText) {
        std::string text;
        const_cast<Field*>(this)->OnGetText(*const_cast<Field*>(this), text, false);
        return text;
    }
    return FormatValue(false);
}

void Field::SetText(const std::string& text) {
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

void Field::FocusControl() { dataSet_.NotifyFocusControl(*this); }

}  // namespace db
