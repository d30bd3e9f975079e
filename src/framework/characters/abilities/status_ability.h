#pragma once

#include "framework/characters/abilities/character_ability.h"
#include "framework/feedback/feedback_player.h"

namespace framework {

/// An ability that puts its character in a state for a while, with feedbacks at either end. The state does not
/// outlast the character's life, nor the timer, which stops when the object is switched off.
class StatusAbility : public CharacterAbility {
public:
    void Describe(Fields& fields) override;
    void OnDeath() override { EndIfShown(); }
    void OnDisable() override { EndIfShown(); }

protected:
    virtual void EndStatus() = 0;

    void ShowStart();
    void ShowEnd();
    void RestartTimer(Task task);
    void StopTimer() { timer.Stop(); }

private:
    void EndIfShown();

    Ref<FeedbackPlayer> startFeedback;
    Ref<FeedbackPlayer> stopFeedback;
    TaskHandle timer;
    bool shown = false;
};

}  // namespace framework
