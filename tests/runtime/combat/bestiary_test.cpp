/*
 * Puts the enemies of the game's own master data in front of a hero who can take their hits, and
 * watches whether their animations, attacks and brains work. One test gives an enemy a single
 * weapon at a time and follows it from wind-up to death. The other leaves bosses their full set
 * and follows their brains for several rounds. Both depend on hitsOnHero, which a damage
 * subscription raises and which the tests set back to 0 before they count.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "framework/ai/brain.h"
#include "support/combat_stage.h"

namespace support {
namespace {

/// The shipped enemies, each in its own template, against a hero who outlasts them all.
struct Bestiary : testing::Test, CombatStage {
    Bestiary() {
        hero->StatusManager().SetAddition(StatusType::MaxHP, 10'000'000);
        hero->StatusManager().FullRecovery();
        events.Subscribe<DamageTaken>(*hero, [this](const DamageTaken& hit) {
            // Compares addresses, so that damage to another character's health is not counted as a
            // hit on the hero.
            if (&hit.health == &hero->Health()) ++hitsOnHero;
        });
    }

    ZorviCharacter& SpawnWithOnly(const EnemyCharacter& row, EnemyWeaponInfo weapon) {
        weapon.UsePercent = 100;
        // Works on a clone, because the weapon list is replaced and the master row is still being
        // looped over by the caller. With one weapon at 100 percent the enemy has no other choice.
        const std::shared_ptr<EnemyCharacter> record = row.Clone();
        record->EnemyWeaponInfoManager.Items = {weapon};
        return SpawnNearHero(record);
    }

    ZorviCharacter& SpawnNearHero(const std::shared_ptr<EnemyCharacter>& record) {
        GameObject& body = Instantiate(record->GetCharacterTemplatePath());
        body.transform.SetPosition(PositionOf(*hero) + FORWARD * 6.0f);
        ZorviCharacter& enemy = body.Require<ZorviCharacter>();
        // The record is handed over after the body is placed, with the hero as its target and
        // callbacks that do nothing.
        enemy.InitEnemyCharacter(
            record, *hero, [](int64_t) {}, [] {});
        return enemy;
    }

    /// A state whose clip the model lacks plays nothing, and no error says so.
    bool Shows(const ZorviCharacter& enemy, std::string_view state) {
        const Animator& animator = *enemy.Object().GetInChildren<Animator>();
        return RunUntil([&] { return animator.StateName() == state; }) && animator.CurrentClip();
    }

    int hitsOnHero = 0;
};

TEST_F(Bestiary, EveryEnemyWindsUpAndLandsEachOfItsAttacksAndDies) {
    for (const auto& row : Game().EnemyCharacterManagerMaster().Items) {
        for (const EnemyWeaponInfo& weapon : row->EnemyWeaponInfoManager.Items) {
            SCOPED_TRACE(row->CharacterID + " " + weapon.TemplateName);
            EnemyWeaponInfo harmless = weapon;
            // Without its status effect an attack cannot leave the hero stunned or poisoned when
            // the next enemy is tried.
            harmless.BadStatusEffectInfo = {};
            hitsOnHero = 0;
            ZorviCharacter& enemy = SpawnWithOnly(*row, harmless);

            EXPECT_TRUE(Shows(enemy, "WindUp"));
            EXPECT_TRUE(Shows(enemy, "Attack"));
            // The count started at 0 before the spawn, so a hit at any time since then satisfies
            // this, with 2 more seconds allowed.
            EXPECT_TRUE(RunUntil([&] { return hitsOnHero > 0; }, 2));
            Strike(*hero, enemy, 10'000'000);
            EXPECT_TRUE(Shows(enemy, "Die"));
            // Gives the death time to play out before the next enemy is placed at the same spot.
            RunSeconds(2);
        }
    }
}

TEST_F(Bestiary, EveryBossGoesRoundItsBrainAndChangesWeapon) {
    for (const auto& row : Game().EnemyCharacterManagerMaster().Items) {
        if (!row->IsBoss) continue;
        SCOPED_TRACE(row->CharacterID);
        ZorviCharacter& boss = SpawnNearHero(row->Clone());
        const Brain& brain = *boss.Object().GetInChildren<Brain>();
        std::set<std::string> weaponsHeld;
        // Waits up to 30 seconds for the brain to be in its Start state, or out of it when start
        // is false. The condition also notes the weapon in hand each time it is polled, so a
        // weapon held only between two states is still recorded.
        const auto reaches = [&](bool start) {
            return RunUntil(
                [&] {
                    if (const Weapon* held = boss.HandleWeapon().CurrentWeapon()) weaponsHeld.insert(held->weaponID);
                    return (brain.StateName() == "Start") == start;
                },
                30);
        };

        hitsOnHero = 0;
        for (int round = 0; round < 8; ++round) {
            // One round is entering Start and then leaving it, and && keeps that order. A brain
            // that hangs in any state fails here with its name.
            ASSERT_TRUE(reaches(true) && reaches(false)) << "stuck in " << brain.StateName();
            hero->StatusManager().FullRecovery();
        }
        EXPECT_GT(hitsOnHero, 4);
        EXPECT_GT(weaponsHeld.size(), 1u);

        Strike(*hero, boss, 10'000'000);
        RunSeconds(3);
    }
}

}  // namespace
}  // namespace support
