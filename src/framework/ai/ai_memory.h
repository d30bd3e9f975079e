#pragma once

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
    /// It sees its target, and the player sees it. A tall screen shows less to the sides than a bow can reach.
    bool MayAttack() const { return SeesTarget() && isOnScreen; }
    float SecondsUnseen() const { return secondsUnseen; }

private:
    float secondsUnseen = 0;
    float untilLook = 0;
    bool seesTarget = false;
    bool isOnScreen = false;
};

}  // namespace framework
