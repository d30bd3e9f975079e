#pragma once

#include <optional>

#include "engine/render/model/shapes.h"
#include "engine/render/ramp.h"

namespace engine {

/// How a shape's surface is treated. An element passes its finish on to everything inside it.
struct Finish {
    static constexpr std::string_view ATTRIBUTES = "color top gradient bands glow blend smooth vary jitter twoSided";

    /// Colour words, resolved when the mesh is built. Null is white.
    const XmlAttribute* color = nullptr;
    /// Replaces `color` on faces that look up.
    const XmlAttribute* top = nullptr;
    std::optional<Gradient> gradient;
    /// Each face takes one of the colours instead of a blend.
    bool bands = false;
    /// 1 ignores the light.
    float glow = 0;
    Blend blend = Blend::Opaque;
    bool smooth = false;
    /// How much lighter or darker single faces may be.
    float vary = 0;
    /// How far points are shaken from their places.
    float jitter = 0;
    bool twoSided = false;

    /// This finish, changed by what `xml` says. It points into `xml`.
    Finish With(const XmlNode& xml) const;
};

}  // namespace engine
