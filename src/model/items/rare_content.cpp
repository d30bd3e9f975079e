/*
 * Parses one row of the rare content table into a bonus with up to four parts: a buff, an auto
 * skill, a bad status effect and an equip option. The last three are optional and stay empty when
 * their cell names none. Equip options are resolved against their master during parsing, so that
 * master must be loaded first.
 */
#include "model/items/rare_content.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

// The cell is split twice: bars part the records, of which one at most is allowed, and commas part
// the values within it. A record of type None counts as no effect.
std::optional<BadStatusEffectInfo> ParseBadStatus(const TableRow& records) {
    if (records.Count() > 1) throw std::runtime_error("Invalid bad status content count");
    const BadStatusEffectInfo effect = BadStatusEffectInfo::Parse(records.List(0, ','));
    if (effect.BadStatusType == BadStatusType::None) return std::nullopt;
    return effect;
}

std::optional<EquipOptionInfo> ParseOption(const TableRow& record, const EquipOptionManager& optionMaster) {
    const EquipOptionInfo* master =
        optionMaster.GetEquipOptionInfo(record.Text(CO::CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO_ID));
    // An id that the option master does not have means no option, not an error.
    if (!master) return std::nullopt;
    // Copies the master record so that the base value of this content can replace the general one
    // without touching the master.
    EquipOptionInfo option = *master;
    option.BaseValue = record.Int(CO::CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO_BASE_VALUE);
    return option;
}

}  // namespace

std::optional<AutoSkillInfo> AutoSkillInfo::Parse(const TableRow& record) {
    // Tested first, because the level and percent cells are read only when a skill is named.
    if (record.IsNone(CO::CSV_INDEX_AUTO_SKILL_INFO_ID)) return std::nullopt;
    return AutoSkillInfo{.ID = record.Text(CO::CSV_INDEX_AUTO_SKILL_INFO_ID),
                         .Level = record.Int(CO::CSV_INDEX_AUTO_SKILL_INFO_LEVEL),
                         .ActivatePercent = record.Int(CO::CSV_INDEX_AUTO_SKILL_INFO_ACTIVATE_PERCENT)};
}

// Grade is cut from ID, so ID must stay declared before it: members are initialised in declaration
// order. An id ending in 7 gives grade 7, and an empty id throws in substr.
RareContent::RareContent(const TableRow& row, const EquipOptionManager& optionMaster)
    : ID(row.Text(CO::CSV_INDEX_RARE_CONTENT_ID)),
      Grade(ZorviUtil::StringToInt(ID.substr(ID.size() - 1))),
      BuffInfo(BuffInfo::Parse(row, CO::CSV_INDEX_RARE_CONTENT_BUFF_STATUS_CHANGE_INFO, ID)),
      AutoSkillInfo(AutoSkillInfo::Parse(row.List(CO::CSV_INDEX_RARE_CONTENT_AUTO_SKILL_INFO, ','))),
      BadStatusEffectInfo(ParseBadStatus(row.List(CO::CSV_INDEX_RARE_CONTENT_BAD_STATUS_INFO, '|'))),
      EquipOptionInfo(ParseOption(row.List(CO::CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO, ','), optionMaster)) {
    const TableRow kinds = row.List(CO::CSV_INDEX_RARE_CONTENT_TARGET_TYPE, ',');
    // The kinds form a set, so a kind listed twice has no further effect.
    for (int index = 0; index < kinds.Count(); ++index) TargetItemType.insert(kinds.EnumAnyCase<ItemType>(index));
}

}  // namespace zorvi
