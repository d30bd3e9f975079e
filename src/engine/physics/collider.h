#pragma once

#include "engine/physics/bounds_tree.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Gives its object a shape, on the object's layer, while it runs. A solid one blocks movers and bodies. A trigger
/// blocks nothing and meets every other collider; both objects then get the contact hooks. No body is needed for
/// that. All fields may change at any time.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};
    /// The layers it has contacts with. Both colliders must agree; a narrow mask is the cheapest.
    LayerMask touches = LayerMask::All();

    /// In the world, as it stands now.
    Volume GetVolume() const;

    /// Takes the last move as a jump: a trigger then meets nothing along the way.
    void Teleported();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// In the object's own space.
    virtual Volume LocalVolume() const = 0;

private:
    friend class ColliderSet;
    friend class ContactTracker;

    /// What the physics last saw of it.
    struct Filing {
        BoundsTree::Leaf leaf = nullptr;
        size_t slot = 0;
        int layer = 0;
        uint32_t transformVersion = 0;
        Volume local;
        Volume volume;
        /// Rises with every enabling, so a collider switched off and on again is a new one.
        uint64_t serial = 0;
        Vec3 lastStepCenter{0};
        bool hasStepped = false;
    } filing;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& fields) override;

protected:
    Volume LocalVolume() const override { return Volume::Box(center, size); }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

protected:
    Volume LocalVolume() const override { return Volume::Sphere(center, radius); }
};

/// Upright.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< With both caps.

    void Describe(Fields& fields) override;

protected:
    Volume LocalVolume() const override { return Volume::Capsule(center, radius, height); }
};

}  // namespace engine
