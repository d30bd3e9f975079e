/*
 * Copies what an enemy's record says into the components of its spawned body. Name, element and
 * speeds go straight across, while weapon distances and chances pass through SetUpBrain to the AI
 * components found below the body.
 */
#include "runtime/character/enemy_setup.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "framework/ai/decisions.h"
#include "framework/ai/movement_actions.h"
#include "runtime/character/ai/zorvi_ai_action_random_select_weapon.h"
#include "runtime/combat/zorvi_health_bar.h"

namespace zorvi {
namespace {

void SetUpBrain(const GameObject& body, const EnemyWeaponInfoManager& weapons) {
    for (auto* approach : body.GetAllInChildren<AIActionMoveTowardsTarget>())
        approach->minimumDistance = weapons.GetMostLongDistanceMoveToPlayer();
    for (auto* reach : body.GetAllInChildren<AIDecisionDistanceToTarget>())
        reach->distance = weapons.GetMostLongDistanceAttackToPlayer();
    // The choices are appended to those the action already holds, so a second call would list each
    // weapon twice.
    for (auto* selection : body.GetAllInChildren<ZorviAIActionRandomSelectWeapon>())
        for (const EnemyWeaponInfo& weapon : weapons.Items)
            selection->choices.push_back(
                {weapon.TemplateName, static_cast<float>(weapon.UsePercent), weapon.DistanceAttackToPlayer});
}

}  // namespace

void SetUpEnemy(GameObject& body, EnemyCharacter& enemy, Difficulty difficulty) {
    if (auto* bar = body.GetInChildren<ZorviHealthBar>()) {
        bar->SetCharacterName(enemy.CharacterName());
        bar->SetCharacterElementIcon(ZorviUtil::GetElementTypeIcon(enemy.StatusManager->ElementType));
    }
    body.Require<MovementAbility>().SetWalkSpeed(enemy.WalkSpeedWithDifficulty(difficulty));
    body.Require<RunAbility>().runSpeed = enemy.RunSpeed;
    // Has to come before SetUpBrain, which copies each UsePercent into the brain: a later shift of
    // the record would not reach those copies.
    enemy.AdjustWeaponSelectPercentWithDificulty(difficulty);
    SetUpBrain(body, enemy.EnemyWeaponInfoManager);
}

}  // namespace zorvi
