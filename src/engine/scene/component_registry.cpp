/*
 * Keeps the component types by name and finds them by that name or by a field they share with
 * their object.
 */
#include "engine/scene/component_registry.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::FindSharing(std::string_view field) const {
    // If several types share the field, the first in the map's order wins.
    for (const auto& [name, type] : types)
        if (std::ranges::count(type.sharedFields, field) > 0) return &type;
    return nullptr;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
    return TypeName(type);
}

ComponentType& ComponentRegistry::Insert(ComponentType type) {
    // The type is copied, not moved, because the error message still needs its name.
    const auto [entry, isNew] = types.emplace(type.name, type);
    if (!isNew) throw std::logic_error("two components are registered as " + type.name);
    return entry->second;
}

}  // namespace engine
