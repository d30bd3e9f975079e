#pragma once

#include "engine/scene/component.h"
#include "framework/dungeon/dungeon_floor.h"
#include "framework/dungeon/grid_builder.h"

namespace framework {

class DungeonGenerator;

/// Hears of the builds of the generator on its object, in the order of the components. A disabled one does not.
class DungeonEventListener : public Component {
public:
    virtual void OnPostDungeonBuild(DungeonGenerator& dungeon, const GridModel& model) = 0;
    virtual void OnDungeonDestroyed(DungeonGenerator& dungeon) = 0;
};

/// Builds a floor from a seed and a theme, under its `place`.
class DungeonGenerator : public Component {
public:
    GridConfig config;
    std::string theme;
    Ref<GameObject> place;
    /// Without it the floor is only a picture, as for a map.
    bool isSolid = true;

    /// Replaces the floor built before. The same seed always gives the same plan, whatever the theme.
    void Build();

    /// The floor is out of every search at once, and gone at the end of the frame.
    void DestroyDungeon();

    /// Null while none stands.
    DungeonFloor* Floor() const { return floor; }

    void Describe(Fields& fields) override;

private:
    std::vector<DungeonEventListener*> Listeners() const;

    Ref<DungeonFloor> floor;
};

}  // namespace framework
