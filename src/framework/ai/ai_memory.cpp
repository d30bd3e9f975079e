/*
 * Keeps a character's view of its target up to date for the actions and decisions that share it.
 * Notice sets the target, and Watch, called with the frame's time, refreshes the costly answers at
 * intervals and counts the time out of sight in between.
 */
#include "framework/ai/ai_memory.h"

#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/camera/player_view.h"

namespace framework {
namespace {

constexpr float LOOK_INTERVAL = 0.2f;
constexpr float EYE_HEIGHT = 1;

}  // namespace

float AIMemory::DistanceToTarget() const {
    // Infinity fails a "near enough" test and passes a "too far" one, so callers need no separate
    // check for a missing target.
    if (!target) return std::numeric_limits<float>::infinity();
    return glm::distance(self->GetTransform().Position(), target->GetTransform().Position());
}

Vec3 AIMemory::ToTarget() const {
    return target ? Flat(target->GetTransform().Position() - self->GetTransform().Position()) : Vec3(0);
}

bool AIMemory::CanSee(const Character& other) const {
    const Vec3 position = self->GetTransform().Position();
    const Vec3 way = other.GetTransform().Position() - position;
    // Both ends of the ray are raised by the eye height, and its length stops it at the other
    // character, so obstacles behind that one do not count.
    return !self->GetWorld().Get<Physics>().Raycast(position + UP * EYE_HEIGHT, way, glm::length(way),
                                                    self->Motor().obstacles);
}

void AIMemory::Notice(Character& other) {
    target = &other;
    // A zero timer makes the next Watch look at once; until then the previous answers stand.
    secondsUnseen = untilLook = 0;
}

void AIMemory::Watch(float seconds) {
    if (!target) return;
    untilLook -= seconds;
    if (untilLook <= 0) {
        untilLook = LOOK_INTERVAL;
        seesTarget = CanSee(*target);
        isOnScreen = self->GetWorld().GetOrEmplace<PlayerView>().Shows(self->GetTransform().Position());
    }
    // Uses the stored answer, so time out of sight starts to count only at the look that misses
    // the target.
    secondsUnseen = seesTarget ? 0 : secondsUnseen + seconds;
}

}  // namespace framework
