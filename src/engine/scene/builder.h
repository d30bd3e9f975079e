#pragma once

#include <span>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Turns blueprints into objects. They sleep, with no hook called, until Wake().
class Builder {
public:
    /// Makes the objects and fills their components. When that throws, nothing of them stays in the world.
    Builder(World& world, std::span<const Blueprint> blueprints, GameObject* parent);

    GameObject& Root() const { return *roots.front(); }

    /// Creates and enables all that is active, as one group.
    void Wake();

private:
    GameObject& Build(const Blueprint& blueprint, GameObject* parent);
    void Fill(Component& component, const XmlNode& element) const;

    World& world;
    std::vector<GameObject*> roots;
    std::vector<std::pair<Component*, const XmlNode*>> unfilled;
};

}  // namespace engine
