/*
 * Builds weapons and protectors from table rows and works out their attack, defence, display texts
 * and template names. Both row constructors hand the row to ItemBase and then read kind, element
 * and base value from the same three columns. BaseATK and BaseDEF stay unrefined, while ATK and
 * DEF add the bonus on each call, so a change of RefineryValue takes effect without any update
 * step.
 */
#include "model/items/item_kinds.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/lookup.h"
#include "model/rounding.h"

namespace zorvi {

ItemWeapon::ItemWeapon(const ItemContext& context, const TableRow& row)
    : ItemBase(context, zorvi::ItemType::Weapon, row),
      ItemWeaponType(row.EnumAnyCase<zorvi::ItemWeaponType>(CO::CSV_INDEX_ITEM_WEAPON_PROTECTOR_TYPE)),
      ElementType(row.EnumAnyCase<zorvi::ElementType>(CO::CSV_INDEX_ITEM_ELEMENT_TYPE)),
      BaseATK(row.Int(CO::CSV_INDEX_ITEM_PERFORMANCE)) {}

// The product is rounded up once, at the end: a base of 25 with a rate of 3 gives 2.5 * 3 = 7.5,
// which adds 8 for a total of 33.
int ItemWeapon::ATK() const {
    // Level 1 uses the first rate, so an unrefined weapon has no entry and must return before the
    // lookup. A level beyond the table throws in at().
    if (RefineryValue <= 0) return BaseATK;
    return BaseATK + CeilToInt(BaseATK / 10.0f * CO::REFINING_ATK_BOUNUS_RATE.at(RefineryValue - 1));
}

bool ItemWeapon::Is2HandWeapon() const {
    using enum zorvi::ItemWeaponType;
    return ItemWeaponType == TowHandSword || ItemWeaponType == Axe || ItemWeaponType == Bow;
}

std::string ItemWeapon::ItemElementTypeText() const {
    return Texts().Get(KEY::CAPTION_ELEMENT_TYPE) + ":\n" + ZorviUtil::GetElementTypeText(Texts(), ElementType);
}

std::string ItemWeapon::PerformanceText() const {
    return fmt::format("{}:{} / {}", ItemWeaponType == ItemWeaponType::Staff ? "Matk" : "Atk", ATK(),
                       ZorviUtil::GetItemWeaponTypeText(Texts(), ItemWeaponType));
}

std::string ItemWeapon::GetModelTemplateName() const {
    return CO::PRIFIX_FILE_NAME_WEAPON_TEMPLATE + ID;
}

// The name keeps the length of the id: its first two characters, then the combo step counted from
// 0 and padded with zeros. Id "0105003" with combo 3 gives the prefix and "0100002"; a combo count
// of 1 or less gives "0100000".
std::string ItemWeapon::GetWeaponLogicTemplateName(int comboCount) const {
    return fmt::format("{}{}{:0{}}", CO::PRIFIX_FILE_NAME_WEAPON_TEMPLATE, ID.substr(0, 2), std::max(1, comboCount) - 1,
                       ID.size() - 2);
}

std::string ItemWeapon::GetWeaponLogicTemplatePath(int comboCount) const {
    return CO::DIR_PATH_WEAPON_LOGIC_TEMPLATE + GetWeaponLogicTemplateName(comboCount);
}

ItemProtector::ItemProtector(const ItemContext& context, const TableRow& row)
    : ItemBase(context, zorvi::ItemType::Protector, row),
      ItemProtectorType(row.EnumAnyCase<zorvi::ItemProtectorType>(CO::CSV_INDEX_ITEM_WEAPON_PROTECTOR_TYPE)),
      ElementType(row.EnumAnyCase<zorvi::ElementType>(CO::CSV_INDEX_ITEM_ELEMENT_TYPE)),
      BaseDEF(row.Int(CO::CSV_INDEX_ITEM_PERFORMANCE)) {}

int ItemProtector::DEF() const {
    if (RefineryValue <= 0) return BaseDEF;
    // The rate applies to a fifth of the base here, not to a tenth as for weapons: a base of 12
    // with a rate of 2 gives 4.8, which adds 5.
    return BaseDEF + CeilToInt(BaseDEF / 5.0f * CO::REFINING_DEF_BOUNUS_RATE.at(RefineryValue - 1));
}

// On a protector the bad status records count as resistances, so BaseActivatePercent is the
// percentage resisted, not a chance to inflict.
float ItemProtector::GetResistancePercentOfBadStatus(BadStatusType type) const {
    const BadStatusEffectInfo* resistance =
        FindRecord(BadStatusEffectInfoList, &BadStatusEffectInfo::BadStatusType, type);
    return resistance ? resistance->BaseActivatePercent : 0.0f;
}

std::string ItemProtector::PerformanceText() const {
    return fmt::format("DEF:{}", DEF());
}

std::string ItemProtector::GetModelTemplateName() const {
    return CO::PRIFIX_FILE_NAME_PROTECTOR_TEMPLATE + ID;
}

}  // namespace zorvi
