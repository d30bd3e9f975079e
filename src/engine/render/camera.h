#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Draws what lies along its object's forward direction. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// Degrees from the bottom edge to the top.
    float fieldOfView = 40;
    bool orthographic = false;
    /// Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    float nearPlane = 0.5f;
    float farPlane = 200;
    /// x, y, width and height as shares of the screen or target. It may reach past the edges.
    Vec4 viewport{0, 0, 1, 1};
    /// Without it the camera draws over what earlier ones left.
    bool clears = true;
    Color clearColor = BLACK;
    /// Lights and fog, too, count only on these layers.
    LayerMask mask = LayerMask::All();
    /// Lower ones draw first; those with a target draw before all others.
    int order = 0;
    /// Draws here instead of on the screen. XML gives it as `targetSize`.
    std::shared_ptr<RenderTarget> target;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Its view of a screen or target of that many pixels.
    View ViewFor(glm::ivec2 surfaceSize) const;
    /// Its view of its target, or else of the world's screen.
    View CurrentView() const;

    /// z is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point that lies `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 point, float distance) const;
};

}  // namespace engine
