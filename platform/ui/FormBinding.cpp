#include "platform/ui/FormBinding.h"

#include <cctype>

namespace ui {

namespace {
std::string BindingKey(std::string_view name) {
    std::string k(name);
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}
}  // namespace

ComponentIndex::ComponentIndex(const Component& root) : rootName_(root.Name()) {
    const int n = root.ComponentCount();
    byName_.reserve(static_cast<size_t>(n));
    // The first of a name wins, as FindComponent's walk does.
    for (int i = 0; i < n; ++i) {
        Component* c = root.Components(i);
        if (!c->Name().empty()) byName_.emplace(BindingKey(c->Name()), c);
    }
}

Component* ComponentIndex::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = byName_.find(BindingKey(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace ui
