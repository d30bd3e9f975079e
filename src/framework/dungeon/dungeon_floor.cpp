/*
 * Turns a grid plan into scene content. Dress keeps the plan and builds the theme's pieces from
 * it, and AddWallsAndGround reads the kept plan to add box colliders, so it has to run after
 * Dress. The boxes are children of the floor's object, which is how Under gets from a ground
 * collider back to its floor.
 */
#include "framework/dungeon/dungeon_floor.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/dungeon/piece_builder.h"
#include "framework/dungeon/wall_blocks.h"

namespace framework {
namespace {

/// Low walls block as high as tall ones, so that nothing is shot or thrown over them.
constexpr float WALL_HEIGHT = 12;
constexpr float GROUND_DEPTH = 2;

}  // namespace

const DungeonFloor* DungeonFloor::Under(World& world, Vec3 position) {
    const auto ground = world.Get<Physics>().Raycast(position + UP, -UP, 2, world.layers.Mask(GROUND_LAYER));
    return ground ? ground->collider->Object().GetInParents<DungeonFloor>() : nullptr;
}

void DungeonFloor::Dress(GridModel plan, const DungeonTheme& theme, uint32_t seed) {
    // The plan must be in place before PlacePieces reads it through `model`.
    model = std::move(plan);
    PieceBuilder builder(Object(), theme.palette, theme.chunkSize);
    for (const Placement& placement : PlacePieces(theme, model, GatherRules(), seed)) builder.Build(placement);
}

void DungeonFloor::AddWallsAndGround() {
    AddBox("Ground", GROUND_LAYER, model.cells.Bounds().Grown(1), -GROUND_DEPTH, 0);
    for (const GridRect& block : FindWallBlocks(model))
        AddBox("Wall", OBSTACLE_LAYER, block, -GROUND_DEPTH, WALL_HEIGHT);
}

bool DungeonFloor::Contains(Vec3 position) const {
    return model.IsFloor(model.WorldToGrid(GetTransform().ToLocal(position)));
}

SelectorRules DungeonFloor::GatherRules() const {
    // The bound rules hold plain pointers to components, so the result must not outlive them.
    SelectorRules rules = StandardSelectorRules();
    for (const GameObject* object = &Object(); object; object = object->Parent())
        for (const PropSelectorRule* rule : object->GetAll<PropSelectorRule>())
            rules.emplace(rule->Name(), std::bind_front(&PropSelectorRule::CanSelect, rule));
    return rules;
}

void DungeonFloor::AddBox(std::string name, std::string_view layer, const GridRect& cells, float bottom, float top) {
    // `max` is exclusive, so it is also the far edge in grid units. With 3-unit cells, a wall
    // block from (0, 0) to (2, 1) gets size (6, 14, 3) and centre (3, 5, 1.5).
    const Vec3 min = model.GridToWorld({cells.min.x, cells.min.z}) + UP * bottom;
    const Vec3 max = model.GridToWorld({cells.max.x, cells.max.z}) + UP * top;
    GameObject& box = GetWorld().Create(std::move(name), &Object());
    box.layer = GetWorld().layers.Index(layer);
    box.transform.SetLocalPosition((min + max) * 0.5f);
    box.Add<BoxCollider>().size = max - min;
}

}  // namespace framework
