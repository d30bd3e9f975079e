#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/parameters.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"

namespace engine {

/// A template or scene with its inheritance and parameters worked out: what objects are built from.
/// docs/scenes.md describes the XML.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        /// Tells several components of one type apart.
        std::string id;
        XmlNode element;
    };

    std::string name;
    std::string tag;
    /// Empty for the parent's.
    std::string layer;
    bool active = true;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    /// The descendant that receives the children which an instance or an heir adds; empty for this object.
    std::string slot;
    /// The paths of the templates that this object is an instance of, its bases first.
    std::vector<std::string> templates;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Reads the <Template> or <Scene> at `path`. Every argument must be one of its parameters.
Blueprint ReadBlueprint(Resources& resources, const ComponentRegistry& registry, std::string_view path,
                        const Parameters& arguments = {});

}  // namespace engine
