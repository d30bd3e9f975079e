#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace framework {

/// Instances of one template, made as they are needed. They are roots of the scene, so they do not follow the
/// pool's object, and those in use when the pool goes live out their time.
class ObjectPool : public Component {
public:
    std::string prefab;
    int capacity = 32;

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    /// An inactive instance, or null when all that the pool may hold are in use.
    GameObject* Take();

    const std::vector<Ref<GameObject>>& PooledObjects() const { return objects; }

protected:
    /// Called with each new instance, before its hooks.
    virtual void Prepare(GameObject& /*object*/) {}

private:
    std::vector<Ref<GameObject>> objects;
};

}  // namespace framework
