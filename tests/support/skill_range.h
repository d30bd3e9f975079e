#pragma once

#include <sstream>

#include "runtime/level/zorvi_level_manager.h"
#include "support/playtest/script.h"

namespace playtest {

/// The real dungeon scene with its HUD, in which a hero stands in the most open place of an emptied floor, facing +z.
class SkillRange {
public:
    explicit SkillRange(Options options = {}, std::string_view departure = "100000");

    void Play(std::string_view command) { script.Execute(command); }
    /// Leaves the floor, if one stands, for a new visit with a new body.
    void Enter();

    /// Learns the skill, puts it on that button, and takes up gear that suits it.
    const SkillInfo& Ready(std::string_view skillID, int level = 1, int slot = 0);
    void Cast(int slot = 0);
    /// An enemy of the shipped tables, `offset` from the hero, that no blow misses or kills. It stands unless it
    /// `thinks`.
    ZorviCharacter& Spawn(Vec3 offset, const std::string& enemyID = "101020", bool thinks = false);
    void RemoveEnemies();

    World& GetWorld() { return session.GetWorld(); }
    PlayerCharacter& Hero() { return session.Game().CurrentPlayerCharacter(); }
    StatusManager& Status() { return *Hero().StatusManager; }
    ZorviLevelManager& Level() { return *GetWorld().FindComponent<ZorviLevelManager>(); }
    ZorviCharacter& Body() { return *Level().PlayerZorviCharacter(); }

    Session session;
    std::ostringstream output;
    Script script{session, output};

private:
    Vec3 MostOpenPlace();
};

}  // namespace playtest
