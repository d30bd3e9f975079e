#pragma once

#include "engine/scene/world.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Keeps its children, the name of a button's key, hidden until the player turns out to have a keyboard.
class KeyHint : public Component {
public:
    /// Late, so that all hints see the same keys: those that pressed no button, such as the steering ones.
    void OnLateUpdate() override {
        if (GetWorld().input.keystrokes.empty()) return;
        for (GameObject* child : Object().Children()) child->SetActive(true);
        SetEnabled(false);
    }
};

}  // namespace zorvi
