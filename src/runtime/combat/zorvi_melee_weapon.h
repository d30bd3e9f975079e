#pragma once

#include "engine/physics/collider.h"
#include "runtime/combat/zorvi_damage_on_touch.h"
#include "runtime/combat/zorvi_weapon.h"

namespace zorvi {

enum class MeleeDamageAreaModes { Generated, Existing };
/// The world has no flat colliders: a Rectangle is made as a Box, and a Circle as a Sphere.
enum class MeleeDamageAreaShapes { Rectangle, Circle, Box, Sphere };

/// Each use switches a hit volume on, from InitialDelay seconds later and for ActiveDuration.
class ZorviMeleeWeapon : public ZorviWeapon {
public:
    MeleeDamageAreaModes MeleeDamageAreaMode = MeleeDamageAreaModes::Generated;
    MeleeDamageAreaShapes DamageAreaShape = MeleeDamageAreaShapes::Rectangle;
    /// A sphere's diameter is the x.
    Vec3 AreaSize{1, 1, 0};
    Vec3 AreaOffset{1, 0, 0};
    Ref<FeedbackPlayer> HitDamageableFeedback, HitNonDamageableFeedback;
    Ref<ZorviDamageOnTouch> ExistingDamageArea;
    float InitialDelay = 0;
    float ActiveDuration = 1;
    LayerMask TargetLayerMask;
    float MinDamageCaused = 10;
    float MaxDamageCaused = 10;
    KnockbackKind Knockback = KnockbackKind::AwayFromOwner;
    Vec3 KnockbackForce{10, 2, 0};
    float InvincibilityDuration = 0.5f;
    bool CanDamageOwner = false;
    /// How far its holder rushes ahead while the volume is on.
    float lungeDistance = 0;

    void Describe(Fields& fields) override;
    void Initialization(Character& holder) override;
    void TurnOff() override;

    ZorviDamageOnTouch& DamageArea() const { return *damageOnTouch; }

protected:
    void WeaponUse() override;
    float SecondsToImpact() const override { return delayBeforeUse + InitialDelay; }

private:
    void CreateDamageArea();
    Collider& AddShape(GameObject& area) const;
    Task MeleeWeaponAttack();
    void EnableDamageArea();
    void DisableDamageArea();
    void Lunge() const;

    Ref<ZorviDamageOnTouch> damageOnTouch;
    Ref<Collider> areaCollider;
    TaskHandle attack;
};

}  // namespace zorvi
