#pragma once

#include "model/items/equip_option_execute_base.h"

namespace zorvi {

enum class EquipOptionType {
    DamageUpElement,
    DamageUpCritical,
    RecoveryHP,
    RecoverySP,
    DamageDownElement,
    BadStatusAttack,
    DelayCut
};

/// A special effect on a weapon or protector.
struct EquipOptionInfo {
    explicit EquipOptionInfo(const TableRow& row);

    std::string Caption(Language language) const;
    /// Throws while the option has no strength.
    void Validate() const;

    std::string ID;
    int BaseValue = 0;  ///< A percentage or an amount. 0 in the master; a rare content sets it.
    zorvi::EquipOptionType EquipOptionType;
    std::shared_ptr<const zorvi::EquipOptionExecuteBase> EquipOptionExecuteBase;
    MultiLanguageString MultiLanguageCaption;
};

/// The options of one item, or the option master. In the totals every option starts from the same base.
class EquipOptionManager {
public:
    void LoadFromFile(const Table& table);
    /// Null when there is none.
    const EquipOptionInfo* GetEquipOptionInfo(std::string_view id) const;

    int GetTotalIncDamage(int baseDamage, bool isCriticalDamage, ElementType targetElement) const;
    int GetTotalDecDamage(int baseDamage, ElementType attackerElement) const;
    int GetTotalRecoveryValueHP() const;
    int GetTotalRecoveryValueSP() const;
    float GetTotalDelayCutSec(float baseDelaySec) const;
    /// Appends the counter-attacks.
    void GetAllBadstatusEffectInfo(std::vector<BadStatusEffectInfo>& list) const;

    std::vector<EquipOptionInfo> Items;
};

}  // namespace zorvi
