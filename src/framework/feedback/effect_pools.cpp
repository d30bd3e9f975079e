/*
 * Keeps one object pool per prefab with the world and hands out its instances posed and switched
 * on, making a pool when a prefab is first asked for.
 */
#include "framework/feedback/effect_pools.h"

#include "framework/pools/object_pool.h"
#include "framework/pools/poolable.h"

namespace framework {
namespace {

/// The pools end with their scene, and are made again on first need.
struct EffectPools {
    StringMap<Ref<ObjectPool>> byPrefab;
};

ObjectPool& PoolOf(World& world, const std::string& prefab) {
    Ref<ObjectPool>& pool = world.GetOrEmplace<EffectPools>().byPrefab[prefab];
    if (!pool) {
        pool = world.Create("EffectPool").Add<ObjectPool>();
        pool->prefab = prefab;
    }
    return *pool;
}

}  // namespace

GameObject* SpawnEffect(World& world, const std::string& prefab, const EffectPose& pose, float seconds) {
    GameObject* effect = PoolOf(world, prefab).Take();
    if (!effect) return nullptr;
    // An instance that was used before already has its Poolable and keeps that lifetime.
    if (!effect->Get<Poolable>()) effect->Add<Poolable>().lifetime = seconds;
    effect->transform.SetLocal(pose.position, pose.rotation, Vec3(pose.scale));
    // Comes last, so that whatever starts on activation finds the pose and lifetime set.
    effect->SetActive(true);
    return effect;
}

}  // namespace framework
