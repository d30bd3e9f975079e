/*
 * Keeps at most one floor standing and tells the enabled listeners on its own object about each
 * build and teardown. Build removes the old floor, then creates and dresses the new one, and calls
 * the listeners last, when any colliders are in place too.
 */
#include "framework/dungeon/dungeon_generator.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {

void DungeonGenerator::Build() {
    if (floor) DestroyDungeon();
    floor = GetWorld().Create("Floor", place).Add<DungeonFloor>();
    floor->Dress(BuildGrid(config), DungeonTheme::Load(GetWorld().resources, theme), config.seed);
    if (isSolid) floor->AddWallsAndGround();
    for (DungeonEventListener* listener : Listeners()) listener->OnPostDungeonBuild(*this, floor->Model());
}

void DungeonGenerator::DestroyDungeon() {
    // The member is cleared first, so Floor() is already null when OnDungeonDestroyed runs.
    if (const Ref<DungeonFloor> old = std::exchange(floor, nullptr)) {
        old->Object().SetActive(false);
        old->Object().Destroy();
    }
    for (DungeonEventListener* listener : Listeners()) listener->OnDungeonDestroyed(*this);
}

void DungeonGenerator::Describe(Fields& fields) {
    // Set before the fields are read, as the place to build under when none is given.
    place = Object();
    FIELDS(fields, config.seed, theme, place, isSolid);
}

std::vector<DungeonEventListener*> DungeonGenerator::Listeners() const {
    std::vector<DungeonEventListener*> listeners = Object().GetAll<DungeonEventListener>();
    std::erase_if(listeners, [](const Component* listener) { return !listener->IsEnabled(); });
    return listeners;
}

}  // namespace framework
