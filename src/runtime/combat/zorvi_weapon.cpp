/*
 * Sets the pause between uses from attack speed and passes each attack to the holder's animator.
 * UpdateAnimator acts only in the Start state, and sets pose and timings before it fires the
 * attack, so the animator has them when the signal comes.
 */
#include "runtime/combat/zorvi_weapon.h"

#include "runtime/character/looks/weapon_pose.h"

namespace zorvi {
namespace {

constexpr int RIGHT_SIDE = 2;

}  // namespace

void ZorviWeapon::Describe(Fields& fields) {
    FIELDS(fields, BaseTimeBetweenUses, MinTimeBetweenUses, AnimationParameterAction, AnimationParameterWeapon);
    timeBetweenUses = BaseTimeBetweenUses;
    Weapon::Describe(fields);
}

void ZorviWeapon::SetAttackSpeed(int aspd) {
    // Linear between the two times: with 1 and 0.5 seconds, a speed of 150 gives 1 - 0.005 * 50 =
    // 0.75.
    timeBetweenUses =
        BaseTimeBetweenUses + (BaseTimeBetweenUses - MinTimeBetweenUses) / -100 * static_cast<float>(aspd - 100);
}

void ZorviWeapon::UpdateAnimator() {
    if (State() != WeaponState::Start) return;
    TakePose();
    owner->Parameter("WindUpSeconds").Set(delayBeforeUse);
    owner->Parameter("ImpactSeconds").Set(SecondsToImpact());
    ActionSignal(*owner).Fire(AnimatorAction::Attack, AnimationParameterAction);
}

void ZorviWeapon::TakePose() const {
    // Codes 1 to 6 go out as the pose itself. The others send the shared one-handed pose, or 0 for
    // code 0, and the code separately as RightWeapon.
    if (IsTwoHandWeapon()) return owner->Parameter("Weapon").Set(AnimationParameterWeapon);
    const int pose = AnimationParameterWeapon == 0 ? 0 : POSE_ONE_HANDED;
    owner->Parameter("Weapon").Set(pose);
    owner->Parameter("WeaponSwitch").Set(pose);
    owner->Parameter("RightWeapon").Set(AnimationParameterWeapon);
    owner->Parameter("Side").Set(RIGHT_SIDE);
}

void ZorviWeapon::WeaponUse() {
    Weapon::WeaponUse();
    if (owner) owner->Parameter("Strike").Fire();
}

}  // namespace zorvi
