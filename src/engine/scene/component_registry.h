#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/scene/component.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    unsigned phases = 0;
    const ComponentType* companion = nullptr;
    std::vector<std::string> sharedFields;
    /// Its Describe() adds objects, so it is called before the others, which may refer to them.
    bool addsObjects = false;

    /// An object with this component gets a `Companion`, which is registered already, too.
    ComponentType& With(const ComponentType& type) {
        companion = &type;
        return *this;
    }

    /// These fields may be written on the object's own element, which then brings this component with it: on an
    /// <Object>, and on a named component that has this one as its companion.
    ComponentType& ShareFields(std::vector<std::string> names) {
        sharedFields = std::move(names);
        return *this;
    }
};

/// The components that XML can name.
class ComponentRegistry {
public:
    template <class T>
    ComponentType& Add(std::string name) {
        return Insert(
            {std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, PhasesOf<T>()});
    }

    /// Under their class names.
    template <class... Types>
    void Add() {
        (Add<Types>(NameOf(typeid(Types))), ...);
    }

    const ComponentType* Find(std::string_view name) const;
    /// The component that shares a field of this name with its object.
    const ComponentType* FindSharing(std::string_view field) const;

private:
    static std::string NameOf(const std::type_info& type);
    ComponentType& Insert(ComponentType type);

    StringMap<ComponentType> types;
};

}  // namespace engine
