#include "framework/ai/steering.h"

namespace framework {
namespace {

/// A detour fades into the wanted direction over this long.
constexpr float DETOUR_SECONDS = 0.4f;
constexpr float SIDE_MEMORY_SECONDS = 0.8f;
/// A more glancing contact is left to the motor's slide.
constexpr float HEAD_ON = -0.2f;
/// A walker that is held up and covers less than this distance in this time is cornered.
constexpr float PROGRESS_DISTANCE = 0.6f;
constexpr float PROGRESS_SECONDS = 0.6f;
constexpr float BACK_OUT_SECONDS = 0.4f;

}  // namespace

Vec3 Steering::Steer(Vec3 position, Vec3 wanted, Vec3 blockedNormal, float seconds) {
    secondsFree += seconds;
    const Vec3 heading = secondsFree < DETOUR_SECONDS ? detour : wanted;
    if (IsCornered(position, seconds) && blockedNormal != Vec3(0)) {
        side = -side;
        detour = Normalized(glm::cross(UP, blockedNormal) * side + blockedNormal);
        secondsFree = -BACK_OUT_SECONDS;
    } else if (secondsFree >= 0 &&
               std::min(glm::dot(wanted, blockedNormal), glm::dot(heading, blockedNormal)) < HEAD_ON) {
        TakeDetour(wanted, blockedNormal);
    }
    return Normalized(glm::mix(detour, wanted, Clamp01(secondsFree / DETOUR_SECONDS)));
}

void Steering::TakeDetour(Vec3 wanted, Vec3 blockedNormal) {
    const Vec3 tangent = glm::cross(UP, blockedNormal);
    if (secondsFree > SIDE_MEMORY_SECONDS) side = glm::dot(tangent, wanted) < 0 ? -1 : 1;
    detour = tangent * side;
    secondsFree = 0;
}

bool Steering::IsCornered(Vec3 position, float seconds) {
    secondsAtCheckpoint += seconds;
    const bool isHeldUp = secondsFree >= 0 && secondsFree < SIDE_MEMORY_SECONDS;
    if (!isHeldUp || glm::distance(position, checkpoint) > PROGRESS_DISTANCE) {
        checkpoint = position;
        secondsAtCheckpoint = 0;
    }
    return secondsAtCheckpoint > PROGRESS_SECONDS;
}

}  // namespace framework
