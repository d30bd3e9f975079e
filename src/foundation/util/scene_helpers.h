#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/material.h"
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

/// For the art tools: lets this frame end, and writes the screen to a PNG with its background left transparent.
/// With a `size`, the screen is drawn that many pixels large.
Task CaptureWithAlpha(World& world, std::filesystem::path file, glm::ivec2 size = {});

}  // namespace zorvi::ZorviUtil

namespace zorvi::SceneObjectExtension {

// Both do nothing for null.
void SetLayer(GameObject* object, int layerNo, bool needSetChildrens);
/// Gives the object's models the material's colours.
void SetMaterial(GameObject* object, const Material& material, bool needSetChildrens);

}  // namespace zorvi::SceneObjectExtension
