#pragma once

#include "model/items/equip_option_manager.h"
#include "model/status/buff_info.h"

namespace zorvi {

/// A skill that a plain weapon hit may fire.
struct AutoSkillInfo {
    std::string ID;
    int Level = 0;
    int ActivatePercent = 0;

    /// From "skill id,level,percent"; nothing for "-1".
    static std::optional<AutoSkillInfo> Parse(const TableRow& record);
};

/// One random bonus of a weapon or protector.
struct RareContent {
    RareContent(const TableRow& row, const EquipOptionManager& optionMaster);

    std::string ID;
    /// 0 to 9, the last digit of the id. It decides on which difficulties the content is drawn.
    int Grade;
    std::set<ItemType> TargetItemType;
    zorvi::BuffInfo BuffInfo;
    std::optional<zorvi::AutoSkillInfo> AutoSkillInfo;
    std::optional<zorvi::BadStatusEffectInfo> BadStatusEffectInfo;
    std::optional<zorvi::EquipOptionInfo> EquipOptionInfo;
};

}  // namespace zorvi
