/*
 * Builds a fixed stage in two phases: Describe stores the element's source and children as
 * amendments, and OnCreate lays them over a theme, reads the map from the result and dresses this
 * floor with it.
 */
#include "framework/dungeon/dungeon_stage.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/dungeon/dungeon_generator.h"
#include "framework/dungeon/stage_map.h"

namespace framework {

void DungeonStage::Describe(Fields& fields) {
    FIELDS(fields, theme, seed);
    amendments.source = fields.Node().source;
    fields.Children("", [&](const XmlNode& child) { amendments.children.push_back(child); });
}

void DungeonStage::OnCreate() {
    const auto* generator = Object().GetInParents<DungeonGenerator>();
    if (theme.empty() && !generator) amendments.Fail("a stage needs a theme, or a generator above it");
    // Load hands out a shared theme, so a copy is taken to keep this stage's amendments out of it.
    DungeonTheme amended = DungeonTheme::Load(GetWorld().resources, theme.empty() ? generator->theme : theme);
    amended.Amend(amendments);
    if (!amended.map) amendments.Fail("a stage needs a <Map>");
    Dress(ReadStageMap(*amended.map, GridConfig().cellSize), amended, seed);
    AddWallsAndGround();
}

}  // namespace framework
