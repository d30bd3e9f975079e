/*
 * Keeps a trigger collider with a ZorviDamageOnTouch switched off except during the active part of
 * a swing. Initialization must run first, as it takes or builds the volume that a swing works on.
 * WeaponUse then starts a task that waits, enables the collider, may push the holder forward,
 * waits again and disables it, while TurnOff can cut that task short.
 */
#include "runtime/combat/zorvi_melee_weapon.h"

#include "engine/scene/world.h"
#include "framework/characters/abilities/movement_ability.h"

namespace zorvi {

void ZorviMeleeWeapon::Describe(Fields& fields) {
    ZorviWeapon::Describe(fields);
    FIELDS(fields, MeleeDamageAreaMode, DamageAreaShape, AreaSize, AreaOffset, HitDamageableFeedback,
           HitNonDamageableFeedback, ExistingDamageArea, InitialDelay, ActiveDuration, TargetLayerMask, MinDamageCaused,
           MaxDamageCaused, Knockback, KnockbackForce, InvincibilityDuration, CanDamageOwner, lungeDistance);
}

void ZorviMeleeWeapon::Initialization(Character& holder) {
    ZorviWeapon::Initialization(holder);
    if (MeleeDamageAreaMode == MeleeDamageAreaModes::Existing && ExistingDamageArea) {
        // A ready-made volume keeps its own damage, layers and knockback, since the weapon's
        // fields are copied only in CreateDamageArea. Existing mode with no volume set falls
        // through to a generated one.
        damageOnTouch = ExistingDamageArea;
        areaCollider = &damageOnTouch->Object().Require<Collider>();
    } else {
        CreateDamageArea();
    }
    DisableDamageArea();
    damageOnTouch->owner = &holder.Object();
}

void ZorviMeleeWeapon::CreateDamageArea() {
    GameObject& area = GetWorld().Create(Object().Name() + "DamageArea", &Object());
    areaCollider = AddShape(area);
    areaCollider->isTrigger = true;
    areaCollider->center = AreaOffset;
    areaCollider->touches = TargetLayerMask;

    ZorviDamageOnTouch& volume = area.Add<ZorviDamageOnTouch>();
    volume.targetLayers = TargetLayerMask;
    volume.minDamage = MinDamageCaused;
    volume.maxDamage = MaxDamageCaused;
    volume.knockback = Knockback;
    volume.knockbackForce = KnockbackForce;
    volume.invincibilityDuration = InvincibilityDuration;
    volume.hitDamageableFeedback = HitDamageableFeedback;
    volume.hitNonDamageableFeedback = HitNonDamageableFeedback;
    volume.canDamageOwner = CanDamageOwner;
    damageOnTouch = volume;
}

Collider& ZorviMeleeWeapon::AddShape(GameObject& area) const {
    if (DamageAreaShape == MeleeDamageAreaShapes::Sphere || DamageAreaShape == MeleeDamageAreaShapes::Circle) {
        SphereCollider& sphere = area.Add<SphereCollider>();
        // An AreaSize.x of 3 gives a radius of 1.5; y and z play no part.
        sphere.radius = AreaSize.x / 2;
        return sphere;
    }
    BoxCollider& box = area.Add<BoxCollider>();
    box.size = AreaSize;
    return box;
}

void ZorviMeleeWeapon::WeaponUse() {
    ZorviWeapon::WeaponUse();
    // A use that comes while a swing still runs starts no second one, so two tasks never switch
    // the same collider.
    if (!attack.IsRunning()) attack = StartTask(MeleeWeaponAttack());
}

void ZorviMeleeWeapon::TurnOff() {
    ZorviWeapon::TurnOff();
    attack.Stop();
    // Stopping the task between its enable and disable steps would leave the collider on. The
    // check covers a weapon turned off before Initialization has given it one.
    if (areaCollider) DisableDamageArea();
}

Task ZorviMeleeWeapon::MeleeWeaponAttack() {
    co_await Seconds(InitialDelay);
    EnableDamageArea();
    if (lungeDistance > 0) Lunge();
    co_await Seconds(ActiveDuration);
    DisableDamageArea();
}

void ZorviMeleeWeapon::EnableDamageArea() {
    damageOnTouch->Rearm();
    areaCollider->SetEnabled(true);
}

void ZorviMeleeWeapon::DisableDamageArea() {
    areaCollider->SetEnabled(false);
}

void ZorviMeleeWeapon::Lunge() const {
    const float distance = lungeDistance * owner->Object().Require<MovementAbility>().Hindrance();
    owner->Motor().Rush(GetTransform().Forward() * distance, ActiveDuration);
}

}  // namespace zorvi
