/*
 * Lays mixed clip offsets over scene objects for a frame and takes them off again. Apply goes
 * through the layers from first to last; Mix samples each playback into `sampled` and blends it
 * into `mixed`, and Move adds the result to the transform. Move takes the current transform as the
 * rest pose, so Restore has to run between two Applies, or the offsets pile up. Joints are looked
 * up when a clip first needs them.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

// Climbs from the object and stops short of the root, so naming a bone takes in all below it. The
// root itself passes only with an empty mask.
bool IsMasked(const GameObject& object, const GameObject& root, const std::vector<std::string>& mask) {
    for (const GameObject* above = &object; above && above != &root; above = above->Parent())
        if (std::ranges::count(mask, above->Name()) > 0) return true;
    return mask.empty();
}

}  // namespace

Rig::Pose Rig::Pose::Then(const Pose& other) const {
    return {move + other.move, rotation * other.rotation, scale * other.scale, fade * other.fade};
}

Rig::Pose Rig::Pose::Towards(const Pose& other, float share) const {
    if (share >= 1) return other;
    return {glm::mix(move, other.move, share), glm::slerp(rotation, other.rotation, share),
            glm::mix(scale, other.scale, share), glm::mix(fade, other.fade, share)};
}

void Rig::Apply(std::span<const LayerPlayer> layers) {
    for (Joint& joint : joints) joint.mixed = {};
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        // A layer blends over a frozen copy of the layers before it, so its playbacks do not add
        // to each other.
        for (Joint& joint : joints) joint.below = joint.mixed;
        for (const LayerPlayer::Playback& playback : layers[layer].Playbacks()) Mix(playback, layer, layers);
    }
    for (Joint& joint : joints)
        if (joint.object) Move(joint);
}

void Rig::Mix(const LayerPlayer::Playback& playback, size_t layer, std::span<const LayerPlayer> layers) {
    if (const Clip* clip = playback.clip) {
        const std::vector<int>& targets = JointsOf(*clip, layers);
        for (size_t track = 0; track < targets.size(); ++track)
            if (targets[track] >= 0) clip->tracks[track].AddTo(joints[targets[track]].sampled, playback.ClipTime());
    }
    const float weight = glm::smoothstep(0.0f, 1.0f, playback.weight);
    for (Joint& joint : joints) {
        // Cleared even for a joint that the layer leaves alone; otherwise this sample would leak
        // into the next playback.
        const PoseOffset offset = std::exchange(joint.sampled, {});
        if ((joint.layers >> layer & 1) == 0) continue;
        Pose pose{offset.move, offset.rot == Vec3(0) ? NO_ROTATION : Euler(offset.rot), offset.scale, offset.fade};
        // Without a clip the offset is empty, so the layer fades back to what lies below it.
        if (!playback.clip || layers[layer].Layer().additive) pose = joint.below.Then(pose);
        joint.mixed = joint.mixed.Towards(pose, weight);
    }
}

void Rig::Move(Joint& joint) const {
    Transform& transform = joint.object->transform;
    // The fade stays at its default 1, so `posed.fade` below is the mixed fade alone.
    joint.rest = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    Pose offset = joint.mixed;
    // The animated object lunges the way it faces; a bone moves along its parent's axes.
    if (joint.object == &root) offset.move = joint.rest.rotation * (offset.move * joint.rest.scale);
    const Pose posed = joint.rest.Then(offset);
    transform.SetLocal(posed.move, posed.rotation, posed.scale);
    if (joint.renderer && joint.node >= 0) joint.renderer->SetOpacity(joint.node, posed.fade);
}

void Rig::Restore() {
    for (const Joint& joint : joints) {
        if (!joint.object) continue;
        joint.object->transform.SetLocal(joint.rest.move, joint.rest.rotation, joint.rest.scale);
        if (joint.renderer && joint.node >= 0) joint.renderer->SetOpacity(joint.node, 1);
    }
}

const std::vector<int>& Rig::JointsOf(const Clip& clip, std::span<const LayerPlayer> layers) {
    const auto [binding, isNew] = bindings.try_emplace(&clip);
    if (isNew)
        for (const Track& track : clip.tracks) binding->second.push_back(JointNamed(track.target, layers));
    return binding->second;
}

int Rig::JointNamed(const std::string& name, std::span<const LayerPlayer> layers) {
    // A name that is not found stays as -1 and is not searched for again.
    const auto [entry, isNew] = jointsByName.try_emplace(name, -1);
    GameObject* object = !isNew ? nullptr : name == "." ? &root : root.FindDescendant(name);
    if (!object) return entry->second;

    // May move the other joints in memory, which is why bindings hold indices.
    Joint& joint = joints.emplace_back();
    joint.object = object;
    joint.renderer = object->GetInParents<ModelRenderer>();
    if (joint.renderer) joint.node = joint.renderer->NodeOf(*object);
    for (size_t layer = 0; layer < layers.size(); ++layer)
        if (IsMasked(*object, root, layers[layer].Layer().mask)) joint.layers |= 1u << layer;
    return entry->second = static_cast<int>(joints.size()) - 1;
}

}  // namespace engine
