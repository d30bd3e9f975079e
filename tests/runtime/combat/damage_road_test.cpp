/*
 * Follows a hit from the strike to its consequences: reductions, berserk, counter status, auto
 * skill, death, reward and revival. The fixture gives the hero 1000 HP and adds equipment options
 * with chosen values, so that expected losses can be worked out by hand. Most tests go through
 * HeroLossTo for hits on the hero and Strike for hits by the hero. Options and status changes last
 * for the whole of a test, so later steps build on earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "runtime/character/abilities/bad_status_abilities.h"
#include "runtime/character/kill_reward.h"
#include "support/combat_stage.h"

namespace support {
namespace {

constexpr const char* RECOVER_HP = "9050";
constexpr const char* LESS_FROM_FIRE = "9070";
constexpr const char* MORE_TO_FIRE = "9000";
constexpr const char* COUNTER_POISON = "9110";

struct DamageRoad : testing::Test, CombatStage {
    /// A hero with room for large hits, and with nothing that takes from a magical one.
    DamageRoad() {
        // The argument is worked out before the addition is stored, so it tops up the current
        // maximum to 1000.
        status.SetAddition(StatusType::MaxHP, 1000 - status.MaxHP());
        status.FullRecovery();
    }

    void AddOption(ItemBase& item, const char* id, int value) {
        auto& options = item.EquipOptionManager.Items;
        // Appends a copy of the master row, so the value set next changes this item alone. The id
        // must exist, since the lookup result is dereferenced.
        options.push_back(*Game().Masters().EquipOptionManagerMaster.GetEquipOptionInfo(id));
        options.back().BaseValue = value;
    }

    /// What the hero loses to a hit that would take `damage` without options.
    int HeroLossTo(ZorviCharacter& enemy, int damage) {
        const int before = status.HP();
        // Adds the hero's magic defence to the hit, so that the defence takes off just that part
        // and `damage` remains.
        Strike(enemy, *hero, damage + status.MDEF());
        return before - status.HP();
    }

    // These references are set before the constructor body runs, which already uses status. The
    // stage is a base class and so is built earlier still.
    StatusManager& status = *Hero().StatusManager;
    EquipManager& equipment = Hero().EquipManager;
};

TEST_F(DamageRoad, ProtectorsCutFromTheSameDamageAndBerserkComesAfter) {
    ZorviCharacter& enemy = Spawn({.element = "Fire"}, {5, 0, 0});
    AddOption(*equipment.Helmet, LESS_FROM_FIRE, 25);
    AddOption(*equipment.Boots, LESS_FROM_FIRE, 50);
    // 25 percent of 103 is 25.75, cut to 25, and 50 percent is 51.5, cut to 51. Both are taken
    // from 103, which leaves 27; one after the other would give a different result.
    EXPECT_EQ(HeroLossTo(enemy, 103), 103 - 25 - 51);

    enemy.StatusManager().IsBerserkerMode = true;
    EXPECT_EQ(HeroLossTo(enemy, 103), 40);  // 27 x 1.5; berserk first would leave 39.

    // The cuts are now 25 + 51 + 51 = 127, more than the hit of 103. The loss stops at 0 and does
    // not heal, even in berserk mode.
    AddOption(*equipment.Shield, LESS_FROM_FIRE, 50);
    EXPECT_EQ(HeroLossTo(enemy, 103), 0);
}

TEST_F(DamageRoad, AVolumesLeastIsNineTenthsOfItsMostRoundedToEven) {
    auto& volume = Create("Volume").Add<ZorviDamageOnTouch>();
    // Nine tenths of 5 is 4.5 and becomes 4, of 15 is 13.5 and becomes 14, of 25 is 22.5 and
    // becomes 22. Rounding halves up would give 5 and 23.
    for (const auto& [most, least] : {std::pair(5, 4), {15, 14}, {10, 9}, {1, 1}, {25, 22}, {0, 0}}) {
        volume.Assign({.damage = most});
        EXPECT_EQ(volume.minDamage, static_cast<float>(least)) << most;
        EXPECT_EQ(volume.maxDamage, static_cast<float>(most));
    }
}

TEST_F(DamageRoad, AHarmlessHitShowsZeroOverItsVictim) {
    ZorviCharacter& enemy = Spawn({}, {5, 0, 0});
    Strike(*hero, enemy, 0);
    const GameObject* number = Find("FloatingText");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->GetInChildren<Text>()->GetText(), "0");
    EXPECT_EQ(Flat(number->transform.Position()), PositionOf(enemy));
}

TEST_F(DamageRoad, TheCounterAttackNeedsAHitThatHurts) {
    ZorviCharacter& enemy = Spawn({.element = "Fire"}, {5, 0, 0});
    AddOption(*equipment.Armor, COUNTER_POISON, 100);
    // Full fire resistance turns the hit into a loss of 0, so the counter must stay quiet although
    // its chance is 100. Once the helmet's options are cleared, the same hit hurts and the counter
    // answers.
    AddOption(*equipment.Helmet, LESS_FROM_FIRE, 100);
    HeroLossTo(enemy, 50);
    EXPECT_TRUE(enemy.StatusManager().BadStatus.empty());

    equipment.Helmet->EquipOptionManager.Items.clear();
    HeroLossTo(enemy, 50);
    EXPECT_TRUE(enemy.StatusManager().BadStatus.contains(BadStatusType::Poison));
}

TEST_F(DamageRoad, AnEnemyDiesAndPaysOnceBeforeItsHPFalls) {
    ZorviCharacter& enemy = Spawn({.hp = 120, .element = "Fire"}, {5, 0, 0});
    AddOption(*equipment.Weapon, MORE_TO_FIRE, 50);
    AddOption(*equipment.Weapon, RECOVER_HP, 9);
    status.SetHP(500);
    std::vector<int> hpAtDeath;
    // Records the HP at the moment of the death event, and by its length how often the event came.
    enemy.Health().EnemyDeathEvent = [&] { hpAtDeath.push_back(enemy.StatusManager().HP()); };

    Strike(*hero, enemy, 60);
    // With 50 percent more to fire a strike of 60 takes 90. The first leaves 30 of 120 and the
    // second kills, while HP still reads 30. The last two hit a corpse and must not pay again: 500
    // HP plus one recovery of 9 is 509.
    for (int hit = 0; hit < 3; ++hit) Strike(*hero, enemy, 60);

    EXPECT_EQ(hpAtDeath, std::vector{30});
    EXPECT_EQ(enemy.StatusManager().HP(), 0);
    EXPECT_EQ(experience, 7);
    EXPECT_EQ(status.HP(), 509);
    EXPECT_EQ(Hero().EnemyCharacterManager.GetEnemy("101020")->KillCount, 1);
}

TEST_F(DamageRoad, OnlyAPlainHitThatHurtsRollsTheAutoSkillAndAtMostFiveTimesASecond) {
    ZorviCharacter& enemy = Spawn({}, {5, 0, 0});
    // The last number is the chance. "never" is passed over, "always" succeeds, and "later" shows
    // that the list stops at the first success.
    equipment.Weapon->AutoSkillInfoList = {{"never", 1, 0}, {"always", 1, 100}, {"later", 1, 100}};
    Strike(*hero, enemy, 0);
    Strike(*hero, enemy, 1, {}, true);
    EXPECT_TRUE(autoSkills.empty());

    Strike(*hero, enemy, 1);
    Strike(*hero, enemy, 1);
    ASSERT_EQ(autoSkills.size(), 1u);
    EXPECT_EQ(autoSkills[0].ID, "always");
    // The two strikes before this came at the same instant and gave one skill. After 0.25 seconds,
    // more than a fifth of a second, another may follow.
    RunSeconds(0.25f);
    Strike(*hero, enemy, 1);
    EXPECT_EQ(autoSkills.size(), 2u);
}

TEST_F(DamageRoad, NoTimerOrLateKillWakesADeadHero) {
    ZorviCharacter& enemy = Spawn({}, {5, 0, 0});
    AddOption(*equipment.Weapon, RECOVER_HP, 9);
    hero->Freeze();
    // The timer and the stun are both still running when the hero dies, and each would normally
    // give back the ability to act when it ends.
    hero->After(1, [&] { hero->UnFreeze(); });
    hero->Object().Require<ZorviCharacterStun>().StunFor(1);
    HeroLossTo(enemy, 5000);
    // A kill by a hero who is already dead must not bring the 9 HP of the recovery option.
    Strike(*hero, enemy, 5000);
    hero->LevelUpProcess();
    RunSeconds(11);

    EXPECT_EQ(hero->Condition(), ConditionState::Dead);
    EXPECT_EQ(status.HP(), 0);
    EXPECT_TRUE(status.BadStatus.empty());
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(DamageRoad, ARevivedHeroIsWholeAndSafeForThreeSeconds) {
    ZorviCharacter& enemy = Spawn({}, {5, 0, 0});
    HeroLossTo(enemy, 5000);
    hero->Health().Revive();
    EXPECT_TRUE(hero->CanAct());
    EXPECT_EQ(status.HP(), 1000);
    RunSeconds(2.9f);
    // 2.9 seconds after the revival a hit takes nothing; 0.2 seconds later, at 3.1, the same hit
    // takes its full 10.
    EXPECT_EQ(HeroLossTo(enemy, 10), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(HeroLossTo(enemy, 10), 10);
}

TEST_F(DamageRoad, TheKindOfKillDecidesTheReward) {
    EnemyCharacter& enemy = *Spawn({}, {5, 0, 0}).EnemyCharacter;
    const struct {
        bool boss, rare, arena;
        const char* flags;  // miss, common slots, gold and gems, rare only, SR or better, even, raised
    } cases[] = {{false, false, false, "1110000"},
                 {true, false, false, "0111010"},
                 {false, true, false, "0011110"},
                 {false, false, true, "1101001"}};
    for (const auto& [boss, rare, arena, flags] : cases) {
        // Each case sets all three flags, so nothing is left over from the case before.
        enemy.IsBoss = boss;
        enemy.StatusManager->IsRareMonsterMode = rare;
        enemy.StatusManager->IsArenaMode = arena;
        // The binding follows the order in which the rule fields are declared, so reordering them
        // changes the strings. A boss gives "0111010": no miss, common slots, gold and gems, rare
        // only, not limited to SR or better, even, not raised.
        const auto [a, b, c, d, e, f, g] = RewardRulesFor(enemy);
        EXPECT_EQ(fmt::format("{:d}{:d}{:d}{:d}{:d}{:d}{:d}", a, b, c, d, e, f, g), flags);
    }
}

}  // namespace
}  // namespace support
