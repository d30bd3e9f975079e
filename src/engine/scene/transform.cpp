/*
 * Derives world poses from local ones through the chain of parents. A change marks the subtree
 * stale, and Refresh works out a matrix again from the parent's.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace engine {

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World is parent times local: with the parent turned 90 degrees and 120 wanted about the same
    // axis, the local turn is 30.
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Mat4 Transform::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    // Scale acts first, then rotation, then the move.
    return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
            Vec4(localPosition, 1)};
}

const Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->transform : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk can stop here.
    if (std::exchange(stale, true)) return;
    for (GameObject* child : owner.Children()) child->transform.Invalidate();
}

void Transform::Refresh() const {
    matrix = Parent() ? Parent()->Matrix() * LocalMatrix() : LocalMatrix();
    stale = false;
    ++version;
}

}  // namespace engine
