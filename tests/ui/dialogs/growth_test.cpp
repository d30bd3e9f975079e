/*
 * Plays the status and skill dialogs by scripted taps and compares the screen with the hero's own
 * numbers. Raised points stay pending until a decide button commits them. The tests therefore
 * change the hero behind an open dialog, or leave it in several ways, and check what remains.
 */
#include "support/playtest/played_test.h"

namespace playtest {
namespace {

class Growth : public PlayedTest {
protected:
    Growth() { Play({"given hero", "given level 10", "given equipped 2100000", "given departure 100000"}); }

    void EnterTown() { Play({"scene HomeScene", "until ButtonStatus"}); }
    void EnterDungeon() { Play({"scene DungeonScene", "until ButtonPause", "wait 1.1"}); }
    PlayerStatusManager& Status() { return *Hero().StatusManager; }
};

TEST_F(Growth, AHeldRaiseStopsAtTheCapAndWhenThePointsRunOut) {
    Status().SetSTR(197);
    // Points are plentiful here, so only the cap can end the hold: 197 rises by three to 200.
    Status().RemainingStatusPoint = 1000;
    EnterTown();
    Play({"tap ButtonStatus", "hold ButtonIncSTR 2", "tap ButtonDecideStatus"});
    EXPECT_EQ(Status().STR(), 200);

    // Now the points are the limit: four of the 5 bring AGI to 3, and the one left buys no further
    // raise.
    Status().RemainingStatusPoint = 5;
    Play({"wait 1", "hold ButtonIncAGI 2", "tap ButtonDecideStatus"});
    EXPECT_EQ(Status().AGI(), 3);
    EXPECT_EQ(Status().RemainingStatusPoint, 1);
}

TEST_F(Growth, TheBarPreviewsPendingPointsOnlyWhileTheDialogIsOpen) {
    EnterTown();
    const std::string before = player.Read("TextHP");
    Play({"tap ButtonStatus", "hold ButtonIncVIT 1"});
    const std::string preview = player.Read("TextHP");
    EXPECT_NE(preview, before);
    Play({"tap ButtonClose", "tap ButtonYes"});
    EXPECT_EQ(player.Read("TextHP"), before);

    // This hold must last as long as the one above, because the committed HP is compared with that
    // preview.
    Play({"tap ButtonStatus", "hold ButtonIncVIT 1", "tap ButtonDecideStatus", "tap ButtonClose"});
    EXPECT_EQ(Status().HPString(), preview);
}

TEST_F(Growth, ALevelGainedBehindTheDialogsKeepsItsPoints) {
    EnterDungeon();
    // The levels arrive while a raise is pending, so deciding must subtract from the hero's
    // current points, not restore a total from before.
    Play({"tap ButtonSkill", "tap ButtonSkillIconList_0/ButtonArea/ButtonInc", "given level 12",
          "tap ButtonDecideSkill"});
    EXPECT_EQ(Hero().SkillManager.RemainingSkillPoint, 10);

    Play({"tap ButtonClose", "tap ButtonStatus", "tap ButtonIncSTR", "given level 13", "wait 1"});
    // One raise costs two points, which the dialog shows as spent while the hero's own total is
    // still whole.
    EXPECT_EQ(player.Read("TextRemainingStatusPoints"), std::to_string(Status().RemainingStatusPoint - 2));
    EXPECT_EQ(player.Read("TextStatusPointSTR"), "2");
}

TEST_F(Growth, APreviewedPassiveNeverOutlivesTheTree) {
    EnterDungeon();
    const int attack = Status().ATKwithAddition();
    const std::vector<std::string> waysOut[] = {
        {"tap ButtonResetSkill", "tap ButtonClose"}, {"tap ButtonClose", "tap ButtonYes"}, {"scene HomeScene"}};
    // Every way out must restore the baseline, or the next round's +5 would fail as well.
    for (const auto& wayOut : waysOut) {
        Play({"tap ButtonSkill", "tap ButtonSkillIconList_3/ButtonArea/ButtonInc"});
        EXPECT_EQ(Status().ATKwithAddition(), attack + 5);
        for (const std::string& line : wayOut) Play({line});
        EXPECT_EQ(Status().ATKwithAddition(), attack) << wayOut.front();
    }
}

TEST_F(Growth, RootsStartRowsAndChildrenStandToTheirRight) {
    EnterTown();
    Play({"tap ButtonSkill"});
    // Icons in a row stand 301 apart; root 3 returns to x 45, 300 lower.
    const std::pair<std::string, Vec2> places[] = {{"0", {45, 0}}, {"1", {346, 0}}, {"2", {647, 0}}, {"3", {45, -300}}};
    for (const auto& [index, place] : places)
        EXPECT_EQ(RectTransform::Of(player.Require("ButtonSkillIconList_" + index)).AnchoredPosition(), place) << index;
    Play({"expect ButtonSkillIconList_1/ImageToChildLine 5", "absent ButtonSkillIconList_2/ImageToChildLine"});
}

}  // namespace
}  // namespace playtest
