#include "platform/core/Variant.h"

#include <cmath>
#include <ostream>

#include "platform/core/Errors.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Text.h"

namespace core {

namespace {

const char* TypeName(VarType t) {
    switch (t) {
        case VarType::Null: return "Null";
        case VarType::Boolean: return "Boolean";
        case VarType::Int64: return "Int64";
        case VarType::Double: return "Double";
        case VarType::String: return "String";
        case VarType::DateTime: return "Date";
        case VarType::Blob: return "Array Byte";
    }
    return "Unknown";
}

[[noreturn]] void CastError(VarType from, const char* to) {
    throw ConvertError(std::string("Could not convert variant of type (") + TypeName(from) + ") into type (" + to + ")");
}

}  // namespace

std::string Variant::AsString() const { return AsString(FormatSettings::PtBR()); }

std::string Variant::AsString(const FormatSettings& fs) const {
    switch (Type()) {
        case VarType::Null: return {};
        case VarType::Boolean: return std::get<bool>(v_) ? "True" : "False";
        case VarType::Int64: return std::to_string(std::get<int64_t>(v_));
        case VarType::Double: return text::FloatToStr(std::get<double>(v_), fs);
        case VarType::String: return std::get<std::string>(v_);
        case VarType::DateTime: return text::DateTimeToStr(std::get<DateTime>(v_), fs);
        case VarType::Blob: {
            const Blob& b = std::get<Blob>(v_);
            return std::string(b.begin(), b.end());
        }
    }
    return {};
}

int64_t Variant::AsInteger() const {
    switch (Type()) {
        case VarType::Null: return 0;
        case VarType::Boolean: return std::get<bool>(v_) ? -1 : 0;  // the toolkit's True is -1
        case VarType::Int64: return std::get<int64_t>(v_);
        case VarType::Double: return static_cast<int64_t>(std::llround(std::get<double>(v_)));
        case VarType::String: {
            const std::string& s = std::get<std::string>(v_);
            int64_t i;
            if (text::TryStrToInt(s, i)) return i;
            double d;
            if (text::TryStrToFloat(s, d)) return static_cast<int64_t>(std::llround(d));
            CastError(Type(), "Int64");
        }
        case VarType::DateTime: return static_cast<int64_t>(std::trunc(std::get<DateTime>(v_).Value()));
        case VarType::Blob: CastError(Type(), "Int64");
    }
    return 0;
}

double Variant::AsFloat() const {
    switch (Type()) {
        case VarType::Null: return 0.0;
        case VarType::Boolean: return std::get<bool>(v_) ? -1.0 : 0.0;
        case VarType::Int64: return static_cast<double>(std::get<int64_t>(v_));
        case VarType::Double: return std::get<double>(v_);
        case VarType::String: {
            double d;
            if (text::TryStrToFloat(std::get<std::string>(v_), d)) return d;
            CastError(Type(), "Double");
        }
        case VarType::DateTime: return std::get<DateTime>(v_).Value();
        case VarType::Blob: CastError(Type(), "Double");
    }
    return 0.0;
}

bool Variant::AsBoolean() const {
    switch (Type()) {
        case VarType::Null: return false;
        case VarType::Boolean: return std::get<bool>(v_);
        case VarType::Int64: return std::get<int64_t>(v_) != 0;
        case VarType::Double: return std::get<double>(v_) != 0.0;
        case VarType::String: {
            const std::string& s = std::get<std::string>(v_);
            if (text::SameText(s, "True")) return true;
            if (text::SameText(s, "False")) return false;
            double d;
            if (text::TryStrToFloat(s, d)) return d != 0.0;
            CastError(Type(), "Boolean");
        }
        case VarType::DateTime: return std::get<DateTime>(v_).Value() != 0.0;
        case VarType::Blob: CastError(Type(), "Boolean");
    }
    return false;
}

DateTime Variant::AsDateTime() const {
    switch (Type()) {
        case VarType::Null: return DateTime(0.0);
        case VarType::Int64: return DateTime(static_cast<double>(std::get<int64_t>(v_)));
        case VarType::Double: return DateTime(std::get<double>(v_));
        case VarType::DateTime: return std::get<DateTime>(v_);
        case VarType::String: {
            DateTime dt;
            if (text::TryStrToDate(std::get<std::string>(v_), dt)) return dt;
            CastError(Type(), "Date");
        }
        default: CastError(Type(), "Date");
    }
}

Blob Variant::AsBlob() const {
    if (Type() == VarType::Blob) return std::get<Blob>(v_);
    if (Type() == VarType::Null) return {};
    std::string s = AsString();
    return Blob(s.begin(), s.end());
}

bool Variant::operator==(const Variant& other) const {
    if (IsNumeric() && other.IsNumeric()) return AsFloat() == other.AsFloat();
    return v_ == other.v_;
}

std::string Variant::ToDebugString() const {
    switch (Type()) {
        case VarType::Null: return "Null";
        case VarType::String: {
            std::string out(1, '\'');
            out += std::get<std::string>(v_);
            out += '\'';
            return out;
        }
        case VarType::Double: return text::ShortestNumber(std::get<double>(v_));
        case VarType::DateTime: {
            std::string out(1, '#');
            out += text::FormatDateTime("yyyy-mm-dd hh:nn:ss", std::get<DateTime>(v_));
            out += '#';
            return out;
        }
        case VarType::Blob: return "<blob " + std::to_string(std::get<Blob>(v_).size()) + " bytes>";
        default: return AsString();
    }
}

std::ostream& operator<<(std::ostream& os, const Variant& v) { return os << v.ToDebugString(); }

}  // namespace core
