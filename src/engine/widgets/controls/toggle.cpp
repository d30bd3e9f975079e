/*
 * Keeps the state in `isOn` and what is shown in `pose`, from 0 to 1. SetIsOn() changes the state
 * alone and OnUpdate() moves the pose after it, while SetIsOnWithoutNotify() sets both.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float SLIDE_SECONDS = 0.14f;

}  // namespace

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELDS(fields, isOn, knob, travel, mark);
}

void Toggle::OnUpdate() {
    const float target = isOn ? 1 : 0;
    if (pose != target) Pose(Approach(pose, target, GetWorld().time.realDelta / SLIDE_SECONDS));
}

void Toggle::SetIsOn(bool value) {
    // The state is stored first, so a listener that asks IsOn() gets the new one.
    if (std::exchange(isOn, value) != value) onValueChanged(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    Pose(isOn ? 1 : 0);
}

void Toggle::Pose(float value) {
    pose = value;
    if (knob) knob->transform.SetLocalPosition(RIGHT * glm::mix(-travel, travel, glm::smoothstep(0.0f, 1.0f, pose)));
    if (mark) mark->color.a = pose;
}

}  // namespace engine
