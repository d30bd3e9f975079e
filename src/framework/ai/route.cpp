#include "framework/ai/route.h"

#include "engine/scene/world.h"
#include "framework/dungeon/path_finder.h"

namespace framework {
namespace {

constexpr float PLAN_INTERVAL = 0.7f;
/// A plan holds until its goal has moved this far.
constexpr float GOAL_DRIFT = 1.5f;
constexpr float CORNER_REACH = 0.3f;
/// Bounds the search for a goal that cannot be reached.
constexpr float LONGEST_WAY = 26;
/// Of the walker's radius. One that leans on a wall must not count as standing in it.
constexpr float GIRTH = 0.95f;

}  // namespace

Vec3 Route::Towards(const CharacterMotor& walker, Vec3 goal, bool isGoalHidden, float seconds) {
    untilPlan -= seconds;
    const bool isStale = !plannedGoal || glm::distance(*plannedGoal, goal) > GOAL_DRIFT;
    if (untilPlan <= 0 && (walker.IsAgainstObstacle() || (isStale && (isGoalHidden || !corners.empty()))))
        Plan(walker, goal);

    const Vec3 position = walker.GetTransform().Position();
    while (!corners.empty() && glm::length(Flat(corners.back() - position)) < CORNER_REACH) corners.pop_back();
    return Normalized(Flat((corners.empty() ? goal : corners.back()) - position));
}

void Route::Plan(const CharacterMotor& walker, Vec3 goal) {
    untilPlan = PLAN_INTERVAL;
    plannedGoal = goal;
    const Vec3 position = walker.GetTransform().Position();
    const DungeonFloor* floor = DungeonFloor::Under(walker.GetWorld(), position);
    if (!floor) return;

    const PathFinder paths(*floor, walker.radius * GIRTH);
    corners = paths.FindPath(Flat(position), Flat(goal), walker.radius + 0.5f, LONGEST_WAY);
    // The last stretch is walked to wherever the goal is by then.
    if (!corners.empty()) corners.pop_back();
    std::ranges::reverse(corners);
}

}  // namespace framework
