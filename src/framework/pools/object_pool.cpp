#include "framework/pools/object_pool.h"

#include "engine/scene/builder.h"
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
    // Built but not woken, so that no hook runs before the taker has placed it.
    GameObject& object = Builder(GetWorld(), {&GetWorld().GetBlueprint(prefab), 1}, nullptr).Root();
    objects.emplace_back(object);
    Prepare(object);
    return &object;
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
