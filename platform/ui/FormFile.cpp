#include "platform/ui/FormFile.h"

#include <cctype>
#include <map>

#include "platform/ui/FormTemplate.h"

namespace ui {

FormError::FormError(std::string file, int line, const std::string& what)
    : core::Exception(file + ":" + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

namespace {

// Braces hold a template's placeholders (lblCodBar{B}).
bool NameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '{' || c == '}';
}

class Parser {
public:
    explicit Parser(const FormSource& s) : source_file_(s.file), t_(s.text) {}

    FormObject Document() {
        while (PeekName() == "template") Template();
        FormObject root = Object();
        SkipBlank();
        if (p_ < t_.size()) Refuse("text after the last end");
        std::map<std::string, int> count;
        CheckNames(root, count);
        // A name two uses make is told at the second; one a use shares with a plain object, at the use.
        std::map<std::string, int> madeCount, seen;
        for (const auto& m : made_) ++madeCount[m.first];
        for (const auto& [name, line] : made_)
            if (count[name] > 1 && (madeCount[name] == 1 || ++seen[name] == 2))
                throw FormError(std::string(source_file_), line, "duplicate name " + name);
        return root;
    }

private:
    [[noreturn]] void Refuse(const std::string& what) const { throw FormError(std::string(source_file_), at_line_, what); }

    void SkipBlank() {
        while (p_ < t_.size()) {
            const char c = t_[p_];
            if (c == '\n') {
                ++at_line_;
                ++p_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++p_;
            } else if (c == '/' && p_ + 1 < t_.size() && t_[p_ + 1] == '/') {
                while (p_ < t_.size() && t_[p_] != '\n') ++p_;
            } else {
                break;
            }
        }
    }
    bool At(char c) {
        SkipBlank();
        return p_ < t_.size() && t_[p_] == c;
    }
    void Expect(char c) {
        if (!At(c)) Refuse(std::string("expected '") + c + "'");
        ++p_;
    }
    std::string Name() {
        SkipBlank();
        const size_t b = p_;
        while (p_ < t_.size() && NameChar(t_[p_])) ++p_;
        if (b == p_) Refuse("expected a name");
        return std::string(t_.substr(b, p_ - b));
    }
    std::string PeekName() {
        SkipBlank();
        size_t e = p_;
        while (e < t_.size() && NameChar(t_[e])) ++e;
        return std::string(t_.substr(p_, e - p_));
    }
    // "text", with "" standing for one quotation mark.
    std::string String() {
        Expect('"');
        std::string s;
        for (;;) {
            if (p_ >= t_.size() || t_[p_] == '\n') Refuse("unterminated string");
            if (t_[p_] == '"') {
                if (p_ + 1 < t_.size() && t_[p_ + 1] == '"') {
                    s += '"';
                    p_ += 2;
                    continue;
                }
                ++p_;
                return s;
            }
            s += t_[p_++];
        }
    }

    FormObject Object() {
        FormObject o;
        const std::string kw = Name();
        if (kw != "object" && kw != "inherited") Refuse("expected object or inherited, found " + kw);
        o.inherited = kw == "inherited";
        o.line = at_line_;
        o.name = Name();
        Expect(':');
        o.className = Name();
        for (;;) {
            const std::string next = PeekName();
            if (next.empty()) Refuse(p_ >= t_.size() ? "missing end of " + o.name : "unexpected character");
            if (next == "end") {
                Name();
                return o;
            }
            if (next == "object" || next == "inherited") {
                o.children.push_back(Object());
                continue;
            }
            if (next == "use") {
                o.children.push_back(Use());
                continue;
            }
            o.properties.push_back(Property());
        }
    }

    // template NAME object ... end end: declared before the window, used by name after.
    void Template() {
        Name();
        form_template::Template t;
        t.name = Name();
        if (templates_.count(t.name)) Refuse("template " + t.name + " declared twice");
        in_template_ = true;
        t.root = Object();
        in_template_ = false;
        if (Name() != "end") Refuse("expected end of template " + t.name);
        form_template::CheckTemplate(t, std::string(source_file_));
        templates_.emplace(t.name, std::move(t));
    }

    // use NAME, then its differences: P = value, rename X = NEW, omit X or X.Prop,
    // X.Prop = value, add X objects end, and objects for the end of its root; end.
    FormObject Use() {
        Name();
        form_template::Use u;
        u.line = at_line_;
        u.templateName = Name();
        const auto t = templates_.find(u.templateName);
        if (t == templates_.end()) Refuse("unknown template " + u.templateName);
        for (;;) {
            const std::string next = PeekName();
            if (next.empty()) Refuse(p_ >= t_.size() ? "missing end of use " + u.templateName : "unexpected character");
            if (next == "end") break;
            if (next == "object" || next == "inherited") {
                u.appended.push_back(Object());
            } else if (next == "add") {
                Name();
                form_template::Use::Add a{Target(), {}};
                while (PeekName() == "object" || PeekName() == "inherited") a.objects.push_back(Object());
                if (Name() != "end") Refuse("expected end of add " + a.into.text);
                u.adds.push_back(std::move(a));
            } else if (next == "omit") {
                Name();
                u.omits.push_back(Target());
            } else if (next == "rename") {
                Name();
                form_template::Use::Rename r{Target(), {}};
                Expect('=');
                r.to = Name();
                u.renames.push_back(std::move(r));
            } else {
                Setting(u);
            }
        }
        Name();
        FormObject made = form_template::Expand(t->second, u, std::string(source_file_));
        if (!in_template_) Made(made, u.line);
        return made;
    }

    form_template::Use::Target Target() {
        form_template::Use::Target target;
        target.text = Name();
        target.line = at_line_;
        return target;
    }

    // P = value gives a placeholder; X.Prop = value changes or adds a property of X.
    void Setting(form_template::Use& u) {
        FormProperty p = Property();
        const size_t dot = p.name.find('.');
        if (dot == std::string::npos) {
            if (p.value.kind != FormValue::Kind::Name && p.value.kind != FormValue::Kind::Number &&
                p.value.kind != FormValue::Kind::String)
                throw FormError(std::string(source_file_), p.line, "a parameter takes a name, number or text");
            u.params[p.name] = {p.value.text, p.line};
            return;
        }
        form_template::Use::Target target{p.name.substr(0, dot), p.line};
        p.name.erase(0, dot + 1);
        u.overrides.emplace_back(std::move(target), std::move(p));
    }

    void Made(const FormObject& o, int line) {
        if (!o.inherited) made_.emplace_back(o.name, line);
        for (const FormObject& c : o.children) Made(c, line);
    }

    void CheckNames(const FormObject& o, std::map<std::string, int>& count) const {
        if (o.name.find_first_of("{}") != std::string::npos)
            throw FormError(std::string(source_file_), o.line, "placeholder outside a template in " + o.name);
        if (!o.inherited) ++count[o.name];
        for (const FormObject& c : o.children) CheckNames(c, count);
    }

    FormProperty Property() {
        FormProperty p;
        p.name = Name();
        p.line = at_line_;
        Expect('=');
        p.value = Value();
        return p;
    }

    FormValue Value() {
        FormValue v;
        SkipBlank();
        if (p_ >= t_.size()) Refuse("missing value");
        const char c = t_[p_];
        if (c == '"') {
            v.kind = FormValue::Kind::String;
            v.text = String();
        } else if (c == '(') {
            v.kind = FormValue::Kind::Lines;
            ++p_;
            while (!At(')')) v.lines.push_back(String());
            ++p_;
        } else if (c == '[') {
            v.kind = FormValue::Kind::Set;
            ++p_;
            while (!At(']')) {
                v.lines.push_back(Name());
                if (At(',')) ++p_;
            }
            ++p_;
        } else if (c == '<') {
            v.kind = FormValue::Kind::Items;
            ++p_;
            while (!At('>')) {
                if (Name() != "item") Refuse("expected item");
                FormItem item;
                while (PeekName() != "end") {
                    if (PeekName().empty()) Refuse("missing end of item");
                    item.properties.push_back(Property());
                }
                Name();
                v.items.push_back(std::move(item));
            }
            ++p_;
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            v.kind = FormValue::Kind::Number;
            const size_t b = p_++;
            while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.')) ++p_;
            v.text = std::string(t_.substr(b, p_ - b));
            if (v.text == "-") Refuse("expected a number");
        } else {
            v.kind = FormValue::Kind::Name;
            v.text = Name();
        }
        return v;
    }

    std::string_view source_file_;
    std::string_view t_;
    size_t p_ = 0;
    int at_line_ = 1;
    std::map<std::string, form_template::Template> templates_;
    bool in_template_ = false;
    std::vector<std::pair<std::string, int>> made_;  // names a use made, with the use's line
};

}  // namespace

FormObject ParseForm(const FormSource& source) { return Parser(source).Document(); }

}  // namespace ui
