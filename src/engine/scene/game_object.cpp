/*
 * Keeps a scene's objects as a tree and the world's records in step with it. Renaming and
 * retagging go through the world's indexes, and destruction only queues the object there.
 * Switching and reparenting both end in RefreshActive, which works out the effective state,
 * spreads it down the subtree and then runs the component hooks. A component added to an active
 * object takes the same two steps, creation and then running, by way of Attach and Wake.
 */
#include "engine/scene/game_object.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "engine/scene/world.h"

namespace engine {

void GameObject::SetName(std::string value) {
    // The index finds its bucket by the current name, so the object must leave before the name
    // changes.
    world.names.Remove(*this);
    name = std::move(value);
    world.names.Add(*this);
}

void GameObject::SetTag(std::string value) {
    world.tags.Remove(*this);
    tag = std::move(value);
    world.tags.Add(*this);
}

void GameObject::SetLayerOfSubtree(int value) {
    layer = value;
    for (GameObject* child : children) child->SetLayerOfSubtree(value);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void GameObject::SetActive(bool value) {
    if (value && doomed) return;  // Or a dying object's hook could leave it running when it is freed.
    if (std::exchange(activeSelf, value) != value) RefreshActive();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPose) {
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");
    // Read before the parent changes, since these are worked out through the current ancestors.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();
    // Siblings() follows `parent`: here it is still the old list, and after the assignment the new
    // one.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    transform.Invalidate();
    if (keepWorldPose) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Under a parent of scale 2, a world scale of 3 becomes a local 1.5.
        transform.SetLocalScale(parent ? scale / parent->transform.Scale() : scale);
    }
    RefreshActive();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (GameObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Names may repeat: when the first "Body" has no "Head", the search goes on to the next
        // "Body".
        if (GameObject* found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    if (GameObject* found = FindChild(descendantName)) return found;
    for (const GameObject* child : children)
        if (GameObject* found = child->FindDescendant(descendantName)) return found;
    return nullptr;
}

void GameObject::Destroy() {
    if (!std::exchange(doomed, true)) world.doomed.emplace_back(this);
}

void GameObject::DestroyChildren() {
    // Destroy() only queues, so the list does not change under the loop.
    for (GameObject* child : children) child->Destroy();
}

void GameObject::KeepAcrossScenes() {
    if (parent) SetParent(nullptr, true);
    kept = true;
}

void GameObject::Notify(void (Component::*hook)(GameObject&), GameObject& other) {
    // By index and with a fresh size each turn, because a hook may add a component and so move the
    // vector's storage.
    for (size_t index = 0; index < components.size(); ++index)
        if (Component& component = *components[index]; component.running)
            world.Guarded([&] { (component.*hook)(other); });
}

Component& GameObject::Attach(std::unique_ptr<Component> component, unsigned phases) {
    component->object = this;
    component->world = &world;
    component->phases = phases;
    // The remembered answer may be a null that this component makes wrong.
    lastAsked = nullptr;
    return *components.emplace_back(std::move(component));
}

void GameObject::Wake(Component& component) const {
    if (!active) return;
    component.EnsureCreated();
    component.RefreshRunning();
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : world.roots;
}

// The flags of the whole subtree change first, so that every hook sees a settled tree.
void GameObject::RefreshActive() {
    const bool wanted = activeSelf && (!parent || parent->active);
    if (wanted == active) return;
    std::vector<Component*> affected;
    SpreadActive(wanted, affected);
    RunActivationHooks(affected);
}

// Two passes, so that creation is done for the whole subtree before anything starts running. The
// state is read anew because an earlier hook may have switched an object off.
void GameObject::RunActivationHooks(const std::vector<Component*>& affected) {
    for (Component* component : affected)
        if (component->object->active) component->EnsureCreated();
    for (Component* component : affected) component->RefreshRunning();
}

void GameObject::SpreadActive(bool value, std::vector<Component*>& affected) {
    active = value;
    for (const auto& component : components) {
        if (!value) component->StopAllTasks();
        affected.push_back(component.get());
    }
    // A child that is switched off itself is inactive already and stays so, with all below it.
    for (GameObject* child : children)
        if (child->activeSelf) child->SpreadActive(value, affected);
}

void GameObject::FailLacking(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
