#pragma once

#include "model/difficulty.h"
#include "model/items/rare_content.h"
#include "model/skills/skill_manager.h"

namespace zorvi {

/// The kind of item that rare contents are drawn for.
struct RareContentTarget {
    ItemType itemType;
    ItemWeaponType weaponType = ItemWeaponType::Unarmed;
};

/// The rare-content master and the draws from it.
class RareContentManager {
public:
    /// The skill master is only looked at by draws and descriptions, so it may be loaded later.
    RareContentManager(Random& random, const SkillManager& skillMaster) : random(random), skillMaster(skillMaster) {}

    void LoadFromFile(const Table& table, const EquipOptionManager& optionMaster);

    /// Null for an unknown id.
    const RareContent* GetRareContent(std::string_view id) const;
    /// The master row of an auto skill. Throws when there is none.
    const SkillInfo& SkillOf(const AutoSkillInfo& autoSkill) const;

    static ItemRarity GetItemRarityFromRareContentCount(int count);
    static int GetRareContentCount(ItemRarity rarity);

    /// As many ids as the rarity carries, each followed by a comma; "-1" for rarity N.
    std::string GetRandomIDCsv(RareContentTarget target, ItemRarity rarity, Difficulty difficulty) const;
    std::string GetRandomID(RareContentTarget target, Difficulty difficulty) const;

    /// What a draw chooses from, evenly. A weapon's pool leaves out bare auto skills that the weapon cannot cast.
    std::vector<const RareContent*> Pool(RareContentTarget target, Difficulty difficulty) const;

    std::vector<RareContent> Items;

private:
    bool IsOfUseOn(const RareContent& content, ItemWeaponType weaponType) const;

    Random& random;
    const SkillManager& skillMaster;
};

}  // namespace zorvi
