#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

namespace detail {
bool SameName(std::string_view a, std::string_view b);  // ASCII case-insensitive
}

// Declares the toolkit class name of a class and chains InheritsFrom to its base.
// Window classes of the modules use it too, so Parts that branch on class names work.
#define ORVEX_CLASS(NAME, BASE)                                                        \
    const char* ClassName() const override { return NAME; }                            \
    bool InheritsFrom(std::string_view name) const override {                          \
        return ::ui::detail::SameName(name, NAME) || BASE::InheritsFrom(name);         \
    }

enum class Operation { opInsert, opRemove };

// The toolkit's TComponent: a name, an owner that frees it, and the components it owns
// in creation order.
class Component {
public:
    explicit Component(Component* owner = nullptr);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* ClassName() const { return "TComponent"; }
    virtual bool InheritsFrom(std::string_view name) const { return detail::SameName(name, "TComponent"); }
    bool ClassNameIs(std::string_view name) const { return detail::SameName(name, ClassName()); }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    Component* Owner() const { return owner_; }
    intptr_t Tag() const { return tag_; }
    void SetTag(intptr_t tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    const std::vector<Component*>& OwnedComponents() const { return components_; }
    int ComponentIndex() const;  // position in the owner's list, -1 without owner
    // Owned component by name, case-insensitive; nullptr when absent.
    Component* FindComponent(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const { return dynamic_cast<T*>(FindComponent(name)); }

    void InsertComponent(Component* c);  // takes ownership
    void RemoveComponent(Component* c);  // gives ownership up
    void DestroyComponents();

    // Asks to be told (Notification opRemove) when other is destroyed.
    void FreeNotification(Component* other);
    void RemoveFreeNotification(Component* other);

    // Frees the component the way the toolkit's Free did: BeforeDestruction runs while the
    // whole object is still alive (windows fire OnDestroy there), then it is deleted.
    void Free();
    bool Destroying() const { return destroying_; }

    // Runs after the full construction (windows fire OnCreate); see ui::Create.
    virtual void AfterConstruction() {}

protected:
    virtual void BeforeDestruction() {}
    virtual void Notification(Component* component, Operation operation);

private:
    void NotifyAllRemoved();

    std::string name_;
    Component* owner_ = nullptr;
    intptr_t tag_ = 0;
    bool destroying_ = false;
    std::vector<Component*> components_;
    std::vector<Component*> freeNotifies_;
};

// Creates a component (or window) owned by owner and runs AfterConstruction, as the
// toolkit's constructor call did.
template <class T, class... Args>
T* Create(Component* owner, Args&&... args) {
    T* c = new T(owner, std::forward<Args>(args)...);
    try {
        c->AfterConstruction();
    } catch (...) {
        c->Free();
        throw;
    }
    return c;
}

struct FreeDeleter {
    void operator()(Component* c) const {
        if (c) c->Free();
    }
};
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

}  // namespace ui
