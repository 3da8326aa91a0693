#pragma once
// What the code generated from a description uses: the window's components indexed by name
// once, so binding the members of a large form stays linear.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/ui/FormLoader.h"

namespace ui {

namespace detail {
// The member a component stands for: the control itself, or a data component's object
// (the classes ui::Member accepts).
template <class T>
T* MemberOf(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        auto* d = dynamic_cast<DataComponent*>(c);
        if (!d) return nullptr;
        if constexpr (std::is_same_v<T, db::UpdateSql>) return d->UpdateObject();
        else if constexpr (std::is_same_v<T, db::DataSource>) return d->Source();
        else return dynamic_cast<T*>(d->DataSet());
    }
}
}  // namespace detail

class ComponentIndex {
public:
    explicit ComponentIndex(const Component& root);
    Component* Find(std::string_view name) const;
    // Sets member to the component of that name; fails as ui::Member does.
    template <class T>
    void Bind(T*& member, std::string_view name) const {
        member = detail::MemberOf<T>(Find(name));
        if (!member) throw FormError(rootName_, 0, "no component " + std::string(name) + " of the member's class");
    }

private:
    std::string rootName_;
    std::unordered_map<std::string, Component*> byName_;  // keys upper-cased
};

}  // namespace ui
