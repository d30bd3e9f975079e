#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Turns a widget clockwise for ever, in real time.
class Spin final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    float degreesPerSecond = 360;
    /// Above 0, it jumps on by this many degrees at a time.
    float step = 0;
};

}  // namespace engine
