#pragma once

#include "engine/scene/world.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Keeps its children, the name of a button's key, hidden until the player turns out to have a keyboard. Then every
/// hint in its tree shows, those of hidden buttons too, such as the other hand's or an empty shortcut's; and a hint
/// made later shows at once.
class KeyHint : public Component {
public:
    /// Late, so that all hints see the same keys: those that pressed no button, such as the steering ones.
    void OnLateUpdate() override {
        const Input& input = GetWorld().input;
        if (!input.hasKeyboard && input.keystrokes.empty()) return;
        GameObject* root = &Object();
        while (root->Parent()) root = root->Parent();
        for (KeyHint* hint : root->GetAllInChildren<KeyHint>()) hint->Show();
    }

private:
    void Show() {
        for (GameObject* child : Object().Children()) child->SetActive(true);
        SetEnabled(false);
    }
};

}  // namespace zorvi
