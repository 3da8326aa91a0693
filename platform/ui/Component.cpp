#include "platform/ui/Component.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Errors.h"

namespace ui {

namespace detail {
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace detail

Component::Component(Component* owner) {
    if (owner) owner->InsertComponent(this);
}

Component::~Component() {
    destroying_ = true;
    NotifyAllRemoved();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void Component::Free() {
    if (!destroying_) {
        destroying_ = true;
        BeforeDestruction();
    }
    delete this;
}

void Component::SetName(const std::string& name) {
    if (detail::SameName(name, name_)) {
        name_ = name;
        return;
    }
    if (!name.empty() && owner_ && owner_->FindComponent(name))
        throw core::Exception("A component named " + name + " already exists");
    name_ = name;
}

int Component::ComponentIndex() const {
    if (!owner_) return -1;
    auto it = std::find(owner_->components_.begin(), owner_->components_.end(), this);
    return it == owner_->components_.end() ? -1 : static_cast<int>(it - owner_->components_.begin());
}

Component* Component::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (Component* c : components_)
        if (detail::SameName(c->name_, name)) return c;
    return nullptr;
}

void Component::InsertComponent(Component* c) {
    if (c->owner_) c->owner_->RemoveComponent(c);
    components_.push_back(c);
    c->owner_ = this;
    Notification(c, Operation::opInsert);
}

void Component::RemoveComponent(Component* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end()) return;
    Notification(c, Operation::opRemove);
    // The notification may have changed the list.
    it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) components_.erase(it);
    c->owner_ = nullptr;
}

void Component::DestroyComponents() {
    // Last created goes first, as the toolkit did.
    while (!components_.empty()) {
        Component* c = components_.back();
        RemoveComponent(c);
        c->Free();
    }
}

void Component::FreeNotification(Component* other) {
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end())
        freeNotifies_.push_back(other);
    if (std::find(other->freeNotifies_.begin(), other->freeNotifies_.end(), this) == other->freeNotifies_.end())
        other->freeNotifies_.push_back(this);
}

void Component::RemoveFreeNotification(Component* other) {
    if (!other) return;
    std::erase(freeNotifies_, other);
    std::erase(other->freeNotifies_, this);
}

void Component::NotifyAllRemoved() {
    // The owner hears of it through RemoveComponent; here everyone else who asked.
    auto list = std::move(freeNotifies_);
    freeNotifies_.clear();
    for (Component* c : list) {
        std::erase(c->freeNotifies_, this);
        c->Notification(this, Operation::opRemove);
    }
}

void Component::Notification(Component* /*component*/, Operation /*operation*/) {}

}  // namespace ui
