#pragma once

#include <vector>

#include "engine/platform/input.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Keys that act as a finger on the middle of its widget, while nothing covers that and no text is being typed.
class Hotkey final : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override { Send(TouchPhase::Cancel); }

    std::vector<Key> keys;

private:
    void Send(TouchPhase phase);

    bool isDown = false;
};

}  // namespace engine
