#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Objects by one of their texts, with constant-time removal. An empty text is not indexed.
class ObjectIndex {
public:
    static ObjectIndex ByName() { return {&GameObject::name, &GameObject::nameSlot}; }
    static ObjectIndex ByTag() { return {&GameObject::tag, &GameObject::tagSlot}; }

    void Add(GameObject& object);
    void Remove(GameObject& object);

    /// The oldest active one.
    GameObject* First(std::string_view text) const;
    /// The active ones, oldest first.
    std::vector<GameObject*> All(std::string_view text) const;

private:
    ObjectIndex(std::string GameObject::*key, size_t GameObject::*slot) : key(key), slot(slot) {}

    std::span<GameObject* const> Bucket(std::string_view text) const;

    std::string GameObject::*key;
    size_t GameObject::*slot;
    StringMap<std::vector<GameObject*>> buckets;
};

}  // namespace engine
