#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"

namespace core {

struct FormatSettings;

using Blob = std::vector<unsigned char>;

enum class VarType { Null, Boolean, Int64, Double, String, DateTime, Blob };

// A value as the toolkit's Variant: Null converts to "" and 0, text converts to numbers
// through FormatSettings, and a failed conversion raises ConvertError.
class Variant {
public:
    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : v_(v) {}
    Variant(int v) : v_(static_cast<int64_t>(v)) {}
    Variant(long v) : v_(static_cast<int64_t>(v)) {}
    Variant(long long v) : v_(static_cast<int64_t>(v)) {}
    Variant(unsigned v) : v_(static_cast<int64_t>(v)) {}
    Variant(double v) : v_(v) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}
    Variant(DateTime v) : v_(v) {}
    Variant(Blob v) : v_(std::move(v)) {}

    static Variant Null() { return Variant(); }

    VarType Type() const { return static_cast<VarType>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }
    bool IsNumeric() const { return Type() == VarType::Int64 || Type() == VarType::Double; }
    bool IsString() const { return Type() == VarType::String; }

    std::string AsString() const;
    std::string AsString(const FormatSettings& fs) const;
    int64_t AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    DateTime AsDateTime() const;
    Blob AsBlob() const;

    // Direct access when the type is known.
    const std::string& StringRef() const { return std::get<std::string>(v_); }
    int64_t IntRef() const { return std::get<int64_t>(v_); }
    double DoubleRef() const { return std::get<double>(v_); }
    DateTime DateRef() const { return std::get<DateTime>(v_); }
    const Blob& BlobRef() const { return std::get<Blob>(v_); }

    // Same type and value (Int64 and Double compare by value; Null equals Null).
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

    // Debug form: Null, 'text', 12, 1.5, #2020-01-01 00:00:00#
    std::string ToDebugString() const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, DateTime, Blob> v_;
};

std::ostream& operator<<(std::ostream& os, const Variant& v);

}  // namespace core
