#pragma once

#include "engine/scene/component.h"
#include "framework/dungeon/placement.h"

namespace framework {

/// A floor or stage as it stands in the scene, in its object's space. Scenery is one static batch; only what moves,
/// blocks or is searched for becomes an object.
class DungeonFloor : public Component {
public:
    static constexpr std::string_view GROUND_LAYER = "Ground";
    static constexpr std::string_view OBSTACLE_LAYER = "Obstacles";

    /// The one whose ground lies just below that point of the world, or null.
    static const DungeonFloor* Under(World& world, Vec3 position);

    /// Takes `plan` as its own and places the theme's pieces on it. Once.
    void Dress(GridModel plan, const DungeonTheme& theme, uint32_t seed);
    void AddWallsAndGround();

    const GridModel& Model() const { return model; }
    /// Whether a point of the world is over a floor cell.
    bool Contains(Vec3 position) const;

private:
    SelectorRules GatherRules() const;
    void AddBox(std::string name, std::string_view layer, const GridRect& cells, float bottom, float top);

    GridModel model;
};

}  // namespace framework
