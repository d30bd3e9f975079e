/*
 * Builds items from master rows or as slot placeholders, and derives their texts, prices, refining
 * odds and resource paths. Almost everything is computed from the fields at the time of the call,
 * so a change to the refine level, lock or rarity shows in the next result without any refresh.
 * Lookups of texts and random numbers go through the context pointer, which the item does not own.
 */
#include "model/items/item_base.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/rounding.h"

namespace zorvi {
namespace {

/// What a change of element costs from each required level on, highest first.
constexpr struct {
    int minLevel, crystals;
} CRYSTAL_ZONES[] = {
    {CO::WEAPON_LV_ZONE_05_CHANGE_ELEMENT_LV_MIN, CO::WEAPON_LV_ZONE_05_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT},
    {CO::WEAPON_LV_ZONE_04_CHANGE_ELEMENT_LV_MIN, CO::WEAPON_LV_ZONE_04_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT},
    {CO::WEAPON_LV_ZONE_03_CHANGE_ELEMENT_LV_MIN, CO::WEAPON_LV_ZONE_03_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT},
    {CO::WEAPON_LV_ZONE_02_CHANGE_ELEMENT_LV_MIN, CO::WEAPON_LV_ZONE_02_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT},
    {CO::WEAPON_LV_ZONE_01_CHANGE_ELEMENT_LV_MIN, CO::WEAPON_LV_ZONE_01_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT},
};

// Percentage points added after the lower limit has been applied, see GetRefiningSuccessRate.
constexpr int REFINING_SUCCESS_BONUS_PERCENT = 20;

}  // namespace

// The special ID is what marks a placeholder. The name doubles as the description, and the other
// fields keep their defaults, such as rarity N and Count 1.
ItemBase::ItemBase(const ItemContext& context, zorvi::ItemType itemType)
    : ItemType(itemType),
      ID(CO::ITEM_ID_NOT_EQUIP),
      MultiLanguageName{CO::ITEM_NAME_NOT_EQUIP_EN, CO::ITEM_NAME_NOT_EQUIP_JA, CO::ITEM_NAME_NOT_EQUIP_KAN,
                        CO::ITEM_NAME_NOT_EQUIP_HAN, CO::ITEM_NAME_NOT_EQUIP_KR},
      MultiLanguageDescription(MultiLanguageName),
      context(&context) {}

// Initialisation follows the declaration order in the class: ItemType and ID come first because
// IsEquipment() and BuffInfo::Parse use them further down. Moving those members would make these
// read unset values.
ItemBase::ItemBase(const ItemContext& context, zorvi::ItemType itemType, const TableRow& row)
    : ItemType(itemType),
      ID(row.Text(CO::CSV_INDEX_ITEM_ID)),
      MultiLanguageName(row.Languages(CO::CSV_INDEX_ITEM_NAME_EN)),
      MultiLanguageDescription(row.Languages(CO::CSV_INDEX_ITEM_DESCRIPTION_EN)),
      ItemRarity(row.EnumAnyCase<zorvi::ItemRarity>(CO::CSV_INDEX_ITEM_RARITY)),
      Price(row.Int(CO::CSV_INDEX_ITEM_PRICE)),
      SortOrder(row.Int(CO::CSV_INDEX_ITEM_SORT_ORDER)),
      IconTemplateName(row.Text(CO::CSV_INDEX_ITEM_ICON_TEMPLATE_NAME)),
      UseFeedbackName(row.Text(CO::CSV_INDEX_ITEM_USE_FEEDBACK_NAME)),
      BuffInfo(BuffInfo::Parse(row, CO::CSV_INDEX_ITEM_BUFF_STATUS_CHANGE_INFO, ID)),
      Count(row.Int(CO::CSV_INDEX_ITEM_COUNT)),
      RequiredLevel(IsEquipment() ? row.Int(CO::CSV_INDEX_ITEM_REQUIRED_LEVEL) : 0),
      context(&context) {
    if (const auto autoSkill = AutoSkillInfo::Parse(row.List(CO::CSV_INDEX_ITEM_AUTO_SKILL_INFO, ',')))
        AutoSkillInfoList.push_back(*autoSkill);

    // Two levels of separators: '|' between effects, ',' between the fields of one. Entries of
    // type None are dropped, so that HasBadStatusEffect can simply test for an empty list.
    const TableRow badStatuses = row.List(CO::CSV_INDEX_ITEM_BAD_STATUS_EFFECT_INFO, '|');
    for (int index = 0; index < badStatuses.Count(); ++index) {
        const BadStatusEffectInfo effect = BadStatusEffectInfo::Parse(badStatuses.List(index, ','));
        if (effect.BadStatusType != BadStatusType::None) BadStatusEffectInfoList.push_back(effect);
    }
}

// Copy makes the object of the concrete kind; only these three fields are reset afterwards. The
// rest, such as the refine level and lock, stays as Copy delivers it.
ItemPtr ItemBase::Clone() const {
    ItemPtr copy = Copy();
    copy->SubID = 0;
    copy->Count = 1;
    copy->IsSelect = false;
    return copy;
}

std::string ItemBase::Name() const {
    return Texts().Get(MultiLanguageName) + RefineryValueText();
}

std::string ItemBase::NameWithRarity() const {
    return fmt::format("[{}] {}", EnumName(ItemRarity), Name());
}

std::string ItemBase::Description() const {
    return ZorviUtil::ConvertBreakMarkToBR(Texts().Get(MultiLanguageDescription));
}

std::string ItemBase::RequiredLevelText() const {
    if (!IsEquipment()) return {};
    return fmt::format("{}:{}", Texts().Get(KEY::MSG_TEMPLATE_ITEM_REQUIRED_LEVEL), RequiredLevel);
}

// The leading space belongs to the text because Name appends it directly. At level 0 the result is
// empty and the name stands alone.
std::string ItemBase::RefineryValueText() const {
    return RefineryValue > 0 ? fmt::format(" + {}", RefineryValue) : "";
}

bool ItemBase::IsPlaceholder() const {
    return ID == CO::ITEM_ID_NOT_EQUIP;
}

bool ItemBase::IsCrystal() const {
    return ID == CO::ITEM_ID_CRYSTAL_BLUE || ID == CO::ITEM_ID_CRYSTAL_RED || ID == CO::ITEM_ID_CRYSTAL_YELLOW;
}

bool ItemBase::IsUseFeedback() const {
    return UseFeedbackName != CO::NOT_SET_ID;
}

// For a single piece: neither Count nor the refine level enters the price. The same holds for the
// two prices below.
int ItemBase::SellPrice() const {
    return RoundToInt(Price * CO::ITEM_PRICE_SELL_RATE);
}

int ItemBase::ElementChangePrice() const {
    return RoundToInt(Price * CO::ITEM_PRICE_ELEMENT_CHANGE_RATE);
}

int ItemBase::UndoRefiningFailPrice() const {
    return RoundToInt(Price * CO::ITEM_PRICE_UNDO_REFINING_FAIL_RATE);
}

int ItemBase::ElementChangeCrystalCount() const {
    // The first match wins, so the zones must stay sorted from the highest level down. A level
    // equal to minLevel already belongs to that zone; one below the lowest zone throws.
    for (const auto [minLevel, crystals] : CRYSTAL_ZONES)
        if (RequiredLevel >= minLevel) return crystals;
    throw std::runtime_error("Invalid CrystalCount Level");
}

int ItemBase::GetRefiningSuccessRate() const {
    // The step from level REFINING_SAFE_VALUE - 1 is the last without risk; the step from
    // REFINING_SAFE_VALUE counts as 1.
    const int riskySteps = std::max(0, RefineryValue - CO::REFINING_SAFE_VALUE + 1);
    const int base = 100 - RoundToInt(riskySteps * CO::REFINING_SUCCESS_DOWN_RATE * 100.0f);
    // The lower limit applies before the bonus, the cap of 100 after it. With a down rate of 0.1,
    // two risky steps give a base of 80 and a result of 100; three give 70 and 90.
    return std::min(100, std::max(base, CO::REFINING_SUCCESS_PERCENT_MIN) + REFINING_SUCCESS_BONUS_PERCENT);
}

// A failure changes nothing on the item; the caller learns of it only from the result.
bool ItemBase::TryRefining() {
    if (!ZorviUtil::IsHit(context->model.random, GetRefiningSuccessRate())) return false;
    ++RefineryValue;
    return true;
}

std::string ItemBase::GetImageDirName() const {
    constexpr std::array FOLDERS = {CO::DIR_PATH_ITEM_ICON_IMAGE_GENERAL, CO::DIR_PATH_ITEM_ICON_IMAGE_WEAPON,
                                    CO::DIR_PATH_ITEM_ICON_IMAGE_PROTECTOR};
    // Indexed by the numeric value of ItemType, so the folders must stand in the order of that
    // enum. A value beyond the array throws std::out_of_range.
    return FOLDERS.at(static_cast<size_t>(ItemType));
}

// No separator is inserted, so it has to come with the folder constant.
std::string ItemBase::GetImagePath() const {
    return GetImageDirName() + ID;
}

std::string ItemBase::GetBuffIconImagePath() const {
    return GetImageDirName() + "buff_" + ID;
}

// A placeholder carries the default rarity N, so it is tested first to get its own background.
std::string ItemBase::GetBackGroundImagePath() const {
    return fmt::format("{}itemBack_{}", CO::DIR_PATH_ITEM_BG_IMAGE,
                       IsPlaceholder() ? "NotEquip" : EnumName(ItemRarity));
}

std::string ItemBase::GetLockButtonImagePath() const {
    return fmt::format("{}{}", CO::DIR_PATH_ITEM_COMMON_IMAGE, IsLock ? "btnItemLock" : "btnItemUnlock");
}

std::string ItemBase::GetIconTemplatePath() const {
    constexpr std::array FOLDERS = {CO::DIR_PATH_ITEM_ICON_GENERAL_TEMPLATE, CO::DIR_PATH_ITEM_ICON_WEAPON_TEMPLATE,
                                    CO::DIR_PATH_ITEM_ICON_PROTECTOR_TEMPLATE};
    // Same indexing by ItemType as in GetImageDirName; a new item type needs an entry in both
    // arrays.
    return FOLDERS.at(static_cast<size_t>(ItemType)) + IconTemplateName;
}

Color ItemBase::GetParticleEffectColor() const {
    switch (ItemRarity) {
        case ItemRarity::N: return ZorviUtil::GetRgbColor(CO::ITEM_PARTICLE_EFFECT_COLOR_N);
        case ItemRarity::HN: return ZorviUtil::GetRgbColor(CO::ITEM_PARTICLE_EFFECT_COLOR_HN);
        case ItemRarity::R: return ZorviUtil::GetRgbColor(CO::ITEM_PARTICLE_EFFECT_COLOR_R);
        case ItemRarity::SR: return ZorviUtil::GetRgbColor(CO::ITEM_PARTICLE_EFFECT_COLOR_SR);
        case ItemRarity::SSR: return ZorviUtil::GetRgbColor(CO::ITEM_PARTICLE_EFFECT_COLOR_SSR);
    }
    // Reached only when the rarity holds a value outside the cases above.
    throw std::runtime_error("Invalid Rarity");
}

}  // namespace zorvi
