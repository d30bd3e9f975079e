#include "foundation/util/scene_helpers.h"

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
    ScaleTo(text, text.Object(), Vec3(2), HALF_SEC).OnComplete([&text] {
        ScaleTo(text, text.Object(), Vec3(1), HALF_SEC);
    });
}

}  // namespace zorvi::ZorviUtil

namespace zorvi::SceneObjectExtension {

void SetLayer(GameObject* object, int layerNo, bool needSetChildrens) {
    if (!object) return;
    object->layer = layerNo;
    if (needSetChildrens) object->SetLayerOfSubtree(layerNo);
}

}  // namespace zorvi::SceneObjectExtension
