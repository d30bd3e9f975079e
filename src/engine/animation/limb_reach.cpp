/*
 * Bends a limb of two bones so that its hand reaches for an object. ApplyPose saves the local
 * rotations of the hand's parent and grandparent, works out where the joint between them belongs,
 * and turns the upper bone and then the lower. RestorePose puts the saved rotations back, so it
 * has to follow ApplyPose before another one overwrites them.
 */
#include "engine/animation/limb_reach.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Turns `bone` the shortest way that brings `point`, which moves with it, into line with `goal`.
void Aim(Transform& bone, Vec3 point, Vec3 goal) {
    const Vec3 from = Normalized(point - bone.Position());
    const Vec3 to = Normalized(goal - bone.Position());
    if (from != Vec3(0) && to != Vec3(0)) bone.SetRotation(Quat(from, to) * bone.Rotation());
}

/// Where the middle joint must be, as near as may be to where the clips put it.
Vec3 Elbow(Vec3 shoulder, Vec3 elbow, Vec3 hand, Vec3 goal) {
    const float upper = glm::distance(shoulder, elbow);
    const float lower = glm::distance(elbow, hand);
    // The lower bound keeps the divisions below valid when the goal lies on the shoulder.
    const float span = std::max(glm::distance(shoulder, goal), 1e-4f);
    const Vec3 line = (goal - shoulder) / span;
    // The law of cosines gives the elbow's distance along the line: bones of 3 and 4 with a span
    // of 5 give 1.8 along and 2.4 aside. For a goal out of reach the clamp straightens the limb
    // and keeps the square root's argument from going negative.
    const float along = std::clamp((upper * upper - lower * lower + span * span) / (2 * span), -upper, upper);
    // The downward pull gives a straight limb a side to bend to, unless it points straight up or
    // down.
    const Vec3 bent = elbow - shoulder - UP * upper * 0.25f;
    const Vec3 aside = Normalized(bent - line * glm::dot(bent, line));
    return shoulder + line * along + aside * std::sqrt(upper * upper - along * along);
}

}  // namespace

void LimbReach::Describe(Fields& fields) {
    FIELDS(fields, hand, target, restTarget);
}

void LimbReach::ApplyPose() {
    const GameObject* reached = target && target->IsActive() ? target : restTarget;
    // Remembered so that RestorePose undoes just what was done here.
    isBent = hand && reached && hand->Parent() && hand->Parent()->Parent();
    if (!isBent) return;
    Transform& lower = hand->Parent()->transform;
    Transform& upper = hand->Parent()->Parent()->transform;
    upperRotation = upper.LocalRotation();
    lowerRotation = lower.LocalRotation();
    const Vec3 goal = reached->transform.Position();
    Aim(upper, lower.Position(), Elbow(upper.Position(), lower.Position(), hand->transform.Position(), goal));
    // Reads the hand's position again, because turning the upper bone has moved it.
    Aim(lower, hand->transform.Position(), goal);
}

void LimbReach::RestorePose() {
    if (!isBent || !hand) return;
    hand->Parent()->transform.SetLocalRotation(lowerRotation);
    hand->Parent()->Parent()->transform.SetLocalRotation(upperRotation);
}

}  // namespace engine
