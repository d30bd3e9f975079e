#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gpu/bitmap.h"

namespace engine {

class Fields;
class Resources;

/// A picture that widgets show: an SVG drawing, rasterised only when and as large as it is needed, or a PNG.
class Sprite {
public:
    /// What a sliced sprite does between its borders.
    enum class Middle { Stretched, Tiled, Empty };

    /// `path` has no extension. The sprite lives as long as the resources. Throws ResourceError when there is none.
    static const Sprite& Load(Resources& resources, std::string_view path);
    /// The one that an attribute names; null when the attribute is missing or empty.
    static const Sprite* Read(Fields& fields, std::string_view field, Resources& resources);
    static bool Exists(const Resources& resources, std::string_view path);

    bool IsSliced() const { return border != Vec4(0); }
    /// An SVG, whose rasterising asks nothing of other threads.
    bool IsDrawing() const { return !svg.empty(); }
    /// About `scale` pixels to the unit; a PNG is only ever halved. A drawing may be rasterised on any thread.
    Bitmap Rasterise(float scale) const;
    /// The coverage at a place from (0, 0), bottom left, to (1, 1).
    float AlphaAt(Vec2 place) const;

    std::string path;
    Vec2 size{0};    ///< In canvas units.
    Vec4 border{0};  ///< Left, top, right, bottom: the margins that keep their size when the sprite is stretched.
    Middle middle = Middle::Stretched;

private:
    Sprite(const Resources& resources, std::string_view resourcePath);
    void ReadSvgHeader();

    std::string svg;
    /// Decoded only to be drawn: a long list names many pictures that never scroll into view.
    std::string png;
    mutable Bitmap hitShape;
};

}  // namespace engine
