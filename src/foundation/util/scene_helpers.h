#pragma once

#include <functional>

#include "engine/scene/world.h"
#include "foundation/prelude.h"

namespace zorvi::ZorviUtil {

/// To be given to StartTask. Waits that many frames, or not at all for less than one, and runs `action`.
Task DelayMethod(int delayFrameCount, std::function<void()> action);
/// The same in seconds of game time.
Task DelayMethod(float waitSec, std::function<void()> action);

bool IsDungeonScene(const World& world);
bool IsHomeScene(const World& world);

/// Pops a label to twice its size and back, to show that it has changed.
void InstantlyTextScaleUp(Component& text);

}  // namespace zorvi::ZorviUtil

namespace zorvi::SceneObjectExtension {

/// Does nothing for null.
void SetLayer(GameObject* object, int layerNo, bool needSetChildrens);

}  // namespace zorvi::SceneObjectExtension
