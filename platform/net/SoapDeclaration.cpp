#include "platform/net/SoapDeclaration.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace net::soap::decl {

namespace {

// The service platform's standard namespaces.
const char* const kPlaceholder = "http://tempuri.org/";
const char* const kContractPrefix = "http://schemas.datacontract.org/2004/07/";
const char* const kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
const char* const kMessage = "http://schemas.microsoft.com/Message";

const std::set<std::string> kSimple = {"string", "int", "long", "double", "boolean", "decimal",
                                       "dateTime", "variant", "anyType", "xml"};
const std::set<std::string> kFlags = {"optional", "nillable", "reference", "unbounded",
                                      "unqualified", "attribute", "text", "qualified"};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Line {
    int number = 0;
    bool indented = false;
    std::vector<std::string> tokens;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw DeclarationError{file + ":" + std::to_string(line) + ": " + what};
}

std::vector<Line> Lines(const std::string& text, const std::string& file) {
    std::vector<Line> out;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line l;
        l.number = number;
        l.indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
        size_t i = 0;
        while (i < raw.size()) {
            char c = raw[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                size_t end = raw.find('"', i + 1);
                if (end == std::string::npos) Fail(file, number, "unterminated quoted text");
                l.tokens.push_back("\"" + raw.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                size_t end = i;
                while (end < raw.size() && raw[end] != ' ' && raw[end] != '\t' && raw[end] != '#') ++end;
                l.tokens.push_back(raw.substr(i, end - i));
                i = end;
            }
        }
        if (!l.tokens.empty()) out.push_back(std::move(l));
    }
    return out;
}

bool Quoted(const std::string& t) { return !t.empty() && t[0] == '"'; }
std::string Unquote(const std::string& t) { return Quoted(t) ? t.substr(1) : t; }

// Reads "keyword value" pairs and bare words after the leading tokens of a line.
struct Words {
    const std::string& file;
    const Line& line;
    size_t at;
    std::map<std::string, std::string> values;
    std::set<std::string> bare;

    Words(const std::string& f, const Line& l, size_t start, const std::set<std::string>& withValue,
          const std::set<std::string>& words, const std::set<std::string>& withTwo = {})
        : file(f), line(l), at(start) {
        while (at < line.tokens.size()) {
            const std::string& t = line.tokens[at];
            if (Quoted(t)) Fail(file, line.number, "unexpected quoted text");
            if (withValue.count(t)) {
                if (at + 1 >= line.tokens.size()) Fail(file, line.number, t + " needs a value");
                if (values.count(t)) Fail(file, line.number, t + " given twice");
                values[t] = line.tokens[at + 1];
                at += 2;
            } else if (withTwo.count(t)) {
                if (at + 2 >= line.tokens.size()) Fail(file, line.number, t + " needs two values");
                values[t] = Unquote(line.tokens[at + 1]);
                values[t + "#2"] = Unquote(line.tokens[at + 2]);
                at += 3;
            } else if (words.count(t)) {
                bare.insert(t);
                ++at;
            } else {
                Fail(file, line.number, "unknown word " + t);
            }
        }
    }
    std::string Get(const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? "" : Unquote(it->second);
    }
    bool Has(const std::string& k) const { return values.count(k) || bare.count(k); }
};

std::string Ident(const std::string& file, const Line& l, size_t i, const char* what) {
    if (i >= l.tokens.size() || Quoted(l.tokens[i])) Fail(file, l.number, std::string(what) + " expected");
    return l.tokens[i];
}

std::string XmlOf(const Type& t) {
    if (t.kind == TypeKind::Pair) return t.name;
    return t.xmlName.empty() ? t.name : t.xmlName;
}

}  // namespace

bool IsSimpleType(const std::string& name) { return kSimple.count(name) > 0; }

const Namespace* Unit::FindNamespace(const std::string& label) const {
    for (const Namespace& n : namespaces)
        if (n.label == label) return &n;
    return nullptr;
}

const Type* Unit::FindType(const std::string& localName) const {
    for (const Type& t : types) {
        if (t.kind == TypeKind::Pair) {
            if (t.memberClass == localName || t.elementClass == localName) return &t;
        } else if (t.name == localName) {
            return &t;
        }
    }
    return nullptr;
}

Unit Parse(const std::string& text, const std::string& file) {
    Unit u;
    u.file = file;
    std::set<std::string> localNames;  // every class and type name of the unit
    std::set<std::string> interfaces;
    std::set<std::string> operationsLower;  // of the interface being read
    enum class Open { None, Type, Operation, Interface } open = Open::None;

    auto claim = [&](const std::string& name, int line) {
        if (!localNames.insert(name).second) Fail(file, line, "duplicate name " + name);
    };
    auto knownNs = [&](const std::string& label, int line) {
        if (!u.FindNamespace(label)) Fail(file, line, "undeclared namespace " + label);
    };

    for (const Line& l : Lines(text, file)) {
        const std::string& head = l.tokens[0];
        if (l.indented) {
            if (open == Open::Type) {
                Type& t = u.types.back();
                if (t.kind == TypeKind::Enum) {
                    for (const std::string& id : l.tokens) {
                        if (Quoted(id)) Fail(file, l.number, "unexpected quoted text");
                        if (std::find(t.identifiers.begin(), t.identifiers.end(), id) != t.identifiers.end())
                            Fail(file, l.number, "duplicate identifier " + id + " in " + t.name);
                        t.identifiers.push_back(id);
                    }
                    continue;
                }
                if (t.kind != TypeKind::Class && t.kind != TypeKind::Pair)
                    Fail(file, l.number, "a " + std::string(t.kind == TypeKind::Array ? "array" : "simple type") +
                                             " declares no members");
                if (!t.asInUnit.empty()) Fail(file, l.number, "a type \"as in\" another unit declares no members");
                Member m;
                m.line = l.number;
                m.name = Ident(file, l, 0, "member name");
                m.type = Ident(file, l, 1, "member type");
                Words w(file, l, 2, {"items"}, kFlags);
                m.items = w.Get("items");
                for (const char* f : {"optional", "nillable", "reference", "unbounded", "unqualified",
                                             "attribute", "text", "qualified"})
                    if (w.bare.count(f)) m.flags.push_back(f);
                for (const Member& other : t.members)
                    if (other.name == m.name) Fail(file, l.number, "duplicate member " + m.name + " in " + t.name);
                if (!t.contractOrder && !t.members.empty() && !(t.members.back().name < m.name))
                    Fail(file, l.number, "member " + m.name + " out of ordinal order in " + t.name);
                t.members.push_back(std::move(m));
            } else if (open == Open::Operation) {
                Operation& op = u.interfaces.back().operations.back();
                Param p;
                p.line = l.number;
                p.name = Ident(file, l, 0, "parameter name");
                p.type = Ident(file, l, 1, "parameter type");
                Words w(file, l, 2, {"items"}, {"var", "out", "const", "nillable", "noentry"});
                p.items = w.Get("items");
                for (const char* mode : {"var", "out", "const"})
                    if (w.bare.count(mode)) {
                        if (!p.mode.empty()) Fail(file, l.number, "two parameter modes");
                        p.mode = mode;
                    }
                p.nillable = w.Has("nillable");
                p.noEntry = w.Has("noentry");
                for (const Param& other : op.params)
                    if (Lower(other.name) == Lower(p.name))
                        Fail(file, l.number, "duplicate parameter " + p.name + " in " + op.name);
                op.params.push_back(std::move(p));
            } else {
                Fail(file, l.number, "indented line outside a type or an operation");
            }
            continue;
        }

        open = Open::None;
        if (head == "unit") {
            if (!u.name.empty()) Fail(file, l.number, "second unit line");
            u.name = Ident(file, l, 1, "unit name");
            if (l.tokens.size() > 2) Fail(file, l.number, "unknown word " + l.tokens[2]);
            continue;
        }
        if (u.name.empty()) Fail(file, l.number, "the file must begin with its unit line");
        if (head == "namespace") {
            Namespace n;
            n.label = Ident(file, l, 1, "namespace label");
            if (u.FindNamespace(n.label)) Fail(file, l.number, "duplicate namespace " + n.label);
            std::string role = Ident(file, l, 2, "namespace role");
            size_t used = 3;
            if (role == "placeholder") n.uri = kPlaceholder;
            else if (role == "arrays") n.uri = kArrays;
            else if (role == "message") n.uri = kMessage;
            else if (role == "contract" || role == "literal") {
                if (l.tokens.size() < 4) Fail(file, l.number, role + " needs a name");
                n.uri = (role == "contract" ? kContractPrefix : "") + Unquote(l.tokens[3]);
                used = 4;
            } else {
                Fail(file, l.number, "unknown namespace role " + role);
            }
            if (l.tokens.size() > used) Fail(file, l.number, "unknown word " + l.tokens[used]);
            u.namespaces.push_back(std::move(n));
        } else if (head == "interface") {
            Interface i;
            i.line = l.number;
            i.name = Ident(file, l, 1, "interface name");
            if (!interfaces.insert(i.name).second) Fail(file, l.number, "duplicate interface " + i.name);
            Words w(file, l, 2, {"namespace", "encoding", "action"}, {"document", "entries"});
            i.ns = w.Get("namespace");
            if (!i.ns.empty()) knownNs(i.ns, l.number);
            i.encoding = w.Get("encoding");
            i.hasAction = w.values.count("action") > 0;
            i.action = w.Get("action");
            i.document = w.Has("document");
            i.entries = w.Has("entries");
            // {label} in the pattern must name a namespace
            for (size_t b = i.action.find('{'); b != std::string::npos; b = i.action.find('{', b + 1)) {
                size_t e = i.action.find('}', b);
                if (e == std::string::npos) Fail(file, l.number, "unclosed { in the action pattern");
                knownNs(i.action.substr(b + 1, e - b - 1), l.number);
            }
            u.interfaces.push_back(std::move(i));
            operationsLower.clear();
            open = Open::Interface;
        } else if (head == "operation") {
            if (u.interfaces.empty()) Fail(file, l.number, "operation before any interface");
            Interface& i = u.interfaces.back();
            Operation op;
            op.line = l.number;
            op.name = Ident(file, l, 1, "operation name");
            if (!operationsLower.insert(Lower(op.name)).second)
                Fail(file, l.number, "duplicate operation " + op.name + " in " + i.name);
            Words w(file, l, 2, {"returns", "return", "items"}, {});
            op.result = w.Get("returns");
            op.returnName = w.Get("return");
            op.resultItems = w.Get("items");
            if ((!op.returnName.empty() || !op.resultItems.empty()) && op.result.empty())
                Fail(file, l.number, "operation " + op.name + " names a result element but returns nothing");
            if ((!op.returnName.empty() || !op.resultItems.empty()) && i.entries)
                Fail(file, l.number, "operation " + op.name + ": an interface with entries names its results");
            i.operations.push_back(std::move(op));
            open = Open::Operation;
        } else if (head == "class" || head == "pair" || head == "array" || head == "enum" || head == "bytes" ||
                   head == "text") {
            Type t;
            t.line = l.number;
            t.name = Ident(file, l, 1, "type name");
            std::set<std::string> withValue = {"namespace"};
            std::set<std::string> words;
            std::set<std::string> withTwo;
            if (head != "pair") withValue.insert("xml");
            if (head == "class") {
                withValue.insert("parent");
                words.insert("contract-order");
            } else if (head == "pair") {
                withTwo.insert("classes");
                withValue.insert("as");
                words.insert("contract-order");
            } else if (head == "array") {
                withValue.insert("of");
            } else if (head == "enum") {
                withValue.insert("as");
            }
            Words w(file, l, 2, withValue, words, withTwo);
            t.ns = w.Get("namespace");
            if (t.ns.empty()) Fail(file, l.number, "a type needs its namespace");
            knownNs(t.ns, l.number);
            t.xmlName = w.Get("xml");
            if (t.xmlName == t.name) t.xmlName.clear();
            t.contractOrder = w.Has("contract-order");
            t.asInUnit = w.Get("as");
            if (head == "class") {
                t.kind = TypeKind::Class;
                t.parent = w.Get("parent");
                claim(t.name, l.number);
            } else if (head == "pair") {
                t.kind = TypeKind::Pair;
                t.memberClass = w.Has("classes") ? w.Get("classes") : t.name + "2";
                t.elementClass = w.Has("classes") ? w.Get("classes#2") : t.name;
                claim(t.memberClass, l.number);
                claim(t.elementClass, l.number);
            } else if (head == "array") {
                t.kind = TypeKind::Array;
                t.itemType = w.Get("of");
                if (t.itemType.empty()) Fail(file, l.number, "an array needs its item type (of)");
                claim(t.name, l.number);
            } else {
                t.kind = head == "enum" ? TypeKind::Enum : head == "bytes" ? TypeKind::Bytes : TypeKind::Text;
                claim(t.name, l.number);
            }
            if (IsSimpleType(t.name)) Fail(file, l.number, t.name + " is a simple type");
            u.types.push_back(std::move(t));
            open = Open::Type;
        } else {
            Fail(file, l.number, "unknown declaration " + head);
        }
    }
    if (u.name.empty()) Fail(file, 1, "no unit line");
    return u;
}

namespace {

// The type of `other` that `name` names, found again in `unit` by XML name and namespace.
std::string SameTypeIn(const Unit& unit, const Unit& other, const std::string& name) {
    if (IsSimpleType(name)) return name;
    const Type* t = other.FindType(name);
    if (!t) return "";
    const Namespace* ns = other.FindNamespace(t->ns);
    for (const Type& mine : unit.types) {
        const Namespace* myNs = unit.FindNamespace(mine.ns);
        if (mine.kind == t->kind && XmlOf(mine) == XmlOf(*t) && myNs && ns && myNs->uri == ns->uri) {
            if (mine.kind != TypeKind::Pair) return mine.name;
            return t->elementClass == name ? mine.elementClass : mine.memberClass;
        }
    }
    return "";
}

}  // namespace

void Resolve(Unit& u, const std::vector<const Unit*>& others) {
    const std::string& file = u.file;
    for (Type& t : u.types) {
        if (t.asInUnit.empty()) continue;
        const Unit* from = nullptr;
        for (const Unit* o : others)
            if (o->name == t.asInUnit) from = o;
        if (!from) Fail(file, t.line, XmlOf(t) + " is \"as in\" " + t.asInUnit + ", a unit not declared");
        const Namespace* ns = u.FindNamespace(t.ns);
        const Type* src = nullptr;
        for (const Type& o : from->types) {
            const Namespace* ons = from->FindNamespace(o.ns);
            if (o.kind == t.kind && XmlOf(o) == XmlOf(t) && ons && ons->uri == ns->uri) src = &o;
        }
        if (!src || !src->asInUnit.empty())
            Fail(file, t.line, t.asInUnit + " declares no " + XmlOf(t) + " in the same namespace");
        if (t.kind == TypeKind::Enum) {
            t.identifiers = src->identifiers;
        } else if (t.kind == TypeKind::Pair) {
            t.contractOrder = src->contractOrder;
            for (const Member& m : src->members) {
                Member mine = m;
                mine.line = t.line;
                mine.type = SameTypeIn(u, *from, m.type);
                if (mine.type.empty())
                    Fail(file, t.line, "member " + m.name + " of " + XmlOf(t) + " has a type that " + u.name +
                                           " does not declare as " + t.asInUnit + " does");
                t.members.push_back(std::move(mine));
            }
        } else {
            Fail(file, t.line, "only a pair or an enumeration may be \"as in\" another unit");
        }
        t.asInUnit.clear();
    }

    auto known = [&](const std::string& name, int line, const std::string& where) -> const Type* {
        if (IsSimpleType(name)) return nullptr;
        const Type* t = u.FindType(name);
        if (!t) Fail(file, line, "undeclared type " + name + " in " + where);
        return t;
    };
    for (const Type& t : u.types) {
        if (t.kind == TypeKind::Enum && t.identifiers.empty()) Fail(file, t.line, "enumeration " + t.name + " has no value");
        if (t.kind == TypeKind::Array) {
            const Type* item = known(t.itemType, t.line, t.name);
            if (item && (item->kind == TypeKind::Array || item->kind == TypeKind::Bytes))
                Fail(file, t.line, "array " + t.name + " of " + t.itemType + ": an item is no array");
        }
        if (t.kind == TypeKind::Class && !t.parent.empty()) {
            const Type* p = known(t.parent, t.line, t.name);
            if (!p || (p->kind != TypeKind::Class && p->kind != TypeKind::Pair))
                Fail(file, t.line, t.name + " derives from " + t.parent + ", which is no class");
        }
        for (const Member& m : t.members) {
            const Type* mt = known(m.type, m.line, t.name);
            bool isArray = mt && mt->kind == TypeKind::Array;
            if (!m.items.empty() && !isArray) Fail(file, m.line, "item name on " + m.name + ", which is no array");
        }
    }
    for (const Interface& i : u.interfaces)
        for (const Operation& op : i.operations) {
            if (!op.result.empty()) {
                const Type* rt = known(op.result, op.line, op.name);
                if (!op.resultItems.empty() && !(rt && rt->kind == TypeKind::Array))
                    Fail(file, op.line, "item name on the result of " + op.name + ", which is no array");
            }
            for (const Param& p : op.params) {
                const Type* pt = known(p.type, p.line, op.name);
                if (!p.items.empty() && !(pt && pt->kind == TypeKind::Array))
                    Fail(file, p.line, "item name on " + p.name + ", which is no array");
            }
        }
}

std::string Write(const Unit& u) {
    std::ostringstream o;
    o << "unit " << u.name << "\n";
    for (const Namespace& n : u.namespaces) o << "namespace " << n.label << " literal \"" << n.uri << "\"\n";
    for (const Interface& i : u.interfaces) {
        o << "interface " << i.name;
        if (!i.ns.empty()) o << " namespace " << i.ns;
        if (!i.encoding.empty()) o << " encoding " << i.encoding;
        if (i.hasAction) o << " action \"" << i.action << "\"";
        if (i.document) o << " document";
        if (i.entries) o << " entries";
        o << "\n";
        for (const Operation& op : i.operations) {
            o << "operation " << op.name;
            if (!op.result.empty()) o << " returns " << op.result;
            if (!op.returnName.empty()) o << " return " << op.returnName;
            if (!op.resultItems.empty()) o << " items " << op.resultItems;
            o << "\n";
            for (const Param& p : op.params) {
                o << "  " << p.name << " " << p.type;
                if (!p.mode.empty()) o << " " << p.mode;
                if (p.nillable) o << " nillable";
                if (p.noEntry) o << " noentry";
                if (!p.items.empty()) o << " items " << p.items;
                o << "\n";
            }
        }
    }
    for (const Type& t : u.types) {
        static const char* const kHead[] = {"class", "pair", "array", "enum", "bytes", "text"};
        o << kHead[static_cast<int>(t.kind)] << " " << t.name;
        if (!t.xmlName.empty()) o << " xml " << t.xmlName;
        o << " namespace " << t.ns;
        if (!t.parent.empty()) o << " parent " << t.parent;
        if (t.kind == TypeKind::Pair) o << " classes " << t.memberClass << " " << t.elementClass;
        if (t.kind == TypeKind::Array) o << " of " << t.itemType;
        if (t.contractOrder) o << " contract-order";
        o << "\n";
        for (const Member& m : t.members) {
            o << "  " << m.name << " " << m.type;
            for (const std::string& f : m.flags) o << " " << f;
            if (!m.items.empty()) o << " items " << m.items;
            o << "\n";
        }
        if (!t.identifiers.empty()) {
            o << " ";
            for (const std::string& id : t.identifiers) o << " " << id;
            o << "\n";
        }
    }
    return o.str();
}

}  // namespace net::soap::decl
