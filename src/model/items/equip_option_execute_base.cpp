/*
 * Implements the effects an equipment option can have, one small struct per kind, and hands them
 * out by class name. Each struct overrides a single operation and inherits neutral results for the
 * rest, so a caller can run the same operation over mixed options and add up what comes back. The
 * strength is passed in with each call instead of being stored, which lets one immutable instance
 * serve every option that names it.
 */
#include "model/items/equip_option_execute_base.h"

#include "engine/core/string_map.h"
#include "foundation/co.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

// Gives only the extra damage, not the raised total, so results of several options can be added.
// The fraction is dropped: 15 percent on 50 is 57.5, floored to 57, which leaves 7.
int Increase(int percent, int baseDamage) {
    return FloorToInt((percent / 100.0f + 1.0f) * baseDamage) - baseDamage;
}

struct DamageUpElement final : EquipOptionExecuteBase {
    explicit DamageUpElement(ElementType element) : TargetElementType(element) {}

    // The critical flag is ignored, so an elemental bonus counts on normal and critical hits
    // alike.
    int GetIncDamage(int baseValue, int baseDamage, bool, ElementType element) const override {
        return element == TargetElementType ? Increase(baseValue, baseDamage) : 0;
    }

    ElementType TargetElementType;
};

struct DamageUpCritical final : EquipOptionExecuteBase {
    // The element is ignored here; a hit that is not critical gets 0.
    int GetIncDamage(int baseValue, int baseDamage, bool isCriticalDamage, ElementType) const override {
        return isCriticalDamage ? Increase(baseValue, baseDamage) : 0;
    }
};

struct RecoveryHP final : EquipOptionExecuteBase {
    int GetRecoveryValueHP(int baseValue) const override { return baseValue; }
};

struct RecoverySP final : EquipOptionExecuteBase {
    int GetRecoveryValueSP(int baseValue) const override { return baseValue; }
};

struct DamageDownElement final : EquipOptionExecuteBase {
    explicit DamageDownElement(ElementType element) : TargetElementType(element) {}

    // Returns the part to take off, not the damage that remains: 15 percent of 50 is 7.5, floored
    // to 7. Another element gives 0.
    int GetDecDamage(int baseValue, int baseDamage, ElementType element) const override {
        return element == TargetElementType ? FloorToInt(baseValue / 100.0f * baseDamage) : 0;
    }

    ElementType TargetElementType;
};

struct BadStatusAttack final : EquipOptionExecuteBase {
    BadStatusAttack(BadStatusType type, float seconds) : TargetBadStatusType(type), seconds(seconds) {}

    // Appends without clearing, so entries from other options stay in the list. The cast is needed
    // because braces refuse an implicit int to float conversion.
    void GetBadStatusEffectInfoList(int baseValue, std::vector<BadStatusEffectInfo>& list) const override {
        list.push_back({TargetBadStatusType, static_cast<float>(baseValue), seconds});
    }

    BadStatusType TargetBadStatusType;
    float seconds;
};

struct DelayCut final : EquipOptionExecuteBase {
    // The seconds to cut, not the delay that is left, and unrounded: 20 percent of 1.5 seconds is
    // 0.3.
    float GetDelayCutSec(int baseValue, float baseDelaySec) const override { return baseValue / 100.0f * baseDelaySec; }
};

// The keys have to match the class names in the option table exactly. A new effect struct can be
// reached only after it gets an entry here.
StringMap<std::shared_ptr<const EquipOptionExecuteBase>> AllEffects() {
    using std::make_shared;
    return {
        {"EquipmentOptionDamageUpElementFire", make_shared<DamageUpElement>(ElementType::Fire)},
        {"EquipmentOptionDamageUpElementEarth", make_shared<DamageUpElement>(ElementType::Earth)},
        {"EquipmentOptionDamageUpElementWater", make_shared<DamageUpElement>(ElementType::Water)},
        {"EquipmentOptionDamageUpElementNone", make_shared<DamageUpElement>(ElementType::None)},
        {"EquipmentOptionDamageUpCritical", make_shared<DamageUpCritical>()},
        {"EquipmentOptionRecoveryHP", make_shared<RecoveryHP>()},
        {"EquipmentOptionRecoverySP", make_shared<RecoverySP>()},
        {"EquipmentOptionDamageDownElementFire", make_shared<DamageDownElement>(ElementType::Fire)},
        {"EquipmentOptionDamageDownElementEarth", make_shared<DamageDownElement>(ElementType::Earth)},
        {"EquipmentOptionDamageDownElementWater", make_shared<DamageDownElement>(ElementType::Water)},
        {"EquipmentOptionDamageDownElementNone", make_shared<DamageDownElement>(ElementType::None)},
        {"EquipmentOptionBadStatusAttackPoison",
         make_shared<BadStatusAttack>(BadStatusType::Poison, CO::PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_POISON)},
        {"EquipmentOptionBadStatusAttackDarkness",
         make_shared<BadStatusAttack>(BadStatusType::Darkness, CO::PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_DARKNESS)},
        {"EquipmentOptionBadStatusAttackStun",
         make_shared<BadStatusAttack>(BadStatusType::Stun, CO::PROTECTOR_OPTION_BAD_STATUS_BASE_DURATION_STUN)},
        {"EquipmentOptionDelayCut", make_shared<DelayCut>()},
    };
}

}  // namespace

std::shared_ptr<const EquipOptionExecuteBase> GetEquipOptionExecuteInstance(std::string_view className) {
    // Built once, on the first call; later calls for the same name share one instance.
    static const auto effects = AllEffects();
    const auto found = effects.find(className);
    if (found == effects.end()) throw std::runtime_error(fmt::format("Unknown equip option class {}", className));
    return found->second;
}

}  // namespace zorvi
