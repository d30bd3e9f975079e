/*
 * Gathers what the bot may know of a floor: the hero, its enemies and chests, and two path
 * finders, one for walking and one for lines of sight. Enemies and chests are collected once at
 * construction, while their state, the distances and the dropped items are read anew on each call.
 * That is why an instance serves one floor and must be rebuilt for the next.
 */
#include "support/playtest/bot/floor_sight.h"

#include "foundation/co.h"
#include "runtime/level/warp_potal_end.h"
#include "runtime/level/zorvi_drop_item.h"
#include "runtime/level/zorvi_pickable_item.h"
#include "runtime/level/zorvi_treasure_box.h"

namespace playtest {
namespace {

/// A little less than the hero's, so that one who leans on a wall still finds a way.
constexpr float WALKER_RADIUS = 0.43f;
// Thinner than the walker, so a shot may pass a gap that the hero cannot walk through.
constexpr float SHOT_RADIUS = 0.3f;

// Crystals have a cap of their own. At the cap the answer is no, which keeps the bot from chasing
// a drop again and again.
bool HasRoomFor(const ItemBase& item, const ItemManager& owned) {
    return owned.GetSameItemIDCount(item.ID) < (item.IsCrystal() ? CO::MAX_CRYSTAL_COUNT : CO::MAX_SAME_ITEM_COUNT);
}

}  // namespace

// Members are built in the order of their declaration: paths comes before floor and so asks the
// level itself, while sightLines may use floor.
FloorSight::FloorSight(const ZorviLevelManager& level)
    : hero(*level.PlayerZorviCharacter()),
      slot(level.Hero()),
      dungeon(slot.DungeonManager.CurrentDungeonInfo()),
      buttons(*Ref(level.GetWorld().FindComponent<HudButtonSet>())),
      paths(*level.CurrentFloor(), WALKER_RADIUS),
      enemies(Ref(level.GetWorld().FindComponent<EnemySpawner>())->Object().GetAllInChildren<ZorviCharacter>()),
      floor(*level.CurrentFloor()),
      sightLines(floor, SHOT_RADIUS) {
    for (const ZorviTreasureBox* chest : floor.Object().GetAllInChildren<ZorviTreasureBox>())
        chests.emplace_back(chest->Object());
}

bool FloorSight::Sees(const GameObject& object) const {
    return sightLines.IsClearBetween(Here(), object.transform.Position());
}

const ZorviCharacter* FloorSight::NearestEnemyInSight(float range) const {
    const ZorviCharacter* nearest = nullptr;
    for (const ZorviCharacter* enemy : enemies) {
        const float distance = DistanceTo(enemy->Object());
        // The cheap tests come first, and the line of sight is checked last. Because range shrinks
        // to the best distance so far, farther enemies drop out without that check.
        if (distance > range || enemy->IsDead() || !Sees(enemy->Object())) continue;
        nearest = enemy;
        range = distance;
    }
    return nearest;
}

std::vector<GameObject*> FloorSight::LivingEnemies() const {
    std::vector<GameObject*> living;
    for (const ZorviCharacter* enemy : enemies)
        if (enemy->IsAlive()) living.push_back(&enemy->Object());
    return living;
}

std::vector<GameObject*> FloorSight::Loot() const {
    std::vector<GameObject*> loot;
    for (GameObject* chest : chests)
        if (chest && !chest->Require<ZorviTreasureBox>().IsOpened()) loot.push_back(chest);
    // Drops appear during play as roots of the world, so they are searched for each time instead
    // of being remembered like the chests.
    for (GameObject* root : hero.GetWorld().Roots())
        if (root->Get<ZorviDropItem>() &&
            HasRoomFor(*root->GetInChildren<ZorviPickableItem>()->PickupItem, slot.ItemManager))
            loot.push_back(root);
    return loot;
}

GameObject& FloorSight::Portal() const {
    return Ref(hero.GetWorld().FindComponent<WarpPotalEnd>())->Object();
}

}  // namespace playtest
