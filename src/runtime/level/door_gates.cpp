/*
 * Moves gate parts a little each frame until they reach their open or closed pose. MoveDoor
 * records the goal, switches the effect and starts the sound; OnUpdate turns the speed into a
 * step, Advance applies it to the parts, and Halt ends movement and sound once all have arrived.
 * Steps start from the current pose, so a gate can be reversed halfway.
 */
#include "runtime/level/door_gates.h"

#include "engine/scene/fields.h"
#include "runtime/level/level_audio.h"

namespace zorvi {
namespace {

/// Turns by at most `degrees`, and lands exactly on the target.
Quat TurnTowards(Quat from, Quat to, float degrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value, and the cap
    // keeps rounding from pushing acos out of its domain. With 90 degrees left and a step of 30,
    // slerp goes a third of the way.
    const float remaining = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
    return remaining <= degrees ? to : glm::normalize(glm::slerp(from, to, degrees / remaining));
}

}  // namespace

void DoorGateManagerBase::MoveDoor(bool open) {
    isOpen = open;
    isMoving = true;
    if (openEffect) openEffect->SetActive(open);
    AudioOf(*this).PlayRepeatSound(IsGateStone ? SoundType::GateOpenStone : SoundType::GateOpenMetal);
}

void DoorGateManagerBase::Describe(Fields& fields) {
    FIELDS(fields, IsGateStone, MoveSpeed, openEffect);
}

void DoorGateManagerBase::OnUpdate() {
    if (isMoving && Advance(isOpen, MoveSpeed * DeltaTime())) Halt();
}

// A stage can be left while its gate still moves, and the sound would go on for good.
void DoorGateManagerBase::OnDisable() {
    if (isMoving) Halt();
}

void DoorGateManagerBase::Halt() {
    isMoving = false;
    if (AudioManager* audio = AudioManager::Instance(*this)) audio->StopRepeatSound();
}

void DoubleDoorAnimationConfig::Describe(Fields& fields) {
    FIELDS(fields, transform, startQuaternion, finishQuaternion);
}

bool DoubleDoorAnimationConfig::StepTowards(bool open, float degrees) const {
    const Quat target = open ? finishQuaternion : startQuaternion;
    transform->transform.SetLocalRotation(TurnTowards(transform->transform.LocalRotation(), target, degrees));
    // 2 * acos(0.999999) is about 0.16 degrees, so a leaf that close counts as arrived.
    return glm::dot(transform->transform.LocalRotation(), target) > 0.999999f;
}

void SlideDoorAnimationConfig::Describe(Fields& fields) {
    FIELDS(fields, transform, startPos, finishPos);
}

bool SlideDoorAnimationConfig::StepTowards(bool open, float distance) const {
    const Vec3 target = open ? finishPos : startPos;
    transform->transform.SetLocalPosition(Approach(transform->transform.LocalPosition(), target, distance));
    // The exact comparison relies on Approach returning the target itself for the last step.
    return transform->transform.LocalPosition() == target;
}

}  // namespace zorvi
