#pragma once

#include <array>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// The running colliders, filed by layer and place.
class ColliderSet {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Files again those that have moved or changed.
    void Refresh();

    std::span<Collider* const> All() const { return colliders; }

    /// Those on `layers` that may touch `bounds`, in the order they were enabled. Holds until the next call.
    std::span<Collider* const> Near(const Aabb& bounds, LayerMask layers);

    /// As of the last Refresh().
    static const Volume& VolumeOf(const Collider& collider) { return collider.filing.volume; }

private:
    void Measure(Collider& collider);
    void File(Collider& collider);

    std::vector<Collider*> colliders;
    std::array<BoundsTree, Layers::MAX> trees;
    LayerMask usedLayers;
    std::vector<Collider*> found;
    uint64_t lastSerial = 0;
};

}  // namespace engine
