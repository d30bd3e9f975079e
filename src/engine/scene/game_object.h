#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// A node of the scene's tree. The world owns it; hold a Ref to it or to its components.
class GameObject final : public Referable {
public:
    /// Objects are made by World::Create and World::Instantiate.
    GameObject(World& world, uint64_t id) : world(world), id(id) {}

    Transform transform{*this};
    int layer = 0;

    World& GetWorld() const { return world; }
    /// Rises in the order of creation: a repeatable thing to sort by.
    uint64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Tag() const { return tag; }
    void SetName(std::string value);
    void SetTag(std::string value);
    void SetLayerOfSubtree(int value);
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    GameObject* Parent() const { return parent; }
    /// Copy this before adding or moving children in a loop over it.
    const std::vector<GameObject*>& Children() const { return children; }
    /// Becomes the last child, or a root for null. Keeps its local transform unless `keepWorldPose`.
    void SetParent(GameObject* newParent, bool keepWorldPose = false);
    /// True for `ancestor` itself too.
    bool IsWithin(const GameObject& ancestor) const;
    /// By a path of child names such as "Body/Head". Sees inactive objects.
    GameObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth, nearer children first. Sees inactive objects.
    GameObject* FindDescendant(std::string_view descendantName) const;

    /// At the end of the frame, with its children. From now on it can be switched off, but not on.
    void Destroy();
    void DestroyChildren();
    /// Destroy() was called on it or on an ancestor.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Makes it a root that survives scene changes.
    void KeepAcrossScenes();

    /// On an active object its hooks run at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto& component = Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), PhasesOf<T>());
        Wake(component);
        return static_cast<T&>(component);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// `T` may be a base class or an interface.
    template <class T>
    T* Get() const {
        if constexpr (std::is_final_v<T>) {
            if (lastAsked == &typeid(T)) return static_cast<T*>(lastFound);
            lastAsked = &typeid(T);
            lastFound = nullptr;
        }
        for (const auto& component : components) {
            if (auto* match = Cast<T>(component.get())) {
                if constexpr (std::is_final_v<T>) lastFound = match;
                return match;
            }
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        FailLacking(typeid(T));
    }

    /// Looks at this object first.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Looks at this object first, then depth first. Sees inactive objects.
    template <class T>
    T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (const GameObject* child : children)
            if (T* found = child->GetInChildren<T>()) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false);
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found, true);
        return found;
    }

    /// Calls a contact hook on every running component.
    void Notify(void (Component::*hook)(GameObject&), GameObject& other);

private:
    friend class Builder;
    friend class ObjectIndex;
    friend class World;

    /// Nothing derives from a final class, so its own type is all there is to compare, and far quicker.
    template <class T>
    static T* Cast(Component* component) {
        if constexpr (std::is_final_v<T>)
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    template <class T>
    void Collect(std::vector<T*>& found, bool deep) const {
        for (const auto& component : components)
            if (auto* match = Cast<T>(component.get())) found.push_back(match);
        if (deep)
            for (const GameObject* child : children) child->Collect(found, true);
    }

    Component& Attach(std::unique_ptr<Component> component, unsigned phases);
    void Wake(Component& component) const;
    std::vector<GameObject*>& Siblings() const;
    void RefreshActive();
    static void RunActivationHooks(const std::vector<Component*>& affected);
    void SpreadActive(bool value, std::vector<Component*>& affected);
    [[noreturn]] void FailLacking(const std::type_info& type) const;

    World& world;
    uint64_t id;
    std::string name;
    std::string tag;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// The answer to the last Get() of a final class, which the same kind of question tends to follow: the widgets
    /// ask for each object's rectangle several times a frame. Components are only ever added, which forgets it.
    mutable const std::type_info* lastAsked = nullptr;
    mutable Component* lastFound = nullptr;
    /// Its places in the world's store and in the name and tag indexes.
    size_t storeSlot = 0, nameSlot = 0, tagSlot = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool kept = false;
};

/// A class's name without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
