/*
 * Adds a jump to 1.2 times the size to each loss.
 */
#include "framework/health/health_bar.h"

#include "engine/scene/game_object.h"

namespace framework {
namespace {

constexpr float BUMP_SCALE = 1.2f;
constexpr float BUMP_SECONDS = 0.2f;

}  // namespace

void HealthBar::OnLoss() {
    ProgressBar::OnLoss();
    // A bump still running would go on writing the scale against the new one.
    bump.Kill();
    GetTransform().SetLocalScale(Vec3(BUMP_SCALE));
    bump = ScaleTo(*this, Object(), Vec3(1), BUMP_SECONDS);
}

}  // namespace framework
