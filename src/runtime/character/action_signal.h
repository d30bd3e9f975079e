#pragma once

#include "foundation/prelude.h"
#include "framework/characters/character.h"

namespace zorvi {

/// The values of the animator's "TriggerNumber".
enum class AnimatorAction { Attack = 4, Hit = 12, Jump = 18, Death = 20, Revive = 21, ChangeWeapon = 25, Dash = 28 };

/// Tells a character's animator to begin something: "TriggerNumber" says what, and "Trigger" fires.
class ActionSignal {
public:
    ActionSignal() = default;
    explicit ActionSignal(const Character& character)
        : number(character.Parameter("TriggerNumber")),
          variant(character.Parameter("Action")),
          trigger(character.Parameter("Trigger")) {}

    void Fire(AnimatorAction action) const {
        number.Set(static_cast<int>(action));
        trigger.Fire();
    }

    /// `which` goes to "Action".
    void Fire(AnimatorAction action, int which) const {
        variant.Set(which);
        Fire(action);
    }

    /// One has been fired that the animator has yet to see.
    bool IsPending() const { return trigger.IsSet(); }

private:
    AnimatorParameter number, variant, trigger;
};

}  // namespace zorvi
