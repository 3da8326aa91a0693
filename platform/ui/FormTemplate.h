#pragma once
// Templates of a form description: a subtree declared once and made at each place it is
// used, with the place's differences (names, properties, parts left out or added) as data.
#include <map>
#include <string>
#include <vector>

#include "platform/ui/FormFile.h"

namespace ui::form_template {

struct Template {
    std::string name;
    FormObject root;  // its names and name values may hold {P} placeholders
};

// What one use of a template changes. Targets name a component of the template as the
// template writes it (lblCodBar{B}); an omitted or overridden property is Target.Property.
struct Use {
    struct Target {
        std::string text;
        int line = 0;
    };
    struct Rename {
        Target from;
        std::string to;
    };
    struct Add {
        Target into;
        std::vector<FormObject> objects;
    };
    std::string templateName;
    int line = 0;
    std::map<std::string, Target> params;  // a placeholder's value and the line giving it
    std::vector<Rename> renames;
    std::vector<Target> omits;
    std::vector<std::pair<Target, FormProperty>> overrides;  // property name without the target
    std::vector<Add> adds;
    std::vector<FormObject> appended;  // after the template's own children
};

// The tree one use makes. Throws FormError naming file and line for a target or parameter
// the template does not have, or a placeholder left without a value.
FormObject Expand(const Template& t, const Use& use, const std::string& file);

// Fails when the template holds one name twice, so targets stay unambiguous.
void CheckTemplate(const Template& t, const std::string& file);

}  // namespace ui::form_template
