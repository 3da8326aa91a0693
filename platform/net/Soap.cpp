#include "platform/net/Soap.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <sstream>

#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Xml.h"

namespace net::soap {

namespace {

const char* kEnvNs = "http://schemas.xmlsoap.org/soap/envelope/";
const char* kEncNs = "http://schemas.xmlsoap.org/soap/encoding/";
const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
const char* kXsdNs = "http://www.w3.org/2001/XMLSchema";

std::string Upper(const std::string& s) { return core::text::UpperCase(s); }

Value EmptyOf(const TypeRef& t) {
    Value v;
    v.kind = t.kind;
    v.typeName = t.typeName;
    return v;
}

// The interface's registered encoding: ISO-8859-1 (by either of its names), else UTF-8.
bool Latin1(const std::string& encoding) {
    const std::string e = Upper(encoding);
    return e == "ISO-8859-1" || e == "LATIN1" || e == "ISO8859-1";
}

std::string EncodingName(const std::string& encoding) { return Latin1(encoding) ? "ISO-8859-1" : "utf-8"; }

// A character without a Latin-1 code point goes as '?'.
std::string ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = core::text::NextCodePoint(utf8, i);
        out += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return out;
}

// The encoding the reply's XML declaration names ("" without one).
std::string DeclaredEncoding(const std::string& xml) {
    if (xml.rfind("<?xml", 0) != 0) return "";
    const size_t fim = xml.find("?>");
    const size_t p = xml.find("encoding", 0);
    if (p == std::string::npos || p > fim) return "";
    const size_t aspas = xml.find_first_of("\"'", p);
    if (aspas == std::string::npos || aspas > fim) return "";
    const size_t fecha = xml.find(xml[aspas], aspas + 1);
    return fecha == std::string::npos ? "" : xml.substr(aspas + 1, fecha - aspas - 1);
}

std::string NumberText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
    return core::text::ShortestNumber(d);
}

}  // namespace

// ---- values ----

Value Value::Str(std::string s) {
    Value v;
    v.kind = ValueKind::String;
    v.text = std::move(s);
    return v;
}
Value Value::Int(int32_t i) {
    Value v;
    v.kind = ValueKind::Int;
    v.integer = i;
    return v;
}
Value Value::Long(int64_t i) {
    Value v;
    v.kind = ValueKind::Long;
    v.integer = i;
    return v;
}
Value Value::Dbl(double d) {
    Value v;
    v.kind = ValueKind::Double;
    v.number = d;
    return v;
}
Value Value::Bool(bool b) {
    Value v;
    v.kind = ValueKind::Boolean;
    v.boolean = b;
    return v;
}
Value Value::Dec(std::string lexical) {
    Value v;
    v.kind = ValueKind::Decimal;
    v.text = std::move(lexical);
    return v;
}
Value Value::Date(core::DateTime dt) {
    Value v;
    v.kind = ValueKind::DateTime;
    v.text = XSDateTimeText(dt);
    return v;
}
Value Value::Enum(std::string enumType, int ordinal) {
    Value v;
    v.kind = ValueKind::Enum;
    v.typeName = std::move(enumType);
    v.integer = ordinal;
    return v;
}
Value Value::Obj(std::unique_ptr<TRemotable> obj) {
    Value v;
    v.kind = ValueKind::Object;
    if (obj) v.typeName = obj->ClassName();
    v.object = std::move(obj);
    return v;
}
Value Value::Arr(std::string arrayType, std::vector<Value> items) {
    Value v;
    v.kind = ValueKind::Array;
    v.typeName = std::move(arrayType);
    v.items = std::move(items);
    return v;
}
Value Value::Byt(std::string data) {
    Value v;
    v.kind = ValueKind::Bytes;
    v.bytes = std::move(data);
    return v;
}
Value Value::Var(core::Variant var) {
    Value v;
    v.kind = ValueKind::Variant;
    v.variant = std::move(var);
    return v;
}

std::string XSDateTimeText(core::DateTime dt) {
    int y, m, d, h, n, s, ms;
    dt.DecodeDate(y, m, d);
    dt.DecodeTime(h, n, s, ms);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, m, d, h, n, s, ms);
    return buf;
}

core::DateTime XSDateTimeValue(const std::string& text) {
    int y = 0, m = 0, d = 0, h = 0, n = 0;
    double s = 0;
    int got = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lf", &y, &m, &d, &h, &n, &s);
    if (got < 3 || !core::DateTime::IsValidDate(y, m, d)) throw SoapError("Invalid property element: " + text);
    int whole = static_cast<int>(s);
    int ms = static_cast<int>(std::lround((s - whole) * 1000));
    return core::DateTime::FromDateTime(y, m, d, h, n, whole, std::min(ms, 999));
}

// ---- message objects ----

TRemotable::TRemotable(const ClassInfo& info) : info_(&info) {
    for (const PropInfo& p : info.props) values_.push_back(EmptyOf(p.type));
    stored_.assign(info.props.size(), false);
}

int TRemotable::IndexOf(const std::string& member) const {
    for (size_t i = 0; i < info_->props.size(); ++i)
        if (info_->props[i].name == member) return static_cast<int>(i);
    return -1;
}

const Value& TRemotable::Get(const std::string& member) const {
    int i = IndexOf(member);
    if (i < 0) throw SoapError("Membro " + member + " não existe em " + info_->name);
    return values_[static_cast<size_t>(i)];
}

void TRemotable::Set(const std::string& member, Value value) {
    int i = IndexOf(member);
    if (i < 0) throw SoapError("Membro " + member + " não existe em " + info_->name);
    values_[static_cast<size_t>(i)] = std::move(value);
    stored_[static_cast<size_t>(i)] = true;
}

bool TRemotable::Stored(const std::string& member) const {
    int i = IndexOf(member);
    if (i < 0) return false;
    if (!(info_->props[static_cast<size_t>(i)].flags & mfOptional)) return true;
    return stored_[static_cast<size_t>(i)];
}

// ---- options text ----

std::map<std::string, std::string> ParseOptionsText(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t i = 0, n = text.size();
    auto skip = [&] {
        while (i < n && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '[' || text[i] == ']' || text[i] == ','))
            ++i;
    };
    while (true) {
        skip();
        if (i >= n) break;
        size_t k = i;
        while (i < n && text[i] != '=' && text[i] != ',' && text[i] != ']') ++i;
        std::string key = core::text::Trim(text.substr(k, i - k));
        std::string value;
        if (i < n && text[i] == '=') {
            ++i;
            while (i < n && text[i] == ' ') ++i;
            if (i < n && (text[i] == '"' || text[i] == '\'' || text[i] == '`')) {
                char q = text[i++];
                size_t v = i;
                while (i < n && text[i] != q) ++i;
                value = text.substr(v, i - v);
                if (i < n) ++i;
            } else {
                size_t v = i;
                while (i < n && text[i] != ',' && text[i] != ']') ++i;
                value = core::text::Trim(text.substr(v, i - v));
            }
        }
        if (!key.empty()) out[Upper(key)] = value;
    }
    return out;
}

// ---- type registry ----

const RemotableTypeRegistry::Entry* RemotableTypeRegistry::FindExact(const std::string& name,
                                                                     const std::string& unit) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (const Entry* e : it->second)
        if (e->unit == unit) return e;
    return nullptr;
}

const RemotableTypeRegistry::Entry* RemotableTypeRegistry::Find(const std::string& name, const std::string& unit) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    if (!unit.empty())
        for (const Entry* e : it->second)
            if (e->unit == unit) return e;
    return it->second.front();
}

void RemotableTypeRegistry::Add(Entry e) {
    entries_.push_back(std::move(e));
    byName_[entries_.back().name].push_back(&entries_.back());
}

RemotableTypeRegistry::Entry* RemotableTypeRegistry::Find(const std::string& name, const std::string& unit) {
    return const_cast<Entry*>(static_cast<const RemotableTypeRegistry*>(this)->Find(name, unit));
}

void RemotableTypeRegistry::RegisterXSClass(const ClassInfo& info, const std::string& ns, const std::string& name,
                                            const std::string& externalName, bool, MultiRefOption) {
    std::lock_guard lock(mutex_);
    std::string n = name.empty() ? info.name : name;
    if (FindExact(n, info.unit)) return;
    Entry e{n, info.unit, ns.empty() ? "urn:" + info.unit : ns, externalName.empty() ? n : externalName,
            Entry::Kind::Class, info, {}, {}, {}};
    Add(std::move(e));
}

void RemotableTypeRegistry::RegisterXSInfo(const EnumInfo& info, const std::string& ns, const std::string& name,
                                           const std::string& externalName) {
    std::lock_guard lock(mutex_);
    std::string n = name.empty() ? info.name : name;
    if (FindExact(n, info.unit)) return;
    Add(Entry{n, info.unit, ns.empty() ? "urn:" + info.unit : ns,
                             externalName.empty() ? n : externalName, Entry::Kind::Enum, {}, info, {}, {}});
}

void RemotableTypeRegistry::RegisterXSInfo(const ArrayInfo& info, const std::string& ns, const std::string& name,
                                           const std::string& externalName) {
    std::lock_guard lock(mutex_);
    std::string n = name.empty() ? info.name : name;
    if (FindExact(n, info.unit)) return;
    Add(Entry{n, info.unit, ns.empty() ? "urn:" + info.unit : ns,
                             externalName.empty() ? n : externalName, Entry::Kind::Array, {}, {}, info, {}});
}

void RemotableTypeRegistry::RegisterBytes(const std::string& name, const std::string& ns,
                                          const std::string& externalName, const std::string& unit) {
    std::lock_guard lock(mutex_);
    if (FindExact(name, unit)) return;
    Add(Entry{name, unit, ns, externalName.empty() ? name : externalName, Entry::Kind::Bytes, {}, {},
                             {}, {}});
}

void RemotableTypeRegistry::RegisterText(const std::string& name, const std::string& ns,
                                         const std::string& externalName, const std::string& unit) {
    std::lock_guard lock(mutex_);
    if (FindExact(name, unit)) return;
    Add(Entry{name, unit, ns.empty() ? "urn:" + unit : ns, externalName.empty() ? name : externalName,
                             Entry::Kind::Text, {}, {}, {}, {}});
}

void RemotableTypeRegistry::RegisterExternalPropName(const std::string& className, const std::string& member,
                                                     const std::string& text, const std::string& unit) {
    std::lock_guard lock(mutex_);
    Entry* e = unit.empty() ? Find(className, unit) : const_cast<Entry*>(FindExact(className, unit));
    if (!e || e->kind != Entry::Kind::Class) return;
    e->propTexts[member] = text;
}

bool RemotableTypeRegistry::TypeToURI(const std::string& name, std::string& ns, std::string& xmlName,
                                      const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(name, unit);
    if (!e) return false;
    ns = e->ns;
    xmlName = e->xmlName;
    return true;
}

const ClassInfo* RemotableTypeRegistry::URIToClass(const std::string& ns, const std::string& xmlName) const {
    std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
        if (e.kind == Entry::Kind::Class && e.ns == ns && e.xmlName == xmlName) return &e.cls;
    return nullptr;
}

std::string RemotableTypeRegistry::URIToTypeName(const std::string& ns, const std::string& xmlName) const {
    std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
        if (e.ns == ns && e.xmlName == xmlName) return e.name;
    return "";
}

const ClassInfo* RemotableTypeRegistry::FindClass(const std::string& name, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(name, unit);
    return e && e->kind == Entry::Kind::Class ? &e->cls : nullptr;
}

const EnumInfo* RemotableTypeRegistry::FindEnum(const std::string& name, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(name, unit);
    return e && e->kind == Entry::Kind::Enum ? &e->en : nullptr;
}

const ArrayInfo* RemotableTypeRegistry::FindArray(const std::string& name, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(name, unit);
    return e && e->kind == Entry::Kind::Array ? &e->arr : nullptr;
}

bool RemotableTypeRegistry::IsClass(const std::string& name, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(name, unit);
    return e && e->kind == Entry::Kind::Class;
}

bool RemotableTypeRegistry::IsRegistered(const std::string& name, const std::string& unit) const {
    std::lock_guard lock(mutex_);
    return Find(name, unit) != nullptr;
}

bool RemotableTypeRegistry::InheritsFrom(const ClassInfo& cls, const ClassInfo& base) const {
    std::lock_guard lock(mutex_);
    const ClassInfo* c = &cls;
    for (int depth = 0; c && depth < 64; ++depth) {
        if (c == &base || (c->name == base.name && c->unit == base.unit)) return true;
        if (c->parent.empty()) return false;
        const Entry* p = Find(c->parent, c->unit);
        c = p && p->kind == Entry::Kind::Class ? &p->cls : nullptr;
    }
    return false;
}

std::string RemotableTypeRegistry::ExternalPropText(const std::string& className, const std::string& member,
                                                    const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const Entry* e = Find(className, unit);
    for (int depth = 0; e && e->kind == Entry::Kind::Class && depth < 64; ++depth) {
        auto it = e->propTexts.find(member);
        if (it != e->propTexts.end()) return it->second;
        e = e->cls.parent.empty() ? nullptr : Find(e->cls.parent, e->unit);
    }
    return "";
}

// ---- invocation registry ----

void InvokableClassRegistry::RegisterInterface(const InterfaceInfo& info, const std::string& ns,
                                               const std::string& encoding, const std::string& documentation,
                                               const std::string& externalName) {
    std::lock_guard lock(mutex_);
    if (FindEntry(info.name)) return;
    Entry e;
    e.info = info;
    e.ns = ns.empty() ? "urn:" + info.unit + "-" + info.name : ns;
    e.encoding = encoding;
    e.documentation = documentation;
    e.externalName = externalName;
    if (!ns.empty()) e.options |= ioHasNamespace;
    entries_.push_back(std::move(e));
}

InvokableClassRegistry::Entry* InvokableClassRegistry::FindEntry(const std::string& interfaceName) {
    for (Entry& e : entries_)
        if (e.info.name == interfaceName) return &e;
    return nullptr;
}

const InvokableClassRegistry::Entry& InvokableClassRegistry::Get(const std::string& interfaceName) const {
    for (const Entry& e : entries_)
        if (e.info.name == interfaceName) return e;
    throw SoapError("Interface not registered: " + interfaceName);
}

void InvokableClassRegistry::RegisterDefaultSOAPAction(const std::string& interfaceName, const std::string& pattern) {
    std::lock_guard lock(mutex_);
    if (Entry* e = FindEntry(interfaceName)) {
        e->actionPattern = pattern;
        e->options |= ioHasDefaultSOAPAction;
    }
}

void InvokableClassRegistry::RegisterInvokeOptions(const std::string& interfaceName, unsigned option) {
    std::lock_guard lock(mutex_);
    if (Entry* e = FindEntry(interfaceName)) e->options |= option;
}

void InvokableClassRegistry::RegisterMethodInfo(const std::string& interfaceName, const std::string& method,
                                                const std::string& externalName, const std::string& optionsText,
                                                unsigned flags) {
    std::lock_guard lock(mutex_);
    Entry* e = FindEntry(interfaceName);
    if (!e) return;
    MethodEntry& m = e->methods[Upper(method)];
    m.externalName = externalName;
    m.options = ParseOptionsText(optionsText);
    m.flags = flags;
}

void InvokableClassRegistry::RegisterParamInfo(const std::string& interfaceName, const std::string& method,
                                               const std::string& param, const std::string& externalName,
                                               const std::string& optionsText, unsigned flags) {
    std::lock_guard lock(mutex_);
    Entry* e = FindEntry(interfaceName);
    if (!e) return;
    ParamEntry& p = e->methods[Upper(method)].params[Upper(param)];
    if (!externalName.empty()) p.externalName = externalName;
    for (auto& [k, v] : ParseOptionsText(optionsText)) p.options[k] = v;
    p.flags |= flags;
}

bool InvokableClassRegistry::IsRegistered(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.info.name == interfaceName; });
}

const InterfaceInfo& InvokableClassRegistry::Interface(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    return Get(interfaceName).info;
}

std::string InvokableClassRegistry::Namespace(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    return Get(interfaceName).ns;
}

std::string InvokableClassRegistry::Encoding(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    return Get(interfaceName).encoding;
}

unsigned InvokableClassRegistry::Options(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    return Get(interfaceName).options;
}

std::string InvokableClassRegistry::OperationXmlName(const std::string& interfaceName, const std::string& operation) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto it = e.methods.find(Upper(operation));
    if (it != e.methods.end() && !it->second.externalName.empty()) return it->second.externalName;
    return operation;
}

std::string InvokableClassRegistry::SoapAction(const std::string& interfaceName, const std::string& operation) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    std::string op = OperationXmlName(interfaceName, operation);
    if (!e.actionPattern) return e.ns + "#" + op;
    return core::text::StringReplaceAll(*e.actionPattern, "%operationName%", op);
}

std::string InvokableClassRegistry::ReturnName(const std::string& interfaceName, const std::string& operation) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto it = e.methods.find(Upper(operation));
    if (it != e.methods.end()) {
        auto r = it->second.options.find("RETURNNAME");
        if (r != it->second.options.end()) return r->second;
    }
    return "return";
}

unsigned InvokableClassRegistry::MethodFlags(const std::string& interfaceName, const std::string& operation) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto it = e.methods.find(Upper(operation));
    return it == e.methods.end() ? 0 : it->second.flags;
}

std::map<std::string, std::string> InvokableClassRegistry::ParamOptions(const std::string& interfaceName,
                                                                        const std::string& operation,
                                                                        const std::string& param) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto m = e.methods.find(Upper(operation));
    if (m == e.methods.end()) return {};
    auto p = m->second.params.find(Upper(param));
    return p == m->second.params.end() ? std::map<std::string, std::string>{} : p->second.options;
}

unsigned InvokableClassRegistry::ParamFlags(const std::string& interfaceName, const std::string& operation,
                                            const std::string& param) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto m = e.methods.find(Upper(operation));
    if (m == e.methods.end()) return 0;
    auto p = m->second.params.find(Upper(param));
    return p == m->second.params.end() ? 0 : p->second.flags;
}

std::string InvokableClassRegistry::ParamXmlName(const std::string& interfaceName, const std::string& operation,
                                                 const std::string& param) const {
    std::lock_guard lock(mutex_);
    const Entry& e = Get(interfaceName);
    auto m = e.methods.find(Upper(operation));
    if (m != e.methods.end()) {
        auto p = m->second.params.find(Upper(param));
        if (p != m->second.params.end() && !p->second.externalName.empty()) return p->second.externalName;
    }
    return param;
}

// ---- writing ----

namespace {

struct Writer {
    const RemotableTypeRegistry& types;
    bool document;
    std::string out;
    int prefixes = 1;

    static std::string Esc(const std::string& s) { return XmlEscape(s); }

    // Opens <name ...> declaring the default namespace when it changes.
    void Open(const std::string& name, const std::string& ns, const std::string& parentNs, const std::string& attrs) {
        out += "<" + name;
        if (document && ns != parentNs) out += " xmlns=\"" + Esc(ns) + "\"";
        out += attrs + ">";
    }
    void Close(const std::string& name) { out += "</" + name + ">"; }
    void Nil(const std::string& name, const std::string& ns, const std::string& parentNs) {
        out += "<" + name;
        if (document && ns != parentNs) out += " xmlns=\"" + Esc(ns) + "\"";
        out += " xsi:nil=\"true\"/>";
    }

    std::string XsdType(const Value& v) {
        switch (v.kind) {
            case ValueKind::String: return "xsd:string";
            case ValueKind::Int: return "xsd:int";
            case ValueKind::Long: return "xsd:long";
            case ValueKind::Double: return "xsd:double";
            case ValueKind::Boolean: return "xsd:boolean";
            case ValueKind::Decimal: return "xsd:decimal";
            case ValueKind::DateTime: return "xsd:dateTime";
            default: return "xsd:string";
        }
    }

    // The xsi:type attribute of a registered type, declaring its prefix (RPC/encoded only).
    std::string TypedAttr(const std::string& typeName, const std::string& unit) {
        std::string ns, xml;
        if (!types.TypeToURI(typeName, ns, xml, unit)) throw SoapError("Remotable Type " + typeName + " not registered");
        std::string p = "NS" + std::to_string(++prefixes);
        return " xmlns:" + p + "=\"" + Esc(ns) + "\" xsi:type=\"" + p + ":" + Esc(xml) + "\"";
    }

    std::string SimpleText(const Value& v, const std::string& unit) {
        switch (v.kind) {
            case ValueKind::String:
            case ValueKind::Decimal:
            case ValueKind::DateTime: return v.text;
            case ValueKind::Int:
            case ValueKind::Long: return std::to_string(v.integer);
            case ValueKind::Double: return NumberText(v.number);
            case ValueKind::Boolean: return v.boolean ? "true" : "false";
            case ValueKind::Variant: return v.variant.AsString();
            case ValueKind::Enum: {
                const EnumInfo* e = types.FindEnum(v.typeName, unit);
                if (!e) throw SoapError("Remotable Type " + v.typeName + " not registered");
                if (v.integer < 0 || v.integer >= static_cast<int64_t>(e->identifiers.size()))
                    throw SoapError("Invalid property element: " + std::to_string(v.integer));
                return e->identifiers[static_cast<size_t>(v.integer)];
            }
            default: return "";
        }
    }

    // The class among the ancestors that declares the member (the most basic one holding it).
    const ClassInfo* Declaring(const ClassInfo& cls, const std::string& member) {
        const ClassInfo* found = &cls;
        for (const ClassInfo* c = &cls; c;) {
            bool has = std::any_of(c->props.begin(), c->props.end(), [&](const PropInfo& p) { return p.name == member; });
            if (has) found = c;
            c = c->parent.empty() ? nullptr : types.FindClass(c->parent, c->unit);
        }
        return found;
    }

    // itemName/itemNs: the element and namespace of array items; unit: the unit whose types
    // the value's type names mean.
    void Write(const std::string& name, const std::string& ns, const std::string& parentNs, const Value& v,
               const std::string& itemName, const std::string& itemNs, const std::string& unit) {
        switch (v.kind) {
            case ValueKind::Null: Nil(name, ns, parentNs); return;
            case ValueKind::Object: {
                if (!v.object) {
                    Nil(name, ns, parentNs);
                    return;
                }
                const ClassInfo& cls = v.object->Info();
                std::string cns, cxml;
                if (!types.TypeToURI(cls.name, cns, cxml, cls.unit))
                    throw SoapError("Remotable Type " + cls.name + " not registered");
                if (!types.IsClass(cls.name, cls.unit))
                    throw SoapError("Conversion from class " + cls.name +
                                    " to SOAP is not supported - SOAP classes must derive from TRemotable");
                Open(name, ns, parentNs, document ? "" : TypedAttr(cls.name, cls.unit));
                for (const PropInfo& p : cls.props) {
                    if ((p.flags & mfOptional) && !v.object->Stored(p.name)) continue;
                    const ClassInfo* decl = Declaring(cls, p.name);
                    std::string mns = cns, mxml;
                    types.TypeToURI(decl->name, mns, mxml, decl->unit);
                    const std::string& typeUnit = p.type.unit.empty() ? cls.unit : p.type.unit;
                    // a reference is qualified by its own type's namespace
                    if (p.flags & mfReference) {
                        if (p.type.kind == ValueKind::Xml) mns = kXsdNs;
                        else types.TypeToURI(p.type.typeName, mns, mxml, typeUnit);
                    }
                    auto opts = ParseOptionsText(types.ExternalPropText(cls.name, p.name, cls.unit));
                    std::string item = opts.count("ARRAYITEMNAME") ? opts["ARRAYITEMNAME"] : "";
                    std::string ins = opts.count("ARRAYITEMNS") ? opts["ARRAYITEMNS"] : mns;
                    Write(p.name, mns, ns, v.object->Get(p.name), item, ins, typeUnit);
                }
                Close(name);
                return;
            }
            case ValueKind::Array: {
                std::string attrs;
                const ArrayInfo* arr = types.FindArray(v.typeName, unit);
                const std::string itemUnit = arr ? arr->unit : unit;
                std::string iname = itemName;
                if (iname.empty()) {
                    std::string ins, ixml;
                    iname = arr && types.TypeToURI(arr->item.typeName, ins, ixml, itemUnit) ? ixml : "item";
                }
                if (!document) {
                    std::string ixsd = "xsd:string";
                    if (arr && (arr->item.kind == ValueKind::Object || arr->item.kind == ValueKind::Enum)) {
                        std::string ins, ixml;
                        if (types.TypeToURI(arr->item.typeName, ins, ixml, itemUnit)) {
                            std::string p = "NS" + std::to_string(++prefixes);
                            attrs += " xmlns:" + p + "=\"" + Esc(ins) + "\"";
                            ixsd = p + ":" + ixml;
                        }
                    } else if (arr) {
                        Value probe;
                        probe.kind = arr->item.kind;
                        ixsd = XsdType(probe);
                    }
                    attrs += " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + ixsd + "[" +
                             std::to_string(v.items.size()) + "]\"";
                }
                Open(name, ns, parentNs, attrs);
                for (const Value& item : v.items)
                    Write(iname, itemNs.empty() ? ns : itemNs, ns, item, "", "", itemUnit);
                Close(name);
                return;
            }
            case ValueKind::Bytes:
                if (v.bytes.empty()) {
                    Nil(name, ns, parentNs);
                    return;
                }
                Open(name, ns, parentNs, " xsi:type=\"xsd:base64Binary\"");
                out += Base64Encode(v.bytes);
                Close(name);
                return;
            case ValueKind::Variant:
                if (v.variant.IsNull()) {
                    Nil(name, ns, parentNs);
                    return;
                }
                break;
            case ValueKind::Xml:
                // the document as it is, unescaped
                Open(name, ns, parentNs, "");
                out += v.text;
                Close(name);
                return;
            default: break;
        }
        std::string attrs;
        if (!document)
            attrs = v.kind == ValueKind::Enum ? TypedAttr(v.typeName, unit) : " xsi:type=\"" + XsdType(v) + "\"";
        Open(name, ns, parentNs, attrs);
        out += Esc(SimpleText(v, unit));
        Close(name);
    }
};

// ---- reading ----

struct Reader {
    const RemotableTypeRegistry& types;

    static bool IsNil(const pugi::xml_node& n) {
        for (const auto& a : n.attributes()) {
            std::string an = a.name();
            size_t c = an.find(':');
            if ((c == std::string::npos ? an : an.substr(c + 1)) == "nil") {
                std::string v = core::text::LowerCase(a.value());
                return v == "true" || v == "1";
            }
        }
        return false;
    }

    static std::string Local(const char* name) {
        std::string s = name;
        size_t c = s.find(':');
        return c == std::string::npos ? s : s.substr(c + 1);
    }

    // Namespace bound to a prefix at the node.
    static std::string NsOf(pugi::xml_node n, const std::string& prefix) {
        std::string attr = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
        for (; n; n = n.parent())
            if (auto a = n.attribute(attr.c_str())) return a.value();
        return "";
    }

    std::string XsiType(const pugi::xml_node& n) {
        for (const auto& a : n.attributes()) {
            std::string an = a.name();
            if (Local(an.c_str()) == "type" && an.find(':') != std::string::npos) return a.value();
        }
        return "";
    }

    Value Read(const pugi::xml_node& n, const TypeRef& t) {
        if (IsNil(n)) return EmptyOf(t.kind == ValueKind::Object ? t : TypeRef{ValueKind::Null, t.typeName, t.unit});
        std::string text = n.child_value();
        switch (t.kind) {
            case ValueKind::String: return Value::Str(text);
            case ValueKind::Decimal: return Value::Dec(core::text::Trim(text));
            case ValueKind::DateTime: {
                Value v;
                v.kind = ValueKind::DateTime;
                v.text = core::text::Trim(text);
                return v;
            }
            case ValueKind::Int:
            case ValueKind::Long: {
                int64_t i = 0;
                if (!core::text::TryStrToInt(core::text::Trim(text), i))
                    throw SoapError("Invalid property element: " + text);
                return t.kind == ValueKind::Int ? Value::Int(static_cast<int32_t>(i)) : Value::Long(i);
            }
            case ValueKind::Double: {
                std::string s = core::text::Trim(text);
                if (s == "INF") return Value::Dbl(HUGE_VAL);
                if (s == "-INF") return Value::Dbl(-HUGE_VAL);
                if (s == "NaN") return Value::Dbl(std::nan(""));
                double d = 0;
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
                if (ec != std::errc() || p != s.data() + s.size()) throw SoapError("Invalid property element: " + text);
                return Value::Dbl(d);
            }
            case ValueKind::Boolean: {
                std::string s = core::text::LowerCase(core::text::Trim(text));
                if (s == "true" || s == "1") return Value::Bool(true);
                if (s == "false" || s == "0" || s.empty()) return Value::Bool(false);
                throw SoapError("Invalid property element: " + text);
            }
            case ValueKind::Enum: {
                const EnumInfo* e = types.FindEnum(t.typeName, t.unit);
                if (!e) throw SoapError("Remotable Type " + t.typeName + " not registered");
                std::string s = core::text::Trim(text);
                if (s.empty()) return Value::Enum(t.typeName, 0);
                for (size_t i = 0; i < e->identifiers.size(); ++i)
                    if (core::text::SameText(e->identifiers[i], s)) return Value::Enum(t.typeName, static_cast<int>(i));
                throw SoapError("Invalid property element: " + s);
            }
            case ValueKind::Bytes: return Value::Byt(Base64Decode(text));
            case ValueKind::Variant: return Value::Var(core::Variant(text));
            case ValueKind::Object: return ReadObject(n, t.typeName, t.unit);
            case ValueKind::Array: {
                const ArrayInfo* arr = types.FindArray(t.typeName, t.unit);
                if (!arr) throw SoapError("Remotable Type " + t.typeName + " not registered");
                TypeRef item = arr->item;
                if (item.unit.empty()) item.unit = arr->unit;
                std::vector<Value> items;
                for (const auto& c : n.children())
                    if (c.type() == pugi::node_element) items.push_back(Read(c, item));
                return Value::Arr(t.typeName, std::move(items));
            }
            case ValueKind::Xml: {
                std::ostringstream raw;
                for (const auto& c : n.children()) c.print(raw, "", pugi::format_raw);
                Value v;
                v.kind = ValueKind::Xml;
                v.text = raw.str();
                return v;
            }
            case ValueKind::Null: return Value{};
        }
        return Value{};
    }

    Value ReadObject(const pugi::xml_node& n, const std::string& declared, const std::string& unit) {
        const ClassInfo* cls = types.FindClass(declared, unit);
        if (!cls && types.IsRegistered(declared, unit))
            throw SoapError("Conversion from class " + declared +
                            " to SOAP is not supported - SOAP classes must derive from TRemotable");
        if (!cls) throw SoapError("Remotable Type " + declared + " not registered");
        // An xsi:type (RPC replies carry one) counts only for the declared class or one derived
        // from it: the first class registered under an XML name may be another unit's.
        std::string xt = XsiType(n);
        if (!xt.empty()) {
            size_t c = xt.find(':');
            std::string prefix = c == std::string::npos ? "" : xt.substr(0, c);
            std::string local = c == std::string::npos ? xt : xt.substr(c + 1);
            const ClassInfo* byType = types.URIToClass(NsOf(n, prefix), local);
            if (byType && types.InheritsFrom(*byType, *cls)) cls = byType;
        }
        auto obj = std::make_unique<TRemotable>(*cls);
        for (const PropInfo& p : cls->props) {
            TypeRef type = p.type;
            if (type.unit.empty()) type.unit = cls->unit;
            for (const auto& c : n.children()) {
                if (c.type() == pugi::node_element && Local(c.name()) == p.name) {
                    obj->Set(p.name, Read(c, type));
                    break;
                }
            }
        }
        return Value::Obj(std::move(obj));
    }
};

pugi::xml_node ChildByLocal(const pugi::xml_node& n, const std::string& local) {
    for (const auto& c : n.children())
        if (c.type() == pugi::node_element && Reader::Local(c.name()) == local) return c;
    return {};
}

pugi::xml_node FirstElement(const pugi::xml_node& n) {
    for (const auto& c : n.children())
        if (c.type() == pugi::node_element) return c;
    return {};
}

}  // namespace

// ---- client ----

SoapClient::SoapClient(const InvokableClassRegistry& invRegistry, const RemotableTypeRegistry& typeRegistry,
                       std::string interfaceName)
    : inv_(invRegistry), types_(typeRegistry), interface_(std::move(interfaceName)) {
    if (!inv_.IsRegistered(interface_)) throw SoapError("Interface not registered: " + interface_);
}

SoapRequest SoapClient::BuildRequest(const std::string& operation, const std::vector<const Value*>& args) const {
    const InterfaceInfo& intf = inv_.Interface(interface_);
    const OperationInfo* op = nullptr;
    for (const OperationInfo& o : intf.operations)
        if (core::text::SameText(o.name, operation)) op = &o;
    if (!op) throw SoapError("Operation " + operation + " not found in " + interface_);
    if (args.size() != op->params.size())
        throw SoapError("Operation " + operation + " takes " + std::to_string(op->params.size()) + " parameters");

    unsigned options = inv_.Options(interface_);
    bool document = options & ioDocument;
    std::string ns = inv_.Namespace(interface_);
    std::string opName = inv_.OperationXmlName(interface_, op->name);
    Writer w{types_, document, {}, 1};

    const std::string encoding = inv_.Encoding(interface_);
    w.out = "<?xml version=\"1.0\" encoding=\"" + EncodingName(encoding) + "\"?>";
    w.out += std::string("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"") + kEnvNs + "\" xmlns:xsd=\"" + kXsdNs +
             "\" xmlns:xsi=\"" + kXsiNs + "\"";
    if (!document) w.out += std::string(" xmlns:SOAP-ENC=\"") + kEncNs + "\"";
    w.out += ">";
    if (document) {
        w.out += "<SOAP-ENV:Body>";
        w.out += "<" + opName + " xmlns=\"" + Writer::Esc(ns) + "\">";
    } else {
        w.out += std::string("<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"") + kEncNs + "\">";
        w.out += "<NS1:" + opName + " xmlns:NS1=\"" + Writer::Esc(ns) + "\">";
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const ParamInfo& p = op->params[i];
        auto opts = inv_.ParamOptions(interface_, op->name, p.name);
        std::string pname = inv_.ParamXmlName(interface_, op->name, p.name);
        std::string itemName = opts.count("ARRAYITEMNAME") ? opts["ARRAYITEMNAME"] : "";
        std::string itemNs = opts.count("NAMESPACE") ? opts["NAMESPACE"] : "";
        static const Value kNull;
        const Value& v = args[i] ? *args[i] : kNull;
        // Parameters are elements of the operation's namespace (unqualified in RPC style).
        w.Write(pname, document ? ns : "", document ? ns : "", v, itemName, itemNs,
                p.type.unit.empty() ? intf.unit : p.type.unit);
    }
    w.out += document ? "</" + opName + ">" : "</NS1:" + opName + ">";
    w.out += "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    if (Latin1(encoding)) w.out = ToLatin1(w.out);
    return SoapRequest{inv_.SoapAction(interface_, op->name), w.out};
}

Value SoapClient::ParseResponse(const std::string& operation, const std::string& xml) const {
    const InterfaceInfo& intf = inv_.Interface(interface_);
    const OperationInfo* op = nullptr;
    for (const OperationInfo& o : intf.operations)
        if (core::text::SameText(o.name, operation)) op = &o;
    if (!op) throw SoapError("Operation " + operation + " not found in " + interface_);

    pugi::xml_document doc;
    // A reply that names no encoding is read in the interface's.
    const std::string declarada = DeclaredEncoding(xml);
    const bool latin1 = declarada.empty() ? Latin1(inv_.Encoding(interface_)) : Latin1(declarada);
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, latin1 ? pugi::encoding_latin1 : pugi::encoding_auto))
        throw SoapError("Resposta SOAP não é XML válido");
    pugi::xml_node env = doc.document_element();
    if (Reader::Local(env.name()) != "Envelope") throw SoapError("Resposta SOAP sem Envelope");
    pugi::xml_node body = ChildByLocal(env, "Body");
    if (!body) throw SoapError("Resposta SOAP sem Body");
    pugi::xml_node first = FirstElement(body);
    if (first && Reader::Local(first.name()) == "Fault") {
        std::string code = ChildByLocal(first, "faultcode").child_value();
        std::string text = ChildByLocal(first, "faultstring").child_value();
        if (pugi::xml_node c = ChildByLocal(first, "Code")) code = ChildByLocal(c, "Value").child_value();
        if (pugi::xml_node r = ChildByLocal(first, "Reason")) text = ChildByLocal(r, "Text").child_value();
        throw SoapFault(code, text);
    }
    if (!op->result) return Value{};
    if (!first) return EmptyOf(*op->result);
    std::string returnName = inv_.ReturnName(interface_, op->name);
    pugi::xml_node result = ChildByLocal(first, returnName);
    if (!result && !(inv_.Options(interface_) & ioDocument)) result = FirstElement(first);
    if (!result) return EmptyOf(*op->result);
    Reader r{types_};
    TypeRef type = *op->result;
    if (type.unit.empty()) type.unit = intf.unit;
    return r.Read(result, type);
}

Value SoapClient::Invoke(HttpClient& http, const std::string& operation, const std::vector<const Value*>& args) const {
    if (url_.empty()) throw SoapError("Endereço do serviço não informado");
    SoapRequest req = BuildRequest(operation, args);
    http.SetHeader("SOAPAction", "\"" + req.soapAction + "\"");
    HttpResponse resp = http.Post(url_, req.envelope, "text/xml; charset=" + EncodingName(inv_.Encoding(interface_)));
    http.RemoveHeader("SOAPAction");
    // The reply may echo the request, with its passwords: its text stays out of the error.
    if (resp.Body.find("Envelope") == std::string::npos)
        throw SoapError("Resposta do serviço SOAP sem envelope (HTTP " + std::to_string(resp.StatusCode) + ")");
    return ParseResponse(operation, resp.Body);
}

}  // namespace net::soap
