#pragma once

#include "engine/widgets/controls/button.h"
#include "ui/effects/long_tap_control.h"

namespace zorvi {

/// Runs `step` for a tap and at every repeat of a hold, for as long as the button can be pressed.
inline void OnStep(Button& button, std::function<void()> step) {
    button.Object().Require<LongTapControl>().SetAction([&button, step = std::move(step)] {
        if (button.interactable) step();
    });
}

}  // namespace zorvi
