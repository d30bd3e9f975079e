#include "framework/ai/steering.h"

namespace framework {
namespace {

/// A detour fades into the wanted direction over this long.
constexpr float DETOUR_SECONDS = 0.4f;
constexpr float SIDE_MEMORY_SECONDS = 0.8f;
/// A more glancing contact is left to the motor's slide.
constexpr float HEAD_ON = -0.2f;

}  // namespace

Vec3 Steering::Steer(Vec3 wanted, Vec3 blockedNormal, float seconds) {
    secondsFree += seconds;
    const Vec3 heading = secondsFree < DETOUR_SECONDS ? detour : wanted;
    if (glm::dot(wanted, blockedNormal) < HEAD_ON || glm::dot(heading, blockedNormal) < HEAD_ON) {
        const Vec3 tangent = glm::cross(UP, blockedNormal);
        if (secondsFree > SIDE_MEMORY_SECONDS) side = glm::dot(tangent, wanted) < 0 ? -1 : 1;
        detour = tangent * side;
        secondsFree = 0;
    }
    return Normalized(glm::mix(detour, wanted, Clamp01(secondsFree / DETOUR_SECONDS)));
}

}  // namespace framework
