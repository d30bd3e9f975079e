/*
 * Goes through the loaded master tables and checks the rules between rows and between tables: ids
 * that must be unique or resolve, totals that must add up, and rows whose order carries meaning.
 * The tests share the fixture's masters and leave them as loaded; where a check has to change an
 * enemy or an item, it works on a clone or a new one. Several tests gather ids in a set and
 * compare it with a table or a count afterwards, so that a missing row shows as well as a wrong
 * one.
 */
#include <set>

#include <gmock/gmock.h>

#include "campaign_fixture.h"

namespace zorvi {
namespace {

using testing::HasSubstr;

using CampaignTables = CampaignFixture;

/// The others exist only as ground zones: a hit or a description that names one throws.
bool HitsCanInflict(BadStatusType type) {
    return type == BadStatusType::Poison || type == BadStatusType::Darkness || type == BadStatusType::Stun;
}

/// Tells scripts apart by the lead bytes of their UTF-8, which catches untranslated and swapped columns.
void ExpectTranslated(const MultiLanguageString& text) {
    const auto has = [](const std::string& utf8, int first, int last) {
        // The byte is taken as unsigned char because plain char may be signed, and values from
        // 0x80 up would then be negative and match nothing.
        return std::ranges::any_of(utf8, [=](unsigned char byte) { return byte >= first && byte <= last; });
    };
    // Continuation bytes end at 0xBF, so only lead bytes can fall in these ranges: U+AC80 is
    // stored as EA B2 80 and counts as Hangul, U+5263 as E5 89 A3 and counts as Han.
    const auto hasHangul = [&](const std::string& utf8) { return has(utf8, 0xEA, 0xED); };
    const auto hasHan = [&](const std::string& utf8) { return has(utf8, 0xE4, 0xE9); };
    SCOPED_TRACE(text.English);
    EXPECT_FALSE(has(text.English, 0xE3, 0xED));
    EXPECT_TRUE(has(text.Japanese, 0xE3, 0xE9) && !hasHangul(text.Japanese));
    EXPECT_TRUE(hasHan(text.ChineseSimplified) && hasHan(text.ChineseTranditional));
    EXPECT_TRUE(hasHangul(text.Korean));
}

TEST_F(CampaignTables, EveryTextIsInFiveLanguages) {
    for (const ItemPtr& item : Items().ListItem) {
        ExpectTranslated(item->MultiLanguageName);
        ExpectTranslated(item->MultiLanguageDescription);
    }
    for (const SkillInfo& skill : masters.SkillManagerMaster.Items) {
        ExpectTranslated(skill.MultiLanguageName);
        ExpectTranslated(skill.MultiLanguageDescription);
    }
    for (const EquipOptionInfo& option : masters.EquipOptionManagerMaster.Items) {
        ExpectTranslated(option.MultiLanguageCaption);
        for (const Language language : EnumValues<Language>())
            EXPECT_THAT(option.MultiLanguageCaption.GetString(language), HasSubstr(CO::MSG_REPLACE_KEY_NUMBER));
    }
    for (const auto& enemy : Enemies()) ExpectTranslated(enemy->MultiLanguageCharacterName);
    for (const DungeonInfo& dungeon : Dungeons()) ExpectTranslated(dungeon.MultiLanguageName);
}

TEST_F(CampaignTables, GrowthTotalsAreRunningSumsUpToTheCaps) {
    int level = 0, points = 0;
    int64_t exp = 0;
    for (const BaseStatusInfo& line : masters.growth.levels.Items) {
        ASSERT_EQ(line.Level, ++level);
        // The total is compared before this row's need is added, since it is what reaching the
        // level has cost: needs of 10 and 20 give totals of 0, 10 and 30. Status points, in
        // contrast, include the row's own.
        ASSERT_EQ(line.TotalExp, exp) << "level " << level;
        ASSERT_EQ(line.EarnTotalStatusPoint, points += line.EarnStatusPoint) << "level " << level;
        exp += line.NeedExpForNextLevel;
    }
    EXPECT_EQ(level, CO::MAX_PLAYER_LEVEL);
    // Each price is for the step to the following value, so the last one asked for is the step
    // onto the cap.
    for (int value = 1; value < CO::MAX_STATUS_POINT; ++value)
        ASSERT_GT(masters.growth.costs.GetNeedStatusPointForNextValue(value), 0) << "value " << value;
}

TEST_F(CampaignTables, ItemsThatTheCodeNamesExistAndIdsTellTheKind) {
    for (const char* id : {CO::ITEM_ID_GEM, CO::ITEM_ID_GOLD, CO::ITEM_ID_CRYSTAL_BLUE, CO::ITEM_ID_CRYSTAL_RED,
                           CO::ITEM_ID_CRYSTAL_YELLOW})
        EXPECT_FALSE(Items().NewItem(id)->IsUseable()) << id;
    EXPECT_TRUE(Items().NewItem(CO::TUTORIAL_INITIAL_ITEM_ID)->IsUseable());
    EXPECT_EQ(Items().NewItem(CO::TUTORIAL_INITIAL_WEAPON_ID)->RequiredLevel, 1);

    // A weapon's attack logic and an item's model are found through the first two digits.
    const std::map<std::string, std::string_view> kinds = {
        {"20", "Dagger"}, {"21", "Sword"}, {"22", "TowHandSword"}, {"23", "Axe"},   {"24", "Bow"},   {"25", "Staff"},
        {"30", "Helmet"}, {"40", "Armor"}, {"50", "Pants"},        {"60", "Boots"}, {"70", "Shield"}};
    std::map<std::string, int> tiers;
    for (const ItemPtr& item : Items().ListItem) {
        SCOPED_TRACE(item->ID);
        EXPECT_EQ(item->ID.size(), 7u);
        EXPECT_EQ(Items().GetSameItemIDCount(item->ID), 1);
        if (!item->IsEquipment()) continue;
        const auto weapon = item->As<ItemWeapon>();
        const std::string prefix = item->ID.substr(0, 2);
        // A prefix outside the table makes at() throw, which fails the test. Equipment that is no
        // weapon is read as a protector.
        EXPECT_EQ(kinds.at(prefix),
                  weapon ? EnumName(weapon->ItemWeaponType) : EnumName(item->As<ItemProtector>()->ItemProtectorType));
        EXPECT_GT(item->RequiredLevel, 0);
        ++tiers[prefix];
    }
    // Indexing tiers creates a zero for a kind that never came up, so a kind with no items fails
    // too.
    for (const auto& [prefix, kind] : kinds) EXPECT_EQ(tiers[prefix], 14) << kind;
}

TEST_F(CampaignTables, EveryItemCanBeBoughtOrFound) {
    std::set<std::string> obtainable = {CO::ITEM_ID_CRYSTAL_BLUE, CO::ITEM_ID_CRYSTAL_RED, CO::ITEM_ID_CRYSTAL_YELLOW};
    for (const ItemPtr& item : masters.ShopItemList.ListItem) obtainable.insert(item->ID);
    for (const auto& enemy : Enemies()) obtainable.insert(enemy->DropItemIDArray.begin(), enemy->DropItemIDArray.end());

    // Each item strikes its own id out. An erase that returns 0 means that the item has no source
    // or that its id was struck out before, and an id left at the end has no item behind it.
    for (const ItemPtr& item : Items().ListItem) EXPECT_EQ(obtainable.erase(item->ID), 1u) << item->ID;
    EXPECT_THAT(obtainable, testing::IsEmpty()) << "these drops are not items";
}

TEST_F(CampaignTables, EveryRareContentDoesSomethingOnTheGearThatCarriesIt) {
    std::set<std::string> ids, options;
    for (const RareContent& content : masters.RareContentManager.Items) {
        SCOPED_TRACE(content.ID);
        EXPECT_TRUE(ids.insert(content.ID).second);
        // A misspelt option id reads as no option, so this also follows that reference.
        EXPECT_TRUE(content.BuffInfo.IsRegistBuff() || content.AutoSkillInfo || content.BadStatusEffectInfo ||
                    content.EquipOptionInfo);
        EXPECT_TRUE(!content.BuffInfo.IsRegistBuff() || content.BuffInfo.BuffTimeType == BuffTimeType::Infinity);
        EXPECT_TRUE(!content.BadStatusEffectInfo || HitsCanInflict(content.BadStatusEffectInfo->BadStatusType));
        if (content.AutoSkillInfo) {
            const SkillInfo& skill = masters.RareContentManager.SkillOf(*content.AutoSkillInfo);
            EXPECT_FALSE(skill.IsPassiveSkill());
            EXPECT_LE(content.AutoSkillInfo->Level, skill.MaxLevel);
        }
        if (const auto& option = content.EquipOptionInfo) {
            // This depends on the order of the enumerators: those up to RecoverySP act on weapons
            // and the later ones on protectors, so a new option has to be declared on its own
            // side.
            const bool actsOnWeapons = option->EquipOptionType <= EquipOptionType::RecoverySP;
            EXPECT_EQ(content.TargetItemType, std::set{actsOnWeapons ? ItemType::Weapon : ItemType::Protector});
            EXPECT_GT(option->BaseValue, 0);
            options.insert(option->ID);
        }
    }
    EXPECT_EQ(options.size(), 15u);
}

TEST_F(CampaignTables, EveryKindOfGearHasADrawPoolOnEveryDifficulty) {
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        SCOPED_TRACE(EnumName(difficulty));
        EXPECT_FALSE(masters.RareContentManager.Pool({ItemType::Protector}, difficulty).empty());
        for (const ItemWeaponType kind : EnumValues<ItemWeaponType>())
            EXPECT_FALSE(masters.RareContentManager.Pool({ItemType::Weapon, kind}, difficulty).empty())
                << EnumName(kind);
    }
}

TEST_F(CampaignTables, SkillsFormChainsThatCanBeLearnedAndFitTheScreen) {
    // Stays null until one row has been read, so the first row has to be a root skill.
    const SkillInfo* previous = nullptr;
    int column = 0;
    std::set<std::string> executors;
    for (const SkillInfo& skill : masters.SkillManagerMaster.Items) {
        SCOPED_TRACE(skill.ID);
        // A child has to stand directly below its parent. Rows of root, child, child, root give
        // columns 0, 1, 2, 0, and a third child in a row would reach column 3 and fail.
        column = skill.IsRootSkill() ? 0 : column + 1;
        EXPECT_LT(column, 3);
        EXPECT_TRUE(skill.IsRootSkill() || skill.ParentSkillID == previous->ID);
        EXPECT_LE(skill.NeedParentSkillLevel, skill.IsRootSkill() ? 0 : previous->MaxLevel);
        // Passives run again at every change of equipment, and would pay each time.
        EXPECT_EQ(skill.IsPassiveSkill(), skill.UseSP == 0);

        const std::string& executor = skill.SkillExecuteBase->ClassName;
        // Combo skills share SkillDoNothing and have to be passive, so they are kept out of the
        // set, where every other skill must bring a name not seen yet.
        EXPECT_EQ(executor == "SkillDoNothing", skill.ComboCount > 0);
        // A running buff finds its skill by the executor's name.
        EXPECT_TRUE(skill.ComboCount > 0 ? skill.IsPassiveSkill() : executors.insert(executor).second);
        previous = &skill;
    }
    EXPECT_EQ(executors.size(), 49u) << "an executor has no row";
}

TEST_F(CampaignTables, EnemyWeaponsHoldOnEveryDifficultyAndCanBeDodged) {
    for (const auto& enemy : Enemies()) {
        SCOPED_TRACE(enemy->CharacterID);
        // Adjusting changes the weapon percentages, so each difficulty gets a fresh clone and the
        // table stays as loaded.
        for (const Difficulty difficulty : EnumValues<Difficulty>())
            EXPECT_NO_THROW(enemy->Clone()->AdjustWeaponSelectPercentWithDificulty(difficulty));
        const EnemyWeaponInfoManager& weapons = enemy->EnemyWeaponInfoManager;
        EXPECT_GE(weapons.WeaponCount(), enemy->IsBoss ? 2 : 1);
        for (const EnemyWeaponInfo& weapon : weapons.Items) {
            // Comparing addresses finds duplicates: the lookup gives one row per id, so of two
            // rows with the same id at least one gets the other's address.
            EXPECT_EQ(weapons.GetEnemyWeaponInfo(weapon.WeaponID()), &weapon) << "a template stands twice";
            EXPECT_GE(weapon.WeaponDelayBeforeUse, 0.5f);
            EXPECT_LT(weapon.DistanceMoveToPlayer, weapon.DistanceAttackToPlayer);
            const BadStatusType status = weapon.BadStatusEffectInfo.BadStatusType;
            EXPECT_TRUE(status == BadStatusType::None || HitsCanInflict(status));
        }
    }
}

TEST_F(CampaignTables, EveryFloorHasAPlacementAndEveryEnemyAFloor) {
    ASSERT_EQ(Dungeons().size(), EnumValues<DungeonType>().size());
    std::set<std::string> placed;
    int index = 0;
    for (const DungeonInfo& dungeon : Dungeons()) {
        EXPECT_EQ(static_cast<int>(dungeon.DungeonType), index++) << "the selection dialog relies on this order";
        EXPECT_GE(dungeon.MaxLevel,
                  dungeon.IsArena() ? CO::ARENA_START_LEVEL_TYPE_15 : CO::DUNGEON_START_LEVEL_TYPE_06);
        // This one stops the test on failure, because the loop below asks for every floor up to
        // MaxLevel.
        ASSERT_EQ(dungeon.EnemyPlacementInfoManager->FloorCount(), dungeon.MaxLevel) << dungeon.ID;
        for (int floor = 1; floor <= dungeon.MaxLevel; ++floor) {
            SCOPED_TRACE(fmt::format("dungeon {} floor {}", dungeon.ID, floor));
            int total = 0, bosses = 0;
            for (const EnemyPlacementInfo& entry : Floor(dungeon, floor)) {
                EXPECT_GT(entry.EnemyCount, 0);
                total += entry.EnemyCount;
                // Bosses are counted by head, so one row with two of them fails on a top floor
                // outside the arena just as two rows would.
                bosses += EnemyOf(entry).IsBoss ? entry.EnemyCount : 0;
                placed.insert(entry.EnemyCharacterID);
            }
            EXPECT_LE(total, CO::MIN_ENEMY_SPAWN_POS_COUNT) << "a known-good seed promises no more spawn points";
            // Outside the arena, any boss's death completes the floor and looks for a gate.
            EXPECT_TRUE(dungeon.IsArena() || bosses == (floor == dungeon.MaxLevel ? 1 : 0));
        }
    }
    // An id is held once however often it is placed, so equal sizes mean that no enemy is left
    // without a floor.
    EXPECT_EQ(placed.size(), Enemies().size()) << "the monster book cannot be completed";
    EXPECT_GE(placed.size(), 70u + 14u);
}

TEST_F(CampaignTables, QuestsCanBeFinishedAndRewardGemsOrOneItem) {
    std::map<QuestCategoryType, int> counts;
    for (const QuestInfo& quest : masters.QuestManagerMaster.Items) {
        SCOPED_TRACE(quest.ID);
        ++counts[quest.QuestCategoryType];
        EXPECT_TRUE(quest.QuestContentType != QuestContentType::ReachDungeon ||
                    quest.FinishValue <= Dungeons().front().MaxLevel);
        EXPECT_NE(quest.RewardItemID, CO::ITEM_ID_GOLD);
        EXPECT_TRUE(quest.RewardItemID == CO::ITEM_ID_GEM || quest.RewardAmount == 1);
        EXPECT_NO_THROW(Items().NewItem(quest.RewardItemID)->InjectRareContent(quest.RewardItemRareContentCSV));
    }
    // Walking the enum instead of the map catches a category with no quest, which reads as 0.
    for (const QuestCategoryType category : EnumValues<QuestCategoryType>())
        EXPECT_GE(counts[category], 5) << EnumName(category);
}

}  // namespace
}  // namespace zorvi
