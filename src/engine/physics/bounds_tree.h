#pragma once

#include <memory>
#include <vector>

#include "engine/physics/volume.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

class Collider;

/// Finds the colliders whose bounds may touch a box, without looking at the others.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Insert(const Aabb& bounds, Collider& collider);
    void Move(Leaf leaf, const Aabb& bounds);
    void Remove(Leaf leaf);

    /// Appends to `found`.
    void Query(const Aabb& bounds, std::vector<Collider*>& found) const;

private:
    std::unique_ptr<btDbvt> tree;
};

}  // namespace engine
