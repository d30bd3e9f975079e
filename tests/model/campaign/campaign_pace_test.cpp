/*
 * Puts the campaign's tables through the real experience, equipment and damage rules and checks
 * the pace that comes out. The dungeon tests sum FloorExp and turn the total into a level with
 * LevelAt. The fight test goes the other way, from an enemy's level to a ReferenceHero, and
 * HitsToKill then averages the blows of both sides. A change to a table or to a combat rule can
 * move either result.
 */
#include <gmock/gmock.h>

#include "campaign_fixture.h"
#include "model/characters/player_character.h"

namespace zorvi {
namespace {

// Both bounds are inside the range. They share one type, so the two arms of a conditional at the
// call also yield one matcher type.
template <class Number>
auto IsBetween(Number least, Number most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

/// Holds the tables to the pace that docs/balance.md sets out, using the real combat rules.
class CampaignPace : public CampaignFixture {
protected:
    /// What the hero gets for killing everything on a floor: twice the rows' experience.
    int64_t FloorExp(const DungeonInfo& dungeon, int floor) const {
        int64_t exp = 0;
        for (const EnemyPlacementInfo& entry : Floor(dungeon, floor))
            exp += 2 * entry.EnemyCount * EnemyOf(entry).StatusManager->Exp();
        return exp;
    }

    int LevelAt(int64_t exp) const { return masters.growth.levels.GetLevel(exp); }

    std::shared_ptr<PlayerCharacter> ReferenceHero(int level) const {
        auto hero = std::make_shared<PlayerCharacter>(masters, 0, CO::PLAYER_DEFAULT_CHARACTER_ID, "Reference");
        PlayerStatusManager& status = *hero->StatusManager;
        // The levels have to be gained before the points are spent and the gear is chosen, because
        // Wear picks the tier from the hero's current Level.
        status.SetExp(masters.growth.levels.GetTotalExpValueForNeedCurrentLevel(level));
        while (status.IsLevelUP()) status.IncLevel();
        SpendPoints(status);
        hero->SkillManager.ChangeLevel(SWORD_MASTERY, std::min(10, level / 2), 0);
        Wear(*hero, "21", std::min(7, level / 2));
        for (const char* kind : {"30", "40", "50", "60", "70"}) Wear(*hero, kind, std::min(6, 1 + level / 20));
        return hero;
    }

    /// Misses and criticals included.
    static float HitsToKill(const StatusManager& target, const StatusManager& attacker, int damage) {
        constexpr int SAMPLES = 400;
        float total = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            bool isCritical = false;
            total += target.CalcActualDamage(isCritical, attacker, ElementType::None, damage, true);
        }
        // If no sample does damage, the division gives infinity, which IsBetween turns down.
        return target.MaxHPwithAddition() / (total / SAMPLES);
    }

private:
    static constexpr char SWORD_MASTERY[] = "502000";

    static void SpendPoints(PlayerStatusManager& status) {
        using enum EditableStatusType;
        const int points = status.RemainingStatusPoint;
        for (const auto& [type, percent] : {std::pair{Str, 52}, {Vit, 22}, {Dex, 13}, {Agi, 13}}) {
            // Each share is a part of the points there were at the start, and a step is bought
            // only if it stays within that share. With 100 points and 52 percent for Str, buying
            // stops before the remainder would fall below 48.
            const int kept = status.RemainingStatusPoint - points * percent / 100;
            while (status.RemainingStatusPoint - status.NeedStatusPointForNextValue(status.BaseValue(type)) >= kept)
                status.IncStatusPoint(type, 1);
        }
    }

    void Wear(PlayerCharacter& hero, std::string_view kind, int refineLevel) const {
        // Levels 1 to 20 wear tier 00 and 21 to 40 tier 01, so a level 45 hero's sword is 2102000.
        const ItemPtr item = Items().NewItem(fmt::format("{}{:02}000", kind, (hero.StatusManager->Level - 1) / 20));
        EXPECT_LE(item->RequiredLevel, hero.StatusManager->Level) << item->ID;
        item->RefineryValue = refineLevel;
        hero.ItemManager.ListItem.Add(item);
        hero.EquipManager.EquipItem(item);
    }
};

TEST_F(CampaignPace, HalfOfTheFirstFloorGivesALevel) {
    EXPECT_GE(LevelAt(FloorExp(Dungeons().front(), 1) / 2), 2);
}

TEST_F(CampaignPace, ThoroughAndHastyHeroesBothKeepUpWithTheBosses) {
    for (const int killedPercent : {100, 65}) {
        SCOPED_TRACE(killedPercent);
        int64_t exp = 0;
        for (const DungeonInfo& dungeon : Dungeons()) {
            if (dungeon.IsArena()) continue;
            for (int floor = 1; floor <= dungeon.MaxLevel; ++floor)
                exp += FloorExp(dungeon, floor) * killedPercent / 100;
            // The first row of the top floor has to be the boss. A boss at level 50 allows 7
            // levels either way.
            const int bossLevel = EnemyOf(Floor(dungeon, dungeon.MaxLevel).front()).StatusManager->Level;
            EXPECT_NEAR(LevelAt(exp), bossLevel, 2 + bossLevel / 10) << dungeon.ID;
        }
        EXPECT_THAT(LevelAt(exp), IsBetween(240, 320));
    }
}

TEST_F(CampaignPace, EveryEnemyIsAFairFightAtItsLevel) {
    for (const auto& enemy : Enemies()) {
        SCOPED_TRACE(enemy->CharacterName());
        const StatusManager& foe = *enemy->StatusManager;
        const auto hero = ReferenceHero(foe.Level);
        const StatusManager& status = *hero->StatusManager;

        // Rounded up because a foe with 7.2 hits of health falls to the eighth; the hits the hero
        // can take stay a fraction.
        const float hitsGiven = std::ceil(HitsToKill(foe, status, status.GetPhysicalAttackDamage()));
        const float hitsTaken = HitsToKill(status, foe, foe.GetEnemyPhysicalAttackDamage());
        // A sword swings two or three times a second, and combos and skills about double that against a boss.
        EXPECT_THAT(hitsGiven, enemy->IsBoss ? IsBetween(80.0f, 350.0f) : IsBetween(3.0f, 8.0f));
        EXPECT_THAT(hitsTaken, enemy->IsBoss ? IsBetween(6.0f, 16.0f) : IsBetween(8.0f, 50.0f));
    }
}

}  // namespace
}  // namespace zorvi
