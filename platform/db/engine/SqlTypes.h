#pragma once
// Internal to the engine: an emitted expression and the value class the translator gives it.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/engine/SqlTree.h"
#include "platform/db/engine/Translator.h"

namespace db::engine::sql {

struct Em {
    std::string sql;
    ColType t;
};

inline ColType TNumber() {
    ColType t;
    t.vt = VT::Number;
    t.ft = db::FieldType::Float;
    return t;
}
inline ColType TText(int size) {
    ColType t;
    t.vt = VT::Text;
    t.ft = db::FieldType::String;
    t.size = size;
    return t;
}
inline ColType TDate() {
    ColType t;
    t.vt = VT::Date;
    t.ft = db::FieldType::DateTime;
    return t;
}
inline ColType TNull() {
    ColType t;
    t.vt = VT::Null;
    return t;
}

inline bool TextLike(VT v) { return v == VT::Text || v == VT::Clob; }

inline size_t Utf8Chars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

ColType TypeOfVariant(const core::Variant& v);
ColType TypeOfField(db::FieldType ft);

}  // namespace db::engine::sql
