/*
 * Plays the viewer tools for enemies, auras, the wardrobe and effects through keys and taps, and
 * checks what stands in the scene. Several tests open the same scene twice: Open restarts the
 * program but keeps the store, so the second opening shows what a tool remembers. Where no shipped
 * scene fits, a small one is written in the test. Slow motion is read while a key is held.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/controls/dropdown.h"
#include "runtime/character/zorvi_character.h"
#include "tool_test.h"

namespace zorvi {
namespace {

using testing::ElementsAre;
using ViewerTest = ToolTest;

TEST_F(ViewerTest, ACircleGoesClockwiseFromTheTopByName) {
    // The names mix upper and lower case, because plain character order would put Charlie and
    // Delta before alpha. Charlie also has a position of its own, which the circle must overwrite.
    OpenXml(R"(<Scene>
      <Object name="Circle" position="10 20 30">
        <CircleDeployer radius="2"/>
        <Object name="Delta"/><Object name="bravo"/><Object name="Charlie" position="0 0 7"/><Object name="alpha"/>
      </Object>
    </Scene>)");
    // Four children stand 90 degrees apart at radius 2 around (10, 20, 30): alpha at the top with
    // y 22, bravo at x 12, Charlie at the bottom with y 18, Delta at x 8.
    EXPECT_THAT(Object("alpha").transform.Position(), IsNear(Vec3(10, 22, 30)));
    EXPECT_THAT(Object("bravo").transform.Position(), IsNear(Vec3(12, 20, 30)));
    EXPECT_THAT(Object("Charlie").transform.Position(), IsNear(Vec3(10, 18, 30)));
    EXPECT_THAT(Object("Delta").transform.Position(), IsNear(Vec3(8, 20, 30)));
}

TEST_F(ViewerTest, LeftOfTheFirstEnemyIsTheLastAndTheNextRunBeginsThere) {
    Open("EnemyAnimations");
    const auto& enemies = session.Game().EnemyCharacterManagerMaster().Items;
    const std::string first = "Enemy_" + enemies.front()->CharacterID, last = "Enemy_" + enemies.back()->CharacterID;
    const std::string lastIndex = std::to_string(enemies.size() - 1);
    // From the first enemy this wraps to the end of the list.
    player.Press(Key::Left);
    EXPECT_THAT(ShownIn("CharacterSpawnArea"), ElementsAre("Player_100000", last));
    EXPECT_EQ(Store().Get("SAVE_KEY_LAST_USED_ENEMY_INDEX"), lastIndex);

    Open("EnemyAnimations");
    EXPECT_TRUE(IsShown(last));
    // One step right of the remembered last enemy is the first again, so the list wraps both ways.
    player.Press(Key::Right);
    EXPECT_THAT(ShownIn("CharacterSpawnArea"), ElementsAre("Player_100000", first));
}

TEST_F(ViewerTest, NoEnemyHurtsTheHeroAndHeldKeysSlowTheFight) {
    Open("EnemyAnimations");
    const StatusManager& hero = Object("Player_100000").Require<ZorviCharacter>().StatusManager();
    // Counts as many rounds as there are enemies and steps right after each, so each one gets five
    // seconds with the hero.
    for (size_t left = session.Game().EnemyCharacterManagerMaster().Items.size(); left > 0; --left) {
        session.Run(5);
        // Full health is the condition, so a single hit fails the test, and the caption is printed
        // with the failure.
        ASSERT_EQ(hero.HP(), hero.MaxHPwithAddition()) << player.Read("TextCaption");
        player.Press(Key::Right);
    }
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit1), 0.1f);
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit2), 0.3f);
    // Letting go of the key brings back normal speed; it is no switch.
    EXPECT_EQ(GetWorld().time.scale, 1);
}

TEST_F(ViewerTest, OnlyCheckedEffectsPlayAndTheChecksAreKept) {
    Open("EnemyAuras");
    // The effect is not there at once, so the test has to run on a little before it looks.
    EXPECT_FALSE(IsShown("Lightning aura"));
    session.Run(0.15f);
    EXPECT_TRUE(IsShown("Lightning aura"));
    EXPECT_FALSE(IsShown("StunEffect") || IsShown("DarknessEffect") || IsShown("PoisonEffect"));
    // The enemies are on show only, without their AI or a health bar.
    EXPECT_FALSE(IsShown("EnemyAI_Type_01") || IsShown("HealthBar"));

    player.Tap("ToggleAura");
    player.Tap("TogglePoison");
    session.Run(0.15f);
    EXPECT_FALSE(IsShown("Lightning aura"));
    // Also moves from the first enemy to the last, which the second run below must find again
    // together with the checks.
    player.Press(Key::Left);
    EXPECT_EQ(Store().Get("IS_CHECK_AURA"), "False");
    EXPECT_EQ(Store().Get("IS_CHECK_POISON"), "True");

    Open("EnemyAuras");
    session.Run(0.15f);
    const GameObject& last = *Object("EnemyAuraSizeAdjustManager").Children().back();
    EXPECT_THAT(ShownIn("EnemyAuraSizeAdjustManager"), ElementsAre(last.Name()));
    // The effect has to sit on the enemy that is shown, not on a hidden one.
    EXPECT_TRUE(Object("PoisonEffect").IsWithin(last));
    EXPECT_FALSE(IsShown("Lightning aura"));
}

TEST_F(ViewerTest, TheWardrobeDressesAndPosesTheHero) {
    Open("Wardrobe");
    EXPECT_THAT(ShownIn("Enemies"), ElementsAre()) << "nobody stands beside the hero until asked for";
    const Animator& animator = *Object("PlayerObject").GetInChildren<Animator>();
    auto& weapons = Object("DropDownWeapon").Require<Dropdown>();
    // An option's text begins with the item's ID, so the weapon is found by that and not by a
    // fixed place in the list.
    const auto axe = std::ranges::find_if(weapons.Options(), [](auto& text) { return text.starts_with("2300000 : "); });
    weapons.SetValue(static_cast<int>(axe - weapons.Options().begin()));
    EXPECT_THAT(ShownIn("WeaponAreaRight"), ElementsAre("Weapon_2300000"));
    EXPECT_EQ(animator.GetInteger("Weapon"), 3);
    // The limb reaches for a point inside the weapon now held, so the target must change with the
    // weapon.
    EXPECT_TRUE(Object("PlayerObject").GetInChildren<LimbReach>()->target->IsWithin(Object("Weapon_2300000")));

    // The first tap opens the list, and the second picks from it.
    player.Tap("DropDownGender");
    player.Tap("Option_1");
    player.Tap("ButtonEquipAllChange_0");
    for (const char* part : {"Protector_3013000", "Protector_4013000", "Protector_5013000", "Protector_6013000"})
        EXPECT_TRUE(IsShown(part)) << part;
    EXPECT_TRUE(IsShown("Chr_Head_Female_00"));
    // A full set of armour brings no shield with it.
    EXPECT_THAT(ShownIn("ShieldArea"), ElementsAre());

    player.Tap("ButtonReset");
    EXPECT_TRUE(IsShown("Chr_Head_Male_00"));
    EXPECT_FALSE(IsShown("Weapon_2300000") || IsShown("Protector_4013000"));
    // Reset must also reach the animator: its Weapon value was 3 with the axe and is 7 without it.
    EXPECT_EQ(animator.GetInteger("Weapon"), 7);
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit1), 0.01f);
}

TEST_F(ViewerTest, TheWardrobeStepsOnFromTheLastRunsWeapon) {
    Open("Wardrobe");
    // This button steps down and wraps to the end of the list at 84. After the restart the same
    // tap gives 83, so counting goes on from the stored index.
    player.Tap("ButtonWeaponChange_0");
    EXPECT_EQ(Store().Get("WEAPON_LAST_INDEX"), "84");
    Open("Wardrobe");
    player.Tap("ButtonWeaponChange_0");
    EXPECT_EQ(Object("DropDownWeapon").Require<Dropdown>().Value(), 83);

    // Forward from nobody gives the smith. Back from him gives the last enemy and not nobody, so
    // the empty start is no stop on the round.
    player.Tap("ButtonConfirmTargetChange_1");
    EXPECT_THAT(ShownIn("Townsfolk"), ElementsAre("Smith"));
    player.Tap("ButtonConfirmTargetChange_0");
    EXPECT_THAT(ShownIn("Townsfolk"), ElementsAre());
    EXPECT_THAT(ShownIn("Enemies"), ElementsAre(Object("Enemies").Children().back()->Name()));
}

TEST_F(ViewerTest, TheCameraMovesAlongTheRowOfEffectsAndWraps) {
    // The three effects stand 10 apart along x, in the order of the list: Hit at 0, Slam at 10,
    // Dash at 20.
    OpenXml(R"(<Scene>
      <Camera name="TargetCamera"/><Object name="ParticleSystemPlace"/><Object template="Prefabs/Tools/Overlay"/>
      <SelectEffect name="Tool">
        <Repeat each="Hit Slam Dash" as="name"><Effect prefab="Prefabs/Effects/$name"/></Repeat>
      </SelectEffect>
    </Scene>)");
    player.Press(Key::Left);
    // Left of the first effect is the last. The camera keeps its offset of (0, 10, -18) and takes
    // only x from the effect.
    EXPECT_THAT(Object("TargetCamera").transform.Position(), IsNear(Vec3(20, 10, -18)));
    EXPECT_THAT(Object("Dash").transform.Position(), IsNear(Vec3(20, 0, 0)));
    player.Press(Key::Right);
    EXPECT_THAT(Object("TargetCamera").transform.Position(), IsNear(Vec3(0, 10, -18)));
    EXPECT_EQ(TimeScaleWhileHolding(Key::Digit1), 0.3f);
    EXPECT_EQ(GetWorld().time.scale, 1);
}

}  // namespace
}  // namespace zorvi
