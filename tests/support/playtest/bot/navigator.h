#pragma once

#include "support/playtest/bot/floor_sight.h"

namespace playtest {

/// Keeps a way to one goal, and looks for a new one when the goal changes or moves, or the hero is pushed off it.
class Navigator {
public:
    explicit Navigator(const FloorSight& sight) : sight(sight) {}

    /// Where to walk now. Straight at the goal while there is no way, as behind a closed gate.
    Vec3 DirectionTo(const GameObject& goal);
    /// The candidate that takes the shortest walk, or null.
    GameObject* Nearest(std::vector<GameObject*> candidates, float longestWalk) const;

private:
    void Plan(Vec3 goal);
    float WalkTo(const GameObject& goal) const;

    const FloorSight& sight;
    /// The next one last.
    std::vector<Vec3> corners;
    Vec3 plannedGoal{0}, lastPosition{0};
    double plannedAt = 0;
};

}  // namespace playtest
