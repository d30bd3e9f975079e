#pragma once

#include <vector>

#include "engine/scene/fields.h"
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

/// A gate of <Leaf> elements, each a `Part` that steps towards its open or closed pose.
template <class Part>
class PartsGate : public DoorGateManagerBase {
public:
    std::vector<Part> DoorAnimationConfigList;

    void Describe(Fields& fields) override {
        DoorGateManagerBase::Describe(fields);
        fields.Children("Leaf",
                        [&](const XmlNode& leaf) { fields.Fill(leaf, DoorAnimationConfigList.emplace_back()); });
    }

protected:
    bool Advance(bool towardsOpen, float step) override {
        bool haveArrived = true;
        for (const Part& part : DoorAnimationConfigList) haveArrived &= part.StepTowards(towardsOpen, step);
        return haveArrived;
    }
};

struct DoubleDoorAnimationConfig {
    Ref<GameObject> transform;
    Quat startQuaternion = NO_ROTATION;
    Quat finishQuaternion = NO_ROTATION;

    void Describe(Fields& fields);
    /// Turns by at most `degrees`, and answers whether it is there.
    bool StepTowards(bool open, float degrees) const;
};

/// Swings its leaves.
class DoubleDoorGateManager : public PartsGate<DoubleDoorAnimationConfig> {};

struct SlideDoorAnimationConfig {
    Ref<GameObject> transform;
    Vec3 startPos{0};
    Vec3 finishPos{0};

    void Describe(Fields& fields);
    /// Slides by at most `distance`, and answers whether it is there.
    bool StepTowards(bool open, float distance) const;
};

/// Slides its leaves.
class SlideDoorGateManager : public PartsGate<SlideDoorAnimationConfig> {};

}  // namespace zorvi
