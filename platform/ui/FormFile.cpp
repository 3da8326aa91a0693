#include "platform/ui/FormFile.h"

#include <cctype>

namespace ui {

FormError::FormError(std::string file, int line, const std::string& what)
    : core::Exception(file + ":" + std::to_string(line) + ": " + what), file_(std::move(file)), line_(line) {}

namespace {

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

class Parser {
public:
    explicit Parser(const FormSource& s) : source_file_(s.file), t_(s.text) {}

    FormObject Document() {
        FormObject root = Object();
        SkipBlank();
        if (p_ < t_.size()) Refuse("text after the last end");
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
            o.properties.push_back(Property());
        }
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
};

}  // namespace

FormObject ParseForm(const FormSource& source) { return Parser(source).Document(); }

}  // namespace ui
