#pragma once

#include "engine/render/lights.h"
#include "framework/dungeon/dungeon_floor.h"
#include "framework/dungeon/dungeon_generator.h"
#include "model/dungeons/dungeon_manager.h"

namespace zorvi {

/// Puts up the ground that a floor is played on, with the generator on its object: a generated floor, a boss stage or
/// the arena.
class FloorBuilder : public Component {
public:
    void SetLightingAndFogSettings(const DungeonInfo& info);

    /// Builds the current floor and turns it diagonal to the screen. A stored seed that is not known to be good is
    /// replaced. False when ten builds all fail validation; the stored seed is then still the first of them.
    bool GenerateDungeon(DungeonManager& dungeons);
    void DestroyDungeon();

    /// Null between floors.
    const DungeonFloor* CurrentFloor() const { return floor; }
    /// The parent of every floor.
    GameObject& DungeonGeneratePlace() const { return *generator->place; }

    void Describe(Fields& fields) override;

private:
    bool GenerateOrdinaryFloor(DungeonManager& dungeons);
    bool IsValid(const DungeonManager& dungeons) const;

    Ref<DungeonGenerator> generator;
    Ref<DirectionalLight> directionalLight;
    Ref<FogPlane> fogRenderer;
    Ref<GameObject> stage;
    Ref<DungeonFloor> floor;
};

}  // namespace zorvi
