/*
 * Plays a hero up, saves it and compares a text picture of it before and after restarts, clones,
 * backups, refused writes and deletions. The Saving fixture is a test and an installation in one:
 * its constructor sets the clock, builds the hero, saves and then takes the portrait, so every
 * test begins with a saved game. A test changes, copies or damages something, calls Restart or
 * Restore, and asks ExpectTheSameGame for the old picture. A test that alters the hero and wants
 * that kept must take the portrait again first.
 */
#include "foundation/consent/app_review_manager.h"
#include "model/installation.h"

namespace zorvi {
namespace {

using support::Give;
using support::MakeWellPlayed;
using testing::SizeIs;

/// All that a player can see of a character, taken from the live objects and not from their saved form.
std::string Portrait(const PlayerCharacter& hero) {
    std::string text;
    // The fold over the comma operator appends the values from left to right and the newline last,
    // so one call makes one line.
    const auto note = [&](const auto&... values) { ((text += fmt::format("{} ", values)), ..., (text += '\n')); };

    note(hero.CharacterName, hero.CharacterHair(), hero.HairColorIndex, hero.SkinColorIndex,
         hero.IsReceivedInitialEquip, EnumName(hero.SelectDifficulty));
    const PlayerStatusManager& status = *hero.StatusManager;
    note(status.Level, status.EXPString(), status.RemainingStatusPoint, hero.SkillManager.RemainingSkillPoint);
    for (const StatusType type : EnumValues<StatusType>()) note(EnumName(type), status.WithAdditionString(type));

    for (const ItemPtr& item : hero.ItemManager.ListItem) {
        note(item->NameWithRarity(), item->Description(), item->ItemElementTypeText(), item->Count, item->IsLock,
             item->IsConfirmed, hero.EquipManager.IsEquiped(item));
        for (int pos = 0; pos < ShortcutManager::ITEM_SHORTCUT_COUNT; ++pos)
            if (hero.ShortcutManager.GetShortcutItem(pos) == item) note("on button", pos);
    }
    // Sorted by source, so the order in which the buffs are listed does not count. Of two buffs
    // with the same SourceID just the later one would appear.
    std::map<std::string, BuffInfo> buffs;
    for (const BuffInfo& buff : hero.BuffManager.Items) buffs[buff.SourceID] = buff;
    for (const auto& [source, buff] : buffs) note(source, buff.Description(), buff.RemainingActiveSec);

    for (const SkillInfo& skill : hero.SkillManager.Items) note(skill.ID, skill.Level);
    for (int pos = 0; pos < ShortcutManager::SKILL_SHORTCUT_COUNT; ++pos)
        note(hero.ShortcutManager.GetShortcutSkillID(pos));
    note(hero.DungeonManager.CurrentDungeonInfo().ID, hero.DungeonManager.LastSelectedStartLevel,
         hero.DungeonManager.DungeonBuildSeed);
    for (const DungeonInfo& dungeon : hero.DungeonManager.Items) note(dungeon.NameWithLevel(), dungeon.CompleteLevel);
    for (const auto& enemy : hero.EnemyCharacterManager.Items) note(enemy->CharacterID, enemy->KillCount);
    for (const QuestInfo& quest : hero.QuestManager.Items)
        note(quest.ProgressText(), EnumName(quest.QuestStatusType), quest.LastUpdate.ToString("yyyy/MM/dd HH:mm:ss"));
    return text;
}

/// The record with one value changed, or with that item left out.
std::string With(std::string record, const std::string& key, const std::optional<std::string>& value) {
    // The tab and the colon keep a key from matching inside a longer one. Without a match, npos +
    // 1 wraps to 0, which the next line reports. The record's first item has no tab before it and
    // cannot be changed this way.
    const size_t start = record.find('\t' + key + ':') + 1;
    EXPECT_NE(start, 0u) << "no " << key;
    // The item ends at the next tab. For the last item find gives npos, and replace stops at the
    // end of the text.
    return record.replace(start, record.find('\t', start) - start, value ? key + ':' + *value : "");
}

class Saving : public testing::Test, public Installation {
protected:
    Saving() {
        run->RunFrames(5);  // Sets the clock.
        MakeWellPlayed(Hero());
        // Expert and 12345 gold differ from the Normal and 3000 that other tests here expect as
        // defaults, so a lost value cannot pass for one that was read.
        Hero().SelectDifficulty = Difficulty::Expert;
        Game().PlayerInfo().Gold = 12345;
        Game().Save(SavePoint::Dungeon);
        portrait = Portrait(Hero());
    }

    void ExpectTheSameGame() {
        EXPECT_EQ(Portrait(Hero()), portrait);
        EXPECT_EQ(Game().PlayerInfo().Gold, 12345);
    }

    std::string portrait;
};

TEST_F(Saving, AWellPlayedCharacterIsTheSameAfterARestart) {
    // With number 0 gone and number 1 in use, a load that counted the copies afresh would look for
    // the weapon under the wrong number.
    ASSERT_EQ(Hero().EquipManager.Weapon->SubID, 1) << "the first copy was sold";
    ASSERT_THAT(Hero().BuffManager.Items, SizeIs(testing::Ge(6u)));
    Restart();
    ExpectTheSameGame();
    EXPECT_TRUE(Hero().IsInDungeon);

    // The dungeon flag follows the kind of the last save. The constructor saved in the dungeon and
    // this save is made in town, so the flag must turn false.
    Hero().StatusManager->SetHP(17);
    Game().Save(SavePoint::Town);
    Restart();
    EXPECT_EQ(Hero().StatusManager->HP(), 17);
    EXPECT_FALSE(Hero().IsInDungeon);
}

TEST_F(Saving, ANewCopyInASoldOnesPlaceDoesNotTakeItsNeighboursSlots) {
    // The new copy gets the free number 0 although number 1 is older. The weapon slot and the
    // buttons must stay with number 1, both in a clone and after loading, and the portrait is
    // retaken because the bag has grown.
    ASSERT_EQ(Give(Hero(), Hero().EquipManager.Weapon->ID)->SubID, 0);
    portrait = Portrait(Hero());
    EXPECT_EQ(Portrait(*Hero().Clone()), portrait);
    Game().Save(SavePoint::Town);
    Restart();
    ExpectTheSameGame();
}

TEST_F(Saving, ACloneOutlivesItsSourceAndSavesTheSame) {
    PlayerCharacterManager& slots = Game().PlayerCharacterManager();
    // A weak pointer does not keep the hero alive, so it expires below if neither the cloned slots
    // nor one of their listeners still owns the source.
    const std::weak_ptr<PlayerCharacter> source = slots.Items[0];
    Hero().StatusManager->UpdateHPEvent = [] { ADD_FAILURE() << "the source's listener was called"; };
    slots = slots.Clone();
    ASSERT_TRUE(source.expired());
    ExpectTheSameGame();

    // This clone is changed and never put into a slot. Its attack addition must fall to 0 on its
    // own status, and the save that follows shows that the hero in the slot was not touched.
    const auto changed = Hero().Clone();
    changed->BuffManager.RemoveTimeLimitBuff();
    changed->EquipManager.RemoveEquipWeapon();
    support::RaiseToLevel(*changed, 41);
    EXPECT_EQ(changed->StatusManager->Addition(StatusType::Atk), 0);
    EXPECT_EQ(changed->SkillManager.RemainingSkillPoint, Hero().SkillManager.RemainingSkillPoint + 1);

    Game().Save(SavePoint::Slots);
    Restart();
    ExpectTheSameGame();
}

TEST_F(Saving, ABackupRestoresOnAnotherDevice) {
    const std::string record = Record();
    EXPECT_THAT(record, testing::StartsWith(
                            "P_K_BK_VER:1\tP_K_IS_ANDROID:0\tP_K_GEM_CNT:300\tP_K_GOLD_CNT:12345\tP_K_PL_CNT:3\t"
                            "P_K_IS_CHA_EMP_0:0\tP_K_IS_REV_INIT_EQP_0:1\tP_K_IS_USE_STAT_RES_003_0:0\t"));
    Installation other;
    // The new name must give way to the backup, while the music setting and the button's scale
    // must outlast it.
    other.Hero().ChangeCharacterName("Replaced");
    other.Game().ConfigManager().IsUseMusic = false;
    other.Game().DungeonButtonInfoManager().SetDungeonButtonInfo(DungeonButtonType::R_Dash, {1, 2, 0}, 0.5f);
    ASSERT_TRUE(other.Restore(record));
    EXPECT_EQ(Portrait(other.Hero()), portrait);

    // The comparison above looked at the restored objects; after this restart the same picture has
    // to come from the store.
    other.Restart();
    ZorviGameManager& game = other.Game();
    EXPECT_EQ(Portrait(other.Hero()), portrait);
    EXPECT_FALSE(other.Hero().IsInDungeon);
    EXPECT_EQ(game.PlayerInfo().Gold, 12345);
    EXPECT_EQ(game.ConfigManager().UserID, OWNER_ID);
    EXPECT_TRUE(game.ConfigManager().IsPlayedOpening && game.TutorialManager().IsReceivedBasicOperatingInstructions);
    EXPECT_FALSE(game.ConfigManager().IsUseMusic) << "the device keeps its own settings";
    EXPECT_EQ(game.DungeonButtonInfoManager().GetDungeonButtonInfo(DungeonButtonType::R_Dash).Scale, 0.5f);
}

TEST_F(Saving, ABackupMayLackWhatOlderVersionsDidNotKnow) {
    std::string record = Record();
    // The keys are removed one after another from the same record, so the backup lacks all four at
    // once.
    for (const char* key :
         {"P_K_CHA_DIFFICULTY_0", "P_K_CHR_SKIL_LV_518010_0", "P_K_CHR_QST_LDAT_610000_0", "P_K_DUN_CUR_LV_1400000_0"})
        record = With(record, key, std::nullopt);
    ASSERT_TRUE(Restore(With(record, "P_K_DUN_M_DUN_CNT_0", "8")));
    EXPECT_EQ(Hero().SelectDifficulty, Difficulty::Normal);
    EXPECT_EQ(Hero().SkillManager.GetSkillInfo("518010")->Level, 0);
}

TEST_F(Saving, AnUnsoundBackupChangesNothing) {
    const std::string kills = "P_K_EMY_KILL_CNT_" + Hero().EnemyCharacterManager.Items[0]->CharacterID + "_2";
    // A row replaces one item, or removes it where the value is nullopt. The record holds 3 slots,
    // so counts of 2 and 4 must both fail. One name contains a tab and a colon and would turn into
    // a second item for slot 1; others hold control, invisible or direction-changing characters.
    const std::pair<std::string, std::optional<std::string>> faults[] = {
        {"P_K_GOLD_CNT", std::nullopt},
        {"P_K_CHA_HAIR_STL_2", std::nullopt},
        {"ITM_DAT_0_1", std::nullopt},
        {"P_K_GEM_CNT", "-1"},
        {"P_K_GEM_CNT", "many"},
        {"P_K_PL_CNT", "2"},
        {"P_K_PL_CNT", "4"},
        {"P_K_CHA_NAME_0", "a:b"},
        {"P_K_CHA_NAME_0", std::string(2'000'000, 'a')},
        {"P_K_CHA_NAME_0", "Thirteen Char"},
        {"P_K_CHA_NAME_0", "two\nlines"},
        {"P_K_CHA_NAME_0", "bell\a"},
        {"P_K_CHA_NAME_0", "\u200B\u3000"},
        {"P_K_CHA_NAME_0", "\u202Eevil"},
        {"P_K_GOLD_CNT", "2000000001"},
        {"P_K_ST_BUF_SRC_ID_0_0", std::string(1001, '1')},
        {"P_K_CHA_NAME_0", "a\tP_K_CHA_NAME_1:b"},
        {"P_K_CHA_ID_1", "999"},
        {"P_K_CHA_DIFFICULTY_0", "4"},
        {"P_K_CHA_JOB_0", "1"},
        {"P_K_CHA_GEN_0", "-1"},
        {"P_K_CHA_HAIR_COL_0", "10"},
        {"P_K_CHA_SKIN_COL_0", "5"},
        {"P_K_CHA_HAIR_STL_0", "38"},
        {"ITM_CNT_0", "-1"},
        {"ITM_DAT_0_0", "1000010|-3|False|True|"},
        {"ITM_DAT_0_0", "2101000|1|False|True|13|-1|None|"},
        {"ITM_DAT_0_0", "2101000|1|False|True|0|77,|None|"},
        {"ITM_DAT_0_0", "9999999|1|False|True|"},
        {"P_K_CHR_SKIL_LV_502000_0", "99"},
        {"P_K_CHR_R_SK_P_0", "-1"},
        {"P_K_PL_EXP_0", "-1"},
        {"P_K_PL_STR_0", "0"},
        {"P_K_PL_VIT_0", "2000000000"},
        {"P_K_ST_CHG_ST_TYPE_0_0_0", "18"},
        {"P_K_ST_CHG_VAL_MAX_0_0_0", "2147483647"},
        {"P_K_ST_BUF_TIME_TYPE_0_0", "3"},
        {"P_K_ST_BUF_REM_ACT_SEC_0_0", "nan"},
        {"P_K_DUN_M_SEL_DUN_TYPE_0", "15"},
        {"P_K_DUN_M_SEL_START_LV_0", "0"},
        {"P_K_DUN_M_DUN_CNT_0", "99"},
        {"P_K_DUN_CUR_LV_100000_0", "999"},
        {kills, "-1"},
        {"P_K_CHR_QST_STA_600000_2", "3"}};
    // AGI is changed in the base record so that a restore which took hold even in part would show
    // in the portrait.
    const std::string record = With(Record(), "P_K_PL_AGI_0", "99");
    for (const auto& [key, value] : faults)
        EXPECT_FALSE(Restore(With(record, key, value))) << key << " = " << value.value_or("nothing");
    EXPECT_FALSE(Game().RestoreFromBackupData("not cipher text", OWNER_ID));
    // The record is encoded properly here, so the refusal has to come from the owner's ID. The
    // size is printed because one of the IDs is a megabyte long.
    for (const std::string& owner :
         {std::string(), std::string(1 << 20, '1'), std::string("owner"), std::string("24050112345678\n")})
        EXPECT_FALSE(Game().RestoreFromBackupData(run->Get<TextCipher>().Encode(record), owner)) << owner.size();
    EXPECT_FALSE(OnAFullDisk([&] { return Restore(record); }));

    // The first pass checks the running game. Restart in the loop header then loads the store
    // again, and the second pass checks what was read from it.
    for (int start = 0; start < 2; ++start, Restart()) {
        ExpectTheSameGame();
        EXPECT_EQ(Game().ConfigManager().UserID, "");
        EXPECT_FALSE(Game().TutorialManager().IsReceivedBasicOperatingInstructions);
    }
}

TEST_F(Saving, ARefusedSaveIsToldOnceAndLeavesThePreviousOneWhole) {
    // Both changes exist in memory alone, so the restart must bring back 12345 gold and not 11945.
    Game().PlayerInfo().UseGold(400);
    Give(Hero(), "2100000");
    EXPECT_FALSE(OnAFullDisk([&] { return Game().Save(SavePoint::Town); }));
    EXPECT_FALSE(OnAFullDisk([&] { return Game().DeleteCurrentPlayerCharacter(); }));
    EXPECT_FALSE(OnAFullDisk([&] { return Game().DeleteUserDataFromLocal(); }));
    run->scenes.Load("Services");
    run->RunFrames(2);
    ASSERT_THAT(Boxes(), SizeIs(1)) << "even across a change of scene";
    EXPECT_EQ(Boxes()[0].message, run->Get<TextManager>().Get(KEY::MSG_ERROR_SAVE_FAILED));

    Restart();
    ExpectTheSameGame();
}

TEST_F(Saving, AReviewRequestOnAFullDiskLetsTheTownOpen) {
    Game().ConfigManager().BootCount = 3;
    {
        const support::FullDisk disk(0);
        AppReviewManager::Instance(*run)->RequestAppReview();
    }
    EXPECT_THAT(Boxes(), SizeIs(1));
    Game().Save(SavePoint::Town);
    // The default of -1 tells a missing key from a stored 0. The count was 3 before the request,
    // and its reset must reach the store with the town's save although the disk was full during
    // the request.
    EXPECT_EQ(Prefs().LoadInt("P_K_BOOT_CNT", -1), 0);
}

TEST_F(Saving, TheNextSavePointOfAnyKindMakesUpForARefusedOne) {
    Game().PlayerInfo().Gold = 1;
    Game().Save(SavePoint::Settings);
    EXPECT_EQ(Prefs().LoadInt("P_K_GOLD_CNT", 0), 12345) << "settings alone leave progress unsaved";

    // Above, saving the settings left the gold unsaved. After a refused save the same call must
    // write progress too, so the refusal has to be remembered until a write succeeds.
    EXPECT_FALSE(OnAFullDisk([&] { return Game().Save(SavePoint::Town); }));
    EXPECT_TRUE(Game().Save(SavePoint::Settings));
    Restart();
    EXPECT_EQ(Game().PlayerInfo().Gold, 1);
}

TEST_F(Saving, ADeletedCharacterLeavesNothingBehind) {
    ASSERT_TRUE(Game().DeleteCurrentPlayerCharacter());
    Restart();
    const PlayerCharacterManager& slots = Game().PlayerCharacterManager();
    EXPECT_EQ(slots.SelectIndex(), -1);
    EXPECT_TRUE(slots.Items.at(0)->IsEmpty);
    EXPECT_EQ(slots.Items.at(0)->SkillManager.GetUsedSkillPoint(), 0);
    EXPECT_EQ(Game().PlayerInfo().Gold, 12345);
    // A fresh installation supplies the number of entries to expect, so a key left over from the
    // deleted hero would raise the count.
    EXPECT_EQ(store->Count(), Installation().store->Count());
}

TEST_F(Saving, AWipeStartsAfresh) {
    Game().ConfigManager().RestoreUserID("old");
    ASSERT_TRUE(Game().DeleteUserDataFromLocal());
    for (int start = 0; start < 2; ++start, Restart()) {
        EXPECT_EQ(Game().PlayerInfo().Gold, 3000);
        EXPECT_EQ(Game().ConfigManager().UserID, "");
        EXPECT_THAT(
            Game().PlayerCharacterManager().Items,
            testing::AllOf(SizeIs(3), testing::Each(testing::Pointee(testing::Field(&PlayerProfile::IsEmpty, true)))));
    }
}

}  // namespace
}  // namespace zorvi
