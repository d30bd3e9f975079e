/*
 * Keeps enabled drawables and posers in the renderer's scene lists as plain pointers, so a
 * subclass that overrides OnEnable or OnDisable must call these too.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

void Drawable::OnEnable() {
    GetWorld().Get<Renderer>().scene.drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(GetWorld().Get<Renderer>().scene.drawables, this);
}

void Poser::OnEnable() {
    std::vector<Poser*>& posers = GetWorld().Get<Renderer>().scene.posers;
    // Keeps the list sorted, with posers of equal order in the order they were enabled.
    posers.insert(std::ranges::upper_bound(posers, PoseOrder(), {}, &Poser::PoseOrder), this);
}

void Poser::OnDisable() {
    std::erase(GetWorld().Get<Renderer>().scene.posers, this);
}

}  // namespace engine
