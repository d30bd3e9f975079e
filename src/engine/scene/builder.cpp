/*
 * Builds sleeping objects from blueprints in two passes: Build makes the whole tree and queues
 * each component with its element, then Fill reads the fields. A reference can therefore point at
 * an object that comes later or under another root. Wake activates the roots afterwards.
 */
#include "engine/scene/builder.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Builder::Builder(World& world, std::span<const Blueprint> blueprints, GameObject* parent) : world(world) {
    try {
        for (const Blueprint& blueprint : blueprints) roots.push_back(&Build(blueprint, parent));
        for (const auto& [component, element] : unfilled) Fill(*component, *element);
    } catch (...) {
        for (GameObject* root : roots) root->Destroy();
        throw;
    }
}

void Builder::Wake() {
    std::vector<Component*> affected;
    for (GameObject* root : roots)
        if (root->activeSelf && (!root->parent || root->parent->active)) root->SpreadActive(true, affected);
    GameObject::RunActivationHooks(affected);
}

GameObject& Builder::Build(const Blueprint& blueprint, GameObject* parent) {
    GameObject& object = world.CreateAsleep(blueprint.name, parent);
    object.SetTag(blueprint.tag);
    if (!blueprint.layer.empty()) object.layer = world.layers.Index(blueprint.layer);
    object.activeSelf = blueprint.active;
    object.transform.SetLocal(blueprint.position, blueprint.rotation, blueprint.scale);
    // Components that add objects go to the front, the latest first. If B and D add objects,
    // attaching A, B, C, D gives the filling order D, B, A, C.
    for (const auto& [type, id, element] : blueprint.components)
        unfilled.emplace(type->addsObjects ? unfilled.begin() : unfilled.end(),
                         &object.Attach(type->create(), type->phases), &element);
    for (const Blueprint& child : blueprint.children) Build(child, &object);
    return object;
}

void Builder::Fill(Component& component, const XmlNode& element) const {
    Fields fields(element, component.Object(), roots);
    bool enabled = true;
    FIELDS(fields, enabled);
    // The component is not created yet, so this stores the flag without calling a hook.
    component.SetEnabled(enabled);
    component.Describe(fields);
    fields.RejectUnread();
}

}  // namespace engine
