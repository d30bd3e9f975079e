/*
 * Enters the combat component types into the registry, grouped as health and hits, weapons, and
 * proximity.
 */
#include "runtime/combat/components.h"

#include "runtime/combat/zorvi_debuff_zone.h"
#include "runtime/combat/zorvi_health.h"
#include "runtime/combat/zorvi_health_bar.h"
#include "runtime/combat/zorvi_melee_weapon.h"
#include "runtime/combat/zorvi_projectile_weapon.h"
#include "runtime/combat/zorvi_proximity_manager.h"
#include "runtime/combat/zorvi_weapon_auto_aim_3d.h"

namespace zorvi {

// Some of these types have no header of their own in the list above and arrive through the others,
// so removing an include can break this function.
void RegisterCombatComponents(ComponentRegistry& registry) {
    registry.Add<ZorviHealth, ZorviHealthBar, ZorviDamageOnTouch, ZorviDebuffZone>();
    registry.Add<ZorviMeleeWeapon, ZorviProjectileWeapon, ZorviProjectileObjectPooler, ZorviWeaponAutoAim3D>();
    registry.Add<ZorviProximityManager, ZorviProximityManaged>();
}

}  // namespace zorvi
