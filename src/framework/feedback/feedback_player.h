#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/feedback/feedback.h"

namespace framework {

/// Plays the sounds, effects and numbers of one moment, which its XML element lists.
class FeedbackPlayer : public Component {
public:
    /// What its <Number> feedbacks show.
    std::string floatingText;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// None of these does anything while the player is switched off.
    void Play();
    void Play(Vec3 position);
    /// For something that will take that long, such as a wind-up.
    void PlayFor(float seconds);

    /// Drops the feedbacks that still wait, and undoes those that last.
    void Stop();

private:
    void Begin(Vec3 position, float seconds);

    std::vector<std::unique_ptr<Feedback>> feedbacks;
    std::vector<Tween> waiting;
    bool playOnEnable = false;
    bool hasPlayed = false;
};

}  // namespace framework
