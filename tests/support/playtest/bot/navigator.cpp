#include "support/playtest/bot/navigator.h"

namespace playtest {
namespace {

constexpr float CORNER_REACHED = 0.2f;
constexpr float GOAL_MOVED = 2;
/// Further than a frame's walk: the hero has fought or dodged since the last question.
constexpr float STRAYED = 0.5f;
constexpr double PLAN_SECONDS = 3;
/// A chest or a solid portal keeps a way this far from its middle.
constexpr float REACH = 1.9f;
/// What stands on open floor is walked right up to, or the way might end on the wrong side of a prop.
constexpr float CLOSE_REACH = 0.8f;

}  // namespace

Vec3 Navigator::DirectionTo(const GameObject& goal) {
    const Vec3 here = sight.Here(), there = Flat(goal.transform.Position());
    const bool hasStrayed = glm::distance(std::exchange(lastPosition, here), here) > STRAYED;
    if (corners.empty() || hasStrayed || glm::distance(there, plannedGoal) > GOAL_MOVED ||
        sight.Now() - plannedAt > PLAN_SECONDS)
        Plan(there);
    while (corners.size() > 1 && glm::distance(here, corners.back()) < CORNER_REACHED) corners.pop_back();
    return (corners.size() == 1 ? there : corners.back()) - here;
}

GameObject* Navigator::Nearest(std::vector<GameObject*> candidates, float longestWalk) const {
    std::ranges::stable_sort(candidates, {}, [this](const GameObject* each) { return sight.DistanceTo(*each); });
    GameObject* nearest = nullptr;
    for (GameObject* candidate : candidates) {
        if (sight.DistanceTo(*candidate) >= longestWalk) break;
        if (const float walk = WalkTo(*candidate); walk < longestWalk) {
            nearest = candidate;
            longestWalk = walk;
        }
    }
    return nearest;
}

void Navigator::Plan(Vec3 goal) {
    plannedGoal = goal;
    plannedAt = sight.Now();
    corners = sight.paths.FindPath(sight.Here(), goal, CLOSE_REACH);
    if (corners.empty()) corners = sight.paths.FindPath(sight.Here(), goal, REACH);
    if (corners.empty() || corners.back() != goal) corners.push_back(goal);
    std::ranges::reverse(corners);
}

// What cannot be reached counts as near, so that the bot tries it and the fault shows.
float Navigator::WalkTo(const GameObject& goal) const {
    float walk = 0;
    Vec3 from = sight.Here();
    for (const Vec3& corner : sight.paths.FindPath(from, Flat(goal.transform.Position()), REACH))
        walk += glm::distance(std::exchange(from, corner), corner);
    return std::max(walk, sight.DistanceTo(goal));
}

}  // namespace playtest
