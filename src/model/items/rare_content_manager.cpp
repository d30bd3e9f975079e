/*
 * Holds the rare content records and draws random ones for a piece of equipment. A draw turns the
 * rarity into a number of ids, builds the pool that fits item type, weapon type and difficulty,
 * and picks from it. Items must be loaded before a draw, and the skill master too when a weapon
 * pool has to judge a bare auto skill.
 */
#include "model/items/rare_content_manager.h"

#include "foundation/co.h"
#include "model/lookup.h"

namespace zorvi {

void RareContentManager::LoadFromFile(const Table& table, const EquipOptionManager& optionMaster) {
    // Pointers handed out by GetRareContent and Pool point into Items, so loading again makes them
    // invalid.
    Items.clear();
    for (const TableRow& row : table) Items.emplace_back(row, optionMaster);
}

const RareContent* RareContentManager::GetRareContent(std::string_view id) const {
    return FindRecord(Items, &RareContent::ID, id);
}

const SkillInfo& RareContentManager::SkillOf(const AutoSkillInfo& autoSkill) const {
    const SkillInfo* skill = skillMaster.GetSkillInfo(autoSkill.ID);
    if (!skill) throw std::runtime_error("Invalid rare content skillInfo");
    return *skill;
}

// The numeric value of a rarity is its number of contents, which is why a cast is enough.
// Reordering ItemRarity would change how many bonuses an item carries.
ItemRarity RareContentManager::GetItemRarityFromRareContentCount(int count) {
    if (count < 1 || count > CO::MAX_RARE_CONTENT_COUNT) throw std::runtime_error("Invalid rare content id count");
    return static_cast<ItemRarity>(count);
}

int RareContentManager::GetRareContentCount(ItemRarity rarity) {
    const int count = static_cast<int>(rarity);
    if (count < 1 || count > CO::MAX_RARE_CONTENT_COUNT) throw std::runtime_error("Invalid ItemRarity");
    return count;
}

std::string RareContentManager::GetRandomIDCsv(RareContentTarget target, ItemRarity rarity,
                                               Difficulty difficulty) const {
    // N is answered before the count is asked for, so no pool is built for it.
    if (rarity == ItemRarity::N) return CO::NOT_SET_ID;
    std::string csv;
    // The draws are independent, so one id can appear twice. A count of 3 gives a text such as
    // "a,b,a,", with a comma after the last id as well.
    for (int left = GetRareContentCount(rarity); left > 0; --left) csv += GetRandomID(target, difficulty) + ",";
    return csv;
}

std::string RareContentManager::GetRandomID(RareContentTarget target, Difficulty difficulty) const {
    const std::vector<const RareContent*> pool = Pool(target, difficulty);
    // Stops here when no content fits, so Pick is given at least one entry.
    if (pool.empty()) throw std::runtime_error("Rare content pool is empty");
    return random.Pick(pool)->ID;
}

std::vector<const RareContent*> RareContentManager::Pool(RareContentTarget target, Difficulty difficulty) const {
    if (target.itemType == ItemType::General) throw std::runtime_error("Invalid Item Type");
    const DifficultyRules& rules = RulesOf(difficulty, "Invalid difficulty");
    std::vector<const RareContent*> pool;
    for (const RareContent& content : Items) {
        // Both grade limits are inclusive: with limits of 2 and 4, grades 2, 3 and 4 stay in.
        if (content.Grade < rules.minRareGrade || content.Grade > rules.maxRareGrade) continue;
        if (!content.TargetItemType.contains(target.itemType)) continue;
        // The weapon check is skipped for protectors, whose target has no meaningful weapon type.
        if (target.itemType == ItemType::Protector || IsOfUseOn(content, target.weaponType)) pool.push_back(&content);
    }
    return pool;
}

// One bonus besides the auto skill is enough, even if the weapon cannot cast that skill. Otherwise
// the skill decides by its target weapon types, and SkillOf throws if the master lacks it.
bool RareContentManager::IsOfUseOn(const RareContent& content, ItemWeaponType weaponType) const {
    if (content.BuffInfo.IsRegistBuff() || content.BadStatusEffectInfo || content.EquipOptionInfo) return true;
    return SkillOf(content.AutoSkillInfo.value_or(AutoSkillInfo())).TargetWeaponType.contains(weaponType);
}

}  // namespace zorvi
