/*
 * Adds the component types that make up a character to the registry it is given: the body and its
 * animation, the movement and weapon abilities, the bad statuses, and the actions and decisions of
 * an enemy's brain. Nothing is created here, and the function keeps no state of its own. A new
 * character component has to join one of these lists for this call to register it.
 */
#include "runtime/character/components.h"

#include "runtime/character/abilities/bad_status_abilities.h"
#include "runtime/character/abilities/movement_abilities.h"
#include "runtime/character/ai/zorvi_ai_action_random_select_weapon.h"
#include "runtime/character/ai/zorvi_ai_action_shoot_3d.h"
#include "runtime/character/ai/zorvi_ai_actions.h"
#include "runtime/character/zorvi_animation_event.h"
#include "runtime/character/zorvi_character.h"
#include "runtime/character/zorvi_character_animation_parameters_initializer.h"

namespace zorvi {

void RegisterCharacterComponents(ComponentRegistry& registry) {
    registry.Add<ZorviCharacter, ModularBody, ZorviAnimationEvent, ZorviCharacterAnimationParametersInitializer>();
    registry.Add<ZorviCharacterMovement, ZorviCharacterRun, ZorviCharacterCrouch, ZorviCharacterDash3D,
                 ZorviCharacterJump3D, ZorviCharacterOrientation3D, ZorviCharacterHandleWeapon>();
    registry.Add<ZorviCharacterPoison, ZorviCharacterDarkness, ZorviCharacterStun, ZorviCharacterEarthBind,
                 ZorviCharacterGravityJail>();
    registry.Add<ZorviAIActionAimWeaponAtMovement, ZorviAIActionChangeToBerserker, ZorviAIActionDash3D,
                 ZorviAIActionRandomSelectWeapon, ZorviAIActionShoot3D, ZorviAIDecisionWaitWeaponAttackFinish>();
}

}  // namespace zorvi
