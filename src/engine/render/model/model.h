#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/render/model/finish.h"
#include "engine/render/model/model_source.h"

namespace engine {

/// A shape where it stands. Its triangles are made only when a mesh needs them.
struct ModelShape {
    const XmlNode* xml;
    /// The node it moves with, and its place within that node.
    int bone;
    Mat4 matrix;
    Finish finish;
    unsigned seed;
};

/// A bone, part or component of a model. Each becomes an object when the model is shown.
struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    /// Of a component alone: the scale of a bone or part is worked into what it holds.
    Vec3 scale{1};
    bool isActive = true;
    /// For a container of alternatives, the name of the child shown at first.
    std::optional<std::string> choice;
    /// The nodes that hide this one's shapes while they are active.
    std::vector<int> coveredBy;
    /// Shown while this node is active.
    std::vector<ModelShape> shapes;
    /// A component for the node's object.
    std::optional<XmlNode> component;
};

/// Shapes on a skeleton, with a palette and clips; docs/models.md describes the language.
class Model {
public:
    /// Read once a scene. `reference` is a resource path, with "#Name" for one of the models in a file, and may be
    /// followed by arguments: "Models/Props/Crypt#Pillar height=3 broken=true".
    static const Model& Load(Resources& resources, std::string_view reference);

    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    /// Parents come before their children; the first node is the object that shows the model.
    const std::vector<ModelNode>& Nodes() const { return nodes; }
    const Palette::Entries& PaletteEntries() const { return source.palette; }
    const ClipSet& Clips() const { return clips; }

    /// The nodes whose shapes show until some part is switched.
    std::vector<int> DefaultParts() const;
    /// From a node to the model, before any animation.
    Mat4 RestMatrix(int node) const;

private:
    explicit Model(ModelSource source);

    ModelSource source;
    std::vector<ModelNode> nodes;
    ClipSet clips;
};

}  // namespace engine
