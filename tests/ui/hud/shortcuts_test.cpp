/*
 * Drives the skill and item shortcut buttons by taps and keys, and checks both the HUD and the
 * hero behind it. Skills and items are assigned to numbered slots before Enter, and slots are
 * spread over pages. A button's interactable flag serves as the sign that its skill is not cooling
 * down.
 */
#include "ui/hud/hud_test.h"
#include "ui/hud/skill_shortcuts.h"

namespace playtest {
namespace {

class Shortcuts : public HudTest {
protected:
    // Both hands have their own button set, and either can be inspected whichever one is in use.
    HudButtonSet& Hand(std::string_view area) {
        return session.GetWorld().Find("DungeonSceneManager")->FindDescendant(area)->Require<HudButtonSet>();
    }
    bool IsReady(int slot, std::string_view area = "RightHanderArea") {
        return Hand(area).buttonSkillShortcutArray[slot]->GetButton().interactable;
    }
    SkillShortcuts& Skills() { return *session.GetWorld().FindComponent<SkillShortcuts>(); }
    SkillInfo& Skill(std::string_view id) { return *Hero().SkillManager.GetSkillInfo(id); }
};

constexpr char HARES_BREATH[] = "519000";

TEST_F(Shortcuts, ARefusedSkillSaysWhyAndCostsNothing) {
    // A bow skill, a shield skill, and two that the sword allows.
    Play({"given skill 509000 1 0", "given skill 507000 1 1", "given skill 505000 1 2", "given skill 506000 1 3"});
    Enter();
    // Each case isolates one reason for refusal. The second leaves the hero one SP short; the
    // others have 50, so that SP is not what stops them.
    const struct {
        int slot, sp;
        bool isStunned;
        const char* refusal;
    } cases[] = {
        {0, 50, false, "That skill needs different gear."},
        {2, Skill("505000").UseSP - 1, false, "Not enough SP!"},
        {1, 50, false, "That skill needs different gear."},
        {3, 50, true, "You are stunned!"},
    };
    for (const auto [slot, sp, isStunned, refusal] : cases) {
        Status().SetSP(sp);
        // The stun is never removed, so the stunned case has to stay last.
        if (isStunned) Status().BadStatus.insert(BadStatusType::Stun);
        player.Tap(fmt::format("ButtonSkillShortcutRightArray_{}", slot));
        EXPECT_EQ(Refusal(), refusal) << "slot " << slot;
        EXPECT_EQ(Status().SP(), sp) << "slot " << slot;
        // A refused skill must not start its cooldown either.
        EXPECT_TRUE(IsReady(slot)) << "slot " << slot;
    }
}

TEST_F(Shortcuts, ACooldownCoversEveryCopyOfItsSkillAndOutlastsAMenu) {
    // The first skill sits in slots 0 and 12, the other in slot 1. The cooldown has to cover both
    // copies and leave slot 1 alone.
    Play({"given skill 519000 1 0 12", "given skill 505000 1 1"});
    Enter();
    // The delay is fixed at 4 s so that the waits below can be worked out.
    Skill(HARES_BREATH).BaseDelaySec = 4;
    const int sp = Status().SP();
    Play({"key Digit1"});
    EXPECT_EQ(Status().SP(), sp - Skill(HARES_BREATH).UseSP);
    EXPECT_FALSE(IsReady(0, "LeftHanderArea"));
    EXPECT_TRUE(IsReady(1));

    // The empty second page is passed over.
    Play({"key Tab", "expect TextSkillShortcutPageNoRight 3", "absent ButtonSkillShortcutRightArray_0", "wait 2"});
    // Rebuilding the buttons must not restart the cooldown: 2 of 4 seconds have passed, so the new
    // icon is about half filled.
    Skills().InitButtonSkillShortcut();
    EXPECT_NEAR(player.Require("ButtonSkillShortcutRightArray_12/ImageMask/ImageDelay").Require<Image>().fillAmount,
                0.5f, 0.1f);
    EXPECT_FALSE(IsReady(12));

    // The waits now add up to 4.1 s, just past the delay, and Tab goes round from page 3 to page
    // 1.
    Play({"wait 2.1", "key Tab"});
    EXPECT_TRUE(IsReady(0));
}

TEST_F(Shortcuts, ACooldownOfNoLengthEndsAtOnceAndARecastRenewsTheIcon) {
    Play({"given skill 519000 1 0"});
    Enter();
    Skill(HARES_BREATH).BaseDelaySec = 0;
    const int seconds = Skill(HARES_BREATH).SkillExecuteBase->TotalSec;
    // With a single page in use there is nothing to turn to, so the page button is missing.
    Play({"absent ButtonRotateSkillShortcutPageRight", "key Digit1"});
    EXPECT_TRUE(IsReady(0));

    session.Run(3.2f);
    // The remaining time is rounded up: a buff of 20 s would have 16.8 s left and show 17.
    EXPECT_EQ(player.Read("BuffIconArea"), std::to_string(seconds - 3));
    Play({"key Digit1"});
    // The area reads as one number, so the recast has renewed the icon and not added a second.
    EXPECT_EQ(player.Read("BuffIconArea"), std::to_string(seconds));

    session.Run(static_cast<float>(seconds) + 2.5f);
    EXPECT_EQ(player.Read("BuffIconArea"), "");
}

TEST_F(Shortcuts, AnAutoSkillIsFreeAndLeavesTheLearnedSkillAlone) {
    Play({"given skill 519000 1 0"});
    Enter();
    Status().SetSP(3);
    // The cast goes through the view and not through a button. The buff icon appears, yet SP, the
    // learned level and the slot's cooldown stay as they were.
    Level().View().ExecuteAutoSkill({HARES_BREATH, 7, 100});
    EXPECT_EQ(Status().SP(), 3);
    EXPECT_EQ(Skill(HARES_BREATH).Level, 1);
    EXPECT_TRUE(IsReady(0));
    EXPECT_TRUE(player.Find("BuffIcon_519000"));
}

TEST_F(Shortcuts, AnUnlearnedSkillLeavesItsButtonAndItsPage) {
    Play({"given skill 519000 1 0", "given skill 505000 1 7"});
    Enter();
    Skill(HARES_BREATH).Level = 0;
    // Clearing comes first, because the rebuild draws whatever the slots still hold. With slot 0
    // empty the first page has nothing to show, so the page with slot 7 appears.
    Skills().ClearUnlearnedSkills();
    Skills().InitButtonSkillShortcut();
    EXPECT_FALSE(player.Find("ButtonSkillShortcutRightArray_0"));
    EXPECT_TRUE(player.Find("ButtonSkillShortcutRightArray_7"));
}

TEST_F(Shortcuts, TheLastPotionLeavesItsButtonUntilAPickupRefillsIt) {
    Play({"given item 1000000", "given shortcut 1000000 4", "given hp 10"});
    Enter();
    EXPECT_TRUE(player.Find("ImageBloodFrame"));
    EXPECT_FALSE(player.Find("ButtonItemShortcutRightArray_0"));
    player.Tap("ButtonItemShortcutRightArray_4");
    const int hp = Status().HP();
    EXPECT_GT(hp, 20);
    // The empty slot keeps its button and shows a count of 0.
    EXPECT_EQ(player.Read("ButtonItemShortcutRightArray_4"), "0");

    player.Tap("ButtonItemShortcutRightArray_4");
    EXPECT_EQ(Refusal(), "None left!");
    EXPECT_EQ(Status().HP(), hp);

    Play({"given item 1000000 3"});
    // The new potions are added straight to the inventory, so the shortcuts are refreshed before
    // the tap. Three less the one used leaves 2.
    Hero().ShortcutManager.RefreshItemShortcutProcess();
    player.Tap("ButtonItemShortcutRightArray_4");
    EXPECT_EQ(player.Read("ButtonItemShortcutRightArray_4"), "2");
}

TEST_F(Shortcuts, ChangingWeaponsEndsTheBuffsThatNeedTheOldOne) {
    Play({"given item 2400000", "given shortcut 2400000 0", "given shortcut 2100000 1", "given skill 508010 1 0",
          "given skill 519000 1 1"});
    Enter();
    // Q takes the bow, the digits cast both buffs, and the second Q must leave the bow in hand.
    Play({"key Q", "key Digit1", "wait 1", "key Digit2", "key Q"});
    EXPECT_EQ(Hero().EquipManager.Weapon->ID, "2400000") << "a second tap took the bow off";
    EXPECT_TRUE(player.Find("BuffIcon_508010"));

    Play({"key E"});
    EXPECT_EQ(Hero().EquipManager.Weapon->ID, "2100000");
    EXPECT_FALSE(player.Find("BuffIcon_508010"));
    // The buff itself has to be gone, not just its icon.
    EXPECT_FALSE(Hero().BuffManager.Find("SkillHittingBreath"));
    EXPECT_TRUE(player.Find("BuffIcon_519000"));
}

TEST_F(Shortcuts, TheDeadUseNothing) {
    Play({"given item 1000000", "given shortcut 1000000 0", "given skill 519000 1 0"});
    Enter();
    // Enter switched the spawner off; it is switched on again before the hero is slain.
    session.GetWorld().Find("DungeonWorld")->FindChild("EnemySpawner")->SetActive(true);
    Play({"slay hero", "key Q", "key Digit1", "key K"});
    EXPECT_EQ(Status().HP(), 0);
    // The potion count shows that Q did nothing, as HP alone might hide a wasted potion.
    EXPECT_EQ(Hero().ItemManager.GetSameItemIDCount("1000000"), 1);
    EXPECT_TRUE(IsReady(0));
}

}  // namespace
}  // namespace playtest
