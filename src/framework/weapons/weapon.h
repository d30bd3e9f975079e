#pragma once

#include <string>

#include "framework/characters/character.h"
#include "framework/feedback/feedback_player.h"

namespace framework {

enum class WeaponState { Idle, Start, DelayBeforeUse, DelayBetweenUses };

/// The rhythm of an attack: it starts, winds up, is used, and rests. What a use does is up to the subclass.
class Weapon : public Component {
public:
    /// What the template calls itself.
    std::string weaponName;
    /// What its holder calls it.
    std::string weaponID;
    float delayBeforeUse = 0;
    float timeBetweenUses = 1;

    /// The next blow of a combo, used instead of this one by an attack that follows within `comboWindow` seconds.
    Ref<Weapon> followUp;
    float comboWindow = 0.5f;

    /// For so long after a use its holder still faces the blow, at `strikeSpeedMultiplier` of its speed.
    float followThrough = 0.3f;
    float strikeSpeedMultiplier = 1;
    bool preventMovementWhileInUse = false;
    bool preventAimingWhileInUse = false;
    /// It goes on aiming until it is used, whatever the flag above says.
    bool aimsThroughWindUp = false;

    void Describe(Fields& fields) override;
    void OnDisable() override { TurnOff(); }

    /// Called by the holder, once, after the weapon is made.
    virtual void Initialization(Character& holder) { owner = &holder; }

    WeaponState State() const { return state; }
    bool IsStriking() const;
    bool IsAimLocked() const;

    /// Starts an attack when idle.
    void TurnOn();
    /// Abandons the attack under way.
    virtual void TurnOff();

    /// Called by the holder every frame, in this order. The first sees the Start state once for each attack.
    virtual void UpdateAnimator() {}
    void Advance(float seconds);

protected:
    virtual void WeaponUse();

    Ref<Character> owner;
    /// Where a use takes effect, when not at the weapon itself.
    Ref<GameObject> useTransform;

private:
    void Enter(WeaponState next);

    /// Plays through the wind-up, and is stopped when that ends.
    Ref<FeedbackPlayer> windUpFeedback;
    Ref<FeedbackPlayer> useFeedback;
    WeaponState state = WeaponState::Idle;
    float stateSeconds = 0;
};

}  // namespace framework
