/*
 * Keeps the time of one layer and decides which state it is in. Advance first takes at most one
 * transition, then moves the playbacks on, notes the events passed by the newest, and drops those
 * that are fully covered. Enter must have been called before the first Advance, because choosing a
 * transition looks at the last playback. The values in the context are indexed like the graph's
 * parameters.
 */
#include "engine/animation/layer_player.h"

namespace engine {
namespace {

constexpr size_t MAX_PLAYBACKS = 4;
/// A state without a clip still takes some time, so that `after` means something in it.
constexpr float EMPTY_STATE_SECONDS = 0.3f;

/// Rounds of its clip in a second.
float Pace(const LayerPlayer::Playback& playback, const std::vector<float>& values) {
    const AnimatorGraph::State& state = *playback.state;
    float seconds = playback.clip ? playback.clip->length : EMPTY_STATE_SECONDS;
    // A length of 0 or less is ignored in favour of the clip's own, which also avoids dividing by
    // it. The speed still counts: 2 seconds at speed 1.5 make 0.75 rounds a second.
    if (state.lengthBy != AnimatorGraph::NONE && values[state.lengthBy] > 0) seconds = values[state.lengthBy];
    // Negative speeds stop the clip instead of running it backwards.
    return std::max(state.speed * (state.speedBy != AnimatorGraph::NONE ? values[state.speedBy] : 1), 0.0f) / seconds;
}

void NoteEvents(const LayerPlayer::Playback& playback, float to, std::vector<const ClipEvent*>& events) {
    const Clip& clip = *playback.clip;
    const int lastRound = clip.loops ? static_cast<int>(to) : 0;
    // Event times repeat in each round of a looping clip. Going from 1.9 to 2.1 passes an event at
    // 0.95 in round 1 and one at 0 in round 2. Without looping there is just round 0, though
    // progress runs on past 1.
    for (int round = clip.loops ? static_cast<int>(playback.progress) : 0; round <= lastRound; ++round) {
        for (const ClipEvent& event : clip.events) {
            const float time = static_cast<float>(round) + event.time;
            // The first step includes its starting point, so an event at 0 is not missed. Later
            // steps leave it out, as the step before has already reported it.
            const bool isAhead = playback.hasAdvanced ? time > playback.progress : time >= playback.progress;
            if (isAhead && time <= to) events.push_back(&event);
        }
    }
}

}  // namespace

const Clip* AnimatorContext::FindClip(std::string_view name) const {
    const Clip* own = modelClips ? modelClips->Find(name) : nullptr;
    return own ? own : graph->clips.Find(name);
}

const Clip* AnimatorContext::ClipFor(const AnimatorGraph::State& state) const {
    // Takes a copy, since the placeholders are replaced in place.
    for (std::string name : state.clips) {
        for (size_t open; (open = name.find('{')) != name.npos;) {
            const size_t length = name.find('}', open) - open;
            const float value = values[graph->FindParameter(std::string_view(name).substr(open + 1, length - 1))];
            // The value is cut to a whole number: with Combo at 2.7, "attack{Combo}" becomes
            // "attack2".
            name.replace(open, length + 1, std::to_string(static_cast<int>(value)));
        }
        if (const Clip* clip = FindClip(name)) return clip;
    }
    return nullptr;
}

void LayerPlayer::Enter(const AnimatorGraph::State& state, const Clip* clip, float fadeSeconds, float progress) {
    if (fadeSeconds <= 0) playbacks.clear();
    // At the limit the oldest playback goes, even if it is still visible.
    if (playbacks.size() == MAX_PLAYBACKS) playbacks.erase(playbacks.begin());
    playbacks.push_back({&state, clip, progress, 0, fadeSeconds});
    // Whatever is at the bottom has nothing to fade over, so it counts in full. Advance relies on
    // this when it looks for a weight of 1, and a state entered without a fade gets its full
    // weight here.
    playbacks.front().weight = 1;
}

void LayerPlayer::Advance(float seconds, AnimatorContext& context) {
    if (const AnimatorGraph::Transition* transition = ChooseTransition(context)) {
        const AnimatorGraph::State& state = layer->states[transition->target];
        Enter(state, context.ClipFor(state), transition->fadeSeconds);
    }
    for (Playback& playback : playbacks) {
        const float progress = playback.progress + seconds * Pace(playback, context.values);
        // Must run before progress is overwritten, as NoteEvents needs both ends of the step.
        // States that are fading out report no events.
        if (playback.clip && &playback == &playbacks.back()) NoteEvents(playback, progress, context.events);
        playback.progress = progress;
        playback.hasAdvanced = true;
        // Weights below 1 occur only with a fade longer than 0, so the division holds.
        if (playback.weight < 1) playback.weight = Approach(playback.weight, 1, seconds / playback.fadeSeconds);
    }
    // Finds the newest playback at full weight and drops those before it, which it hides. Weights
    // of 1, 1 and 0.4 lose the first. The one found becomes the new front, so the front keeps its
    // weight of 1.
    const auto covering = std::ranges::find(playbacks.rbegin(), playbacks.rend(), 1.0f, &Playback::weight);
    playbacks.erase(playbacks.begin(), covering.base() - 1);
}

bool LayerPlayer::Allows(const AnimatorGraph::Transition& transition, const AnimatorContext& context) const {
    const Playback& present = playbacks.back();
    const auto holds = [&](const AnimatorGraph::Condition& each) { return each.Holds(context.values[each.parameter]); };
    const auto isPresent = [&](const std::string& name) {
        return name == present.state->name || name == present.state->tag;
    };
    // Progress counts rounds and keeps growing in loops, so once reached, "after" stays satisfied
    // until the state changes.
    return present.progress >= transition.after && std::ranges::all_of(transition.conditions, holds) &&
           std::ranges::none_of(transition.except, isPresent);
}

const AnimatorGraph::Transition* LayerPlayer::ChooseTransition(const AnimatorContext& context) const {
    const AnimatorGraph::State& present = *playbacks.back().state;
    // Transitions from any state take precedence over the state's own, and within both lists the
    // first that is allowed wins.
    for (const AnimatorGraph::Transition& transition : layer->fromAnyState) {
        // A condition that goes on holding would start its state over in every frame.
        const bool wouldRestart = &layer->states[transition.target] == &present && !transition.isTriggered;
        if (!wouldRestart && Allows(transition, context)) return &transition;
    }
    for (const AnimatorGraph::Transition& transition : present.transitions)
        if (Allows(transition, context)) return &transition;
    return nullptr;
}

}  // namespace engine
