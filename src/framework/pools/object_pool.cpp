/*
 * Lends out switched-off instances and makes new ones up to capacity. Take marks nothing: an
 * instance counts as used only once it is active, so the taker must activate it before the next
 * Take.
 */
#include "framework/pools/object_pool.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/pools/poolable.h"

namespace framework {

void ObjectPool::Describe(Fields& fields) {
    FIELDS(fields, prefab, capacity);
}

GameObject* ObjectPool::Take() {
    // Destroyed instances would otherwise still count towards capacity.
    std::erase(objects, nullptr);
    for (GameObject* object : objects)
        if (!object->IsActiveSelf() && !object->IsDoomed()) return object;
    if (std::ssize(objects) >= capacity) return nullptr;
    // Switched off, so that no hook runs before the taker has placed it.
    GameObject& object = GetWorld().InstantiateWith(prefab, nullptr, [](GameObject& made) { made.SetActive(false); });
    objects.emplace_back(object);
    Prepare(object);
    return &object;
}

void ObjectPool::OnDestroy() {
    for (GameObject* object : objects) {
        if (!object) continue;
        Poolable* poolable = object->Get<Poolable>();
        // One in use destroys itself when it is next switched off.
        if (poolable && object->IsActive())
            poolable->destroyWhenSpent = true;
        else
            object->Destroy();
    }
}

}  // namespace framework
