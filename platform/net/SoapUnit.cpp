#include "platform/net/SoapUnit.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/net/SoapDeclaration.h"

namespace net::soap {

namespace {

using decl::TypeKind;

// The unit's types by either class name, so that each reference is one lookup.
class TypeIndex {
public:
    explicit TypeIndex(const decl::Unit& u) {
        for (const decl::Type& t : u.types) {
            if (t.kind == TypeKind::Pair) {
                byName_.emplace(t.memberClass, &t);
                byName_.emplace(t.elementClass, &t);
            } else {
                byName_.emplace(t.name, &t);
            }
        }
    }
    const decl::Type* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, const decl::Type*> byName_;
};

// The unit being registered, with its index.
struct UnitView {
    explicit UnitView(const decl::Unit& u) : unit(u), name(u.name), index(u) {}
    const decl::Unit& unit;
    const std::string& name;
    TypeIndex index;
    const decl::Type* FindType(const std::string& n) const { return index.Find(n); }
    const decl::Namespace* FindNamespace(const std::string& label) const { return unit.FindNamespace(label); }
};

TypeRef RefOf(const UnitView& u, const std::string& name) {
    static const std::map<std::string, ValueKind> kSimple = {
        {"string", ValueKind::String},   {"int", ValueKind::Int},         {"long", ValueKind::Long},
        {"double", ValueKind::Double},   {"boolean", ValueKind::Boolean}, {"decimal", ValueKind::Decimal},
        {"dateTime", ValueKind::DateTime}, {"variant", ValueKind::Variant}, {"anyType", ValueKind::Variant},
        {"xml", ValueKind::Xml}};
    if (auto it = kSimple.find(name); it != kSimple.end()) return TypeRef{it->second, "", ""};
    const decl::Type* t = u.FindType(name);
    if (!t) throw SoapError("Remotable Type " + name + " not registered");
    switch (t->kind) {
        case TypeKind::Class:
        case TypeKind::Pair: return TypeRef{ValueKind::Object, name, u.name};
        case TypeKind::Array: return TypeRef{ValueKind::Array, name, u.name};
        case TypeKind::Enum: return TypeRef{ValueKind::Enum, name, u.name};
        case TypeKind::Bytes: return TypeRef{ValueKind::Bytes, name, u.name};
        case TypeKind::Text: return TypeRef{ValueKind::String, name, u.name};
    }
    return TypeRef{};
}

unsigned FlagsOf(const std::vector<std::string>& flags) {
    static const std::map<std::string, unsigned> kFlags = {
        {"optional", mfOptional},     {"nillable", mfNillable},   {"reference", mfReference},
        {"unbounded", mfUnbounded},   {"unqualified", mfUnqualified}, {"attribute", mfAttribute},
        {"text", mfText},             {"qualified", mfQualified}};
    unsigned f = 0;
    for (const std::string& s : flags) f |= kFlags.at(s);
    return f;
}

std::string NsOf(const UnitView& u, const std::string& label) {
    const decl::Namespace* n = u.FindNamespace(label);
    return n ? n->uri : "";
}

std::string TypeNs(const UnitView& u, const std::string& typeName) {
    const decl::Type* t = u.FindType(typeName);
    return t ? NsOf(u, t->ns) : "";
}

std::string Options(const std::string& ns, const std::string& items) {
    std::string o;
    if (!ns.empty()) o += "Namespace=\"" + ns + "\"";
    if (!items.empty()) o += std::string(o.empty() ? "" : ", ") + "ArrayItemName=\"" + items + "\"";
    return o.empty() ? "" : "[" + o + "]";
}

// An interface without entries may name an operation's result element and the items of an
// array result itself.
void RegisterResultNames(const decl::Interface& i, const decl::Operation& op, Registries& r, UnitRegistration& counts) {
    if (!op.returnName.empty())
        r.invocation.RegisterMethodInfo(i.name, op.name, "", "[ReturnName=\"" + op.returnName + "\"]");
    if (op.resultItems.empty()) return;
    const std::string result = op.returnName.empty() ? "return" : op.returnName;
    r.invocation.RegisterParamInfo(i.name, op.name, result, "", "[ArrayItemName=\"" + op.resultItems + "\"]");
    ++counts.parameterEntries;
}

void RegisterInterface(const UnitView& u, const decl::Interface& i, Registries& r, UnitRegistration& counts) {
    InterfaceInfo info{i.name, u.name, {}};
    for (const decl::Operation& op : i.operations) {
        OperationInfo o{op.name, {}, std::nullopt};
        for (const decl::Param& p : op.params) o.params.push_back(ParamInfo{p.name, RefOf(u, p.type)});
        if (!op.result.empty()) o.result = RefOf(u, op.result);
        info.operations.push_back(std::move(o));
    }
    r.invocation.RegisterInterface(info, NsOf(u, i.ns), i.encoding);
    if (i.hasAction) {
        std::string pattern;
        for (size_t k = 0; k < i.action.size(); ++k) {
            size_t close = i.action[k] == '{' ? i.action.find('}', k) : std::string::npos;
            if (close == std::string::npos) {
                pattern += i.action[k];
                continue;
            }
            pattern += NsOf(u, i.action.substr(k + 1, close - k - 1));
            k = close;
        }
        r.invocation.RegisterDefaultSOAPAction(i.name, pattern);
    }
    if (i.document) r.invocation.RegisterInvokeOptions(i.name, ioDocument);
    counts.interfaces.emplace_back(i.name, i.document);
    counts.operations += static_cast<int>(i.operations.size());
    if (!i.entries) {
        for (const decl::Operation& op : i.operations) RegisterResultNames(i, op, r, counts);
        return;
    }
    for (const decl::Operation& op : i.operations) {
        const std::string resultName = op.name + "Result";
        r.invocation.RegisterMethodInfo(i.name, op.name, "", "[ReturnName=\"" + resultName + "\"]",
                                        mfOptional | mfNillable);
        auto entry = [&](const std::string& param, const std::string& options, unsigned flags) {
            r.invocation.RegisterParamInfo(i.name, op.name, param, "", options, flags);
            ++counts.parameterEntries;
        };
        for (const decl::Param& p : op.params) {
            if (p.noEntry) continue;
            const unsigned nillable = p.nillable ? unsigned{mfNillable} : 0u;
            switch (RefOf(u, p.type).kind) {
                case ValueKind::String:
                    entry(p.name, decl::IsSimpleType(p.type) ? "" : Options(TypeNs(u, p.type), ""), mfNillable);
                    break;
                case ValueKind::Object: entry(p.name, Options(TypeNs(u, p.type), ""), mfNillable); break;
                case ValueKind::Array: entry(p.name, Options(TypeNs(u, p.type), p.items), mfNillable); break;
                case ValueKind::Enum:
                case ValueKind::Bytes: entry(p.name, Options(TypeNs(u, p.type), ""), nillable); break;
                default:
                    if (nillable) entry(p.name, "", nillable);
                    break;
            }
        }
        if (!op.result.empty()) entry(resultName, Options(TypeNs(u, op.result), ""), mfNillable);
    }
}

std::vector<PropInfo> Props(const UnitView& u, const decl::Type& t) {
    std::vector<PropInfo> props;
    for (const decl::Member& m : t.members) props.push_back(PropInfo{m.name, RefOf(u, m.type), FlagsOf(m.flags)});
    return props;
}

void ItemNames(const UnitView& u, const decl::Type& t, const std::string& cls, Registries& r,
               UnitRegistration& counts) {
    for (const decl::Member& m : t.members) {
        if (m.items.empty()) continue;
        r.types.RegisterExternalPropName(cls, m.name, "[ArrayItemName=\"" + m.items + "\"]", u.name);
        ++counts.itemNames;
    }
}

void RegisterType(const UnitView& u, const decl::Type& t, Registries& r, UnitRegistration& counts) {
    const std::string ns = NsOf(u, t.ns);
    switch (t.kind) {
        case TypeKind::Class: {
            std::vector<PropInfo> props;
            // the members of its ancestors come first
            std::vector<const decl::Type*> chain;
            for (const decl::Type* c = &t; c;) {
                chain.insert(chain.begin(), c);
                if (c->kind != TypeKind::Class || c->parent.empty()) break;
                c = u.FindType(c->parent);
            }
            for (const decl::Type* c : chain)
                for (PropInfo& p : Props(u, *c)) props.push_back(std::move(p));
            std::string parent = t.parent;
            r.types.RegisterXSClass(ClassInfo{t.name, parent, u.name, std::move(props)}, ns, t.name, t.xmlName);
            ++counts.types;
            ItemNames(u, t, t.name, r, counts);
            break;
        }
        case TypeKind::Pair: {
            std::vector<PropInfo> props = Props(u, t);
            r.types.RegisterXSClass(ClassInfo{t.memberClass, "", u.name, props}, ns, t.memberClass, t.name);
            ItemNames(u, t, t.memberClass, r, counts);
            r.types.RegisterXSClass(ClassInfo{t.elementClass, t.memberClass, u.name, std::move(props)}, ns,
                                    t.elementClass, t.elementClass == t.name ? "" : t.name);
            counts.types += 2;
            break;
        }
        case TypeKind::Array:
            r.types.RegisterXSInfo(ArrayInfo{t.name, u.name, RefOf(u, t.itemType)}, ns, t.name, t.xmlName);
            ++counts.types;
            break;
        case TypeKind::Enum:
            r.types.RegisterXSInfo(EnumInfo{t.name, u.name, t.identifiers}, ns, t.name, t.xmlName);
            ++counts.types;
            break;
        case TypeKind::Bytes:
            r.types.RegisterBytes(t.name, ns, t.xmlName, u.name);
            ++counts.types;
            break;
        case TypeKind::Text:
            r.types.RegisterText(t.name, ns, t.xmlName, u.name);
            ++counts.types;
            break;
    }
}

}  // namespace

void Registries::Record(UnitRegistration r) {
    std::lock_guard lock(mutex_);
    for (const UnitRegistration& u : units_)
        if (u.unit == r.unit) return;
    units_.push_back(std::move(r));
}

std::vector<UnitRegistration> Registries::Units() const {
    std::lock_guard lock(mutex_);
    return units_;
}

ClientUnit::ClientUnit(std::string name, std::string declaration)
    : name_(std::move(name)), declaration_(std::move(declaration)) {}

void ClientUnit::SetNamespace(const std::string& label, const std::string& uri) {
    for (auto& [l, u] : namespaces_)
        if (l == label) {
            u = uri;
            return;
        }
    namespaces_.emplace_back(label, uri);
}

void ClientUnit::Initialization(Registries& registries) {
    if (counter_-- != 0) return;
    decl::Unit u;
    try {
        u = decl::Parse(declaration_, name_);
    } catch (const decl::DeclarationError& e) {
        // the generator checked the text: this is a build fault
        throw SoapError(e.text);
    }
    for (const auto& [label, uri] : namespaces_) {
        auto n = std::find_if(u.namespaces.begin(), u.namespaces.end(),
                              [&](const decl::Namespace& d) { return d.label == label; });
        if (n == u.namespaces.end()) throw SoapError("Namespace " + label + " not declared in unit " + name_);
        if (!uri.empty()) n->uri = uri;
    }
    const UnitView view(u);
    UnitRegistration counts;
    counts.unit = u.name;
    for (const decl::Interface& i : u.interfaces) RegisterInterface(view, i, registries, counts);
    for (const decl::Type& t : u.types) RegisterType(view, t, registries, counts);
    registries.Record(std::move(counts));
}

std::vector<std::string> UnitListing(const Registries& registries) {
    std::vector<std::string> lines;
    for (const UnitRegistration& u : registries.Units()) {
        std::string line;
        for (const auto& [name, document] : u.interfaces)
            line += (line.empty() ? "" : ", ") + name + (document ? " document" : " rpc");
        if (line.empty()) line = u.unit;
        line += " " + std::to_string(u.operations) + " operations " + std::to_string(u.parameterEntries) +
                " parameter entries " + std::to_string(u.types) + " types " + std::to_string(u.itemNames) +
                " item names";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace net::soap
