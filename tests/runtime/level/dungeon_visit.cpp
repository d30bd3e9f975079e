/*
 * Brings a started game into a dungeon for the level tests: Depart chooses dungeon and floor,
 * Enter builds the world and waits until the floor stands, and TakePortal leads on from there.
 * Depart must come before Enter.
 */
#include "runtime/level/dungeon_visit.h"

#include <gtest/gtest.h>

#include "app/components.h"

namespace zorvi {

Task RecordingLevelView::ShowDungeonTitle(std::string, std::string) {
    isTitleShown = true;
    co_await Seconds(1);
}

DungeonVisit::DungeonVisit(KeyValueStore* store)
    : StartedGame({.store = store, .registerComponents = RegisterGameComponents}) {
    // Every enemy gets the same template, so the tests do not depend on the individual ones.
    for (const auto& enemy : Game().EnemyCharacterManagerMaster().Items)
        resources.AddText(enemy->GetCharacterTemplatePath() + ".xml",
                          R"(<Template extends="Prefabs/Characters/Enemy/Roles/Brawler"/>)");
}

void DungeonVisit::Depart(DungeonType type, int floor) {
    Dungeons().SetDepartureInfo(type, floor > 0 ? floor : Dungeons().GetDungeonInfo(type)->MaxLevel);
}

void DungeonVisit::Enter() {
    Instantiate("Prefabs/Dungeons/DungeonWorld");
    if (!RunUntil([&] { return !Level().IsChangingFloor(); })) throw std::runtime_error("no floor was built");
}

std::vector<ZorviCharacter*> DungeonVisit::Enemies() const {
    return Find("EnemySpawner")->GetAllInChildren<ZorviCharacter>();
}

void DungeonVisit::TakePortal() {
    RunSeconds(1.1f);
    Body().GetTransform().SetPosition(Find("Portal")->transform.Position());
    ASSERT_TRUE(RunUntil([&] { return Level().IsChangingFloor(); }, 1));
    // After the last floor no new one is built; the name passed to ShowGameClear ends the wait
    // instead.
    ASSERT_TRUE(RunUntil([&] { return !Level().IsChangingFloor() || ui.nextDungeon; }));
}

}  // namespace zorvi
