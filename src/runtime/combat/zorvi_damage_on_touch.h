#pragma once

#include <memory>
#include <vector>

#include "framework/health/hit_volume.h"
#include "model/status/bad_status_effect_info.h"
#include "model/status/status_manager.h"

namespace zorvi {

/// Everything that an attacker writes into a hit volume.
struct AttackInfo {
    /// The most a hit deals before defence; the least is nine tenths of it.
    int damage = 0;
    std::shared_ptr<StatusManager> attacker;
    ElementType element = ElementType::None;
    bool isPhysicalDamage = true;
    bool isSkillDamage = false;
    std::vector<BadStatusEffectInfo> badStatuses = {};
};

/// The hit volume of every swing, projectile and damaging skill. The victim's ZorviHealth turns what it carries into
/// the actual damage, and applies its knockback when that is above 0. It hurts nobody until it has an attacker.
class ZorviDamageOnTouch : public HitVolume {
public:
    bool IsPhysicalDamage = true;
    /// Such hits do not set off the hero's auto skill.
    bool IsSkillDamage = false;
    std::shared_ptr<StatusManager> AttackerStatusManager;
    ElementType AttackElementType = ElementType::None;
    std::vector<BadStatusEffectInfo> BadStatusEffectInfoList;

    void Assign(const AttackInfo& attack);

protected:
    void OnHitDamageable(Health& health) override;
};

}  // namespace zorvi
