#pragma once

#include "runtime/character/zorvi_character.h"
#include "support/started_game.h"

namespace support {

using namespace zorvi;

/// An enemy that owes nothing to the shipped tables but its id. It has no defence, and never misses a new hero.
struct TestEnemy {
    std::string role = "Brawler";
    /// Weapon cells of the enemy table; none for a dummy without a brain.
    std::vector<std::string> weapons = {};
    int hp = 100;
    int atk = 10;
    std::string element = "None";

    static constexpr const char* SWIPE = "Swipe,100,100,None,0.6,1.6,0.1,0.2,1.6,2.1,None,0,0";
    static constexpr const char* ARROW = "Arrow,100,100,None,0.75,2.2,0,0,7,8,None,0,0";
};

/// An empty floor with real physics, on which a new character stands at the origin.
class CombatStage : public StartedGame {
public:
    CombatStage();

    ZorviCharacter& Spawn(const TestEnemy& enemy, Vec3 position);
    GameObject& Wall(Vec3 center, Vec2 size);
    /// Gives the item and puts it on, and lets the body take it up.
    ItemPtr Equip(std::string_view itemID);

    /// A magical hit of exactly `damage`, which can neither miss nor be critical.
    void Strike(ZorviCharacter& attacker, ZorviCharacter& victim, int damage,
                std::vector<BadStatusEffectInfo> badStatuses = {}, bool isSkillDamage = false);

    Ref<ZorviCharacter> hero;
    int heroDeaths = 0;
    int enemyDeaths = 0;
    int64_t experience = 0;
    std::vector<AutoSkillInfo> autoSkills;
};

inline Vec3 PositionOf(const Component& component) {
    return component.GetTransform().Position();
}

}  // namespace support
