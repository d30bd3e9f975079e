/*
 * Flies along a direction until End switches it off. Being switched off restores the launch
 * values, so a pooled projectile starts its next flight afresh.
 */
#include "framework/weapons/projectile.h"

#include "engine/scene/fields.h"

namespace framework {

void Projectile::Describe(Fields& fields) {
    Poolable::Describe(fields);
    FIELDS(fields, speed, acceleration, pierces, blockedBy, endFeedback);
    volume = Object().Get<HitVolume>();
    launchSpeed = speed;
    launchAcceleration = acceleration;
}

void Projectile::OnCreate() {
    if (volume && !pierces) volume->onHit.Add(*this, [this] { End(); });
}

void Projectile::OnEnable() {
    Poolable::OnEnable();
    // Overwrites the direction at each activation, so SetDirection has to come after it.
    direction = GetTransform().Forward();
}

void Projectile::OnDisable() {
    Poolable::OnDisable();
    speed = launchSpeed;
    acceleration = launchAcceleration;
}

void Projectile::OnUpdate() {
    // At speed 14 and acceleration -10 it stands still after 1.4 s instead of flying back.
    speed = std::max(0.0f, speed + acceleration * DeltaTime());
    GetTransform().Translate(direction * (speed * DeltaTime()));
}

void Projectile::OnContactEnter(GameObject& other) {
    if (blockedBy.Contains(other.layer)) End();
}

void Projectile::End() {
    // A second End, say from a wall and a victim in one frame, plays nothing more.
    if (endFeedback && Object().IsActive()) endFeedback->Play();
    Poolable::End();
}

void Projectile::SetDirection(Vec3 newDirection, Quat rotation) {
    direction = newDirection;
    GetTransform().SetRotation(rotation);
}

void Projectile::SetOwner(GameObject* owner) {
    if (volume) volume->owner = owner;
}

}  // namespace framework
