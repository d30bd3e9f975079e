#pragma once

#include "engine/animation/layer_player.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

/// The objects that an animator's clips name. It lays the mixed clips over their transforms and takes them off again.
class Rig {
public:
    explicit Rig(GameObject& root) : root(root) {}

    void Apply(std::span<const LayerPlayer> layers);
    void Restore();

private:
    struct Pose {
        Vec3 move{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
        float fade = 1;

        Pose Then(const Pose& other) const;
        Pose Towards(const Pose& other, float share) const;
    };

    struct Joint {
        Ref<GameObject> object;
        /// What shows it, for fading.
        Ref<ModelRenderer> renderer;
        int node = -1;
        /// A bit for each layer that moves it.
        unsigned layers = 0;

        PoseOffset sampled;
        /// Of the layers so far, and of those together with the one being mixed.
        Pose below, mixed;
        /// Its transform as the game left it.
        Pose rest;
    };

    const std::vector<int>& JointsOf(const Clip& clip, std::span<const LayerPlayer> layers);
    int JointNamed(const std::string& name, std::span<const LayerPlayer> layers);
    void Mix(const LayerPlayer::Playback& playback, size_t layer, std::span<const LayerPlayer> layers);
    void Move(Joint& joint) const;

    GameObject& root;
    std::vector<Joint> joints;
    /// For each track of a clip its joint, or -1.
    std::unordered_map<const Clip*, std::vector<int>> bindings;
    StringMap<int> jointsByName;
};

}  // namespace engine
