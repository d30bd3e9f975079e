/*
 * Keeps the camera at a fixed distance behind a smoothed focus point that trails the target, and
 * adds a fading shake. It works in the late update and leaves the camera's rotation alone. On
 * creation it registers the camera for the player's view and gives the move input its heading.
 */
#include "framework/camera/follow_camera.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/camera/player_view.h"
#include "framework/input/move_input.h"

namespace framework {

void FollowCamera::Describe(Fields& fields) {
    FIELDS(fields, distance, followRate, cutDistance, target);
}

void FollowCamera::OnCreate() {
    GetWorld().GetOrEmplace<PlayerView>().camera = Object().Get<Camera>();
    // Read once, so a later turn of the camera does not reach the input from here.
    GetWorld().GetOrEmplace<MoveInput>().cameraHeading = Heading(GetTransform().Forward());
    GetWorld().events.Subscribe<CameraShake>(*this, [this](const CameraShake& request) { Shake(request); });
}

void FollowCamera::Follow(GameObject& object) {
    target = &object;
    // Starts the focus on the object itself, so the camera does not glide over from the old
    // target.
    focus = object.transform.Position();
}

void FollowCamera::OnLateUpdate() {
    if (!target) return;
    const Vec3 goal = target->transform.Position();
    focus = glm::distance(focus, goal) > cutDistance ? goal : glm::mix(focus, goal, Damping(followRate, DeltaTime()));
    shakeAge += DeltaTime();
    GetTransform().SetPosition(focus - GetTransform().Forward() * distance + ShakeOffset());
}

void FollowCamera::Shake(const CameraShake& request) {
    // Compared with what is left of the running shake: one of strength 1 over 2 seconds is down to
    // 0.5 after 1 second, so a request of 0.4 is dropped and one of 0.5 takes over.
    if (request.strength < ShakeStrength()) return;
    shake = request;
    shakeAge = 0;
}

float FollowCamera::ShakeStrength() const {
    // A shake of zero seconds fails the test and gives 0, so the division is not reached.
    return shakeAge < shake.seconds ? shake.strength * (1 - shakeAge / shake.seconds) : 0;
}

Vec3 FollowCamera::ShakeOffset() const {
    const Vec3 wobble(std::sin(shakeAge * 71), std::cos(shakeAge * 53), 0);
    // The rotation turns the wobble into the camera's own sideways and up axes, so the distance to
    // the focus plane stays the same.
    return GetTransform().Rotation() * wobble * ShakeStrength();
}

}  // namespace framework
