#include "framework/camera/player_view.h"

namespace framework {
namespace {

/// The share of the way from the middle to an edge that counts as shown.
constexpr float CLEAR_OF_EDGE = 0.9f;

}  // namespace

bool PlayerView::Shows(Vec3 point) const {
    if (!camera) return true;
    const View view = camera->CurrentView();
    const Vec4 clip = view.projection * (view.worldToEye * Vec4(point, 1));
    return std::max(std::abs(clip.x), std::abs(clip.y)) <= clip.w * CLEAR_OF_EDGE;
}

}  // namespace framework
