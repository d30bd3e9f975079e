#pragma once

#include <functional>
#include <memory>

#include "engine/animation/layer_player.h"
#include "engine/render/drawable.h"

namespace engine {

class Rig;

/// Plays clips on the objects below it, as a graph of states decides. The clips are those of the first model on or
/// below its object. States, tags and events follow the game's time; the pose exists only while a frame is drawn, so
/// game code always finds bones at rest. It starts over whenever it is enabled, keeping its parameters.
class Animator : public Poser {
public:
    /// A parameter, by name or by what FindParameter() answered. Writing one that the graph lacks does nothing.
    struct Key {
        Key(int id) : id(id) {}
        Key(const char* name) : name(name) {}
        Key(std::string_view name) : name(name) {}
        Key(const std::string& name) : name(name) {}

        int id = AnimatorGraph::NONE;
        std::string_view name;
    };

    Animator();
    ~Animator() override;

    float speed = 1;
    /// Goes on while the game is paused.
    bool realTime = false;
    /// Starts a looping first state at a place of its own, so that a crowd does not move in step.
    bool stagger = true;
    /// Hears the name of each clip event.
    std::function<void(std::string_view)> onEvent;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void ApplyPose() override;
    void RestorePose() override;

    /// The graph must outlive the animator.
    void SetGraph(const AnimatorGraph& graph);

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }

    void SetFloat(Key key, float value);
    void SetInteger(Key key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetBool(Key key, bool value) { SetFloat(key, value ? 1 : 0); }
    /// It holds, for all layers, until the end of the animator's next late update.
    void SetTrigger(Key key) { SetBool(key, true); }
    float GetFloat(Key key) const;
    int GetInteger(Key key) const { return static_cast<int>(GetFloat(key)); }
    bool GetBool(Key key) const { return GetFloat(key) != 0; }

    /// Enters the state of that name, or else plays the clip. False when there is neither.
    bool Play(std::string_view name, float fadeSeconds = 0);
    /// Plays a clip on the first layer, outside the graph: only a transition from any state leaves it.
    bool PlayClip(std::string_view name, float fadeSeconds = 0);

    /// Whether any layer is in a state with this tag, or fading into or out of one.
    bool IsInTag(std::string_view tag) const;
    /// Of the state that a layer is in or fading into.
    std::string_view StateName(size_t layer = 0) const;
    const Clip* CurrentClip(size_t layer = 0) const;
    /// Rounds of its clip played so far.
    float Progress(size_t layer = 0) const;

private:
    int IndexOf(Key key) const { return key.name.empty() ? key.id : FindParameter(key.name); }
    void Restart();

    AnimatorContext context;
    std::vector<LayerPlayer> layers;
    std::unique_ptr<Rig> rig;
};

}  // namespace engine
