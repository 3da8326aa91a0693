#pragma once
// Form descriptions: the text a window is declared in (component tree, properties, SQL,
// handler names), parsed into a tree the loader walks.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Errors.h"

namespace ui {

struct FormItem;

struct FormValue {
    enum class Kind { Name, String, Number, Lines, Set, Items };
    Kind kind = Kind::Name;
    std::string text;                // Name, String, Number
    std::vector<std::string> lines;  // Lines (strings), Set (names)
    std::vector<FormItem> items;     // Items: the entries of a collection (grid columns)
};

struct FormProperty {
    std::string name;  // may be dotted: Title.Caption, Font.Style
    FormValue value;
    int line = 0;
};

struct FormItem {
    std::vector<FormProperty> properties;
};

struct FormObject {
    std::string name;
    std::string className;
    bool inherited = false;  // changes a component the base window's file made
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

// A description compiled into the program: where it came from (for messages) and its text.
struct FormSource {
    std::string_view file;
    std::string_view text;
};

// A load that fails names the file, the line and what was not understood.
class FormError : public core::Exception {
public:
    FormError(std::string file, int line, const std::string& what);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Templates are made here: the tree holds plain objects only, as if written out.
FormObject ParseForm(const FormSource& source);

}  // namespace ui
