/*
 * Gives scene code delayed actions, scene-name checks, a label pop, a screenshot and changes of
 * layer or colour. The waiting functions are coroutines that keep their own copies of the action,
 * path and size, while the world is held by reference and must outlive the wait.
 */
#include "foundation/util/scene_helpers.h"

#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/util/debug_message.h"

namespace zorvi::ZorviUtil {

Task DelayMethod(int delayFrameCount, std::function<void()> action) {
    co_await Frames(delayFrameCount);
    action();
}

Task DelayMethod(float waitSec, std::function<void()> action) {
    co_await Seconds(waitSec);
    action();
}

bool IsDungeonScene(const World& world) {
    return world.scenes.Current() == "DungeonScene";
}
bool IsHomeScene(const World& world) {
    return world.scenes.Current() == "HomeScene";
}

void InstantlyTextScaleUp(Component& text) {
    constexpr float HALF_SEC = 0.1f;
    // The shrink starts only when the growth completes, so the pop takes 0.2 seconds in all. It
    // ends at scale 1, whatever the scale was before.
    ScaleTo(text, text.Object(), Vec3(2), HALF_SEC).OnComplete([&text] {
        ScaleTo(text, text.Object(), Vec3(1), HALF_SEC);
    });
}

Task CaptureWithAlpha(World& world, std::filesystem::path file, glm::ivec2 size) {
    co_await NextFrame();
    // Only (0, 0) stands for the screen's size; a size with a single zero is passed on as it is.
    if (size == glm::ivec2(0)) size = world.screenSize;
    world.Get<Renderer>().Capture(size, /*isTransparent=*/true).SavePng(file);
    DebugMessage("Save Png > " + file.string());
}

}  // namespace zorvi::ZorviUtil

namespace zorvi::SceneObjectExtension {

void SetLayer(GameObject* object, int layerNo, bool needSetChildrens) {
    if (!object) return;
    object->layer = layerNo;
    if (needSetChildrens) object->SetLayerOfSubtree(layerNo);
}

void SetMaterial(GameObject* object, const Material& material, bool needSetChildrens) {
    if (!object) return;
    for (auto* renderer :
         needSetChildrens ? object->GetAllInChildren<ModelRenderer>() : object->GetAll<ModelRenderer>()) {
        // Colours are copied into the material the renderer already has, so its other properties
        // stay as they are.
        renderer->material.SetColor(Material::MAIN_COLOR, material.GetColor(Material::MAIN_COLOR));
        for (const auto& [name, color] : material.PaletteColors()) renderer->material.SetColor(name, color);
    }
}

}  // namespace zorvi::SceneObjectExtension
