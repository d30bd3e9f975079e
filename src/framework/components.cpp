/*
 * Lists the component types of the action kit for a registry, grouped into characters, combat, AI
 * and the rest. Several of them, such as Character and MovementAbility, are known here only
 * through the headers of types that use them.
 */
#include "framework/components.h"

#include "framework/ai/brain.h"
#include "framework/ai/decisions.h"
#include "framework/ai/movement_actions.h"
#include "framework/ai/weapon_actions.h"
#include "framework/camera/follow_camera.h"
#include "framework/characters/abilities/crouch_ability.h"
#include "framework/characters/abilities/dash_ability.h"
#include "framework/characters/abilities/jump_ability.h"
#include "framework/characters/abilities/orientation_ability.h"
#include "framework/characters/abilities/stun_ability.h"
#include "framework/feedback/fixed_heading.h"
#include "framework/feedback/floating_text.h"
#include "framework/input/touch_joystick.h"
#include "framework/pools/object_pool.h"
#include "framework/weapons/projectile.h"
#include "framework/zones/activation_zone.h"
#include "framework/zones/magnet.h"

namespace framework {

void RegisterActionComponents(ComponentRegistry& registry) {
    // CrouchAbility, DashAbility and RunAbility look up a MovementAbility on their own object, so
    // they belong together with it. The bases CharacterAbility and StatusAbility are not listed,
    // as they only serve to derive from.
    registry.Add<Character, CharacterMotor, MovementAbility, RunAbility, CrouchAbility, DashAbility, JumpAbility,
                 OrientationAbility, StunAbility, WeaponAbility>();
    registry.Add<Health, HealthBar, HitVolume, Weapon, WeaponAim, Projectile, Poolable, ObjectPool>();
    registry.Add<Brain, AIActionWander, AIActionMoveTowardsTarget, AIActionAimWeaponAtMovement, AIActionShoot3D,
                 AIDecisionDetectTarget, AIDecisionTargetLost, AIDecisionDistanceToTarget, AIDecisionTimeInState>();
    registry.Add<FeedbackPlayer, FixedHeading, FloatingText, ProgressBar, ActivationZone, Magnet, FollowCamera>();
    // The result of Find() is dereferenced unchecked, so "Rect" has to be in the registry before
    // this call.
    registry.Add<TouchJoystick>("TouchJoystick").With(*registry.Find("Rect"));
}

}  // namespace framework
