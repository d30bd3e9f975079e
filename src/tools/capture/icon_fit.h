#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Moves and scales its object so that the models below it fill the square that the main, orthographic camera sees.
/// It measures them as they are posed in the first frame drawn after it is enabled, and again when the camera's
/// viewport changes, as it does for a capture.
class IconFit : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Prepare() override;
    void Collect(DrawList&) override {}

private:
    /// Of the solid corners, in the space that `worldToEye` leads to.
    Bounds Measure(const Mat4& worldToEye) const;
    void Outline(float worldWidth) const;

    // Both are shares of the square's side.
    float fill = 0.9f;
    float outline = 0.02f;
    /// Rests on the lower margin instead of floating in the middle.
    bool stands = false;
    /// The camera's viewport when it was last fitted.
    std::optional<Vec4> fittedTo;
};

}  // namespace zorvi
