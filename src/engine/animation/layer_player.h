#pragma once

#include <span>

#include "engine/animation/animator_graph.h"

namespace engine {

/// What the layers of one animator share.
struct AnimatorContext {
    const AnimatorGraph* graph = nullptr;
    const ClipSet* modelClips = nullptr;
    std::vector<float> values;
    /// The clip events passed in this step.
    std::vector<const ClipEvent*> events;

    /// The model's, or else the graph's; null when neither has it.
    const Clip* FindClip(std::string_view name) const;
    const Clip* ClipFor(const AnimatorGraph::State& state) const;
};

/// Runs the states of one layer. It keeps time and takes transitions; it moves nothing.
class LayerPlayer {
public:
    struct Playback {
        const AnimatorGraph::State* state;
        /// Null for a state that has none.
        const Clip* clip;
        /// Rounds of the clip played so far.
        float progress = 0;
        /// How far it has faded in over the playbacks before it.
        float weight = 1;
        float fadeSeconds = 0;
        bool hasAdvanced = false;

        /// From 0 to 1.
        float ClipTime() const { return clip->loops ? glm::fract(progress) : std::min(progress, 1.0f); }
    };

    explicit LayerPlayer(const AnimatorGraph::Layer& layer) : layer(&layer) {}

    const AnimatorGraph::Layer& Layer() const { return *layer; }
    /// The oldest first. The last is the state the layer is in, or on its way into.
    std::span<const Playback> Playbacks() const { return playbacks; }

    void Enter(const AnimatorGraph::State& state, const Clip* clip, float fadeSeconds, float progress = 0);
    /// Takes at most one transition, then lets `seconds` pass.
    void Advance(float seconds, AnimatorContext& context);

private:
    bool Allows(const AnimatorGraph::Transition& transition, const AnimatorContext& context) const;
    const AnimatorGraph::Transition* ChooseTransition(const AnimatorContext& context) const;

    const AnimatorGraph::Layer* layer;
    std::vector<Playback> playbacks;
};

}  // namespace engine
