/*
 * Prepares characters for tests by driving the game's own managers. The small helpers raise a
 * level, add an item or set a skill, and MakeWellPlayed chains the larger steps on one hero. Their
 * order matters: Fight uses an item that Outfit gave and skills that Train raised.
 */
#include "support/heroes.h"

#include "model/lookup.h"

namespace support {

using namespace zorvi;

namespace {

void Train(PlayerCharacter& hero) {
    RaiseToLevel(hero, 40);
    // This comes on top of the total that RaiseToLevel set, so the hero stands a little way into
    // the level.
    hero.StatusManager->IncExp(25);
    hero.StatusManager->IncStatusPoint(EditableStatusType::Str, 20);
    hero.StatusManager->IncStatusPoint(EditableStatusType::Vit, 10);
    hero.StatusManager->IncStatusPoint(EditableStatusType::Dex, 5);

    const std::pair<const char*, int> skills[] = {{"502000", 4}, {"502010", 2}, {"505000", 3}, {"505010", 5},
                                                  {"505020", 2}, {"518000", 3}, {"518010", 2}, {"519000", 3}};
    for (const auto& [id, level] : skills) hero.SkillManager.ChangeLevel(id, level, 0);
    for (const auto& [pos, id] : {std::pair{0, "505000"}, {1, "505020"}, {2, "518010"}, {10, "519000"}})
        hero.ShortcutManager.ChangeSkillShortcut(pos, *hero.SkillManager.GetSkillInfo(id));
}

void Outfit(PlayerCharacter& hero) {
    const ItemPtr sold = Give(hero, "2101000");
    const ItemPtr held = Give(hero, "2101000", 7, "8106003,8200003,8500003,");
    const ItemPtr spare = Give(hero, "2101000", 2, "8300004,");
    // Removed only after all three copies were added, so the later two got their entries while the
    // first was still there.
    hero.ItemManager.RemoveItem(*sold);
    held->IsLock = true;
    held->As<ItemWeapon>()->ElementType = ElementType::Fire;
    spare->IsConfirmed = false;
    hero.EquipManager.EquipItem(held);
    hero.ShortcutManager.ChangeItemShortcut(4, *spare);

    hero.EquipManager.EquipItem(Give(hero, "4001000", 4, "8111002,8102001,"));
    for (const char* id : {"3001000", "5001000", "6001000", "7001000"}) hero.EquipManager.EquipItem(Give(hero, id));

    const std::pair<const char*, int> stacks[] = {{"1000010", 12}, {"1001000", 5}, {"1003000", 3}, {"0003010", 41}};
    // The count is set, not added to, on the entry that Give returns from the inventory.
    for (const auto& [id, count] : stacks) Give(hero, id)->Count = count;
    hero.ShortcutManager.ChangeItemShortcut(0, *hero.ItemManager.GetItem("1000010"));
}

void Fight(PlayerCharacter& hero) {
    DungeonManager& dungeons = hero.DungeonManager;
    // Departing for the dungeon's MaxLevel makes the one completion below count for its last
    // level, while the second dungeon is completed only at level 5.
    dungeons.SetDepartureInfo(DungeonType::Dungeon_001, dungeons.Items.front().MaxLevel);
    dungeons.CurrentDungeonLevelComplete();
    dungeons.SetDepartureInfo(DungeonType::Dungeon_002, 5);
    dungeons.CurrentDungeonLevelComplete();

    for (int kill = 0; kill < 35; ++kill) {
        // The 35 kills go round the first five entries, seven each; at() throws if there are
        // fewer.
        hero.EnemyCharacterManager.Items.at(kill % 5)->IncKillCount();
        hero.QuestManager.DefeatEnemy(false);
    }
    hero.QuestManager.Items.front().ChangeStatusReceived();

    RecordingBody body;
    hero.ItemManager.UseItem(*hero.ItemManager.GetItem("1003000"), hero.BuffManager, &body);
    for (const char* id : {"519000", "505020"}) hero.SkillManager.GetSkillInfo(id)->Execute(&body);
    // Advanced last, so that the time also passes for buffs begun by the item and the skills
    // above.
    hero.BuffManager.AdvanceBuffActiveTime(17.0f);
}

}  // namespace

void RaiseToLevel(PlayerCharacter& hero, int level) {
    PlayerStatusManager& status = *hero.StatusManager;
    // The whole experience is set at once and the levels are then taken one by one through
    // IncLevel. The loop only climbs, so the hero should start no higher than the level asked for.
    status.SetExp(hero.masters.growth.levels.GetTotalExpValueForNeedCurrentLevel(level));
    while (status.IsLevelUP()) status.IncLevel();
    status.FullRecovery();
}

ItemPtr Give(PlayerCharacter& hero, std::string_view itemID, int refineLevel, const std::string& rareContents) {
    const ItemPtr item = hero.masters.ItemManagerMaster.NewItem(itemID);
    item->RefineryValue = refineLevel;
    // For anything but equipment, rareContents is ignored.
    if (item->IsEquipment()) item->InjectRareContent(rareContents);
    hero.ItemManager.ListItem.Add(item);
    // Looked up again by both ids, so that callers change the entry the inventory holds.
    return hero.ItemManager.GetItem(item->ID, item->SubID);
}

SkillInfo& Learn(PlayerCharacter& hero, std::string_view skillID, int level) {
    SkillInfo& skill = Known(hero.SkillManager.GetSkillInfo(skillID), "skill id", skillID);
    skill.Level = level;
    // The level was written directly, not through ChangeLevel, so the passive skills are run here.
    hero.SkillManager.ExecutePassiveSkill();
    return skill;
}

void MakeWellPlayed(PlayerCharacter& hero) {
    hero.IsEmpty = false;
    hero.GenderType = GenderType::Female;
    hero.HairStyleIndex = 17;
    hero.HairColorIndex = 7;
    hero.SkinColorIndex = 2;
    hero.ReceivedInitialEquip();
    Train(hero);
    Outfit(hero);
    Fight(hero);
    // Points, gear and used skills came after the recovery in RaiseToLevel, so the hero is filled
    // up again.
    hero.StatusManager->FullRecovery();
}

}  // namespace support
