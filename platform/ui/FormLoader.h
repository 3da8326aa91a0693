#pragma once
// Loading a form description into a window: components made by class name through the
// class registry, properties set through each class's property table, handlers bound by
// name through the window class's handler table.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/FormFile.h"

namespace db {
class DataSet;
class Query;
class MemTable;
class UpdateSql;
class DataSource;
}  // namespace db

namespace ui {

class Form;

// The handlers a window class offers to its description; a derived class chains to its
// base's table. Keep it a function's static: a window may be made while a module's globals
// are still being set up.
class HandlerTable {
public:
    struct Entry {
        std::string_view name;
        std::function<std::any(Component& self)> bind;  // a std::function of the event's type
    };
    HandlerTable(const HandlerTable* base, std::vector<Entry> entries) : base_(base), entries_(std::move(entries)) {}
    const Entry* Find(std::string_view name) const;

private:
    const HandlerTable* base_;
    std::vector<Entry> entries_;
};

// One entry of a handler table: the method, called on the window the description is
// loaded into.
template <class T, class... A>
HandlerTable::Entry On(std::string_view name, void (T::*method)(A...)) {
    return {name, [method](Component& self) -> std::any {
                T* t = dynamic_cast<T*>(&self);
                return std::function<void(A...)>([t, method](A... a) { (t->*method)(std::forward<A>(a)...); });
            }};
}

// Non-visual database objects as components of a window (TQuery, TUpdateSQL, TDataSource,
// TClientDataSet), so a description declares them like the controls.
class DataComponent : public Component {
public:
    using Component::Component;
    virtual db::DataSet* DataSet() { return nullptr; }
    virtual db::UpdateSql* UpdateObject() { return nullptr; }
    virtual db::DataSource* Source() { return nullptr; }
    // The object answers the component's name too.
    virtual void NameObject(const std::string& name) = 0;
};

// A TQuery component over a query the window holds as a plain member (a declaration another
// module shares), so that the window's description declares it inherited and sets it.
Component* HoldQuery(Component& owner, const std::string& name, db::Query& query);

// What the property setters see while a description loads.
class LoadContext {
public:
    LoadContext(const FormSource& source, Component& root, const HandlerTable* handlers)
        : source_(source), root_(root), handlers_(handlers) {}
    [[noreturn]] void Fail(const std::string& what) const;
    int& Line() { return line_; }
    Component& Root() { return root_; }
    // A component of the window by name; fails the load when there is none.
    Component& Named(const std::string& name);
    db::DataSet* DataSetNamed(const std::string& name);
    db::DataSource* SourceNamed(const std::string& name);
    db::UpdateSql* UpdateNamed(const std::string& name);
    // The handler of the window for an event of type Fn.
    template <class Fn>
    Fn Handler(const std::string& name) {
        const HandlerTable::Entry* e = handlers_ ? handlers_->Find(name) : nullptr;
        if (!e) Fail("unknown handler " + name);
        std::any a = e->bind(root_);
        if (Fn* f = std::any_cast<Fn>(&a)) return *f;
        Fail("handler " + name + " does not fit the event");
    }

private:
    const FormSource& source_;
    Component& root_;
    const HandlerTable* handlers_;
    int line_ = 0;
};

// A property of a class: how a description sets it and how an outline or a script reads it.
struct PropertyDef {
    std::string_view name;
    std::function<void(Component&, const FormValue&, LoadContext&)> set;
    std::function<std::string(const Component&)> get;  // empty when it cannot be read as text
};

// Sets the property, looked up in the component's class table and its bases'.
// Fails the load naming the property when the class has none of that name.
void SetProperty(Component& c, const FormProperty& p, LoadContext& ctx);
// Reads a property as text (the value an outline or a script shows); nullopt when the
// class has no readable property of that name.
std::optional<std::string> GetProperty(const Component& c, std::string_view name);
// The property of the component's class (or a base) of that name, nullptr when none.
const PropertyDef* FindProperty(const Component& c, std::string_view name);

// A component class the descriptions may name.
bool IsRegisteredClass(std::string_view className);

// Loads the description into root: the root object's properties go to root, each object
// is made (or, marked inherited, found) and set. Throws FormError.
void LoadForm(Component& root, const FormSource& source, const HandlerTable* handlers);
// Makes only the named top-level objects of a description in root, with their properties
// and no handlers: the same declarations serving where their window is not open. Throws
// FormError when a name is not declared there.
void LoadFormObjects(Component& root, const FormSource& source, const std::vector<std::string>& names);

namespace detail {
// The member a component stands for: the control itself, or a data component's object.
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

// The component member of a window, found by name after the load; fails when missing or
// of another class.
template <class T>
void Member(Component& root, T*& member, std::string_view name) {
    member = detail::MemberOf<T>(root.FindComponent(name));
    if (!member) throw FormError(root.Name(), 0, "no component " + std::string(name) + " of the member's class");
}

}  // namespace ui
