/*
 * Turns a camera's settings and transform into a View, and converts points between the world and
 * the camera's pixels. ViewFor does the arithmetic, and CurrentView picks the surface size for it.
 * Both conversions go through CurrentView, so they undo each other. While enabled, the camera
 * stands in the renderer's scene as a plain pointer, which OnDisable takes out.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void Camera::Describe(Fields& fields) {
    std::optional<Vec2> targetSize;
    FIELDS(fields, fieldOfView, orthographic, orthographicSize, nearPlane, farPlane, viewport, clears, clearColor, mask,
           order, targetSize);
    if (targetSize) target = std::make_shared<RenderTarget>(glm::ivec2(*targetSize));
}

void Camera::OnEnable() {
    GetWorld().Get<Renderer>().scene.cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetWorld().Get<Renderer>().scene.cameras, this);
}

View Camera::ViewFor(glm::ivec2 surfaceSize) const {
    View view;
    // The surface size fills both halves of the vector: a width share of 0.5 on 1280 pixels gives
    // 640.
    view.viewport = glm::round(viewport * Vec4(surfaceSize, surfaceSize));
    const Transform& transform = GetTransform();
    view.worldToEye = glm::translate(glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());

    // At least one pixel each way, or a viewport without height would divide by zero in the aspect
    // ratio.
    const Vec2 pixels = glm::max(Vec2(view.viewport.z, view.viewport.w), 1.0f);
    const Vec2 half = Vec2(pixels.x / pixels.y, 1) * orthographicSize;
    view.projection = orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                          : glm::perspectiveLH_NO(glm::radians(fieldOfView), pixels.x / pixels.y, nearPlane, farPlane);
    return view;
}

View Camera::CurrentView() const {
    return ViewFor(target ? target->Size() : glm::ivec2(GetWorld().screenSize));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const View view = CurrentView();
    const Vec4 eye = view.worldToEye * Vec4(point, 1);
    const Vec4 clip = view.projection * eye;
    // In the plane of a perspective eye w is 0; dividing by 1 there keeps the result finite.
    const Vec2 share = Vec2(clip) / (clip.w != 0 ? clip.w : 1) * 0.5f + 0.5f;
    return {Vec2(view.viewport) + share * Vec2(view.viewport.z, view.viewport.w), eye.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    const View view = CurrentView();
    const Vec2 clip = (point - Vec2(view.viewport)) / Vec2(view.viewport.z, view.viewport.w) * 2.0f - 1.0f;
    // Undoes the projection's scale. What a perspective view spans also grows with the distance,
    // unlike an orthographic one.
    const Vec2 eye = clip / Vec2(view.projection[0][0], view.projection[1][1]) * (orthographic ? 1 : distance);
    return glm::inverse(view.worldToEye) * Vec4(eye, distance, 1);
}

}  // namespace engine
