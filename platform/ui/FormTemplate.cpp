#include "platform/ui/FormTemplate.h"

#include <optional>
#include <set>

namespace ui::form_template {

namespace {

// The placeholder names in a text ("lbl{B}{N}" holds B and N).
void Placeholders(const std::string& text, std::set<std::string>& out) {
    for (size_t b = text.find('{'); b != std::string::npos; b = text.find('{', b + 1)) {
        const size_t e = text.find('}', b);
        if (e == std::string::npos) break;
        out.insert(text.substr(b + 1, e - b - 1));
    }
}

void PlaceholdersOfValue(const FormValue& v, std::set<std::string>& out) {
    if (v.kind == FormValue::Kind::Name) Placeholders(v.text, out);
    for (const FormItem& item : v.items)
        for (const FormProperty& p : item.properties) PlaceholdersOfValue(p.value, out);
}

void Walk(const FormObject& o, std::map<std::string, const FormObject*>& names, std::set<std::string>& holders) {
    names.emplace(o.name, &o);
    Placeholders(o.name, holders);
    for (const FormProperty& p : o.properties) PlaceholdersOfValue(p.value, holders);
    for (const FormObject& c : o.children) Walk(c, names, holders);
}

// Target.Property split at the first dot: component names hold none, property names may.
std::pair<std::string, std::string> SplitTarget(const std::string& text) {
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return {text, ""};
    return {text.substr(0, dot), text.substr(dot + 1)};
}

class Expansion {
public:
    Expansion(const Template& t, const Use& use, const std::string& file) : t_(t), use_(use), file_(file) {
        Walk(t.root, names_, holders_);
    }

    FormObject Run() {
        for (const auto& [name, value] : use_.params)
            if (!holders_.count(name)) Fail(value.line, "template " + t_.name + " has no parameter " + name);
        for (const Use::Target& o : use_.omits) Omit(o);
        for (const auto& [pattern, node] : names_)
            if (!omitted_.count(pattern)) final_[pattern] = Substitute(pattern, use_.line);
        for (const Use::Rename& r : use_.renames) final_[Component(r.from)] = r.to;
        for (const auto& [target, p] : use_.overrides) Component(target);
        for (const Use::Add& a : use_.adds) Component(a.into);
        FormObject root = *Copy(t_.root);
        for (const FormObject& o : use_.appended) root.children.push_back(o);
        return root;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const { throw FormError(file_, line, what); }

    // The template's component a target names; fails naming the target when there is none.
    std::string Component(const Use::Target& target) const {
        const std::string comp = SplitTarget(target.text).first;
        if (!names_.count(comp)) Fail(target.line, "template " + t_.name + " has no component " + comp);
        return comp;
    }

    static bool HasProperty(const FormObject& o, const std::string& name) {
        for (const FormProperty& p : o.properties)
            if (p.name == name) return true;
        return false;
    }

    // A component left out with its children, or one property of a component.
    void Omit(const Use::Target& o) {
        const auto [comp, prop] = SplitTarget(o.text);
        const FormObject& node = *names_.at(Component(o));
        if (prop.empty()) {
            if (&node == &t_.root) Fail(o.line, "the root of template " + t_.name + " cannot be left out");
            OmitTree(node);
        } else if (!HasProperty(node, prop)) {
            Fail(o.line, comp + " has no property " + prop + " in template " + t_.name);
        } else {
            omittedProps_.insert(o.text);
        }
    }
    void OmitTree(const FormObject& node) {
        omitted_.insert(node.name);
        for (const FormObject& c : node.children) OmitTree(c);
    }

    std::string Substitute(const std::string& text, int line) const {
        std::string out;
        size_t at = 0;
        for (size_t b = text.find('{'); b != std::string::npos; b = text.find('{', at)) {
            const size_t e = text.find('}', b);
            if (e == std::string::npos) Fail(line, "unterminated placeholder in " + text);
            const auto v = use_.params.find(text.substr(b + 1, e - b - 1));
            if (v == use_.params.end()) Fail(line, "no value for " + text.substr(b, e - b + 1) + " of template " + t_.name);
            out += text.substr(at, b - at) + v->second.text;
            at = e + 1;
        }
        return out + text.substr(at);
    }

    // A name value naming a component of the template follows that component's final name.
    FormValue Map(const FormValue& v, int line) const {
        FormValue out = v;
        if (v.kind == FormValue::Kind::Name) {
            const auto f = final_.find(v.text);
            out.text = f != final_.end() ? f->second : Substitute(v.text, line);
        }
        for (FormItem& item : out.items)
            for (FormProperty& p : item.properties) p.value = Map(p.value, p.line);
        return out;
    }

    std::optional<FormObject> Copy(const FormObject& src) const {
        if (omitted_.count(src.name)) return std::nullopt;
        FormObject o;
        o.name = final_.at(src.name);
        o.className = src.className;
        o.inherited = src.inherited;
        o.line = src.line;
        std::vector<const FormProperty*> extra;
        for (const auto& [target, p] : use_.overrides)
            if (SplitTarget(target.text).first == src.name) extra.push_back(&p);
        for (const FormProperty& p : src.properties) {
            if (omittedProps_.count(src.name + "." + p.name)) continue;
            FormProperty copy = p;
            for (auto it = extra.begin(); it != extra.end(); ++it) {
                if ((*it)->name != p.name) continue;
                copy = **it;
                extra.erase(it);
                break;
            }
            copy.value = Map(copy.value, copy.line);
            o.properties.push_back(std::move(copy));
        }
        for (const FormProperty* p : extra) {
            o.properties.push_back(*p);
            o.properties.back().value = Map(p->value, p->line);
        }
        for (const FormObject& c : src.children)
            if (auto made = Copy(c)) o.children.push_back(std::move(*made));
        for (const Use::Add& a : use_.adds)
            if (SplitTarget(a.into.text).first == src.name)
                o.children.insert(o.children.end(), a.objects.begin(), a.objects.end());
        return o;
    }

    const Template& t_;
    const Use& use_;
    const std::string& file_;
    std::map<std::string, const FormObject*> names_;
    std::set<std::string> holders_;
    std::map<std::string, std::string> final_;
    std::set<std::string> omitted_;
    std::set<std::string> omittedProps_;
};

void CheckDistinct(const FormObject& o, std::set<std::string>& seen, const std::string& tname, const std::string& file) {
    if (!seen.insert(o.name).second) throw FormError(file, o.line, "component " + o.name + " twice in template " + tname);
    for (const FormObject& c : o.children) CheckDistinct(c, seen, tname, file);
}

}  // namespace

FormObject Expand(const Template& t, const Use& use, const std::string& file) { return Expansion(t, use, file).Run(); }

void CheckTemplate(const Template& t, const std::string& file) {
    std::set<std::string> seen;
    CheckDistinct(t.root, seen, t.name, file);
}

}  // namespace ui::form_template
