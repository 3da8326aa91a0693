#include "platform/db/engine/SqlTypes.h"

#include <cctype>
#include <cstdlib>

#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace {

struct DeclParts {
    std::string base;
    std::vector<int> args;
};

DeclParts SplitDecl(std::string_view decl) {
    DeclParts d;
    std::string u = UpperAscii(decl);
    size_t paren = u.find('(');
    std::string base = u.substr(0, paren);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    d.base = base;
    if (paren != std::string::npos) {
        size_t i = paren + 1;
        while (i < u.size() && u[i] != ')') {
            while (i < u.size() && (u[i] == ' ' || u[i] == ',')) ++i;
            if (i < u.size() && (std::isdigit(static_cast<unsigned char>(u[i])) || u[i] == '-')) {
                d.args.push_back(std::atoi(u.c_str() + i));
                ++i;
                while (i < u.size() && std::isdigit(static_cast<unsigned char>(u[i]))) ++i;
            } else if (i < u.size() && u[i] != ')') {
                ++i;
            }
        }
    }
    return d;
}

}  // namespace

ColType TypeFromDecl(std::string_view decl) {
    DeclParts d = SplitDecl(decl);
    ColType t;
    const std::string& b = d.base;
    if (b.empty()) return t;
    if (b == "VARCHAR2" || b == "NVARCHAR2" || b == "CHAR" || b == "NCHAR" || b == "VARCHAR" || b == "TEXT") {
        t.vt = VT::Text;
        t.ft = db::FieldType::String;
        t.size = d.args.empty() ? (b == "CHAR" || b == "NCHAR" ? 1 : 4000) : d.args[0];
    } else if (b == "NUMBER" || b == "NUMERIC" || b == "DECIMAL") {
        t.vt = VT::Number;
        if (d.args.empty()) {
            t.ft = db::FieldType::Float;
        } else {
            t.precision = d.args[0];
            t.scale = d.args.size() > 1 ? d.args[1] : 0;
            t.ft = t.scale > 0 || t.precision > 9 ? db::FieldType::Float : db::FieldType::Integer;
        }
    } else if (b == "FLOAT" || b == "REAL" || b == "DOUBLE" || b == "INTEGER" || b == "INT" || b == "BINARY_DOUBLE") {
        t.vt = VT::Number;
        t.ft = db::FieldType::Float;
    } else if (b == "DATE" || b.rfind("TIMESTAMP", 0) == 0) {
        t.vt = VT::Date;
        t.ft = db::FieldType::DateTime;
    } else if (b == "CLOB" || b == "NCLOB" || b == "LONG_TEXT") {
        t.vt = VT::Clob;
        t.ft = db::FieldType::Memo;
    } else if (b == "BLOB" || b == "LONG_RAW_BLOB" || b == "RAW_BLOB") {
        t.vt = VT::Blob;
        t.ft = db::FieldType::Blob;
        if (!d.args.empty()) t.size = d.args[0];
    }
    return t;
}

DictType DictTypeFromDecl(std::string_view decl) {
    DeclParts d = SplitDecl(decl);
    DictType t;
    const std::string& b = d.base;
    if (b == "VARCHAR2" || b == "NVARCHAR2" || b == "CHAR" || b == "NCHAR") {
        t.dataType = b;
        t.length = d.args.empty() ? 1 : d.args[0];
    } else if (b == "NUMBER") {
        t.dataType = "NUMBER";
        t.length = 22;
        if (!d.args.empty()) {
            t.precision = d.args[0];
            t.scale = d.args.size() > 1 ? d.args[1] : 0;
        }
    } else if (b == "FLOAT") {
        t.dataType = "FLOAT";
        t.length = 22;
        t.precision = d.args.empty() ? 126 : d.args[0];
    } else if (b == "DATE") {
        t.dataType = "DATE";
        t.length = 7;
    } else if (b.rfind("TIMESTAMP", 0) == 0) {
        t.dataType = "TIMESTAMP(6)";
        t.length = 11;
        t.scale = 6;
    } else if (b == "CLOB" || b == "NCLOB" || b == "BLOB") {
        t.dataType = b;
        t.length = 4000;
    } else if (b == "LONG_TEXT") {
        t.dataType = "LONG";
        t.length = 0;
    } else if (b == "LONG_RAW_BLOB") {
        t.dataType = "LONG RAW";
        t.length = 0;
    } else if (b == "RAW_BLOB") {
        t.dataType = "RAW";
        t.length = d.args.empty() ? 2000 : d.args[0];
    } else {
        t.dataType = b;
    }
    return t;
}

}  // namespace db::engine

namespace db::engine::sql {

ColType TypeOfVariant(const core::Variant& v) {
    switch (v.Type()) {
        case core::VarType::Int64:
        case core::VarType::Double:
        case core::VarType::Boolean: return TNumber();
        case core::VarType::String: return TText(4000);
        case core::VarType::DateTime: return TDate();
        default: return ColType{};
    }
}

ColType TypeOfField(db::FieldType ft) {
    switch (ft) {
        case db::FieldType::String: return TText(4000);
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
        case db::FieldType::Float:
        case db::FieldType::Boolean: return TNumber();
        case db::FieldType::Date:
        case db::FieldType::DateTime: return TDate();
        default: return ColType{};
    }
}

}  // namespace db::engine::sql
