/*
 * Wraps Bullet's dynamic tree of boxes so that callers deal in engine bounds and colliders. Insert
 * returns a leaf, which the caller keeps for Move and Remove. A leaf holds a bare pointer, so it
 * has to go before its collider does.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// A moved leaf gets this much room around it, so that small moves leave the tree alone.
constexpr float SLACK = 0.25f;

btDbvtVolume ToTreeVolume(const Aabb& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<Collider*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    std::vector<Collider*>& found;
};

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Aabb& bounds, Collider& collider) {
    return tree->insert(ToTreeVolume(bounds), &collider);
}

void BoundsTree::Move(Leaf leaf, const Aabb& bounds) {
    btDbvtVolume volume = ToTreeVolume(bounds);
    // Bullet leaves the tree alone while the new box fits in the stored one. Otherwise it stores
    // the new box widened: 0 to 1 becomes -0.25 to 1.25, and a later shift by 0.2 costs nothing.
    tree->update(leaf, volume, SLACK);
}

void BoundsTree::Remove(Leaf leaf) {
    tree->remove(leaf);
}

void BoundsTree::Query(const Aabb& bounds, std::vector<Collider*>& found) const {
    Collector collector(found);
    tree->collideTV(tree->m_root, ToTreeVolume(bounds), collector);
}

}  // namespace engine
