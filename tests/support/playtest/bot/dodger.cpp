/*
 * Watches enemies for the start of a wind-up, decides by chance whether to react, and then steers
 * the hero away for a limited time. Watch fills the one current dodge; Act carries it out frame by
 * frame and asks WayOut for a direction once.
 */
#include "support/playtest/bot/dodger.h"

namespace playtest {
namespace {

constexpr float ORDINARY_CHANCE = 0.35f, BOSS_CHANCE = 0.65f;
constexpr double REACTION_SECONDS = 0.3;
/// From the end of a wind-up until the danger has passed.
constexpr double BLOW_SECONDS = 0.35;
/// An attack begun from further away than this is a shot or a rush.
constexpr float LONGEST_BLOW = 4.5f;
constexpr float SAFE_MARGIN = 1.6f;
constexpr float ROOM_TO_DASH = 3;

}  // namespace

bool Dodger::Act() {
    for (const ZorviCharacter* enemy : sight.enemies) Watch(*enemy);
    // Before the reaction time is over this returns false, so the caller keeps the stick until
    // then.
    if (sight.Now() < dodge.from || sight.Now() >= dodge.until || dodge.enemy->IsDead()) return false;

    if (!dodge.isSidestep && sight.DistanceTo(dodge.enemy->Object()) > dodge.reach + SAFE_MARGIN) {
        thumbs.Steer(Vec3(0));
        return true;
    }
    // The stick goes first, since a dash follows it.
    if (dodge.direction)
        thumbs.Tap(sight.buttons.buttonDash->GetButton());
    else
        dodge.direction = WayOut();
    thumbs.Steer(*dodge.direction);
    return true;
}

void Dodger::Watch(const ZorviCharacter& enemy) {
    const Weapon* weapon = enemy.HandleWeapon().CurrentWeapon();
    const bool isWindingUp = weapon && weapon->State() == WeaponState::DelayBeforeUse;
    // The exchange stands first so that the state is stored whatever the other tests say. The
    // chance below is thus rolled once for a wind-up, not once a frame.
    if (std::exchange(wasWindingUp[&enemy], isWindingUp) || !isWindingUp || sight.Now() < dodge.until) return;
    if (!random.Chance(enemy.EnemyCharacter->IsBoss ? BOSS_CHANCE : ORDINARY_CHANCE)) return;

    const float reach =
        enemy.EnemyCharacter->EnemyWeaponInfoManager.GetEnemyWeaponInfo(weapon->weaponID)->DistanceAttackToPlayer;
    // A wind-up of 1 second seen at time 10 gives a dodge from 10.3 to 11.35. The direction starts
    // out empty.
    dodge = {.enemy = &enemy,
             .from = sight.Now() + REACTION_SECONDS,
             .until = sight.Now() + weapon->delayBeforeUse + BLOW_SECONDS,
             .isSidestep = reach > LONGEST_BLOW,
             .reach = reach};
}

Vec3 Dodger::WayOut() const {
    const Vec3 away = -Normalized(sight.WayTo(dodge.enemy->Object()));
    // A sidestep tries straight left and right first, a retreat straight back; the wider turns
    // follow if the way is blocked.
    const float best = dodge.isSidestep ? 90 : 0;
    for (const float turn : {best, -best, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
        const Vec3 way = Turn(turn) * away;
        if (sight.paths.IsClearBetween(sight.Here(), sight.Here() + way * ROOM_TO_DASH)) return way;
    }
    return -away;
}

}  // namespace playtest
