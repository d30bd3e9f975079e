#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "framework/prelude.h"

namespace framework {

/// Carries an upright body over level ground: it slides along obstacles and shares the floor with the Crowd.
class CharacterMotor : public Component {
public:
    float radius = 0.45f;
    /// Divides knockback, and decides who gives way in a crowd.
    float mass = 1;
    LayerMask obstacles;
    /// Other characters keep out of its space.
    bool isSolid = true;

    /// Where the abilities want to go, in units a second.
    Vec3 velocity{0};
    /// The way it last set out in.
    Vec3 currentDirection = FORWARD;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);

    /// A push that fades within a few tenths of a second, after about a tenth of `impulse` in distance.
    void Knock(Vec3 impulse);
    void Launch(float upwardSpeed);
    bool IsGrounded() const { return height == 0 && upwardSpeed == 0; }

    /// Covers `travel` in that time, in place of `velocity` and straight through other characters.
    void Rush(Vec3 travel, float seconds);
    void EndRush() { rushLeft = 0; }
    bool IsRushing() const { return rushLeft > 0; }

    /// Out of the obstacle, or else the neighbours, that the last move ran into; zero when the way was free.
    Vec3 BlockedNormal() const { return blockedNormal; }
    /// It was an obstacle.
    bool IsAgainstObstacle() const { return isAgainstObstacle; }

private:
    friend class Crowd;

    Vec3 OwnTravel(float seconds);
    float Rise(float seconds);

    Vec3 knockback{0};
    Vec3 rushVelocity{0};
    float rushLeft = 0;
    float height = 0;
    float upwardSpeed = 0;
    /// Its first step takes it out of any prop that it was placed in.
    bool hasFoundFooting = false;
    Vec3 crowdPush{0};
    Vec3 blockedNormal{0};
    bool isAgainstObstacle = false;
};

}  // namespace framework
