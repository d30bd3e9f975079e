/*
 * Advances the layers of a state graph and hands them to a rig that poses the bones. SetGraph
 * builds context, layers and rig together, and must have run before a pose is applied.
 * OnLateUpdate moves time on, while ApplyPose and RestorePose enclose the drawing. Parameter
 * values live in the context, so Restart, which only re-enters first states, leaves them alone.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/render/model/model.h"
#include "engine/render/noise.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    std::string graph, clip;
    FIELDS(fields, graph, clip, speed, realTime, stagger);
    Resources& resources = GetWorld().resources;
    if (!graph.empty() && !resources.Exists(graph, ".xml"))
        fields.Node().Fail(fmt::format("there is no animator \"{}\"", graph));
    // A named graph wins, and the clip is then ignored.
    SetGraph(graph.empty() ? AnimatorGraph::ForClip(resources, clip) : AnimatorGraph::Load(resources, graph));
    if (graph.empty() && !clip.empty() && !CurrentClip())
        fields.Node().Fail(fmt::format("the model has no clip \"{}\"", clip));
}

void Animator::SetGraph(const AnimatorGraph& graph) {
    const auto* renderer = Object().GetInChildren<ModelRenderer>();
    // A fresh context drops old values and pending events; the parameters start from the new
    // graph's initial values.
    context = {&graph, renderer && renderer->GetModel() ? &renderer->GetModel()->Clips() : nullptr};
    for (const AnimatorGraph::Parameter& parameter : graph.parameters) context.values.push_back(parameter.initial);
    layers = std::vector<LayerPlayer>(graph.layers.begin(), graph.layers.end());
    rig = std::make_unique<Rig>(Object());
    Restart();
}

void Animator::OnEnable() {
    Poser::OnEnable();
    // An animator that has no graph yet gets one for an empty clip name, so that it has layers to
    // play on.
    context.graph ? Restart() : SetGraph(AnimatorGraph::ForClip(GetWorld().resources, ""));
}

void Animator::Restart() {
    // Seeded by the object's id, so the same object starts at the same place each time.
    const float place = stagger ? Noise(static_cast<uint32_t>(Object().Id())).Unit() : 0;
    for (LayerPlayer& layer : layers) {
        const AnimatorGraph::State& first = layer.Layer().states.front();
        const Clip* clip = context.ClipFor(first);
        layer.Enter(first, clip, 0, clip && clip->loops ? place : 0);
    }
}

void Animator::OnLateUpdate() {
    const Time& time = GetWorld().time;
    context.events.clear();
    for (LayerPlayer& layer : layers) layer.Advance((realTime ? time.realDelta : time.delta) * speed, context);
    // Cleared only after all layers have advanced, so that each of them can see the trigger.
    for (size_t index = 0; index < context.values.size(); ++index)
        if (context.graph->parameters[index].type == AnimatorParameterType::Trigger) context.values[index] = 0;
    // Runs last, so a trigger set by a handler lasts into the next update. A handler may call
    // SetGraph: that empties the events, and the size test ends the loop.
    for (size_t index = 0; index < context.events.size() && onEvent; ++index) onEvent(context.events[index]->name);
}

void Animator::ApplyPose() {
    rig->Apply(layers);
}

void Animator::RestorePose() {
    rig->Restore();
}

int Animator::FindParameter(std::string_view name) const {
    return context.graph ? context.graph->FindParameter(name) : AnimatorGraph::NONE;
}

void Animator::SetFloat(Key key, float value) {
    // An unknown name gives a negative index and is dropped, but an id past the end makes at()
    // throw.
    if (const int index = IndexOf(key); index >= 0) context.values.at(index) = value;
}

float Animator::GetFloat(Key key) const {
    const int index = IndexOf(key);
    return index >= 0 ? context.values.at(index) : 0;
}

bool Animator::Play(std::string_view name, float fadeSeconds) {
    for (LayerPlayer& layer : layers) {
        const int index = layer.Layer().FindState(name);
        // The first layer that has the state takes it; later layers are not asked.
        if (index == AnimatorGraph::NONE) continue;
        const AnimatorGraph::State& state = layer.Layer().states[index];
        layer.Enter(state, context.ClipFor(state), fadeSeconds);
        return true;
    }
    return PlayClip(name, fadeSeconds);
}

bool Animator::PlayClip(std::string_view name, float fadeSeconds) {
    const Clip* clip = context.graph ? context.FindClip(name) : nullptr;
    if (clip)
        layers.front().Enter(AnimatorGraph::ForClip(GetWorld().resources, name).layers[0].states[0], clip, fadeSeconds);
    return clip != nullptr;
}

bool Animator::IsInTag(std::string_view tag) const {
    for (const LayerPlayer& layer : layers)
        for (const LayerPlayer::Playback& playback : layer.Playbacks())
            if (playback.state->tag == tag) return true;
    return false;
}

std::string_view Animator::StateName(size_t layer) const {
    // The newest playback is last; those before it are fading out.
    return layers.at(layer).Playbacks().back().state->name;
}

const Clip* Animator::CurrentClip(size_t layer) const {
    return layers.at(layer).Playbacks().back().clip;
}

float Animator::Progress(size_t layer) const {
    return layers.at(layer).Playbacks().back().progress;
}

}  // namespace engine
