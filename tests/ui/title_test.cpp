/*
 * Plays the title scene through scripted steps: the opening story, hero creation, login, deletion
 * and the figure that can be turned. The Title fixture adds a way to open the story directly and
 * count how often it ends. Several tests interrupt a flow with a second click, a scene change, a
 * full disk or a slow server, then compare the saved or current hero with what should have
 * survived. The credits test stands apart and parses a table row without a session.
 */
#include <gmock/gmock.h>

#include "engine/platform/http_client.h"
#include "support/full_disk.h"
#include "support/playtest/played_test.h"
#include "ui/dialogs/credits/credit_manager.h"
#include "ui/dialogs/story_dialog_manager.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

class Title : public PlayedTest {
protected:
    float Alpha(std::string_view page) { return session.GetWorld().Find(page)->Require<CanvasGroup>().alpha; }
    void ShowStory() {
        session.RunFrame();
        session.GetWorld().FindComponent<StoryDialogManager>()->ShowDialog([this] { ++endings; });
    }

    // A count rather than a flag, so that a story ending twice fails the test.
    int endings = 0;
};

TEST_F(Title, TheStoryTakesElevenSecondsAPageAndTwoToClose) {
    ShowStory();
    // Five pages of 11 s end at 55 s, so at 54.8 s the last page, index 4, is still fully shown.
    // Two seconds more gives 56.8 s, just inside the closing that lasts until 57 s.
    session.Run(54.8f);
    EXPECT_EQ(Alpha("ImagePageArray_4"), 1);
    EXPECT_EQ(Alpha("ImagePageFinish"), 0);
    session.Run(2);
    EXPECT_EQ(endings, 0);
    Play({"tap ButtonSkip", "wait 0.4"});
    EXPECT_EQ(endings, 1);
}

TEST_F(Title, SkippingTwiceEndsTheStoryOnceAndShowsNoFurtherPage) {
    ShowStory();
    // At 23 s two pages (22 s) are over and index 2 is showing. Waiting 40 s more passes the
    // natural end at 57 s, so a timer that survived the skip would show up as another page or a
    // second ending.
    Play({"wait 23", "tap ButtonSkip", "tap ButtonSkip", "wait 40"});
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Alpha("ImagePageArray_2"), 1);
    EXPECT_EQ(Alpha("ImagePageArray_3"), 0);
}

TEST_F(Title, ASecondLoginDoesNotCutTheOpeningShortAndTheChoicesAreSaved) {
    Play({"until TextTapToStart", "tap TextTapToStart", "tap ButtonSelectCharacter_1", "tap ButtonGenderWoman",
          "tap ButtonHairColor_7", "tap ButtonSkinColor_3", "tap ButtonHairStyle_37", "tap InputFieldNewCharacterName",
          "type Mira", "tap ButtonMakeCharacter", "tap ButtonDifficultyExpert"});
    Button& login = player.Require("ButtonLogin").Require<Button>();
    // Calling the handler twice with no frame between puts the second login ahead of anything the
    // first one needs a frame to do.
    login.onClick();
    login.onClick();
    session.Run(1);
    EXPECT_EQ(session.GetWorld().scenes.Current(), "TopScene");

    session.Kill();
    // Slot 1 matches the tapped ButtonSelectCharacter_1, and the expected 7, 3 and 37 are the
    // suffixes of the tapped buttons.
    const PlayerCharacter& hero = *session.Game().PlayerCharacterManager().Items[1];
    EXPECT_EQ(std::tuple(hero.GenderType, hero.HairColorIndex, hero.SkinColorIndex, hero.HairStyleIndex),
              std::tuple(GenderType::Female, 7, 3, 37));
    EXPECT_EQ(hero.SelectDifficulty, Difficulty::Expert);
    EXPECT_TRUE(session.Game().ConfigManager().IsPlayedOpening);
}

TEST_F(Title, ANameThatShowsNothingOrHidesControlsMakesNoHero) {
    Play({"until TextTapToStart", "tap TextTapToStart"});
    const struct {
        std::string_view name, refusal;
    } cases[] = {
        {"   ", "Please fill in \"Name\"."},
        {"\xE2\x80\x8B\xE3\x80\x80", "Please fill in \"Name\"."},  // zero-width and ideographic spaces
        {"\xE2\x80\xAEwolf", "cannot be used"},                    // right-to-left override
        {"Mi\xE2\x81\xA6ra", "cannot be used"},                    // left-to-right isolate
    };
    for (const auto [name, refusal] : cases) {
        // Every round opens the creation dialog anew, which is why the last step of the loop
        // closes both the message and the dialog.
        Play({"tap ButtonSelectCharacter_0", "tap InputFieldNewCharacterName"});
        player.Type(name);
        Play({"tap ButtonMakeCharacter", "until TextMessage"});
        // PrintToString escapes the bytes, as these names would be invisible in a failure message.
        EXPECT_THAT(player.Read("TextMessage"), testing::HasSubstr(refusal)) << testing::PrintToString(name);
        Play({"tap ButtonClose", "tap ButtonCloseCharacterMakeDialog"});
    }
    EXPECT_TRUE(SavedHero().IsEmpty);
}

TEST_F(Title, OnlyADragThatBeginsOnTheFigureTurnsIt) {
    Play({"given hero", "until TextTapToStart", "tap TextTapToStart", "drag ButtonSelectCharacter_0 300 500 0.2"});
    const Transform& turntable = session.GetWorld().Find("Turntable")->transform;
    EXPECT_EQ(turntable.LocalRotation(), NO_ROTATION);
    // Drags of 120 and 60 add up to a quarter turn, which carries the forward axis to x = -1. Had
    // the second drag started again from zero, its third of the way would give 30 degrees and x =
    // -0.5.
    Play({"drag SelectedFigure 120 0 0.2", "drag SelectedFigure 60 0 0.2"});
    EXPECT_NEAR((turntable.LocalRotation() * Vec3(0, 0, 1)).x, -1, 1e-4f);
}

TEST_F(Title, AnAnswerForASceneThatIsGoneDoesNothing) {
    session.GetWorld().resources.AddText("Scenes/Elsewhere.xml", "<Scene/>");
    Play({"given hero", "wait 0.1"});
    // With the flag cleared, the home scene has starting gifts to hand out. Leaving at once and
    // waiting a second gives a late answer time to arrive, and it must not set the flag.
    session.Game().CurrentPlayerCharacter().IsReceivedInitialEquip = false;
    Play({"scene HomeScene", "scene Elsewhere", "wait 1"});
    EXPECT_FALSE(session.Game().CurrentPlayerCharacter().IsReceivedInitialEquip);
}

TEST_F(Title, LoggingInAgainForgetsWhatWasNeverSaved) {
    Play({"given hero", "until TextTapToStart"});
    // Changed in memory with no save, so the login has to bring back the stored First.
    Hero().ShortcutManager.SkillShortcutPagePos = SkillShortcutPagePos::Third;
    Play({"tap TextTapToStart", "tap ButtonLogin", "until ButtonDungeon"});
    EXPECT_EQ(Hero().ShortcutManager.SkillShortcutPagePos, SkillShortcutPagePos::First);
}

TEST_F(Title, ADeletionThatTheDiskRefusesIsNotCalledDone) {
    Play({"server", "until TextTapToStart", "answered", "given hero Ash", "tap ButtonRemoveData", "tap ButtonYes"});
    {
        // The first confirmation is given before this block and the second inside it, so the disk
        // is full just for the deletion itself. The guard is gone again before the saved hero is
        // read.
        const support::FullDisk disk(0);
        Play({"tap ButtonYes", "answered", "expect TextMessage could not be deleted"});
    }
    EXPECT_EQ(SavedHero().CharacterName, "Ash");
}

TEST(Credits, AnEmptyCellKeepsTheOthersInPlace) {
    // The ninth cell, the fifth language's genre, is empty. A parser that dropped empty cells
    // would move Nk into the genre and the link into the name.
    const MasterTables tables([](std::string_view) { return "Ge\tNe\tGj\tNj\tGs\tNs\tGt\tNt\t\tNk\tlink\n"; });
    // Taken by value because the temporary manager is destroyed at the end of this statement.
    const CreditData credit = CreditManager(tables).ListItem.at(0);
    EXPECT_EQ(credit.MultiLanguageGenreName, (MultiLanguageString{"Ge", "Gj", "Gs", "Gt", ""}));
    EXPECT_EQ(credit.MultiLanguageCreditName, (MultiLanguageString{"Ne", "Nj", "Ns", "Nt", "Nk"}));
    EXPECT_EQ(credit.URL, "link");
}

TEST_F(Title, AServerThatTricklesHoldsUpTheTitleAndTheDeletionOnlyUntilTheDeadline) {
    Play({"server", "given hero Ash", "until TextTapToStart", "answered"});
    session.GetWorld().Get<HttpClient>().options.deadline = 1s;
    // Each byte comes in good time for the stall timer, and the first alone would come after the deadline.
    Play({"server trickle 2", "scene TopScene", "covered TextTapToStart", "until TextTapToStart 1.5"});

    // Escape is pressed while the deletion is still waiting for the server, and the page must stay
    // covered until the refusal appears.
    Play({"tap ButtonRemoveData", "tap ButtonYes", "tap ButtonYes", "key Escape", "covered ButtonRemoveData"});
    Play({"until TextMessage", "expect TextMessage could not be deleted", "key Escape"});
    Play({"tap TextTapToStart", "expect TextSelectCharacterName Ash"});
}

}  // namespace
}  // namespace playtest
