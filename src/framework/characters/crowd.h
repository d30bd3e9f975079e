#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "framework/characters/character_motor.h"

namespace framework {

/// Keeps the characters of a world from standing in each other. Whoever walks into another gives way, so those who
/// come late to a fight flow round the others instead of shoving them on.
class Crowd : public System {
public:
    void Add(CharacterMotor& motor) { members.push_back({&motor}); }
    void Remove(const CharacterMotor& motor);

    void Update() override;

private:
    struct Member {
        CharacterMotor* motor;
        Vec3 position{0};

        float Left() const { return position.x - motor->radius; }
    };

    static void Separate(const Member& first, const Member& second);

    /// Sorted by their left edges, so that each is compared with its neighbours only.
    std::vector<Member> members;
};

}  // namespace framework
