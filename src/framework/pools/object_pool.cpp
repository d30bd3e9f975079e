#include "framework/pools/object_pool.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/pools/poolable.h"

namespace framework {

void ObjectPool::Describe(Fields& fields) {
    FIELDS(fields, prefab, capacity);
}

GameObject* ObjectPool::Take() {
    std::erase(objects, nullptr);
    for (GameObject* object : objects)
        if (!object->IsActiveSelf() && !object->IsDoomed()) return object;
    if (std::ssize(objects) >= capacity) return nullptr;
    return objects.emplace_back(GetWorld().InstantiateWith(prefab, nullptr, [this](GameObject& object) {
        object.SetActive(false);
        Prepare(object);
    }));
}

void ObjectPool::OnDestroy() {
    for (GameObject* object : objects) {
        if (!object) continue;
        Poolable* poolable = object->Get<Poolable>();
        if (poolable && object->IsActive())
            poolable->destroyWhenSpent = true;
        else
            object->Destroy();
    }
}

}  // namespace framework
