/*
 * Finds overlapping motors by sorting them along x, and leaves each a `crowdPush` that its next
 * Advance() uses up. Positions are read once at the start of Update(), so the order of the pairs
 * does not alter the gaps they see.
 */
#include "framework/characters/crowd.h"

#include "engine/scene/transform.h"

namespace framework {
namespace {

/// The share of an overlap that one frame undoes. All of it would make a packed crowd tremble.
constexpr float STIFFNESS = 0.6f;
constexpr float LARGEST_PUSH = 0.2f;
constexpr float BYSTANDER_YIELD = 0.05f;

// How readily a motor is displaced: fully when it heads for the other, barely when it stands or
// leaves, and less the heavier it is.
float Yield(const CharacterMotor& motor, Vec3 towardsOther) {
    return (glm::dot(motor.velocity, towardsOther) > 0 ? 1 : BYSTANDER_YIELD) / motor.mass;
}

bool TakesUpRoom(const CharacterMotor& motor) {
    return motor.isSolid && !motor.IsRushing();
}

}  // namespace

void Crowd::Remove(const CharacterMotor& motor) {
    std::erase_if(members, [&](const Member& member) { return member.motor == &motor; });
}

void Crowd::Update() {
    for (Member& member : members) {
        member.position = member.motor->GetTransform().Position();
        member.motor->crowdPush = Vec3(0);
    }
    std::ranges::sort(members, {}, &Member::Left);
    for (auto first = members.begin(); first != members.end(); ++first) {
        if (!TakesUpRoom(*first->motor)) continue;
        const float right = first->position.x + first->motor->radius;
        // Later members start further right still, so the first one past this edge ends the
        // search.
        for (auto second = first + 1; second != members.end() && second->Left() < right; ++second)
            Separate(*first, *second);
    }
}

void Crowd::Separate(const Member& first, const Member& second) {
    const Vec3 gap = second.position - first.position;
    const float reach = first.motor->radius + second.motor->radius;
    // The gap includes height here, so a body high enough above another does not push it.
    if (glm::dot(gap, gap) >= reach * reach || !TakesUpRoom(*second.motor)) return;

    const float distance = glm::length(Flat(gap));
    // Bodies on the same spot have no direction between them, so a fixed one parts them.
    const Vec3 axis = distance > 1e-4f ? Flat(gap) / distance : RIGHT;
    const float firstYield = Yield(*first.motor, axis);
    const float secondYield = Yield(*second.motor, -axis);
    // Two radii of 0.45 at a distance of 0.7 overlap by 0.2, which gives a push of 0.12. If the
    // first walks in on a standing second of equal mass, their yields are 1 and 0.05, so they move
    // about 0.114 and 0.006.
    const Vec3 push = axis * (std::min((reach - distance) * STIFFNESS, LARGEST_PUSH) / (firstYield + secondYield));
    first.motor->crowdPush -= push * firstYield;
    second.motor->crowdPush += push * secondYield;
}

}  // namespace framework
