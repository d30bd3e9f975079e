/*
 * Turns a model's nodes into a tree of blueprints, builds the objects from it under a given root,
 * and pairs each object with its node. The blueprint is kept on the scene's shelf, so showing the
 * same model again skips that conversion. The pairing relies on children being built in the order
 * of the nodes.
 */
#include "engine/render/model/model_objects.h"

#include <fmt/format.h>

#include "engine/resources/scene_shelf.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// `<Object template="..."/>` in a model; its other attributes are the template's arguments.
Blueprint Instance(World& world, const XmlNode& xml) {
    Parameters arguments;
    for (const XmlAttribute& attribute : xml.attributes) arguments[attribute.name] = attribute.value;
    // Names the template itself, so it must not reach it as an argument.
    arguments.erase("template");
    const std::string path = xml.Require("template");
    if (!world.resources.Exists(path, ".xml")) xml.Fail(fmt::format("there is no template \"{}\"", path));
    return world.GetBlueprint(path, arguments);
}

// Names are looked up only when the model is shown, so a misspelt shape in a model fails here, as
// an unknown component.
Blueprint Holding(World& world, const XmlNode& component) {
    if (component.name == "Object") return Instance(world, component);
    const ComponentType* type = world.components.Find(component.name);
    if (!type) component.Fail(fmt::format("<{}> is neither a shape nor a component", component.name));
    Blueprint blueprint;
    blueprint.components.push_back({type, {}, component});
    return blueprint;
}

Blueprint ToBlueprint(World& world, const std::vector<ModelNode>& nodes, size_t index) {
    const ModelNode& node = nodes[index];
    Blueprint blueprint = node.component ? Holding(world, *node.component) : Blueprint();
    blueprint.name = node.name;
    blueprint.active = node.isActive;
    blueprint.position = node.position;
    blueprint.rotation = node.rotation;
    // Multiplies, so a scale that came with the template of an `<Object>` is kept.
    blueprint.scale *= node.scale;
    // Parents come before children, so the search can start after the node. It also keeps siblings
    // in node order, which BuildModelObjects counts on.
    for (size_t child = index + 1; child < nodes.size(); ++child)
        if (nodes[child].parent == static_cast<int>(index))
            blueprint.children.push_back(ToBlueprint(world, nodes, child));
    return blueprint;
}

}  // namespace

std::vector<GameObject*> BuildModelObjects(const Model& model, GameObject& root) {
    const std::vector<ModelNode>& nodes = model.Nodes();
    std::vector<GameObject*> objects{&root};
    // The root alone means there is nothing to build.
    if (nodes.size() == 1) return objects;

    World& world = root.GetWorld();
    const auto& blueprint =
        SceneShelf::Of(world.resources).Get<Blueprint>(fmt::format("model {}", fmt::ptr(&model)), [&] {
            return ToBlueprint(world, nodes, 0);
        });
    std::vector<size_t> nextChild(nodes.size(), 0);
    // `root` may have children already. With two of them, the first new one is at index 2.
    nextChild[0] = root.Children().size();
    // Only the children are built, as `root` itself serves as the object of node 0.
    Builder builder(world, blueprint.children, &root);
    // The parent's object is already in the list when a node's turn comes, and each parent's
    // counter steps through its children in order.
    for (const ModelNode& node : std::span(nodes).subspan(1))
        objects.push_back(objects[node.parent]->Children()[nextChild[node.parent]++]);
    builder.Wake();
    return objects;
}

}  // namespace engine
