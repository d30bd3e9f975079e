#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The exit of a stage. It stands as placed, closed, until it is moved, and sounds while it moves.
class DoorGateManagerBase : public Component {
public:
    bool IsGateStone = false;
    /// Degrees a second for leaves, units a second for sliding parts.
    float MoveSpeed = 10;
    /// Shown while the gate is open, if there is one.
    Ref<GameObject> openEffect;

    void MoveDoor(bool isOpen);
    bool IsMoving() const { return isMoving; }

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// Moves every part by at most `step`, and answers whether all have arrived.
    virtual bool Advance(bool towardsOpen, float step) = 0;

private:
    void Halt();

    bool isOpen = true;
    bool isMoving = false;
};

struct DoubleDoorAnimationConfig {
    Ref<GameObject> transform;
    Quat startQuaternion = NO_ROTATION;
    Quat finishQuaternion = NO_ROTATION;

    void Describe(Fields& fields);
};

/// Swings its <Leaf> elements.
class DoubleDoorGateManager : public DoorGateManagerBase {
public:
    std::vector<DoubleDoorAnimationConfig> DoorAnimationConfigList;

    void Describe(Fields& fields) override;

protected:
    bool Advance(bool towardsOpen, float step) override;
};

struct SlideDoorAnimationConfig {
    Ref<GameObject> transform;
    Vec3 startPos{0};
    Vec3 finishPos{0};

    void Describe(Fields& fields);
};

/// Slides its <Leaf> elements.
class SlideDoorGateManager : public DoorGateManagerBase {
public:
    std::vector<SlideDoorAnimationConfig> DoorAnimationConfigList;

    void Describe(Fields& fields) override;

protected:
    bool Advance(bool towardsOpen, float step) override;
};

}  // namespace zorvi
