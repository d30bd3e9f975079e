#pragma once

#include <deque>

#include "engine/scene/layers.h"
#include "framework/characters/character.h"

namespace framework {

/// What a brain knows, which its actions and decisions share.
class AIMemory {
public:
    Ref<Character> self;
    Ref<Character> target;
    float secondsInState = 0;

    /// Infinite without a target.
    float DistanceToTarget() const;
    /// On the ground plane; zero without a target.
    Vec3 ToTarget() const;

    /// No obstacle stands between the two.
    bool CanSee(const Character& other) const;

    /// Looks for the target a few times a second, and keeps the answers below.
    void Watch(float seconds);
    void Notice(Character& other);
    bool SeesTarget() const { return target && seesTarget; }
    /// To the target while it is in sight, and else along its tracks, which lead round whatever hides it.
    Vec3 WayToTarget() const;
    float SecondsUnseen() const { return secondsUnseen; }

private:
    void FollowTracks();

    /// Where the target has been since it was last seen, oldest first.
    std::deque<Vec3> tracks;
    float secondsUnseen = 0;
    float untilLook = 0;
    bool seesTarget = false;
};

}  // namespace framework
