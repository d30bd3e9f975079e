/*
 * Plays the town scene and its dialogs: gifts, the review request, departures, options, pause,
 * network notice, help, credits, the gold counter and popups. The Town fixture creates a hero
 * before each test body, so tests prepare that hero or the configuration first and then call
 * Enter, which loads the home scene and waits for its dungeon button. Steps go through the
 * scripted player, while results are read from the screen, the saved hero, the fake device or the
 * live managers. Some tests call a manager directly to pass in their own callbacks or to time its
 * calls.
 */
#include <gmock/gmock.h>

#include "engine/platform/review_service.h"
#include "support/playtest/played_test.h"
#include "ui/common/player_info_area_manager.h"
#include "ui/common/popup_manager.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/options/pause_dialog_manager.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Town : public PlayedTest {
protected:
    Town() { Play({"given hero"}); }

    void Enter() { Play({"scene HomeScene", "until ButtonDungeon"}); }
    void OpenDungeons() { Play({"tap ButtonDungeon", "tap ButtonYes", "tap ButtonYes"}); }
    // A choice is recognised by the exact colour of the button's image, so restyling the selected
    // state means changing this value too.
    bool IsChosen(std::string_view button) {
        return player.Require(button).Require<Image>().color == Color::FromRgb(0xD64032);
    }
    template <class T>
    T& The() {
        return *Ref(session.GetWorld().FindComponent<T>());
    }
};

TEST_F(Town, GivesTheStartingGiftsOnceOnTopOfWhatIsOwned) {
    Play({"given item 1000000 3"});
    Hero().IsReceivedInitialEquip = false;
    Play({"scene HomeScene", "until TextMessage"});
    // The second visit is the point of the test: 3 owned plus 10 given makes 13, and gifts handed
    // out again would make 23. The weapon arrives as an item and is not equipped.
    Enter();
    const PlayerCharacter& hero = SavedHero();
    EXPECT_EQ(hero.ItemManager.GetSameItemIDCount("1000000"), 13);
    EXPECT_EQ(hero.ItemManager.GetSameItemIDCount("2000000"), 1);
    EXPECT_TRUE(hero.EquipManager.IsWeaponUnarmed());
}

TEST_F(Town, AsksForAReviewFromLevelThirtyOn) {
    struct Store : ReviewService {
        // The callback is dropped, so the flow stops at the request and the test counts requests
        // alone.
        void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)>) override { ++requests; }
        void LaunchReviewFlow(const ReviewInfo&) override {}
        int requests = 0;
    } store;
    session.GetWorld().Provide<ReviewService>(store);
    session.Game().ConfigManager().BootCount = 3;
    // The counter is not reset between rounds, so the expected numbers are running totals.
    for (const auto& [level, requests] : {std::pair(29, 0), {30, 1}}) {
        Play({fmt::format("given level {}", level)});
        Enter();
        EXPECT_EQ(store.requests, requests) << "at level " << level;
    }
    // The store is a local and is destroyed before the fixture's session, so the game is ended
    // while the store still exists.
    session.Kill();
}

TEST_F(Town, AsksAboutRefiningOnlyWhenItHadNothingElseToAsk) {
    Play({"given item 2000000"});
    Hero().StatusManager->SetSTR(2);
    Enter();
    Play({"tap ButtonDungeon", "expect TextMessage no weapon", "tap ButtonYes", "until ButtonDeparture 0.1",
          "key Escape"});

    // The cast is unchecked, so this item must be a weapon. The pointer shares the hero's item,
    // which lets the later change of RefineryValue take effect without equipping it again.
    const auto knife = std::static_pointer_cast<ItemWeapon>(Hero().ItemManager.GetItem("2000000"));
    Hero().EquipManager.ChangeWeapon(knife);
    Play({"tap ButtonDungeon", "expect TextMessage unrefined", "tap ButtonNo", "absent ButtonDeparture"});
    knife->RefineryValue = 1;
    Play({"tap ButtonDungeon", "until ButtonDeparture 0.1"});
}

TEST_F(Town, TheStartFloorFollowsTheDungeonAndTheLastDeparture) {
    Play({"given completed 100000 25", "given completed 800000 25", "given completed 9000000 9"});
    Hero().DungeonManager.SetDepartureInfo(DungeonType::Arena, 10);
    Enter();
    player.Tap("ButtonArena");
    EXPECT_TRUE(IsChosen("ButtonArenaStartLevelArray_2"));
    player.Press(Key::Escape);

    OpenDungeons();
    // The last departure was to the arena, so the dungeon list falls back to its first card and
    // first floor despite the floors already completed.
    EXPECT_TRUE(IsChosen("ButtonDungeonArray_0"));
    EXPECT_TRUE(IsChosen("ButtonDugeonStartLevelArray_0"));

    // The ninth card lies past the arena's place among the types, and nothing of its dungeon is done.
    Play({"tap ButtonDugeonStartLevelArray_5", "tap ButtonDungeonArray_8", "tap ButtonDeparture"});
    const DungeonManager& dungeons = SavedHero().DungeonManager;
    EXPECT_EQ(dungeons.LastSelectedDungeonType, DungeonType::Dungeon_009);
    EXPECT_EQ(dungeons.LastSelectedStartLevel, 1);
    EXPECT_EQ(session.Game().PlayerInfo().Gem, 300);
}

TEST_F(Town, TwoFingersOnDeparturePayAndCountOnce) {
    Play({"given level 35"});
    Enter();
    player.Tap("ButtonArena");
    const Vec2 button = RectTransform::Of(player.Require("ButtonDeparture")).ScreenRect().Center();
    // All four events are queued before a single frame runs, in the order finger 0 down and up,
    // then finger 1 down and up. The second tap thus lands before another frame could hide the
    // button.
    for (const int finger : {0, 1})
        for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up})
            session.GetWorld().input.touches.push_back({finger, phase, button});
    session.RunFrame();

    const PlayerCharacter& hero = SavedHero();
    EXPECT_EQ(session.Game().PlayerInfo().Gem, 180);
    EXPECT_TRUE(hero.IsInDungeon);
    const auto isWeeklyArenaQuest = [](const QuestInfo& quest) {
        return quest.QuestTargetDungeonType == QuestTargetDungeonType::Arena &&
               quest.QuestCategoryType == QuestCategoryType::Weekly;
    };
    const auto quest = std::ranges::find_if(hero.QuestManager.Items, isWeeklyArenaQuest);
    // Must stop the test here, since the iterator is dereferenced below.
    ASSERT_NE(quest, hero.QuestManager.Items.end());
    EXPECT_EQ(quest->CurrentValue, 1);
}

TEST_F(Town, OptionsRenameAtOnceAndSaveTheSettingsOnClosing) {
    Enter();
    // Escape first cancels the rename while leaving the options open, as the next tap needs them.
    // The End key puts the caret behind the existing name, so typing "er" turns Ash into Asher.
    // The dialog is gone after ButtonInquiry, and the settings are checked after that.
    Play({"tap ButtonOption", "tap ButtonEditCharacterName", "key Escape", "absent ButtonOK",
          "tap ButtonEditCharacterName", "tap InputField", "key End", "type er", "key Return", "absent ButtonOK",
          "expect InfoArea/TextName Asher", "tap ToggleIsUseMusic", "tap ToggleIsHighFrameRate",
          "tap ButtonPrivacyPolicy", "tap ButtonInquiry", "absent DialogOption"});
    EXPECT_EQ(session.device.targetFrameRate, 60);
    EXPECT_THAT(session.device.openedUrls, ElementsAre(HasSubstr("/privacy-policy/"), HasSubstr("mailto:")));

    EXPECT_EQ(SavedHero().CharacterName, "Asher");
    EXPECT_FALSE(session.Game().ConfigManager().IsUseMusic);
    EXPECT_TRUE(session.Game().ConfigManager().IsUseSound);
}

TEST_F(Town, PauseRunsOnlyTheActionOfTheWayItWasLeft) {
    Play({"given departure 100000", "scene DungeonScene", "until ButtonPause"});
    auto& pause = The<PauseDialogManager>();
    std::string ran;
    // Both callbacks append to one string, which records their order as well as their number: a
    // callback run on the wrong exit or twice would leave extra words in it.
    const auto show = [&] { pause.ShowDialog([&] { ran += "close "; }, [&] { ran += "town "; }); };
    // The dialog has to work with the game's clock stopped.
    session.GetWorld().time.scale = 0;
    show();
    Play({"tap ButtonBackToTop", "tap ButtonNo", "tap ToggleIsUseLeftHander", "tap ButtonBackToTop", "tap ButtonYes"});
    show();
    // The restart comes before the left-hander check, so the setting has to outlive the running
    // game.
    Play({"key Escape", "restart"});
    EXPECT_EQ(ran, "town close ");
    EXPECT_TRUE(session.Game().ConfigManager().IsUseLeftHander);
}

TEST_F(Town, TheNetworkNoticeHandsTheGameBackAsItWas) {
    Play({"server", "restart", "given hero"});
    Enter();
    Time& time = session.GetWorld().time;
    int connected = 0;
    session.device.isReachable = false;
    // The second callback stops the clock as a caller would, and nothing in the test starts it
    // again. A retry while offline must leave it at 0; the successful one must restore 1 and
    // report the connection once.
    The<NetworkErrorDialogManager>().CheckNetwork([&] { ++connected; }, [&] { time.scale = 0; });
    player.Tap("ButtonRetry");
    EXPECT_EQ(time.scale, 0);
    Play({"online true", "tap ButtonRetry"});
    EXPECT_EQ(time.scale, 1);
    EXPECT_EQ(connected, 1);
}

TEST_F(Town, HelpLeavesNoMarkUnfilledAndOpensOnItsFirstPage) {
    Enter();
    player.Tap("ButtonHelp");
    for (int page = 0; page < 10; ++page) {
        player.Tap(fmt::format("ImagePagers_{}", page));
        // Looks for placeholders still in the text and for empty quotation marks, which a blank
        // substitution would leave behind.
        EXPECT_THAT(player.Read("DialogHelp"), Not(testing::ContainsRegex("#STRING|#NUMBER|\"\""))) << page;
    }
    // Leaves the dialog on page 8, so that reopening proves the return to the first page.
    Play({"tap ImagePagers_8", "expect TextLinePage_8_7 1.8", "key Escape", "tap ButtonHelp",
          "expect TextDialogTitle Elements", "absent TextLinePage_8_7"});
}

TEST_F(Town, TheCreditsHeadEachGenreOnceAndRuleItOffFromTheLast) {
    Enter();
    Play({"tap ButtonOption", "tap ButtonCredit"});
    std::string rows;
    // Spells the list as one letter per row: n for a name, G for a genre heading with its own
    // text, and a dash for the rest. Two genres might read "-Gnn-Gn".
    for (GameObject* row : player.Require("ScrollContent").Children())
        rows += row->FindChild("TextContentCreaterName") ? 'n' : row->Get<Text>() ? 'G' : '-';
    // The logo stands first.
    EXPECT_THAT(rows, testing::MatchesRegex("-Gn+(-Gn+)+"));
    // Needs a genre with at least two names, without which a heading repeated for every name would
    // go unnoticed.
    EXPECT_THAT(rows, HasSubstr("nn"));
}

TEST_F(Town, ACountThatIsOvertakenEndsOnTheLatestAmount) {
    Enter();
    auto& bar = The<PlayerInfoAreaManager>();
    session.Game().PlayerInfo().Gold = 9000;
    bar.RefreshPlayerInfoArea();
    session.Run(0.1f);
    // Catches the counter on its way to 9,000, which proves that the next refresh interrupts a
    // running count. If the old count kept going, it would write over the 5.
    EXPECT_THAT(player.Read("TextGold"), testing::MatchesRegex("[4-8],..."));
    session.Game().PlayerInfo().Gold = 5;
    bar.RefreshPlayerInfoArea(nullptr, false);
    session.Run(0.5f);
    EXPECT_EQ(player.Read("TextGold"), "5");
}

TEST_F(Town, PopupsKeepTheLatestFourAndOneInTheCentre) {
    Enter();
    // Five of each kind are sent without a frame between. The top area drops "a" and keeps four,
    // while the centre holds just the last.
    for (const char* text : {"a", "b", "c", "d", "e"}) {
        The<PopupManager>().Popup(text, PopupType::MessageTop);
        The<PopupManager>().Popup(text, PopupType::MessageCenter, 10);
    }
    session.Run(2.5f);
    EXPECT_THAT(player.Read("TransformDisplayPlacePopupMessageTop"), testing::MatchesRegex("b\nc\nd\ne\n?"));
    session.Run(1);
    // After 3.5 s in all, the whole canvas reads "e": the top messages have gone and the centre
    // one, sent with 10, is still up.
    EXPECT_THAT(player.Read("CanvasPopup"), testing::MatchesRegex("e\n?"));
}

}  // namespace
}  // namespace playtest
