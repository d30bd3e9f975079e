/*
 * Keeps the running colliders in one list and in one bounds tree per layer, so a query visits just
 * the trees it needs. Each collider carries its own filing, with its leaf, its slot in the list
 * and the volume last measured. Measure has to come before File, which files by that volume.
 */
#include "engine/physics/collider_set.h"

#include <bit>

#include "engine/scene/game_object.h"

namespace engine {

void ColliderSet::Add(Collider& collider) {
    // A fresh filing also forgets earlier steps, and its slot is the index the collider is about
    // to take.
    collider.filing = {.slot = colliders.size(), .serial = ++lastSerial};
    colliders.push_back(&collider);
    Measure(collider);
    File(collider);
    collider.filing.lastStepCenter = collider.filing.volume.center;
}

void ColliderSet::Remove(Collider& collider) {
    if (!collider.filing.leaf) return;
    trees[collider.filing.layer].Remove(std::exchange(collider.filing.leaf, nullptr));
    // The last collider fills the gap: with four filed, removing slot 1 moves slot 3 there. This
    // also holds when the last one is itself removed.
    colliders.back()->filing.slot = collider.filing.slot;
    colliders[collider.filing.slot] = colliders.back();
    colliders.pop_back();
}

void ColliderSet::Refresh() {
    for (Collider* collider : colliders) {
        Collider::Filing& filing = collider->filing;
        const GameObject& object = collider->Object();
        // The version shows a moved object, the local volume a changed field such as a radius.
        if (filing.transformVersion != object.transform.Version() || filing.local != collider->LocalVolume()) {
            Measure(*collider);
            trees[filing.layer].Move(filing.leaf, filing.volume.Bounds());
        }
        if (filing.layer != object.layer) {
            trees[filing.layer].Remove(filing.leaf);
            File(*collider);
        }
    }
}

std::span<Collider* const> ColliderSet::Near(const Aabb& bounds, LayerMask layers) {
    found.clear();
    // Takes the lowest set bit and clears it: bits 1010 visit layer 1, then layer 3.
    for (uint32_t left = layers.bits & usedLayers.bits; left != 0; left &= left - 1)
        trees[std::countr_zero(left)].Query(bounds, found);
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->filing.serial; });
    return found;
}

void ColliderSet::Measure(Collider& collider) {
    collider.filing.transformVersion = collider.GetTransform().Version();
    collider.filing.local = collider.LocalVolume();
    collider.filing.volume = collider.GetVolume();
}

void ColliderSet::File(Collider& collider) {
    const int layer = collider.filing.layer = collider.Object().layer;
    collider.filing.leaf = trees[layer].Insert(collider.filing.volume.Bounds(), collider);
    usedLayers = usedLayers | LayerMask::Of(layer);
}

}  // namespace engine
