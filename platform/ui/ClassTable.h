#pragma once
// The component classes a form description may name, each with its property table.
#include <string_view>
#include <vector>

#include "platform/ui/FormLoader.h"

namespace ui {

struct ClassDef {
    std::string_view name;
    const ClassDef* base = nullptr;
    Component* (*create)(Component* owner) = nullptr;  // nullptr: not made by descriptions
    std::vector<PropertyDef> properties;
};

const ClassDef* FindClass(std::string_view name);
// The most derived registered class of the component (its own, or a base's for window
// classes of the modules).
const ClassDef* ClassOf(const Component& c);

}  // namespace ui
