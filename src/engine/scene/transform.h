#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class GameObject;

/// Where an object stands. "Local" is relative to the parent; the rest is in the world, worked out when asked for.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocal(localPosition, rotation, localScale); }
    void SetLocalScale(Vec3 scale) { SetLocal(localPosition, localRotation, scale); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const { return glm::inverse(Matrix()) * Vec4(worldPoint, 1); }

    Mat4 LocalMatrix() const;

    /// From this object's space to the world's.
    const Mat4& Matrix() const {
        if (stale) Refresh();
        return matrix;
    }

    /// Differs from an earlier reading when this object or an ancestor has moved since.
    uint32_t Version() const {
        if (stale) Refresh();
        return version;
    }

private:
    friend class GameObject;

    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;

    GameObject& owner;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    mutable Mat4 matrix{1};
    mutable uint32_t version = 0;
    /// When set, it is set on every descendant too.
    mutable bool stale = true;
};

}  // namespace engine
