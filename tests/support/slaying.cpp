/*
 * Kills a character by real blows to its Health, each with a short-lived weapon object as
 * instigator, so the damage code can find an owner and an attacker's StatusManager.
 */
#include "support/slaying.h"

#include "engine/scene/world.h"
#include "runtime/combat/zorvi_damage_on_touch.h"

namespace support {

using namespace zorvi;

void Slay(ZorviCharacter& victim, ZorviCharacter& killer) {
    victim.Object().SetActive(true);
    GameObject& weapon = victim.GetWorld().Create("Weapon");
    auto& volume = weapon.Add<ZorviDamageOnTouch>();
    volume.owner = killer.Object();
    // The explicit shared_ptr gives both arms of the conditional one type.
    volume.AttackerStatusManager = killer.IsPlayerCharacter()
                                       ? std::shared_ptr<StatusManager>(killer.PlayerCharacter->StatusManager)
                                       : killer.EnemyCharacter->StatusManager;
    volume.IsPhysicalDamage = false;
    // The limit turns a victim that cannot be hurt into the exception below, not an endless loop.
    for (int blow = 0; blow < 100 && !victim.Health().IsDead(); ++blow)
        victim.Health().Damage({.damage = 1e8f, .instigator = weapon});
    weapon.Destroy();
    if (!victim.Health().IsDead())
        throw std::runtime_error(victim.Object().Name() + " outlived a hundred deadly blows");
}

}  // namespace support
