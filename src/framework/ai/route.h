#pragma once

#include <optional>
#include <vector>

#include "framework/characters/character_motor.h"

namespace framework {

/// Leads a walker to a moving goal. It goes straight for as long as it can, and searches the floor for a way only
/// when the goal is hidden or it has run into something.
class Route {
public:
    /// The direction to walk in, of unit length. Straight at the goal where there is no floor, or no short way.
    Vec3 Towards(const CharacterMotor& walker, Vec3 goal, bool isGoalHidden, float seconds);
    void Forget() { *this = {}; }

private:
    void Plan(const CharacterMotor& walker, Vec3 goal);

    /// Those still to be rounded, the next one last.
    std::vector<Vec3> corners;
    /// Where the goal was at the last search.
    std::optional<Vec3> plannedGoal;
    float untilPlan = 0;
};

}  // namespace framework
