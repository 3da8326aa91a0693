#include "platform/db/engine/Catalog.h"

#include "platform/db/engine/Tokenizer.h"

namespace db::engine {

namespace {

// Full names are SCHEMA.PACKAGE.NAME or SCHEMA.NAME; callers may leave the schema out.
template <typename Map>
auto FindDotted(const Map& map, std::string_view dottedName) -> decltype(map.begin()) {
    std::string key = UpperAscii(dottedName);
    auto it = map.find(key);
    if (it != map.end()) return it;
    for (auto i = map.begin(); i != map.end(); ++i) {
        const std::string& full = i->first;
        size_t dot = full.find('.');
        if (dot != std::string::npos && full.compare(dot + 1, std::string::npos, key) == 0) return i;
    }
    return map.end();
}

}  // namespace

bool Catalog::HasPrefix(std::string_view prefix) const {
    std::string key = UpperAscii(prefix);
    auto it = routines_.lower_bound(key);
    return it != routines_.end() && it->first.compare(0, key.size(), key) == 0;
}

void Catalog::Register(Routine routine) {
    routine.name = UpperAscii(routine.name);
    for (auto& p : routine.params) p.name = UpperAscii(p.name);
    std::string key = routine.name;
    routines_[key] = std::move(routine);
    ++version_;
}

const Routine* Catalog::Find(std::string_view dottedName) const {
    auto it = FindDotted(routines_, dottedName);
    return it == routines_.end() ? nullptr : &it->second;
}

void Catalog::RegisterVariable(std::string_view dottedName, core::Variant initial) {
    variables_[UpperAscii(dottedName)] = std::move(initial);
    ++version_;
}

void Catalog::RegisterRowHook(std::string_view table, std::string_view procedure, std::string_view keyColumn) {
    rowHooks_[UpperAscii(table)] = RowHookDef{UpperAscii(procedure), UpperAscii(keyColumn)};
    ++version_;
}

const Catalog::RowHookDef* Catalog::RowHook(std::string_view table) const {
    if (rowHooks_.empty()) return nullptr;
    auto it = rowHooks_.find(UpperAscii(table));
    return it == rowHooks_.end() ? nullptr : &it->second;
}

bool Catalog::IsVariable(std::string_view dottedName) const {
    return FindDotted(variables_, dottedName) != variables_.end();
}

std::string Catalog::VariableName(std::string_view dottedName) const {
    auto it = FindDotted(variables_, dottedName);
    return it == variables_.end() ? std::string() : it->first;
}

}  // namespace db::engine
