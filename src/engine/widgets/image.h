#pragma once

#include <memory>
#include <string_view>

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

class RenderTarget;

/// Where a partly filled image starts. The radial ones start at the top.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A sprite tinted by `color`, or that colour alone.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    bool StopsTouch(const Rect& rect, Vec2 point) const override;
    void Paint(Painter& painter, const Brush& brush, const Rect& rect) override;
    bool IsOpaque(Painter& painter, const Brush& brush, const Rect& rect) const override;
    /// Starts making the pictures that Paint() would need, on another thread.
    void Prepare(Painter& painter, const Brush& brush, const Rect& rect) const;

    /// By resource path; an empty one clears it. Throws ResourceError when there is no such picture.
    void SetSprite(std::string_view path);

    const Sprite* sprite = nullptr;
    /// Drawn over the sprite without the tint: a gold edge around a face that takes any colour.
    const Sprite* frame = nullptr;
    /// Shown in place of the sprite.
    std::shared_ptr<RenderTarget> renderTarget;

    ImageFill fill = ImageFill::Left;
    float fillAmount = 1;
    /// Fits the whole sprite into the rectangle; without a sprite nothing is shown.
    bool preserveAspect = false;
    /// Keeps the aspect too, but covers the rectangle and loses what sticks out.
    bool cover = false;
    /// Adds light instead of hiding what lies behind.
    bool additive = false;
    float borderScale = 1;
    /// Touches pass through where the sprite's alpha is below this.
    float alphaHitThreshold = 0;

private:
    Rect PictureRect(const Rect& rect) const;
    void PaintWhole(Painter& painter, const Brush& brush, const Rect& rect) const;
    void PaintFilled(Painter& painter, const Brush& brush, const Rect& rect) const;
};

}  // namespace engine
