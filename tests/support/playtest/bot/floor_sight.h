#pragma once

#include "engine/scene/world.h"
#include "framework/dungeon/path_finder.h"
#include "runtime/level/zorvi_level_manager.h"
#include "ui/hud/hud_button_set.h"

namespace playtest {

using namespace zorvi;

/// What the bot knows of one floor. It holds until the floor changes.
class FloorSight {
public:
    explicit FloorSight(const ZorviLevelManager& level);

    const ZorviCharacter& hero;
    const PlayerCharacter& slot;
    const DungeonInfo& dungeon;
    const HudButtonSet& buttons;
    const PathFinder paths;
    /// Living and dead.
    const std::vector<ZorviCharacter*> enemies;

    double Now() const { return hero.GetWorld().time.now; }
    Vec3 Here() const { return Flat(hero.GetTransform().Position()); }
    Vec3 WayTo(const GameObject& object) const { return Flat(object.transform.Position()) - Here(); }
    float DistanceTo(const GameObject& object) const { return glm::length(WayTo(object)); }
    /// Nothing stands in the way of a blow or a shot.
    bool Sees(const GameObject& object) const;

    /// The one that the hero's weapon turns to, or null.
    const ZorviCharacter* NearestEnemyInSight(float range) const;
    std::vector<GameObject*> LivingEnemies() const;
    /// Closed chests, and the drops that the hero has room for.
    std::vector<GameObject*> Loot() const;
    GameObject& Portal() const;

private:
    const DungeonFloor& floor;
    const PathFinder sightLines;
    std::vector<Ref<GameObject>> chests;
};

}  // namespace playtest
