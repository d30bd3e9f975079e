/*
 * Loads equipment options and totals their effects for one item. The numeric totals go through one
 * template that checks each option's strength, calls the chosen operation on its effect and adds
 * the result. Bad statuses are collected into a list instead, under the same check.
 */
#include "model/items/equip_option_manager.h"

#include "foundation/co.h"
#include "model/lookup.h"

namespace zorvi {
namespace {

/// Adds up what one operation of the effects gives, each at its option's strength.
template <class Operation, class... Arguments>
auto Total(const std::vector<EquipOptionInfo>& options, Operation operation, Arguments... arguments) {
    // Value-initialised, so an item without options totals 0. The type follows the operation: int
    // or float.
    std::invoke_result_t<Operation, EquipOptionExecuteBase, int, Arguments...> total{};
    for (const EquipOptionInfo& option : options) {
        option.Validate();
        // std::invoke calls through the shared pointer. Each result is already floored when added,
        // so two 15 percent options on a base of 50 give 7 + 7 = 14, not 15.
        total += std::invoke(operation, option.EquipOptionExecuteBase, option.BaseValue, arguments...);
    }
    return total;
}

}  // namespace

// BaseValue is not read from the row and stays 0, so Validate throws for a record until a strength
// is set. An unknown execute class throws here.
EquipOptionInfo::EquipOptionInfo(const TableRow& row)
    : ID(row.Text(CO::CSV_INDEX_EQUIP_OPTION_ID)),
      EquipOptionType(row.EnumAnyCase<zorvi::EquipOptionType>(CO::CSV_INDEX_EQUIP_OPTION_TYPE)),
      EquipOptionExecuteBase(GetEquipOptionExecuteInstance(row.Text(CO::CSV_INDEX_EQUIP_OPTION_EXECUTE_CLASS))),
      MultiLanguageCaption(row.Languages(CO::CSV_INDEX_EQUIP_OPTION_CAPTION_EN)) {}

std::string EquipOptionInfo::Caption(Language language) const {
    return ZorviUtil::Replace(MultiLanguageCaption.GetString(language), {{CO::MSG_REPLACE_KEY_NUMBER, BaseValue}});
}

void EquipOptionInfo::Validate() const {
    if (BaseValue == 0) throw std::runtime_error("BaseValue is not initialize");
}

// The new list is complete before it replaces Items, so a bad row leaves the former records in
// place. After success, pointers into the former list dangle.
void EquipOptionManager::LoadFromFile(const Table& table) {
    Items = std::vector<EquipOptionInfo>(table.begin(), table.end());
}

const EquipOptionInfo* EquipOptionManager::GetEquipOptionInfo(std::string_view id) const {
    return FindRecord(Items, &EquipOptionInfo::ID, id);
}

int EquipOptionManager::GetTotalIncDamage(int baseDamage, bool isCriticalDamage, ElementType targetElement) const {
    return Total(Items, &EquipOptionExecuteBase::GetIncDamage, baseDamage, isCriticalDamage, targetElement);
}

int EquipOptionManager::GetTotalDecDamage(int baseDamage, ElementType attackerElement) const {
    return Total(Items, &EquipOptionExecuteBase::GetDecDamage, baseDamage, attackerElement);
}

int EquipOptionManager::GetTotalRecoveryValueHP() const {
    return Total(Items, &EquipOptionExecuteBase::GetRecoveryValueHP);
}

int EquipOptionManager::GetTotalRecoveryValueSP() const {
    return Total(Items, &EquipOptionExecuteBase::GetRecoveryValueSP);
}

float EquipOptionManager::GetTotalDelayCutSec(float baseDelaySec) const {
    return Total(Items, &EquipOptionExecuteBase::GetDelayCutSec, baseDelaySec);
}

void EquipOptionManager::GetAllBadstatusEffectInfo(std::vector<BadStatusEffectInfo>& list) const {
    for (const EquipOptionInfo& option : Items) {
        option.Validate();
        option.EquipOptionExecuteBase->GetBadStatusEffectInfoList(option.BaseValue, list);
    }
}

}  // namespace zorvi
