#pragma once

#include <set>
#include <string>

#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Loads resources as the game would, and with them all that they name. What will not load fails the running test.
class ResourceCheck {
public:
    explicit ResourceCheck(World& world) : world(world) {}

    /// The kind of resource is told by its first folder. A template is built, but never woken.
    void Load(const std::string& path);
    /// One that needs its user's arguments or neighbours passes by being built as a piece of another.
    void LoadTemplatesIn(std::string_view folder);

private:
    void LoadByKind(const std::string& path);
    void Follow(const Blueprint& blueprint);
    void Follow(const XmlNode& element);

    World& world;
    std::set<std::string> loaded;
    /// Templates, alone or as a base or a piece of another.
    std::set<std::string> built;
};

}  // namespace zorvi
