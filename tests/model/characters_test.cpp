/*
 * Pins the rules for enemies, rewards, shortcuts, the wallet and table loading with small tables
 * and exact expected values. Tests that depend on chance first put their rolls in random.draws,
 * which are used up in order, so the length of a list tells how many decisions are made. The
 * shortcut tests work on the fixture's hero. The last test edits the text of the tables and
 * expects loading to fail with a given message.
 */
#include "foundation/co.h"
#include "model/characters/player_info.h"
#include "model/rules_fixture.h"

namespace zorvi {
namespace {

using Enemies = RulesTest;
using Shortcuts = RulesTest;
using MasterTable = RulesTest;

TEST_F(Enemies, ScalingsComposeAndLeaveTheMasterAlone) {
    const auto values = [](const EnemyStatusManager& status) {
        return std::tuple(status.HP(), status.MaxHP(), status.ATK(), status.MATK(), status.DEF(), status.AGI(),
                          status.Exp());
    };
    const auto hard = Enemy("toad")->StatusManager, hell = Enemy("toad")->StatusManager;
    hard->ReflectDifficulty(Difficulty::Hard);
    EXPECT_EQ(values(*hard), std::tuple(151, 151, 135, 60, 90, 27, 33));
    hard->ChangeRareMonsterMode();
    EXPECT_EQ(values(*hard), std::tuple(181, 181, 162, 62, 108, 32, 49));  // 60 x 1.05f falls just short of 63.
    hell->ReflectDifficulty(Difficulty::Hell);
    hell->ChangeArenaMode();
    hell->ChangeArenaMode();
    EXPECT_EQ(values(*hell), std::tuple(441, 441, 231, 82, 262, 46, 49));

    // Taken after the others have been scaled: a new toad still has to show the table's numbers.
    const auto plain = Enemy("toad")->StatusManager;
    EXPECT_EQ(values(*plain), std::tuple(101, 101, 100, 50, 60, 20, 33));
    EXPECT_EQ(std::pair(plain->HIT(), plain->FLEE()), std::pair(175, 130));
    EXPECT_EQ(std::pair(plain->GetEnemyPhysicalAttackDamage(), plain->GetEnemyMagicalAttackDamage()),
              std::pair(110, 20));
}

TEST_F(Enemies, HarderOnesFavourTheirSecondWeapon) {
    const auto imp = Enemy("imp"), toad = Enemy("toad");
    imp->AdjustWeaponSelectPercentWithDificulty(Difficulty::Expert);
    toad->AdjustWeaponSelectPercentWithDificulty(Difficulty::Hell);
    EXPECT_EQ(imp->EnemyWeaponInfoManager.GetEnemyWeaponInfo("Spit")->UsePercent, 50);
    EXPECT_EQ(toad->EnemyWeaponInfoManager.Items.at(0).UsePercent, 100);
    EXPECT_THAT(imp->EtcInfo(), testing::MatchesRegex(".*POISON.* / .*STUN.*"));
}

TEST_F(Enemies, RewardsTryTheSlotsFromTheRarestThenGoldGemsAndCrystals) {
    constexpr RewardRules ORDINARY{.isContainMiss = true, .isContainSlot1_2 = true, .isContainGoldGem = true};
    constexpr RewardRules ARENA{.isContainMiss = true, .isDropPercentUPwithoutGemGold = true};
    // A roll wins if it is below the chance. The first six go to the drop slots, and then an
    // ordinary fight rolls for gold (49 wins, 50 does not), for a gem (19 wins, 20 does not) and
    // for a crystal. The arena has no gold or gem roll, so its seventh roll is already the
    // crystal's, and a slot there has better odds: 3.9 takes the second slot, which 3 misses in an
    // ordinary fight. Without isContainMiss the toad pays a potion after six misses.
    const struct {
        const char* enemy;
        RewardRules rules;
        std::deque<float> rolls;
        std::string reward;
    } cases[] = {
        {"imp", ORDINARY, {1.9f}, ARMOR},
        {"imp", ORDINARY, {3, 3, 3, 3, 9.9f}, ANTIDOTE},
        {"imp", ARENA, {4, 3.9f}, BOW},
        {"imp", ORDINARY, {10, 10, 10, 10, 10, 10, 49}, CO::ITEM_ID_GOLD},
        {"imp", ORDINARY, {10, 10, 10, 10, 10, 10, 50, 19}, CO::ITEM_ID_GEM},
        {"imp", ORDINARY, {10, 10, 10, 10, 10, 10, 50, 20, 7}, ""},
        {"imp", ARENA, {10, 10, 10, 10, 10, 10, 13}, CO::ITEM_ID_CRYSTAL_RED},
        {"toad", ARENA, {10, 10, 10, 10, 10, 10, 0}, ""},
        {"toad", {}, {10, 10, 10, 10, 10, 10}, POTION},
    };
    for (const auto& [enemy, rules, rolls, reward] : cases) {
        random.draws = rolls;
        const ItemPtr item = Enemy(enemy)->GetRewardItem(rules, Difficulty::Normal);
        EXPECT_EQ(item ? item->ID : "", reward);
    }

    // Misses are not allowed here, so every kill has to pay and the result is used without a null
    // check. The set is sorted, which is why the ids are listed in their own order and not by
    // rarity.
    std::set<std::string> rareDrops;
    for (int kill = 0; kill < 100; ++kill)
        rareDrops.insert(Enemy("imp")->GetRewardItem({.isEvenDropPercent = true}, Difficulty::Normal)->ID);
    EXPECT_THAT(rareDrops, ElementsAre(SWORD, AXE, BOW, ARMOR));
}

TEST_F(Enemies, DropCountsRoundToEvenAndThenGrowWithDifficulty) {
    const auto counts = [&](const char* enemy, Difficulty difficulty, std::deque<float> rolls) {
        random.draws = std::move(rolls);
        const DropCounts drawn = Enemy(enemy)->DrawDropCounts(difficulty);
        return std::tuple(drawn.gem, drawn.gold, drawn.crystal);
    };
    EXPECT_EQ(counts("imp", Difficulty::Normal, {1, 0.75f, 0.5f}), std::tuple(20, 8, 2));
    EXPECT_EQ(counts("toad", Difficulty::Hell, {1, 1, 0.5f}), std::tuple(2, 180, 2));

    // Three different amounts show which one is taken for which item; the sword takes none of them
    // and counts as one.
    const auto carried = [&](const char* id) {
        return ItemManager::CarriedItem(*masters->ItemManagerMaster.GetItem(id), {5, 6, 7})->Count;
    };
    EXPECT_EQ(std::tuple(carried(CO::ITEM_ID_GEM), carried(CO::ITEM_ID_GOLD), carried(CO::ITEM_ID_CRYSTAL_RED),
                         carried(SWORD)),
              std::tuple(5, 6, 7, 1));
}

TEST_F(Shortcuts, AnItemSitsInOneSlotAndASkillInOneOfEachPage) {
    ShortcutManager& shortcuts = hero.ShortcutManager;
    const ItemPtr potion = Give(hero, POTION);
    // Slot 5 is given up when the potion moves to 2, and naming slot 2 again takes the potion off.
    shortcuts.ChangeItemShortcut(5, *potion);
    shortcuts.ChangeItemShortcut(2, *potion);
    EXPECT_EQ(shortcuts.GetShortcutItemID(5), "-1");
    EXPECT_EQ(shortcuts.GetShortcutItem(2), potion);
    shortcuts.ChangeItemShortcut(2, *potion);
    EXPECT_TRUE(shortcuts.IsShortcutAllEmpty(ShortcutType::Item));

    // A page has five slots, so 2 is on the first and 5 and 7 share the second. Setting 7
    // therefore clears 5 and leaves 2 alone.
    for (const int pos : {2, 5, 7}) shortcuts.ChangeSkillShortcut(pos, Learn(hero, "slash", 1));
    EXPECT_EQ(
        std::tuple(shortcuts.GetShortcutSkillID(2), shortcuts.GetShortcutSkillID(5), shortcuts.GetShortcutSkillID(7)),
        std::tuple("slash", "-1", "slash"));
}

TEST_F(Shortcuts, TheHudTurnsOnlyToPagesThatHoldASkill) {
    ShortcutManager& shortcuts = hero.ShortcutManager;
    const auto turn = [&](bool onlyRegisteredPage) {
        std::vector<int> pages;
        shortcuts.InitSkillShortcutPagePos(onlyRegisteredPage);
        // The page is noted before each press, so the first entry is the page that the Init call
        // chose.
        for (int press = 0; press < 4; ++press, shortcuts.ChangeNextSkillShortcutPagePos(onlyRegisteredPage))
            pages.push_back(shortcuts.GetSkillShortcutPageNo());
        return pages;
    };
    EXPECT_THAT(turn(true), ElementsAre(1, 1, 1, 1));
    shortcuts.ChangeSkillShortcut(12, Learn(hero, "slash", 1));
    EXPECT_THAT(turn(true), ElementsAre(3, 3, 3, 3));
    EXPECT_FALSE(shortcuts.IsNeedRotateSkillButton());
    shortcuts.ChangeSkillShortcut(0, Learn(hero, "heal", 1));
    EXPECT_THAT(turn(true), ElementsAre(1, 3, 1, 3));
    EXPECT_THAT(turn(false), ElementsAre(1, 2, 3, 1));
}

TEST_F(Shortcuts, StoredCountsReadNoFurtherThanTheSlots) {
    // The item count is below the six rows stored and the skill count above the fifteen slots:
    // item rows 3 to 5 must be ignored, and reading skills must stop after slot 14.
    BackupTable record = {{"P_K_P_SCUT_CNT_ITM_0", "3"}, {"P_K_P_SCUT_CNT_SKIL_0", "20"}};
    for (int pos = 0; pos < 6; ++pos) record[fmt::format("P_K_P_SCUT_ID_ITM_0_{}", pos)] = POTION;
    for (int pos = 0; pos < 20; ++pos) record[fmt::format("P_K_P_SCUT_ID_SKIL_0_{}", pos)] = "slash";

    ShortcutManager& shortcuts = hero.ShortcutManager;
    ASSERT_TRUE(shortcuts.RestoreFromBackupData(record));
    EXPECT_EQ(shortcuts.GetShortcutItemID(2), POTION);
    EXPECT_EQ(shortcuts.GetShortcutItemID(3), "-1");
    EXPECT_EQ(shortcuts.GetShortcutSkillID(14), "slash");

    record.erase("P_K_P_SCUT_ID_ITM_0_1");
    EXPECT_FALSE(shortcuts.RestoreFromBackupData(record)) << "a counted slot is missing";
}

TEST(Wallet, StopsAtBothEndsWithoutOverflowing) {
    PlayerInfo wallet;
    wallet.Gem = wallet.Gold = 1'999'999'800;
    wallet.AddGem(220);
    EXPECT_EQ(wallet.Gem, 2'000'000'020);
    // The plain sum of 4,147,483,667 would not fit in a signed 32-bit number. Gems stop at
    // INT32_MAX and gold at 2,000,000,000, which is why the gems could pass that mark above.
    wallet.AddGem(INT32_MAX);
    wallet.AddGold(INT32_MAX);
    EXPECT_EQ(std::pair(wallet.Gem, wallet.Gold), std::pair(INT32_MAX, 2'000'000'000));
    // One more than there is, so the balance must stop at 0 and not go to -1.
    wallet.UseGold(2'000'000'001);
    EXPECT_EQ(wallet.Gold, 0);
}

TEST_F(MasterTable, ABrokenRowSaysWhatIsWrong) {
    // Each case swaps one piece of a table's text for another: with Claw at 71, for example, the
    // weapon percentages add up to 101.
    const struct {
        const char *path, *from, *to, *message;
    } cases[] = {
        {CO::FILE_PATH_ENEMY_INFO, "Claw,70", "Claw,71", "Enemy weapon use percent is not 100"},
        {CO::FILE_PATH_ENEMY_INFO, "1000000,", "", "Invalid enemy item count"},
        {CO::FILE_PATH_DUNGEON_INFO, "Cave", "Moon", "Dungeon theme Moonis not found."},
        {CO::FILE_PATH_DUNGEON_INFO, "FFEEDD", "FFEEDX", "Invalid color"},
        {CO::FILE_PATH_SKILL_MASTER, "combo3 combo2", "combo3 mastery", "Skill id combo3 parent not found list front"},
        {CO::FILE_PATH_SKILL_MASTER, "heal -1", "quick -1", "Skill id quick is dupulicate."},
        {CO::FILE_PATH_SKILL_MASTER, "SkillHeal", "SkillHeel", "SkillHeel"},
        {CO::FILE_PATH_EQUIP_OPTION, "EquipmentOptionDelayCut", "Haste", "Haste"},
        {CO::FILE_PATH_RARE_CONTENT, "Poison,10,12.5", "Poison,1,1|Stun,1,1", "Invalid bad status content count"},
        {CO::FILE_PATH_ITEM_WEAPON, " 33 1", " 33", "GetItemInstance invalid line count"},
        {CO::FILE_PATH_ITEM_SHOP, "2100000", "2199999", "2199999"},
        {CO::FILE_PATH_QUEST_MASTER, "Daily 2", "Daily 0", "FinishValue is under zero"},
        {CO::FILE_PATH_QUEST_MASTER, "None Arena", "None All", "Invalid Quest Target Dungeon Type"},
    };
    // Every case starts from the untouched tables; otherwise the first broken row would go on
    // failing the loads after it.
    const auto sound = tables;
    for (const auto [path, from, to, message] : cases) {
        tables = sound;
        Edit(path, from, to);
        EXPECT_THAT([&] { LoadMasters(); }, FailsWith(message));
    }
}

}  // namespace
}  // namespace zorvi
