/*
 * Plays a list of feedbacks at once or after their delays, and can take a playing back; every way
 * of playing ends in Begin.
 */
#include "framework/feedback/feedback_player.h"

namespace framework {

void FeedbackPlayer::Describe(Fields& fields) {
    FIELDS(fields, playOnEnable);
    fields.Children("", [&](const XmlNode& node) { fields.Fill(node, *feedbacks.emplace_back(Feedback::Make(node))); });
}

void FeedbackPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void FeedbackPlayer::Play() {
    Begin(GetTransform().Position(), 0);
}

void FeedbackPlayer::Play(Vec3 position) {
    Begin(position, 0);
}

void FeedbackPlayer::PlayFor(float seconds) {
    Begin(GetTransform().Position(), seconds);
}

void FeedbackPlayer::Begin(Vec3 position, float seconds) {
    if (!IsRunning()) return;
    hasPlayed = true;
    // Without this, finished delays would pile up with each playing.
    std::erase_if(waiting, [](const Tween& tween) { return !tween.IsPlaying(); });
    // Copied into each waiting feedback, so a later change of `floatingText` does not reach those
    // already queued.
    const Cue cue{*this, position, seconds, floatingText};
    for (const auto& feedback : feedbacks) {
        if (feedback->delay > 0)
            waiting.push_back(After(feedback->delay, [late = feedback.get(), cue] { late->Play(cue); }));
        else
            feedback->Play(cue);
    }
}

void FeedbackPlayer::Stop() {
    // A player that has not played leaves its targets alone; ActivateFeedback::Stop, for one,
    // would switch its target off.
    if (!std::exchange(hasPlayed, false)) return;
    // Killed first, so that none of them plays after the feedbacks are undone.
    for (const Tween& tween : std::exchange(waiting, {})) tween.Kill();
    for (const auto& feedback : feedbacks) feedback->Stop();
}

}  // namespace framework
